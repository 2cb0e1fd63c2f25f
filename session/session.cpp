#include "session/session.h"

#include <algorithm>
#include <stdexcept>

#include "cases/case_file.h"
#include "core/case_inputs.h"
#include "core/fixed_text.h"
#include "core/water.h"
#include "fluids/chosen_fluid.h"
#include "rules/margin_rules.h"

namespace hx {
namespace {

std::size_t at(std::int16_t row) {
    return static_cast<std::size_t>(row);
}

/// Rows 6..12: the medium's properties at TM1 and TM2.
void setProperties(DesignCase& dc, const fluids::MediumProperties& p) {
    dc.Cp1 = p.Cp1;
    dc.Cp2 = p.Cp2;
    dc.MU1 = p.MU1;
    dc.MU2 = p.MU2;
    dc.LAMBDA1 = p.LAMBDA1;
    dc.LAMBDA2 = p.LAMBDA2;
    dc.RO = p.RO;
}

}  // namespace

Session::Session() {
    dc_.STANDARD = code(Exchanger::Standard);
    dc_.MEDIUM = code(Medium::Liquid);
    InitWaterTables(dc_);
}

std::int16_t Session::lastRowOfMode() const {
    return isStandard(dc_) ? kLastStandardRow : kLastRow;
}

float Session::value(std::int16_t row) const {
    return rowValue(dc_, row);
}

RowStatus Session::status(std::int16_t row) const {
    if (row < kFirstRow || row > kLastRow) {
        throw std::out_of_range("input row out of 1..19");
    }
    if (row > lastRow_) {
        return RowStatus::NotEntered;
    }
    return earlier_[at(row)] || outOfRange_[at(row)] ? RowStatus::EnterAgain : RowStatus::Entered;
}

EnterAgainReasons Session::reasons(std::int16_t row) const {
    if (status(row) != RowStatus::EnterAgain) {
        return {};
    }
    return {outOfRange_[at(row)], earlier_[at(row)]};
}

std::vector<std::int16_t> Session::rowsToEnterAgain() const {
    std::vector<std::int16_t> rows;
    const std::int16_t last = std::min(lastRow_, lastRowOfMode());
    for (std::int16_t row = kFirstRow; row <= last; ++row) {
        if (status(row) == RowStatus::EnterAgain) {
            rows.push_back(row);
        }
    }
    return rows;
}

bool Session::filledFromFluid(std::int16_t row) const {
    return fluid_ && row >= kFirstPropertyRow && row <= kLastPropertyRow;
}

std::vector<std::string> Session::fluidWarnings() const {
    if (!fluid_) {
        return {};
    }
    return fluids::chosenProperties(*fluid_, dc_.TM1, dc_.TM2).warnings;
}

std::string Session::chooseFluid(const FluidChoice& choice) {
    if (!hasMeanTemperatures()) {
        throw std::logic_error("a fluid is taken at the mean temperatures: enter them first");
    }
    const fluids::ChosenProperties chosen = fluids::chosenProperties(choice, dc_.TM1, dc_.TM2);
    if (chosen.refused()) {
        return chosen.refusal;
    }
    setProperties(dc_, chosen.properties);
    const std::int16_t medium = dc_.MEDIUM;
    dc_.MEDIUM = code(chosen.gas ? Medium::Gas : Medium::Liquid);
    lastRow_ = std::max(lastRow_, kLastPropertyRow);
    for (std::int16_t row = kFirstPropertyRow; row <= kLastPropertyRow; ++row) {
        earlier_[at(row)] = false;
    }
    fluid_ = choice;
    fluidGivenUp_.clear();
    settle();
    savedToFile_ = false;
    changed(SessionChange::kValues | (medium != dc_.MEDIUM ? SessionChange::kOptions : 0U));
    return {};
}

void Session::setStandard(std::int16_t standard) {
    if (dc_.STANDARD == standard) {
        return;
    }
    dc_.STANDARD = standard;
    settle();
    savedToFile_ = false;
    changed(SessionChange::kOptions);
}

void Session::setMedium(std::int16_t medium) {
    if (dc_.MEDIUM == medium) {
        return;
    }
    dc_.MEDIUM = medium;
    // A fluid of the other kind no longer describes the medium: its values stay, typed.
    if (fluid_ && fluids::chosenProperties(*fluid_, dc_.TM1, dc_.TM2).gas !=
                      (mediumOf(medium) == Medium::Gas)) {
        fluid_.reset();
    }
    settle();
    savedToFile_ = false;
    changed(SessionChange::kOptions);
}

void Session::setName(const std::string& name) {
    if (dc_.USER_NAME == name) {
        return;
    }
    dc_.USER_NAME = name;
    savedToFile_ = false;
    changed(SessionChange::kName);
}

void Session::setItemTag(const std::string& typed) {
    std::string tag = itemTagText(typed);
    if (itemTag_ == tag) {
        return;
    }
    itemTag_ = std::move(tag);
    savedToFile_ = false;
    changed(SessionChange::kName);
}

void Session::enterRow(std::int16_t row, float value) {
    if (row < kFirstRow || row > kLastRow || row > lastRow_ + 1) {
        throw std::out_of_range("a row is entered after the rows before it");
    }
    rowField(dc_, row) = value;
    if (row >= kFirstPropertyRow && row <= kLastPropertyRow) {
        fluid_.reset();  // a property typed by hand: the own medium, the other rows as they stand
    }
    lastRow_ = std::max(lastRow_, row);
    earlier_[at(row)] = false;
    settle();
    savedToFile_ = false;
    changed(SessionChange::kValues);
}

void Session::setMargin(Margin m, float value) {
    if (!isAdmissibleMargin(m, value)) {
        throw std::invalid_argument("a design margin outside its range");
    }
    if (marginValue(dc_, m) == value) {
        return;
    }
    marginField(dc_, m) = value;
    savedToFile_ = false;
    changed(SessionChange::kMargins);
}

void Session::beginNewCase(const std::string& name) {
    // A case that holds nothing yet is not worth telling apart from the new one.
    if (lastRow_ > 0 || origin_ != CaseOrigin::Typed) {
        ++caseNumber_;
    }
    lastRow_ = 0;
    earlier_ = {};
    outOfRange_ = {};
    dc_.MEDIUM = code(Medium::Liquid);
    dc_.USER_NAME = name;
    fluid_.reset();
    fluidGivenUp_.clear();
    itemTag_.clear();
    for (Margin m : kMargins) {
        marginField(dc_, m) = marginDefault(m);
    }
    origin_ = CaseOrigin::Typed;
    savedToFile_ = false;
    caseFile_.clear();
    changed(SessionChange::kCase | SessionChange::kValues | SessionChange::kOptions |
            SessionChange::kName | SessionChange::kMargins);
}

void Session::openCase(const CaseEntries& entries, CaseOrigin origin) {
    const std::int16_t medium = dc_.MEDIUM;
    dc_ = entries.dc;
    if (dc_.MEDIUM != code(Medium::Liquid) && dc_.MEDIUM != code(Medium::Gas)) {
        dc_.MEDIUM = medium;
    }
    if (dc_.USER_NAME.find('\0') != std::string::npos) {
        dc_.USER_NAME = fitText("", kUserNameLength);
    }
    InitWaterTables(dc_);
    // A standard case keeps the sizes of the user's exchanger entered before: rows 15..19 too.
    lastRow_ = entries.lastRow;
    earlier_ = {};
    outOfRange_ = {};
    for (std::int16_t row : entries.enterAgain) {
        earlier_[at(row)] = row <= lastRow_;
    }
    // The reading filled rows 6..12 from the fluid at the file's mean temperatures.
    fluid_ = lastRow_ >= kLastPropertyRow ? entries.fluid : std::nullopt;
    fluidGivenUp_.clear();
    itemTag_ = entries.itemTag;
    settle();
    // A listed value outside its range is marked for that reason, which the reading tells
    // again each time; the list in the file cannot say more.
    for (std::int16_t row : entries.enterAgain) {
        if (outOfRange_[at(row)]) {
            earlier_[at(row)] = false;
        }
    }
    origin_ = origin;
    ++caseNumber_;
    savedToFile_ = origin == CaseOrigin::File;
    caseFile_.clear();
    changed(SessionChange::kCase | SessionChange::kValues | SessionChange::kOptions |
            SessionChange::kName | SessionChange::kMargins);
}

void Session::markSavedToFile(const std::string& file) {
    savedToFile_ = true;
    caseFile_ = file;
    lastCaseFile_ = file;
    changed(SessionChange::kFile);
}

void Session::calculate() {
    if (lastRow_ < lastRowOfMode() || !rowsToEnterAgain().empty()) {
        throw std::logic_error("a case is calculated only when every row is entered");
    }
    snapshot_ = calculateSnapshot(dc_, fluid_);
    changed(SessionChange::kCalculation);
}

bool Session::changedSinceCalculation() const {
    if (!snapshot_) {
        return false;
    }
    const DesignCase& was = snapshot_->inputs;
    if (was.STANDARD != dc_.STANDARD || was.MEDIUM != dc_.MEDIUM ||
        was.USER_NAME != dc_.USER_NAME || snapshot_->fluid != fluid_) {
        return true;
    }
    if (lastRow_ < lastRowOfMode() || !rowsToEnterAgain().empty()) {
        return true;
    }
    for (Margin m : kMargins) {
        if (marginValue(was, m) != marginValue(dc_, m)) {
            return true;
        }
    }
    for (std::int16_t row = kFirstRow; row <= lastRowOfMode(); ++row) {
        if (rowValue(was, row) != rowValue(dc_, row)) {
            return true;
        }
    }
    return false;
}

Subscription Session::subscribe(SessionObserver observer) {
    return observers_.add(std::move(observer));
}

void Session::settle() {
    followTemperatures();
    checkRanges();
}

void Session::followTemperatures() {
    if (lastRow_ < kLastTemperatureRow) {
        return;
    }
    const float tm1 = dc_.TM1;
    const float tm2 = dc_.TM2;
    setPropertyTemperatures(dc_);
    if (fluid_ && (dc_.TM1 != tm1 || dc_.TM2 != tm2)) {
        // The fluid gives its values at the new mean temperatures; where it is refused there,
        // it is given up and its values, now at the old ones, are to be entered again.
        const fluids::ChosenProperties chosen = fluids::chosenProperties(*fluid_, dc_.TM1, dc_.TM2);
        if (!chosen.refused()) {
            setProperties(dc_, chosen.properties);
            return;
        }
        fluidGivenUp_ = chosen.refusal;
        fluid_.reset();
    }
    // Properties given at a mean temperature that has moved: their prompts named another
    // temperature than the calculation will use them at. Rows 6, 8, 10 and 12 are at TM1, rows
    // 7, 9 and 11 at TM2.
    for (std::int16_t row = kFirstPropertyRow; row <= std::min(lastRow_, kLastPropertyRow); ++row) {
        if (isPropertyAtTM1(row) ? dc_.TM1 != tm1 : dc_.TM2 != tm2) {
            earlier_[at(row)] = true;
        }
    }
}

void Session::checkRanges() {
    for (std::int16_t row = kFirstRow; row <= kLastRow; ++row) {
        const RowRange range = rowRange(row, dc_);
        outOfRange_[at(row)] =
            row <= lastRow_ && !isAcceptedValue(rowValue(dc_, row), range.lower, range.upper);
    }
}

void Session::changed(unsigned what) {
    observers_.notify(what);
}

}  // namespace hx
