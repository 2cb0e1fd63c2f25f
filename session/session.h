#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/design_case.h"
#include "core/design_margins.h"
#include "core/fluid_choice.h"
#include "rules/input_rows.h"
#include "session/calculation_snapshot.h"
#include "session/session_observers.h"

namespace hx {

struct CaseEntries;

/// Where a row stands in the design case being entered.
enum class RowStatus : std::uint8_t {
    NotEntered,  ///< not asked yet
    Entered,     ///< accepted and still admissible
    EnterAgain,  ///< accepted under other conditions: to be entered again before a calculation
};

/// Why a row is to be entered again; a row may have both reasons.
struct EnterAgainReasons {
    /// Its value lies outside the row's present range (another medium, another temperature).
    bool outOfRange = false;
    /// It was given under earlier conditions: a property at the mean temperatures before a
    /// temperature was entered again, or a row a file lists under REENTER.
    bool earlier = false;
};

/// Where the case the session holds came from, as the last replacement of the whole case left
/// it.
enum class CaseOrigin : std::uint8_t {
    Typed,        ///< begun in the input window (or nothing yet)
    File,         ///< opened from a design case file
    KeptSession,  ///< the last session's state, taken back at the start
};

/// The one design case a run of the program works on: what the user has given — each row's
/// value and status, the exchanger and the medium, the name — and the last calculation as an
/// immutable snapshot. Free of Qt.
///
/// The windows are views of it: they change it through its operations and re-read it when it
/// tells them (subscribe) that it has changed. The state file and the design case files are
/// this model written out. Rows are entered in input order, so the rows with a value are always
/// rows 1..lastRow(); a row among them may be marked to enter again.
///
/// Whenever an option changes, a row is entered or the case is replaced, every row with a value
/// is checked against its row's present range, and the property temperatures and the water's
/// properties follow the temperatures; properties given at a mean temperature that has moved
/// since are marked.
class Session {
  public:
    /// A fresh case: standard exchanger, liquid, no name, no value; the water tables filled.
    Session();

    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // --- What the user has given ---

    /// The design case as entered: every input field, TM1, TM2, the water's properties at TM2,
    /// the water tables. Never any result.
    const DesignCase& designCase() const { return dc_; }
    /// The last row with a value, in input order (0 before the first).
    std::int16_t lastRow() const { return lastRow_; }
    /// The last row of the present mode: 14 for a standard exchanger, 19 for the user's own.
    std::int16_t lastRowOfMode() const;
    /// The value of a row (its field in the design case).
    float value(std::int16_t row) const;
    RowStatus status(std::int16_t row) const;
    EnterAgainReasons reasons(std::int16_t row) const;
    /// Rows of the present mode marked to enter again, in input order.
    std::vector<std::int16_t> rowsToEnterAgain() const;
    /// A design margin: RF1, RF2 or LAMBDA_WALL, at its default until one is given.
    float margin(Margin m) const { return marginValue(dc_, m); }
    /// True once rows 1..5 are in: TM1, TM2 and the water's properties are set.
    bool hasMeanTemperatures() const { return lastRow_ >= kLastTemperatureRow; }
    /// Where the case came from, as its last replacement left it.
    CaseOrigin origin() const { return origin_; }
    /// A number that changes each time a new case takes the place of the one held: a case begun
    /// anew, opened from a file or taken back from the last session.
    int caseNumber() const { return caseNumber_; }
    /// True while the values are as a design case file holds them: since the case was opened
    /// from one or saved to one, nothing has changed.
    bool savedToFile() const { return savedToFile_; }
    /// The design case file the case held was opened from or last saved to; empty for a case
    /// begun anew or taken back from the last session.
    const std::string& caseFile() const { return caseFile_; }
    /// The design case file last opened or saved in this run, whatever case it held; empty
    /// before the first.
    const std::string& lastCaseFile() const { return lastCaseFile_; }
    /// The databank fluid rows 6..12 were filled from, or none: the own medium, the values
    /// as they were typed (or as a fluid left them).
    const std::optional<FluidChoice>& fluid() const { return fluid_; }
    /// True for a property row (6..12) filled from the databank fluid.
    bool filledFromFluid(std::int16_t row) const;
    /// The warnings of the fluid's check at the present TM1 and TM2: a property a little
    /// outside its range. None for the own medium.
    std::vector<std::string> fluidWarnings() const;
    /// Why the last databank fluid was given up: the mean temperatures moved to where it is
    /// refused (frozen, boiling, far outside its ranges), and its rows are to enter again.
    /// Empty once a fluid is chosen again or the case is replaced.
    const std::string& fluidGivenUp() const { return fluidGivenUp_; }
    /// The plant item the exchanger is for ("Х-101"), as itemTagText keeps it; empty when none
    /// was given. The data sheet names it; the calculation does not use it.
    const std::string& itemTag() const { return itemTag_; }

    // --- Changes; each tells the subscribers once, and only when something changed ---

    /// STANDARD: 1 for the standard catalogue, 0 for the user's own exchanger.
    void setStandard(std::int16_t standard);
    /// MEDIUM: 1 for a liquid, 2 for a gas.
    void setMedium(std::int16_t medium);
    /// USER_NAME, exactly 30 characters as the name rule gives it.
    void setName(const std::string& name);
    /// The item tag, as typed (itemTagText keeps it); a change tells the subscribers as the
    /// name's does.
    void setItemTag(const std::string& typed);
    /// A value the value prompt accepted for `row` against rowRange(row) at that moment: the
    /// next row in input order, or a row with a value entered again.
    void enterRow(std::int16_t row, float value);
    /// Takes the medium from the databank: rows 6..12 become the fluid's values at the present
    /// TM1 and TM2 (entered, whatever marks they had), MEDIUM its kind (liquid or gas); from
    /// then on a change of TM1 or TM2 fills them again instead of marking them, a property typed
    /// by hand or a medium of the other kind turns the medium into the own medium with the rows
    /// as they stand. Needs the mean temperatures (hasMeanTemperatures(); std::logic_error
    /// otherwise). Returns why the fluid is refused at these temperatures, and then changes
    /// nothing; empty when it was taken.
    std::string chooseFluid(const FluidChoice& choice);
    /// A design margin accepted against its range (isAdmissibleMargin); std::invalid_argument
    /// for one outside it. Optional inputs: no row, no stage, no mark.
    void setMargin(Margin m, float value);
    /// A new case in place of the one held: no value, no mark; the exchanger as it is, a liquid,
    /// the name given; the design margins at their defaults, as a case that never gave any.
    /// The values stay in the fields, as the design case keeps them, until new ones are
    /// entered.
    void beginNewCase(const std::string& name);
    /// A case read from a file or from the last session's state in place of the one held. A
    /// case that stops before the medium keeps the medium shown; one that stops before the name
    /// gets a name of blanks. Its REENTER rows are marked as given earlier, unless their value
    /// lies outside its range, which marks them anyway.
    void openCase(const CaseEntries& entries, CaseOrigin origin);
    /// The values are as the design case file `file` holds them: they were written to it, or the
    /// case was opened from it. It becomes the case's file.
    void markSavedToFile(const std::string& file);

    // --- The last calculation ---

    /// Calculates the case as it stands and keeps the result as the new snapshot. The case must
    /// be ready (rowsToEnterAgain() empty, every row of the mode entered; std::logic_error
    /// otherwise). Throws CalculationFailure when the calculation fails; the last snapshot then
    /// stays.
    void calculate();
    /// The last calculation, or nullptr before the first.
    std::shared_ptr<const CalculationSnapshot> snapshot() const { return snapshot_; }
    /// True when the case differs from the one the snapshot was calculated from: a value, an
    /// option, the name, a row not entered or marked to enter again.
    bool changedSinceCalculation() const;

    // --- Views ---

    /// Calls `observer` after every change, with what changed, until the subscription ends.
    [[nodiscard]] Subscription subscribe(SessionObserver observer);

  private:
    /// After any change of a value or an option: the mean temperatures follow the temperatures,
    /// and every row with a value is checked against its present range.
    void settle();
    /// TM1, TM2 and the water at TM2 from the present temperatures; properties with a value are
    /// marked when the mean temperatures moved, or filled again from the databank fluid.
    void followTemperatures();
    void checkRanges();
    void changed(unsigned what);

    DesignCase dc_;
    std::int16_t lastRow_ = 0;
    /// Marks of rows 1..19 (index 0 unused): given under earlier conditions.
    std::array<bool, 20> earlier_{};
    /// Marks of rows 1..19: outside the present range.
    std::array<bool, 20> outOfRange_{};
    CaseOrigin origin_ = CaseOrigin::Typed;
    int caseNumber_ = 0;
    bool savedToFile_ = false;
    std::string caseFile_;
    std::string lastCaseFile_;
    std::optional<FluidChoice> fluid_;
    std::string fluidGivenUp_;
    std::string itemTag_;
    std::shared_ptr<const CalculationSnapshot> snapshot_;
    SessionObservers observers_;
};

}  // namespace hx
