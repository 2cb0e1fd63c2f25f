// hxcooler-batch: the double-pipe cooler calculation and its report without windows, for
// scripts, regression checks and many cases at once.
#include <array>
#include <fstream>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "batch/batch_texts.h"
#include "batch/batch_tool.h"
#include "batch/sweep_texts.h"
#include "batch/sweep_tool.h"

namespace {

namespace bt = hx::batch_text;
namespace sw = hx::sweep_text;
using hx::batch::ExitStatus;

int exitCode(ExitStatus status) {
    return static_cast<int>(status);
}

/// The whole of a stream, read in large blocks.
std::string readAll(std::istream& in) {
    std::string text;
    std::array<char, 64 * 1024> block;
    while (in.read(block.data(), block.size()) || in.gcount() > 0) {
        text.append(block.data(), static_cast<std::size_t>(in.gcount()));
    }
    return text;
}

/// Headings of the generated help in Russian.
void russianHelp(CLI::App& app) {
    const auto formatter = app.get_formatter();
    formatter->label("Usage", "Использование");
    formatter->label("Positionals", "Аргументы");
    formatter->label("Options", "Параметры");
    formatter->label("OPTIONS", "ПАРАМЕТРЫ");
    formatter->label("TEXT", "ТЕКСТ");
    app.option_defaults()->group("Параметры");
}

}  // namespace

int main(int argc, char** argv) {
    // The tool writes each case's text in one piece through the C++ streams; the C streams'
    // buffer in between would split each piece into several writes.
    std::ios::sync_with_stdio(false);
    CLI::App app(std::string(bt::kDescription), "hxcooler-batch");
    russianHelp(app);
    app.set_help_flag("-h,--help", std::string(bt::kHelpOption));
    std::string file = "-";
    bool json = false;
    app.add_option("file", file, std::string(bt::kFileOption))->type_name("ФАЙЛ");
    app.add_flag("--json", json, std::string(bt::kJsonOption));
    std::string sweep;
    bool csv = false;
    app.add_option("--sweep", sweep, std::string(sw::kSweepOption))
        ->type_name(std::string(sw::kSweepTypeName));
    app.add_flag("--csv", csv, std::string(sw::kCsvOption));
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return exitCode(ExitStatus::Ok);
    } catch (const CLI::ParseError&) {
        // The parser's own explanation is English; the usage line says what is allowed.
        std::cerr << bt::kUsageError << '\n' << bt::kUsage << '\n';
        return exitCode(ExitStatus::UsageError);
    }

    if (csv && (sweep.empty() || json)) {
        std::cerr << bt::kUsageError << ' ' << (json ? sw::kCsvAndJson : sw::kCsvWithoutSweep)
                  << '\n'
                  << bt::kUsage << '\n';
        return exitCode(ExitStatus::UsageError);
    }

    std::string input;
    if (file == "-") {
        input = readAll(std::cin);
    } else {
        std::ifstream stream(file, std::ios::binary);
        if (stream.is_open()) {
            input = readAll(stream);
        }
        if (!stream.is_open() || stream.bad()) {
            std::cerr << bt::kCannotOpen << file << "»\n";
            return exitCode(ExitStatus::UsageError);
        }
    }

    if (!sweep.empty()) {
        const auto format = csv ? hx::batch::SweepFormat::Csv : hx::batch::SweepFormat::Json;
        return exitCode(hx::batch::runSweep(sweep, input, format, std::cout, std::cerr));
    }
    const auto format = json ? hx::batch::OutputFormat::Json : hx::batch::OutputFormat::Printout;
    return exitCode(hx::batch::runBatch(input, format, std::cout, std::cerr));
}
