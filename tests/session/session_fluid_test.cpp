// The medium from the databank in the session: rows 6..12 filled at the present mean
// temperatures, filled again when they move, given up for a property typed by hand, and kept by
// the calculation and the state file.
#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "fluids/chosen_fluid.h"
#include "session/session.h"
#include "session/state_file.h"
#include "tests/session/session_cases.h"

namespace hx {
namespace {

using test::enterRows;

const FluidChoice kVg46{"iso_vg_46", {}};

/// The duty of the liquid case: TM1 = 65 °C, TM2 = 25 °C.
void enterDuty(Session& session) {
    enterRows(session, std::array<float, 5>{1.5F, 90, 20, 40, 30});
}

void expectFluidRows(const Session& session, const FluidChoice& choice) {
    const DesignCase& dc = session.designCase();
    const fluids::MediumProperties p = fluids::chosenProperties(choice, dc.TM1, dc.TM2).properties;
    const std::array<float, 7> expected{p.Cp1, p.Cp2, p.MU1, p.MU2, p.LAMBDA1, p.LAMBDA2, p.RO};
    for (std::int16_t row = kFirstPropertyRow; row <= kLastPropertyRow; ++row) {
        EXPECT_EQ(session.value(row), expected[static_cast<std::size_t>(row - kFirstPropertyRow)])
            << "row " << row;
        EXPECT_EQ(session.status(row), RowStatus::Entered) << "row " << row;
        EXPECT_TRUE(session.filledFromFluid(row));
    }
}

TEST(SessionFluid, FillsThePropertiesAtTheMeanTemperaturesAndSetsTheMedium) {
    Session session;
    enterRows(session, std::array<float, 3>{1.5F, 90, 20});
    EXPECT_THROW(session.chooseFluid(kVg46), std::logic_error);  // no mean temperatures yet
    enterRows(session, std::array<float, 2>{40, 30}, 4);
    unsigned told = 0;
    const Subscription subscription = session.subscribe([&told](unsigned what) { told |= what; });

    session.setMedium(code(Medium::Gas));
    EXPECT_EQ(session.chooseFluid(kVg46), "");
    EXPECT_EQ(session.designCase().MEDIUM, code(Medium::Liquid));
    EXPECT_EQ(session.lastRow(), kLastPropertyRow);
    EXPECT_EQ(*session.fluid(), kVg46);
    expectFluidRows(session, kVg46);
    EXPECT_FALSE(session.filledFromFluid(5));
    EXPECT_NE(told & SessionChange::kValues, 0U);

    const FluidChoice air{"air", {{"P", 0.5}}};
    EXPECT_EQ(session.chooseFluid(air), "");
    EXPECT_EQ(session.designCase().MEDIUM, code(Medium::Gas));
    expectFluidRows(session, air);
    EXPECT_TRUE(session.rowsToEnterAgain().empty());
}

TEST(SessionFluid, RefusedAtTheseTemperaturesChangesNothing) {
    Session session;
    enterDuty(session);
    const std::string refusal = session.chooseFluid({"methanol", {}});  // boils below 65 °C
    EXPECT_NE(refusal.find("кипит"), std::string::npos) << refusal;
    EXPECT_FALSE(session.fluid());
    EXPECT_EQ(session.lastRow(), kLastTemperatureRow);
}

// Where the typed values are marked to enter again when a temperature moves, the fluid's are
// filled again at the new mean temperatures.
TEST(SessionFluid, TemperaturesMovedFillTheRowsAgain) {
    Session session;
    test::enterLiquidCase(session);
    ASSERT_EQ(session.chooseFluid(kVg46), "");
    const float mu2 = session.designCase().MU2;
    session.enterRow(5, 35);  // TM2 from 25 to 27.5 °C
    EXPECT_EQ(session.designCase().TM2, 27.5F);
    EXPECT_NE(session.designCase().MU2, mu2);
    expectFluidRows(session, kVg46);
    EXPECT_TRUE(session.rowsToEnterAgain().empty());
    EXPECT_EQ(session.lastRow(), kLastStandardRow);
}

TEST(SessionFluid, APropertyTypedByHandMakesItTheOwnMedium) {
    Session session;
    test::enterLiquidCase(session);
    ASSERT_EQ(session.chooseFluid(kVg46), "");
    const float cp1 = session.designCase().Cp1;
    session.enterRow(9, 30);  // MU2 typed
    EXPECT_FALSE(session.fluid());
    EXPECT_FALSE(session.filledFromFluid(6));
    EXPECT_EQ(session.designCase().Cp1, cp1);  // the others as they stand
    EXPECT_EQ(session.designCase().MU2, 30.0F);
    // From now on a moved temperature marks them, as for any typed values.
    session.enterRow(5, 35);  // TM2 moves: Cp2 (row 7) was given at the old one
    EXPECT_EQ(session.status(7), RowStatus::EnterAgain);
}

TEST(SessionFluid, AMediumOfTheOtherKindMakesItTheOwnMedium) {
    Session session;
    test::enterLiquidCase(session);
    ASSERT_EQ(session.chooseFluid(kVg46), "");
    session.setMedium(code(Medium::Gas));
    EXPECT_FALSE(session.fluid());
}

// A temperature entered again where the fluid is refused (water boils at 1 bar above 100 °C):
// the fluid is given up, saying why, and its values are to be entered again.
TEST(SessionFluid, GivenUpWhereRefusedAtTheNewTemperatures) {
    Session session;
    enterRows(session, std::array<float, 5>{1.5F, 90, 20, 60, 30});
    ASSERT_EQ(session.chooseFluid({"water", {{"P", 0.101325}}}), "");
    session.enterRow(2, 190);  // TM1 = 125 °C
    EXPECT_FALSE(session.fluid());
    EXPECT_FALSE(session.fluidGivenUp().empty());
    EXPECT_EQ(session.status(8), RowStatus::EnterAgain);
    EXPECT_TRUE(session.reasons(8).earlier);
}

// The calculation runs with the fluid: its report names it under the input data, as the batch
// tool's does; choosing another fluid makes the result out of date.
TEST(SessionFluid, TheCalculationNamesTheFluid) {
    Session session;
    test::enterLiquidCase(session);
    ASSERT_EQ(session.chooseFluid(kVg46), "");
    session.calculate();
    const auto snapshot = session.snapshot();
    ASSERT_TRUE(snapshot->fluid);
    const std::string line = fluids::fluidReportLine(kVg46);
    ASSERT_FALSE(line.empty());
    const std::string& piece = snapshot->report.pieces[1];
    EXPECT_EQ(piece.substr(piece.size() - line.size()), line);
    EXPECT_FALSE(session.changedSinceCalculation());
    EXPECT_EQ(session.chooseFluid({"iso_vg_46", {{"RO15", 880}}}), "");
    EXPECT_TRUE(session.changedSinceCalculation());
}

TEST(SessionFluid, TheStateFileKeepsTheFluid) {
    const auto folder = std::filesystem::path(::testing::TempDir()) / "session_fluid_state";
    std::filesystem::remove_all(folder);
    const StateFile state(folder);
    Session session;
    test::enterLiquidCase(session);
    ASSERT_EQ(session.chooseFluid({"ethylene_glycol_water", {{"X", 0.3}}}), "");
    state.write(session.designCase(), session.lastRow(), session.rowsToEnterAgain(),
                session.fluid());

    Session next;
    next.openCase(state.read(next.designCase()), CaseOrigin::KeptSession);
    ASSERT_TRUE(next.fluid());
    EXPECT_EQ(*next.fluid(), *session.fluid());
    EXPECT_EQ(next.lastRow(), session.lastRow());
    for (std::int16_t row = kFirstRow; row <= kLastStandardRow; ++row) {
        EXPECT_EQ(next.value(row), session.value(row)) << "row " << row;
    }
    EXPECT_TRUE(next.rowsToEnterAgain().empty());
}

}  // namespace
}  // namespace hx
