#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace hx::batch::testing {

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// What the tool did: its exit status and both output streams.
struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

/// Runs hxcooler-batch as a process with the given arguments (already quoted for the shell)
/// and, when given, the text on its standard input.
inline ToolRun runTool(const std::string& arguments, const std::string& input = "") {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("hxcooler-batch-test-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path out = dir / "out";
    const fs::path err = dir / "err";
    std::string command = std::string("'") + HXCOOLER_BATCH + "' " + arguments + " >'" +
                          out.string() + "' 2>'" + err.string() + "'";
    if (!input.empty()) {
        const fs::path in = dir / "in";
        std::ofstream(in, std::ios::binary) << input;
        command += " <'" + in.string() + "'";
    }
    const int raw = std::system(command.c_str());
    ToolRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = readFile(out);
    run.err = readFile(err);
    fs::remove_all(dir);
    return run;
}

}  // namespace hx::batch::testing
