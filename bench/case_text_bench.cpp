// Reading the JSON text of a design case at the largest size taken (1 MiB): the line of every
// key is told for a key given twice, so the reader must keep its place as it goes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "cases/json_text.h"

namespace hx::bench {
namespace {

/// An object of `keys` members `"00042":1`, `separator` after each comma: about 11 bytes a
/// key, 88 000 keys to a mebibyte.
std::string manyKeys(int keys, const char* separator) {
    std::string text = "{";
    char key[16];
    for (int i = 0; i < keys; ++i) {
        std::snprintf(key, sizeof key, "\"%05d\":1", i);
        text += i == 0 ? "" : std::string(",") + separator;
        text += key;
    }
    return text + "}";
}

void readText(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        nlohmann::json value = parseJsonText(text);
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}

/// 88 000 keys, one to a line: 968 kB.
void KeysOnTheirOwnLines(benchmark::State& state) {
    readText(state, manyKeys(88000, "\n"));
}

/// The same keys on one line.
void KeysOnOneLine(benchmark::State& state) {
    readText(state, manyKeys(88000, ""));
}

BENCHMARK(KeysOnTheirOwnLines)->Unit(benchmark::kMillisecond);
BENCHMARK(KeysOnOneLine)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hx::bench
