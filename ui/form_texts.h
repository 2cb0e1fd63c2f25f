#pragma once

#include <string_view>

namespace hx::form_text {

// What the input form says about its rows and about a paste, exactly as the user reads it
// (UTF-8, blanks included). Its captions are with the other windows' (window_texts.h).

// --- The state of a row ---
inline constexpr std::string_view kNotEntered = "не введено";
inline constexpr std::string_view kAccepted = "принято";
/// After the state of a property filled from the databank: "принято, из справочника".
inline constexpr std::string_view kFromDatabank = ", из справочника";
/// A value the session marks, then why, the reasons joined by kBetweenReasons.
inline constexpr std::string_view kEnterAgain = "ввести снова: ";
inline constexpr std::string_view kOutsidePresentRange = "вне диапазона";
/// A property given before its mean temperature moved: "TM1 изменилась".
inline constexpr std::string_view kTM1 = "TM1";
inline constexpr std::string_view kTM2 = "TM2";
inline constexpr std::string_view kMeanTemperatureMoved = " изменилась";
inline constexpr std::string_view kListedInFile = "отмечено в файле";
inline constexpr std::string_view kBetweenReasons = "; ";
/// What is typed in the cell and not accepted.
inline constexpr std::string_view kOutOfRange = "вне диапазона, не принято";
inline constexpr std::string_view kNotANumber = "не число, не принято";
/// Then the label of the first row without a value: "ждет ввода T1к".
inline constexpr std::string_view kWaitingFor = "ждет ввода ";
/// Typed, and fits since the other rows changed elsewhere.
inline constexpr std::string_view kUnconfirmed = "не принято: Enter — принять";

/// Between a property's label and its mean temperature: "Cp1 при 65".
inline constexpr std::string_view kPropertyAt = " при ";

// --- The line after a paste ---
/// "Вставлено значений: 14, принято: 12." then a sentence per reason that named rows were not
/// accepted, and one for values beyond the last row.
inline constexpr std::string_view kPasted = "Вставлено значений: ";
inline constexpr std::string_view kAcceptedCount = ", принято: ";
inline constexpr std::string_view kSentenceEnd = ".";
inline constexpr std::string_view kOutOfRangeRows = " Вне диапазона: ";
inline constexpr std::string_view kNotANumberRows = " Не числа: ";
/// Then the label of the row they wait for, a colon, and their labels.
inline constexpr std::string_view kWaitingRows = " Ждут ввода ";
inline constexpr std::string_view kWaitingRowsColon = ": ";
inline constexpr std::string_view kBeyondLastRow = " После последней строки не вошли: ";
inline constexpr std::string_view kBetweenRows = ", ";

}  // namespace hx::form_text
