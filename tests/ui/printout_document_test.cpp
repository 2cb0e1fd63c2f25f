// The printout's own description: the file name it is offered and the author added to a PDF.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ui/printout_document.h"

namespace hx {
namespace {

// One case of printoutFileName. The field what both describes the case and names the test, and
// PrintTo makes gtest print only that description for a failing case instead of the whole struct.
struct FileNameCase {
    const char* what;
    std::string userName;
    const char* expected;
    friend void PrintTo(const FileNameCase& c, std::ostream* os) { *os << c.what; }
};

class PrintoutFileNameTest : public testing::TestWithParam<FileNameCase> {};

TEST_P(PrintoutFileNameTest, NameAndDate) {
    EXPECT_EQ(printoutFileName(GetParam().userName, 2026, 3, 7), GetParam().expected);
}

// The cases show the cleaning rules: trailing blanks are dropped and inner blanks become
// underscores, characters barred from file names and control characters are removed, and a name
// that ends up empty or made only of dots gives way to Расчет.
INSTANTIATE_TEST_SUITE_P(
    Names, PrintoutFileNameTest,
    testing::Values(FileNameCase{"padded to 30 characters", "Петров П.П.                   ",
                                 "Петров_П.П._2026-03-07.pdf"},
                    FileNameCase{"characters a file name cannot hold", "Иванов/И.:И.*?\"<>|\\",
                                 "ИвановИ.И._2026-03-07.pdf"},
                    FileNameCase{"control characters", "Ли\tЛ.\nЛ.", "ЛиЛ.Л._2026-03-07.pdf"},
                    FileNameCase{"never entered", std::string(30, '\0'), "Расчет_2026-03-07.pdf"},
                    FileNameCase{"only blanks", std::string(30, ' '), "Расчет_2026-03-07.pdf"},
                    FileNameCase{"nothing but dots is no name", "..", "Расчет_2026-03-07.pdf"}),
    [](const testing::TestParamInfo<FileNameCase>& info) {
        // gtest accepts only letters, digits and underscores in parameter names, so the blanks in
        // the description become underscores.
        std::string name = info.param.what;
        for (char& c : name) {
            c = c == ' ' ? '_' : c;
        }
        return name;
    });

TEST(PrintoutInfoTest, TitleAuthorAndCreator) {
    // Leading and trailing blanks are trimmed from the author, and creator only has to begin with
    // "hxcooler ": rfind from position 0 can match only at the start.
    const PrintoutInfo info = printoutInfo("  Петров П.П.                 ");
    EXPECT_EQ(info.title, "Расчет двухтрубного водяного холодильника");
    EXPECT_EQ(info.author, "Петров П.П.");
    EXPECT_EQ(info.creator.rfind("hxcooler ", 0), 0U);
}

/// The smallest PDF with an information dictionary, as Qt writes one: object 1 the catalogue
/// (no pages: enough for the cross-reference structure), object 2 the information.
std::string minimalPdf() {
    // Each offset is taken before its object is appended, because a cross-reference entry holds
    // the byte offset at which its object begins.
    std::string pdf = "%PDF-1.4\n";
    const std::size_t catalog = pdf.size();
    pdf += "1 0 obj\n<<\n/Type /Catalog\n>>\nendobj\n";
    const std::size_t info = pdf.size();
    pdf += "2 0 obj\n<<\n/Title (T)\n/Creator (C)\n>>\nendobj\n";
    const std::size_t xref = pdf.size();
    char entries[64];
    // Each entry is exactly 20 bytes (a 10-digit offset, a 5-digit generation, n, a blank and a
    // newline), so the two entries and the terminator fit in 64 bytes.
    std::snprintf(entries, sizeof entries, "%010zu 00000 n \n%010zu 00000 n \n", catalog, info);
    // Entry 0 is the head of the free list with generation 65535, so the table covers objects 0 to
    // 2, which matches /Size 3.
    pdf += std::string("xref\n0 3\n0000000000 65535 f \n") + entries;
    pdf += "trailer\n<<\n/Size 3\n/Info 2 0 R\n/Root 1 0 R\n>>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

TEST(PdfAuthorTest, AppendsARevisionOfTheInformation) {
    const std::string original = minimalPdf();
    // The result should be an incremental update: a new copy of object 2 carrying /Author, a
    // one-entry cross-reference section and a trailer that links back to the old table through
    // /Prev.
    const std::string updated = withPdfAuthor(original, "Ёж Я.");
    ASSERT_EQ(updated.compare(0, original.size(), original), 0) << "the original is kept whole";
    const std::string added = updated.substr(original.size());

    // UTF-16BE with its byte-order mark: Ё U+0401, ж U+0436, blank, Я U+042F, dot.
    EXPECT_NE(added.find("2 0 obj\n<<\n/Author <FEFF040104360020042F002E>"), std::string::npos)
        << added;
    EXPECT_NE(added.find("/Title (T)\n/Creator (C)"), std::string::npos) << "the keys are kept";

    // The new cross-reference entry and startxref point at what they name.
    const std::size_t object = updated.find("2 0 obj", original.size());
    const std::size_t xref = updated.rfind("xref\n2 1\n");
    ASSERT_NE(xref, std::string::npos);
    // The 9 skips "xref\n2 1\n" to reach the 10-digit offset of the new object 2.
    EXPECT_EQ(std::stoul(updated.substr(xref + 9, 10)), object);
    EXPECT_NE(added.find("startxref\n" + std::to_string(xref) + "\n%%EOF\n"), std::string::npos);
    const std::size_t firstXref = original.find("xref\n0 3");
    EXPECT_NE(added.find("/Prev " + std::to_string(firstXref) + "\n"), std::string::npos);
    EXPECT_NE(added.find("/Size 3\n/Info 2 0 R\n/Root 1 0 R"), std::string::npos);
}

// None of these texts has a usable PDF structure (one is empty, one has no trailer, one has a
// trailer but no header or cross-reference table), so each must come back byte for byte.
TEST(PdfAuthorTest, LeavesWhatIsNoPdfAlone) {
    for (const std::string& text : {std::string(), std::string("%PDF-1.4\nno trailer"),
                                    std::string("trailer\n<<\n/Size 3\n>>\nstartxref\n9\n")}) {
        EXPECT_EQ(withPdfAuthor(text, "Петров"), text);
    }
}

}  // namespace
}  // namespace hx
