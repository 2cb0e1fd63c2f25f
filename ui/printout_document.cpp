#include "ui/printout_document.h"

#include <cstdio>
#include <optional>

#include "core/plain_text.h"
#include "ui/texts.h"

namespace hx {

namespace {

/// The file name's stem when the user gave no name.
constexpr char kUnnamedPrintout[] = "Расчет";

/// What pads a name to its 30 characters: blanks, or the NULs of a name never entered.
constexpr std::string_view kNamePadding(" \0", 2);

/// A character (one byte of UTF-8) that a file name cannot hold on Linux, Windows or macOS.
bool forbiddenInFileName(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F ||
           std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
}

/// The integer after `key` (and blanks) in `text`, searched from `from`.
std::optional<long> numberAfter(std::string_view text, std::string_view key, std::size_t from = 0) {
    const auto at = text.find(key, from);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    std::size_t i = at + key.size();
    while (i < text.size() && (text[i] == ' ' || text[i] == '\n' || text[i] == '\r')) {
        ++i;
    }
    long value = 0;
    bool digits = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        digits = true;
    }
    return digits ? std::optional<long>(value) : std::nullopt;
}

/// `text` (UTF-8) as a PDF text string: UTF-16BE with its byte-order mark, in hexadecimal.
std::string pdfTextString(std::string_view text) {
    std::string hex = "<FEFF";
    auto put = [&hex](unsigned unit) {
        char digits[5];
        std::snprintf(digits, sizeof digits, "%04X", unit & 0xFFFFU);
        hex += digits;
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        unsigned code = length == 1 ? lead : lead & (0x7FU >> length);
        for (int k = 1; k < length && i + k < text.size(); ++k) {
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3FU);
        }
        i += length;
        if (code >= 0x10000) {  // a surrogate pair
            code -= 0x10000;
            put(0xD800 + (code >> 10));
            put(0xDC00 + (code & 0x3FF));
        } else {
            put(code);
        }
    }
    return hex + ">";
}

}  // namespace

PrintoutInfo printoutInfo(std::string_view userName) {
    return {texts::kProgramTitle, std::string(trimmed(userName, kNamePadding)),
            "hxcooler " HX_VERSION};
}

std::string printoutFileName(std::string_view userName, int year, int month, int day) {
    std::string stem;
    for (const char c : trimmed(userName, kNamePadding)) {
        if (c == ' ') {
            stem += '_';
        } else if (!forbiddenInFileName(c)) {
            stem += c;
        }
    }
    if (stem.find_first_not_of("_.") == std::string::npos) {
        stem = kUnnamedPrintout;
    }
    char date[16];
    std::snprintf(date, sizeof date, "_%04d-%02d-%02d", year, month, day);
    return stem + date + ".pdf";
}

std::string withPdfAuthor(std::string_view pdf, std::string_view author) {
    const auto trailer = pdf.rfind("trailer");
    const auto lastXref = pdf.rfind("startxref");
    if (trailer == std::string_view::npos || lastXref == std::string_view::npos ||
        lastXref < trailer) {
        return std::string(pdf);
    }
    const auto size = numberAfter(pdf, "/Size", trailer);
    const auto info = numberAfter(pdf, "/Info", trailer);
    const auto root = numberAfter(pdf, "/Root", trailer);
    const auto previous = numberAfter(pdf, "startxref", lastXref);
    if (!size || !info || !root || !previous) {
        return std::string(pdf);
    }
    // The information dictionary as written: its keys are kept, the author goes first.
    const std::string objectStart = "\n" + std::to_string(*info) + " 0 obj";
    const auto object = pdf.find(objectStart);
    const auto open = object == std::string_view::npos ? object : pdf.find("<<", object);
    const auto end = open == std::string_view::npos ? open : pdf.find("endobj", open);
    const auto close = end == std::string_view::npos ? end : pdf.rfind(">>", end);
    if (close == std::string_view::npos || close < open) {
        return std::string(pdf);
    }
    const std::string_view keys = pdf.substr(open + 2, close - open - 2);

    std::string updated(pdf);
    if (updated.back() != '\n') {
        updated += '\n';
    }
    const std::size_t objectOffset = updated.size();
    updated += std::to_string(*info) + " 0 obj\n<<\n/Author " + pdfTextString(author);
    updated += keys;
    updated += ">>\nendobj\n";
    const std::size_t xrefOffset = updated.size();
    char entry[24];
    // Each cross-reference entry is exactly 20 bytes: offset, generation, in use, EOL.
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", objectOffset);
    updated += "xref\n" + std::to_string(*info) + " 1\n" + entry;
    updated += "trailer\n<<\n/Size " + std::to_string(*size) + "\n/Info " + std::to_string(*info) +
               " 0 R\n/Root " + std::to_string(*root) + " 0 R\n/Prev " + std::to_string(*previous) +
               "\n>>\nstartxref\n" + std::to_string(xrefOffset) + "\n%%EOF\n";
    return updated;
}

}  // namespace hx
