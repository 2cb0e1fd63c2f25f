#pragma once

// Every caption and message of the windows, in one place, exactly as the user reads it (UTF-8,
// blanks included: runs of blanks make a caption wrap inside its control). "&" marks the
// access key of the letter after it.

#include "rules/row_texts.h"
#include "ui/texts.h"

namespace hx::window_text {

/// The program's title: the caption of the name and value prompts and of its messages.
inline constexpr const char* kProgramTitle = texts::kProgramTitle;

// --- Start window ---
inline constexpr char kStartCaption[] = "ДВУХТРУБНЫЕ ХОЛОДИЛЬНИКИ";
inline constexpr char kStartButton[] = "      &ПУСК      ПРОГРАММЫ";
inline constexpr char kStartExitButton[] = "     В&ЫХОД                ИЗ     ПРОГРАММЫ";
inline constexpr char kStandardOption[] = "&СТАНДАРТНЫЙ";
inline constexpr char kNonStandardOption[] = "&НЕСТАНДАРТНЫЙ";
inline constexpr char kExchangerHeading[] = "ТЕПЛООБМЕННИК";
inline constexpr char kOptionHint[] =
    "  Установите   мышью             указатель   в              соответствующем           "
    "            окне";
inline constexpr char kProgramHeading[] = " П Р О Г Р А М М А   Р А С Ч Е Т А";
inline constexpr char kClickHint[] = "  Щ е л к н и т е   м ы ш ь ю   о д н у   и з   к н о п о к";
inline constexpr char kStartTitle[] = "ДВУХТРУБНЫЕ ВОДЯНЫЕ ХОЛОДИЛЬНИКИ";

// --- Input window ---
inline constexpr char kInputCaption[] = "ВВОД ИСХОДНЫХ ДАННЫХ";
inline constexpr char kEnterDataButton[] = "        ВВОД               ИСХОДНЫХ             ДАННЫХ";
inline constexpr char kStage2Button[] = "&1";
inline constexpr char kStage3Button[] = "&2";
inline constexpr char kCalculateButton[] = " &РАСЧЕТ";
inline constexpr char kInputExitButton[] = " &ВЫХОД ИЗ ПРОГРАММЫ";
inline constexpr char kLiquidOption[] = "ЖИДКОСТЬ";
inline constexpr char kGasOption[] = "     ГАЗ";
inline constexpr char kBeginHint[] = "НАЧНИТЕ  РАБОТУ, ЩЕЛКНУВ МЫШЬЮ        ЭТУ КНОПКУ";
inline constexpr char kMainParametersHeading[] = "  ОСНОВНЫЕ  ПАРАМЕТРЫ           ТЕПЛОНОСИТЕЛЕЙ";
inline constexpr char kCheckRequest[] =
    "Проверьте введенные данные! Для исправления ошибочных величин щелкните мышью со- "
    "ответствующую строку. ";
inline constexpr char kPropertiesHeading[] =
    "             СВОЙСТВА                       ОХЛАЖДАЕМОЙ СРЕДЫ";
inline constexpr char kMediumHeading[] = "ОХЛАЖДАЕМАЯ       СРЕДА:";
inline constexpr char kMediumHint[] =
    " Установите указатели, щелкув мышью в соответ- ствующих окнах";
inline constexpr char kSizesHeading[] = "РАЗМЕРЫ НЕСТАНДАРТНОГО         ТЕПЛООБМЕННИКА";
inline constexpr char kNextAfterStage1[] =
    " Закончив проверку, для продолжения ввода данных щелкните мышью кнопку 1";
inline constexpr char kNextAfterStage2[] =
    " Закончив проверку, для продолжения ввода данных щелкните мышью кнопку 2";
inline constexpr char kNextAfterStage3[] =
    " Закончив ввод всех данных щелкните мышью кнопку - РАСЧЕТ -";
/// Below the lists of a second copy of the program, for as long as it runs: the state folder
/// is another copy's; its name follows, then kStateNotKeptEnd.
inline constexpr char kStateNotKept[] =
    "Эта копия программы не сохраняет введенные данные для следующего сеанса: папкой «";
inline constexpr char kStateNotKeptEnd[] =
    "» пользуется другая запущенная копия. Сохраните данные кнопкой СОХРАНИТЬ.";

/// Opens the dialog of the design margins.
inline constexpr char kMarginsButton[] = "&ЗАГРЯЗНЕНИЯ И МАТЕРИАЛ СТЕНКИ";

// --- The dialog of the design margins: fouling on both sides and the wall's material ---
inline constexpr char kMarginsCaption[] = "ЗАГРЯЗНЕНИЯ И МАТЕРИАЛ СТЕНКИ";
inline constexpr char kFoulingMediumField[] =
    "Загрязнение со стороны охлаждаемо&й среды RF1, м2*К/Вт:";
inline constexpr char kFoulingWaterField[] = "Загр&язнение со стороны воды RF2, м2*К/Вт:";
inline constexpr char kWallField[] =
    "Теплопроводность стенки вн&утренней трубы LAMBDA_WALL, Вт/(м*К):";
inline constexpr char kProcessList[] = "Охлаждаемая среда:";
inline constexpr char kWaterList[] = "Охлаждающая вода:";
inline constexpr char kMaterialList[] = "Материал трубы:";
/// The first entry of each list of typical values: nothing chosen yet.
inline constexpr char kChooseTypical[] = "— типичное значение —";
inline constexpr char kWaterUpTo52[] = "до 52 гр.Цельс.";
inline constexpr char kWaterAbove52[] = "выше 52 гр.Цельс.";
inline constexpr char kWaterUpTo09[] = "до 0.9 м/с";
inline constexpr char kWaterAbove09[] = "выше 0.9 м/с";
/// In front of a margin's range under its field.
inline constexpr const char* kAdmissible = row_text::kAdmissible.data();
inline constexpr char kMarginsDefaults[] = "По умолчани&ю";
inline constexpr char kMarginsSources[] =
    "Загрязнения — по таблице TEMA RGP-T-2.4; теплопроводности — по справочникам (Holman, "
    "табл. A-2; Incropera, табл. A.1). По умолчанию: чистые поверхности, стенка 20 Вт/(м*К).";

// --- Results window ---
inline constexpr char kResultsCaption[] = "РЕЗУЛЬТАТЫ РАСЧЕТА";
inline constexpr char kEndCalculationButton[] = " ОКОНЧАНИЕ        РАСЧЕТА";
inline constexpr char kChangeInputButton[] = "ИЗМЕНЕНИЕ ИСХОДНЫХ        ДАННЫХ";
inline constexpr char kPrintButton[] = "     ПЕЧАТЬ РЕЗУЛЬТАТОВ      РАСЧЕТА";
/// Writes the printout to a PDF file the user chooses.
inline constexpr char kSavePdfButton[] = "СОХРАНИТЬ PDF";
inline constexpr char kSavePdfCaption[] = "Сохранить отчет в файл PDF";
/// Shown when the calculation stops on an arithmetic failure; the failure's name follows.
inline constexpr char kCalculationFailed[] = "Расчет прерван: ";
/// Opens the variants window.
inline constexpr char kVariantsButton[] = "В&АРИАНТЫ";
/// Above the results and the variants while the input differs from what they were calculated
/// from; they stay as they are until the next calculation.
inline constexpr char kOutOfDate[] = "Исходные данные изменены после расчета — нажмите РАСЧЕТ";

// --- Variants window: the examined tube pairs and the temperatures along the exchanger ---
inline constexpr char kVariantsCaption[] = "ВАРИАНТЫ ТЕПЛООБМЕННИКА";
inline constexpr char kTableTab[] = "Та&блица вариантов";
inline constexpr char kProfileTab[] = "Профи&ль температур";
inline constexpr char kCopyButton[] = "&КОПИРОВАТЬ";
inline constexpr char kSaveCsvButton[] = "СО&ХРАНИТЬ CSV";
inline constexpr char kSaveCsvCaption[] = "Сохранить таблицу вариантов";
inline constexpr char kVariantsFileName[] = "Варианты теплообменника";  ///< + .csv, .xlsx
inline constexpr char kCsvFilter[] = "Таблица CSV (*.csv)";
/// The same table as an Excel workbook, the form for people's spreadsheets.
inline constexpr char kSaveXlsxButton[] = "СОХРАНИТЬ &XLSX";
inline constexpr char kXlsxFilter[] = "Книга Excel (*.xlsx)";
/// Where the profile would be when the calculation found no exchanger.
inline constexpr char kNoStandardProfile[] =
    "Ни один стандартный теплообменник не подходит: профиль температур не строится.";
inline constexpr char kNoUserProfile[] =
    "Теплообменник не подходит для заданных условий: профиль температур не строится.";
inline constexpr char kProfileTitle[] = "Температуры теплоносителей по длине теплообменника";
inline constexpr char kLengthAxis[] = "Длина, м";
/// After the length axis's title: what its divisions mark. %1 the section length [m].
inline constexpr char kSectionDivisions[] = "   (деления — границы секций длиной %1 м)";
/// The same when one division spans several sections: %1 their number, %2 the length [m].
inline constexpr char kSeveralSectionDivisions[] = "   (деления — через %1 секц. длиной %2 м)";
inline constexpr char kTemperatureAxis[] = "Температура, °C";
/// %1 T1n, %2 T1k [°C].
inline constexpr char kMediumSeries[] = "Охлаждаемая среда: %1 → %2 °C";
/// %1 T2n, %2 T2k [°C]; the water runs the other way.
inline constexpr char kWaterSeries[] = "Вода, противотоком: %2 ← %1 °C";
/// The wall temperatures, marked where both streams are at their mean temperatures; %1 the
/// temperature [°C].
inline constexpr char kMediumWall[] = "Стенка со стороны среды: T_ST1 = %1 °C";
inline constexpr char kWaterWall[] = "Стенка со стороны воды: T_ST2 = %1 °C";
/// The line between the two streams where both are at their mean temperatures.
inline constexpr char kMeanTemperatures[] = "Средние температуры потоков";

// --- Input form: every row of the case on one form, beside the input window ---
inline constexpr char kFormCaption[] = "ИСХОДНЫЕ ДАННЫЕ — ФОРМА";
/// Opens the form from the input window.
/// Opens the chooser of a databank fluid, from the input window and from the form.
inline constexpr char kFluidButton[] = "СРЕ&ДА ИЗ СПРАВОЧНИКА";
/// Under it in the input window while rows 6..12 come from the databank: the fluid's name.
inline constexpr char kFluidShown[] = "Свойства среды из справочника: ";
/// After a list entry filled from the databank.
inline constexpr char kFromDatabankMark[] = "  (справ.)";

// --- The chooser of a databank fluid ---
inline constexpr char kFluidCaption[] = "СРЕДА ИЗ СПРАВОЧНИКА";
inline constexpr char kFluidKind[] = "Вид среды:";
inline constexpr char kFluidName[] = "Среда:";
inline constexpr char kFluidParameters[] = "Параметры:";
/// A parameter's line: its name, unit, admissible range and default.
inline constexpr char kFluidParameterRange[] = "от %1 до %2, по умолчанию %3";
inline constexpr char kFluidNoParameters[] = "Параметров нет.";
inline constexpr char kFluidValidity[] = "Пределы, гр.Цельс.: ";
inline constexpr char kFluidGas[] = " Газ: давление P абсолютное.";
inline constexpr char kFluidSource[] = "Источник: ";
inline constexpr char kFluidAtTemperatures[] =
    "ОК заполнит свойства среды (строки 6 - 12) при TM1 = %1 и TM2 = %2 гр.Цельс.";
inline constexpr char kFluidNotNumber[] = "Параметр %1 должен быть числом.";
/// The button pressed before the mean temperatures are known.
inline constexpr char kFluidNeedsTemperatures[] =
    "Свойства среды из справочника берутся при средних температурах TM1 и TM2. Сначала введите "
    "температуры T1н, T2н, T1к и T2к (ввод исходных данных, этап 1).";

inline constexpr char kFormButton[] = "&ФОРМА";
inline constexpr char kFormStandardOption[] = "&СТАНДАРТНЫЙ";
inline constexpr char kFormNonStandardOption[] = "&НЕСТАНДАРТНЫЙ";
inline constexpr char kFormLiquidOption[] = "&ЖИДКОСТЬ";
inline constexpr char kFormGasOption[] = "&ГАЗ";
inline constexpr char kFormExchangerHeading[] = "ТЕПЛООБМЕННИК:";
inline constexpr char kFormMediumHeading[] = "ОХЛАЖДАЕМАЯ СРЕДА:";
/// The headings of the grid's columns.
inline constexpr char kFormLabelColumn[] = "Величина";
inline constexpr char kFormValueColumn[] = "Значение";
inline constexpr char kFormUnitColumn[] = "Единица";
inline constexpr char kFormRangeColumn[] = "Допустимо";
inline constexpr char kFormStateColumn[] = "Состояние";
/// The headings of the groups of rows, as the lists of the input window group them.
inline constexpr char kFormMainGroup[] = "ОСНОВНЫЕ ПАРАМЕТРЫ ТЕПЛОНОСИТЕЛЕЙ";
inline constexpr char kFormPropertiesGroup[] = "СВОЙСТВА ОХЛАЖДАЕМОЙ СРЕДЫ";
inline constexpr char kFormPressureGroup[] = "МАКСИМАЛЬНО-ДОПУСТИМОЕ ГИДРАВЛИЧЕСКОЕ СОПРОТИВЛЕНИЕ";
inline constexpr char kFormSizesGroup[] = "РАЗМЕРЫ НЕСТАНДАРТНОГО ТЕПЛООБМЕННИКА";
inline constexpr char kFormMarginsGroup[] = "ЗАГРЯЗНЕНИЯ И МАТЕРИАЛ СТЕНКИ";
inline constexpr char kFormKeys[] =
    "Enter, Tab — следующая строка; Shift+Tab — предыдущая; Esc — прежнее значение; "
    "Ctrl+V — вставить столбец или строку из электронной таблицы.";
inline constexpr char kFormCalculateButton[] = "&РАСЧЕТ";
inline constexpr char kFormCloseButton[] = "ЗАКРЫТ&Ь";

// --- Error window ---
inline constexpr char kErrorCaption[] = "ОШИБКА!";
inline constexpr char kErrorText[] = "  ОШИБКА!!!    ПОВТОРИТЕ ВВОД!";

// --- Printing ---
/// Caption of the file dialog offered where the system has no printer.
inline constexpr char kSavePrintout[] = "Принтер не найден. Сохранить распечатку в файл PDF";
inline constexpr char kPdfFilter[] = "Документ PDF (*.pdf)";
inline constexpr char kPrintFailed[] = "Печать не удалась: принтер или файл недоступен.";

// --- Files ---
/// A file could not be written; its name follows, then kFileNameClose.
inline constexpr char kCannotWrite[] = "Не удалось записать файл «";
inline constexpr char kFileNameClose[] = "»";

// --- Design case files and the state of the last session ---
/// Buttons of the input window (Ctrl+O, Ctrl+S).
inline constexpr char kOpenButton[] = "ОТКРЫТЬ";
inline constexpr char kSaveButton[] = "СОХРАНИТЬ";
inline constexpr char kOpenCaption[] = "Открыть файл исходных данных";
inline constexpr char kSaveCaption[] = "Сохранить исходные данные в файл";
inline constexpr char kCaseFilter[] = "Исходные данные (*.json)";
inline constexpr char kCaseFileName[] = "Исходные данные.json";
/// In the input window's caption: the designed caption, this, the case file's name, and the mark
/// while the values differ from the file's.
inline constexpr char kCaptionFileSeparator[] = " — ";
inline constexpr char kChangedMark[] = "*";
/// Said once by the input window of a new case: where the case it replaced was kept; the path
/// follows.
inline constexpr char kEarlierCaseKept[] = "Прежние исходные данные сохранены в файле ";
/// ОТКРЫТЬ over values that are not in a design case file: Да saves them first, Нет opens
/// without saving, Отмена opens nothing.
inline constexpr char kSaveQuestion[] = "Сохранить введенные данные?";
/// Asked once at the start when the last session left values behind.
inline constexpr char kRestoreQuestion[] = "Продолжить с данными прошлого сеанса?";
/// Below the question: the name, then how many values were entered.
inline constexpr char kRestoreValues[] = "Введено значений: ";
/// An unreadable state file: what is wrong with it, then where it was put aside.
inline constexpr char kStateUnreadable[] = "Данные прошлого сеанса не удалось прочитать.\n";
inline constexpr char kStateSetAside[] = "\nФайл отложен под именем «";
inline constexpr char kStateStartsClean[] = "»; программа начинает работу с чистого листа.";
/// The state file could not be written; the file and the system's reason follow.
/// While the state file cannot be written: the reason follows, then kStateNotWrittenEnd.
inline constexpr char kStateNotWritten[] =
    "Введенные данные не сохраняются для следующего сеанса: ";
inline constexpr char kStateNotWrittenEnd[] = ". Сохраните их кнопкой СОХРАНИТЬ.";

}  // namespace hx::window_text
