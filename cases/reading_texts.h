#pragma once

#include <string_view>

#include "cases/case_file_texts.h"

namespace hx::reading_text {

// The messages about reading a design case's file and its JSON text, exactly as the user reads
// them (UTF-8); «…» encloses a field's name or a quoted text.

/// Where in the text: "строка 3, столбец 12".
inline constexpr std::string_view kLine = "строка ";
inline constexpr std::string_view kColumn = ", столбец ";

/// "Текст длиннее 1 МиБ (25000012 байт): ..."
inline constexpr std::string_view kTextTooLong = "Текст длиннее 1 МиБ (";
inline constexpr std::string_view kTextTooLongEnd =
    " байт): исходные данные — небольшой объект JSON";
inline constexpr std::string_view kOutOfMemory = "Не хватило памяти, чтобы разобрать текст";
/// "Текст не в кодировке UTF-8 (строка 3, столбец 12: байт CF). Сохраните ..."
inline constexpr std::string_view kNotUtf8 = "Текст не в кодировке UTF-8 (";
inline constexpr std::string_view kByte = ": байт ";
inline constexpr std::string_view kNotUtf8End =
    "). Сохраните файл в кодировке UTF-8 (например, если он в Windows-1251)";
/// "Вложенность глубже 8 уровней массивов и объектов (строка 1, столбец 20): ..."
inline constexpr std::string_view kTooDeep = "Вложенность глубже 8 уровней массивов и объектов (";
inline constexpr std::string_view kTooDeepEnd = "): исходные данные — один объект с числами";
/// "Поле «G1» задано дважды: в строке 5 и в строке 6"
inline constexpr std::string_view kFieldOpen = case_text::kFieldOpen;
inline constexpr std::string_view kGivenTwice = "» задано дважды: ";
inline constexpr std::string_view kInLine = "в строке ";
inline constexpr std::string_view kAndInLine = " и в строке ";
inline constexpr std::string_view kTwiceInLine = "оба раза в строке ";
/// "Неверный JSON: ошибка разбора, строка 3, столбец 15, в тексте «"G1": 1.5,,»"
inline constexpr std::string_view kMalformedJson = "Неверный JSON: ошибка разбора, ";
inline constexpr std::string_view kNear = ", в тексте «";
inline constexpr std::string_view kQuoteClose = "»";
inline constexpr std::string_view kNumberBeyondDouble =
    "Неверный JSON: число по модулю больше 1.8E308, наибольшего представимого";

// --- The file itself: what is wrong with it follows "Файл «…»: " ---
inline constexpr std::string_view kNotFound = "файл не найден";
inline constexpr std::string_view kNoPermission = "нет права читать файл";
inline constexpr std::string_view kFolder = "это папка, а не файл";
inline constexpr std::string_view kNotRegular =
    "это не обычный файл (канал, устройство или сокет): из него исходные данные не читаются";
/// "файл больше 1 МиБ (26214400 байт): ..."
inline constexpr std::string_view kFileTooBig = "файл больше 1 МиБ (";
inline constexpr std::string_view kFileTooBigEnd =
    " байт): исходные данные — небольшой объект JSON";
/// Followed by the system's reason: "файл не читается: ошибка ввода-вывода".
inline constexpr std::string_view kCannotRead = "файл не читается: ";

}  // namespace hx::reading_text
