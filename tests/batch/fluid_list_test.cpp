// hxcooler-batch --fluids: the databank for the key FLUID, for people and for scripts.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "fluids/databank.h"
#include "tests/batch/tool_run.h"

namespace hx::batch {
namespace {

using testing::runTool;

TEST(FluidList, TextNamesEveryFluidItsParametersRangeAndSource) {
    const auto run = runTool("--fluids");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.err.empty()) << run.err;
    for (const fluids::DatabankEntry& entry : fluids::databank()) {
        EXPECT_NE(run.out.find(std::string(entry.id) + " — " + std::string(entry.name)),
                  std::string::npos)
            << entry.id;
    }
    EXPECT_NE(run.out.find("iso_vg_46 — Минеральное масло ISO VG 46 (масла и топлива)\n"
                           "  NU40 — Кинематическая вязкость при 40 гр.Цельс.: 1 - 2000 мм2/с, "
                           "по умолчанию 46\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("  P — Абсолютное давление: 0.1 - 20 МПа, по умолчанию 1\n"
                           "  Пределы, гр.Цельс.: 1 - 200; замерзает ниже 0; кипит выше 179.9\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("Источник: Å. Melinder"), std::string::npos);
}

TEST(FluidList, JsonListsTheSameForScripts) {
    const auto run = runTool("--fluids --json");
    EXPECT_EQ(run.status, 0);
    const auto list = nlohmann::json::parse(run.out);
    ASSERT_TRUE(list.is_array());
    ASSERT_EQ(list.size(), fluids::databank().size());
    const auto& air =
        *std::find_if(list.begin(), list.end(), [](const auto& f) { return f["id"] == "air"; });
    EXPECT_EQ(air["gas"], true);
    ASSERT_EQ(air["parameters"].size(), 1u);
    EXPECT_EQ(air["parameters"][0]["key"], "P");
    EXPECT_FLOAT_EQ(air["parameters"][0]["default"].get<float>(), 0.101325f);
    EXPECT_TRUE(air["validity"]["freezing"].is_null());
    EXPECT_FLOAT_EQ(air["validity"]["all"][0].get<float>(), -173.15f);
    EXPECT_NE(air["source"].get<std::string>().find("U.S. Standard Atmosphere 1976"),
              std::string::npos);
}

}  // namespace
}  // namespace hx::batch
