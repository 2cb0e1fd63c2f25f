// hxcooler-batch: the double-pipe cooler calculation and its report without windows, for
// scripts, regression checks and many cases at once.
#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include <unistd.h>

#include <CLI/CLI.hpp>

#include "core/fixed_text.h"

#include "batch/batch_texts.h"
#include "batch/batch_tool.h"
#include "batch/fluid_list.h"
#include "batch/sweep_request.h"
#include "batch/sweep_texts.h"
#include "batch/sweep_tool.h"
#include "cases/case_source.h"
#include "cases/json_text.h"
#include "rating_study/rating_parameter.h"
#ifdef HX_BATCH_PDF
#include "batch/case_pdf.h"
#endif

namespace {

namespace bt = hx::batch_text;
namespace sw = hx::sweep_text;
using hx::batch::ExitStatus;

int exitCode(ExitStatus status) {
    return static_cast<int>(status);
}

/// The whole of a stream, read in large blocks, but no line much longer than a case may be: an
/// endless line (/dev/zero) ends the reading once it is past that limit, and the reader of the
/// cases then names it too long, after the lines before it have run.
std::string readAll(std::istream& in) {
    std::string text;
    std::array<char, 64 * 1024> block;
    std::size_t lineLength = 0;
    while (in.read(block.data(), block.size()) || in.gcount() > 0) {
        const std::string_view got(block.data(), static_cast<std::size_t>(in.gcount()));
        text.append(got);
        const std::size_t lineEnd = got.rfind('\n');
        lineLength =
            lineEnd == std::string_view::npos ? lineLength + got.size() : got.size() - lineEnd - 1;
        if (lineLength > hx::kMaxCaseTextBytes) {
            break;
        }
    }
    return text;
}

constexpr std::size_t kLineWidth = 100;

/// Appends `text` from `column` on, wrapped within the line width, each further line indented
/// by `indent` blanks, with a line end after it. Widths count characters, not bytes.
void appendWrapped(std::string& help, std::string_view text, std::size_t column,
                   std::size_t indent) {
    bool first = true;
    while (!text.empty()) {
        const std::size_t end = text.find(' ');
        const std::string_view word = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::size_t length = hx::characterCount(word);
        if (!first && column + 1 + length > kLineWidth) {
            help += '\n';
            help.append(indent, ' ');
            column = indent;
        } else if (!first) {
            help += ' ';
            ++column;
        }
        help += word;
        column += length;
        first = false;
    }
    help += '\n';
}

/// One entry of the help: a name in the first column, its text beside it.
void appendHelpRow(std::string& help, std::string_view name, std::string_view text) {
    constexpr std::size_t kIndent = 2;
    constexpr std::size_t kTextColumn = 30;
    help.append(kIndent, ' ');
    help += name;
    const std::size_t column = kIndent + hx::characterCount(name);
    help.append(kTextColumn - column, ' ');
    appendWrapped(help, text, kTextColumn, kTextColumn);
}

/// The whole help, in Russian.
std::string helpText() {
    std::string help;
    appendWrapped(help, bt::kDescription, 0, 0);
    help += '\n';
    help += bt::kUsage;
    help += "\n\n";
    help += bt::kArgumentsHeading;
    help += '\n';
    appendHelpRow(help, bt::kFileArgument, bt::kFileOption);
    help += '\n';
    help += bt::kOptionsHeading;
    help += '\n';
    appendHelpRow(help, bt::kHelpFlag, bt::kHelpOption);
    appendHelpRow(help, bt::kVersionFlag, bt::kVersionOption);
    appendHelpRow(help, bt::kJsonFlag, bt::kJsonOption);
    appendHelpRow(help, std::string(bt::kSweepFlag) + std::string(sw::kSweepTypeName),
                  std::string(sw::kSweepOption) + hx::batch::sweepParameterKeyList() +
                      std::string(sw::kSweepOptionRating) + hx::ratingParameterKeyList() +
                      std::string(sw::kSweepOptionEnd));
    appendHelpRow(help, bt::kCsvFlag, sw::kCsvOption);
    appendHelpRow(help, bt::kFluidsFlag, bt::kFluidsOption);
    appendHelpRow(help, bt::kPdfFlag, bt::kPdfOption);
    return help;
}

#ifdef HX_BATCH_PDF
/// Runs the one case of `input` as runBatch does, then writes its pages to the PDF file `pdf`
/// when it ran.
ExitStatus runWithPdf(const std::string& input, hx::batch::OutputFormat format,
                      const std::string& file, const std::string& pdf) {
    std::optional<hx::batch::CaseOutcome> ran;
    const ExitStatus status =
        hx::batch::runBatch(input, format, std::cout, std::cerr,
                            [&ran](const hx::batch::CaseOutcome& outcome) { ran = outcome; });
    if (!ran || ran->status != ExitStatus::Ok) {
        return status;
    }
    const std::string caseFile =
        file == "-" ? std::string() : std::filesystem::path(file).filename().string();
    // A rating's or a diagnosis's pages are its report, as the tool prints it, and its sheet.
    const bool written = ran->task
                             ? hx::batch::writeTaskPdf(*ran->task, caseFile, ran->itemTag, pdf)
                             : hx::batch::writeCasePdf(*ran, caseFile, pdf);
    if (!written) {
        std::cerr << bt::kCannotWritePdf << pdf << bt::kCannotWritePdfEnd << '\n';
        return ExitStatus::UsageError;
    }
    return status;
}
#else
/// Hands the whole command line over to hxcooler-batch-pdf, the same tool built with Qt, beside
/// this program or where an installation keeps it. Returns only when there is none.
ExitStatus runPdfWriter(char** argv) {
    namespace fs = std::filesystem;
    constexpr char kPdfWriter[] = "hxcooler-batch-pdf";
    std::error_code ignored;
    const fs::path folder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    for (const fs::path& writer :
         {folder / kPdfWriter, folder / ".." / "libexec" / "hxcooler" / kPdfWriter}) {
        if (fs::is_regular_file(writer, ignored)) {
            ::execv(writer.c_str(), argv);
        }
    }
    std::cerr << bt::kNoPdfWriter << '\n';
    return ExitStatus::UsageError;
}
#endif

}  // namespace

int main(int argc, char** argv) {
    // The tool writes each case's text in one piece through the C++ streams; the C streams'
    // buffer in between would split each piece into several writes.
    std::ios::sync_with_stdio(false);
    // The options only: the help is the tool's own.
    CLI::App app("hxcooler-batch");
    app.set_help_flag("-h,--help");
    app.set_version_flag(std::string(bt::kVersionFlag));
    std::string file = "-";
    bool json = false;
    app.add_option("file", file);
    app.add_flag("--json", json);
    std::string sweep;
    bool csv = false;
    app.add_option("--sweep", sweep);
    app.add_flag("--csv", csv);
    bool fluids = false;
    app.add_flag("--fluids", fluids);
    std::string pdf;
    app.add_option("--pdf", pdf);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << helpText();
        return exitCode(ExitStatus::Ok);
    } catch (const CLI::CallForVersion&) {
        std::cout << bt::kProgramName << ' ' << HX_VERSION << '\n';
        return exitCode(ExitStatus::Ok);
    } catch (const CLI::ParseError&) {
        // The parser's own explanation is English; the usage line says what is allowed.
        std::cerr << bt::kUsageError << '\n' << bt::kUsage << '\n';
        return exitCode(ExitStatus::UsageError);
    }

    if (fluids) {
        std::cout << (json ? hx::batch::fluidListJson() : hx::batch::fluidListText());
        return exitCode(ExitStatus::Ok);
    }

    if (csv && (sweep.empty() || json)) {
        std::cerr << bt::kUsageError << ' ' << (json ? sw::kCsvAndJson : sw::kCsvWithoutSweep)
                  << '\n'
                  << bt::kUsage << '\n';
        return exitCode(ExitStatus::UsageError);
    }

    if (!pdf.empty() && !sweep.empty()) {
        std::cerr << bt::kUsageError << ' ' << bt::kPdfWithSweep << '\n' << bt::kUsage << '\n';
        return exitCode(ExitStatus::UsageError);
    }

#ifndef HX_BATCH_PDF
    if (!pdf.empty()) {
        return exitCode(runPdfWriter(argv));
    }
#endif

    std::string input;
    if (file == "-") {
        input = readAll(std::cin);
    } else {
        // Why a file cannot be read is the system's error number, which the stream leaves
        // behind; a folder would open as a stream and fail only when read.
        std::error_code ignored;
        const bool folder = std::filesystem::is_directory(file, ignored);
        errno = folder ? EISDIR : 0;
        std::ifstream stream;
        if (!folder) {
            stream.open(file, std::ios::binary);
        }
        if (stream.is_open()) {
            input = readAll(stream);
        }
        if (!stream.is_open() || stream.bad()) {
            std::cerr << bt::kCannotOpen << file << bt::kCannotOpenBecause
                      << hx::fileFailureText(errno) << '\n';
            return exitCode(ExitStatus::UsageError);
        }
    }

    if (!sweep.empty()) {
        const auto format = csv ? hx::batch::SweepFormat::Csv : hx::batch::SweepFormat::Json;
        return exitCode(hx::batch::runSweep(sweep, input, format, std::cout, std::cerr));
    }
    const auto format = json ? hx::batch::OutputFormat::Json : hx::batch::OutputFormat::Printout;
#ifdef HX_BATCH_PDF
    if (!pdf.empty()) {
        if (hx::batch::holdsSeveralCases(input)) {
            std::cerr << bt::kUsageError << ' ' << bt::kPdfSeveralCases << '\n';
            return exitCode(ExitStatus::UsageError);
        }
        return exitCode(runWithPdf(input, format, file, pdf));
    }
#endif
    return exitCode(hx::batch::runBatch(input, format, std::cout, std::cerr));
}
