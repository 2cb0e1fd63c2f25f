// hxcooler-batch: the double-pipe cooler calculation and its report without windows, for
// scripts, regression checks and many cases at once.
#include <array>
#include <fstream>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "batch/batch_texts.h"
#include "batch/batch_tool.h"

namespace {

namespace bt = hx::batch_text;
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

}  // namespace

int main(int argc, char** argv) {
    // The tool writes each case's text in one piece through the C++ streams; the C streams'
    // buffer in between would split each piece into several writes.
    std::ios::sync_with_stdio(false);
    CLI::App app("hxcooler-batch");
    app.set_help_flag("-h,--help");
    std::string file = "-";
    bool json = false;
    app.add_option("file", file);
    app.add_flag("--json", json);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << bt::kHelp;
        return exitCode(ExitStatus::Ok);
    } catch (const CLI::ParseError&) {
        // The parser's own explanation is English; the usage line says what is allowed.
        std::cerr << bt::kUsageError << '\n' << bt::kUsage << '\n';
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

    const auto format = json ? hx::batch::OutputFormat::Json : hx::batch::OutputFormat::Printout;
    return exitCode(hx::batch::runBatch(input, format, std::cout, std::cerr));
}
