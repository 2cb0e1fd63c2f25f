#pragma once

#include <QPointer>
#include <array>
#include <cstdint>

#include "rules/input_rows.h"
#include "ui/windows/form_window.h"

class QButtonGroup;
class QLabel;
class QRadioButton;

namespace hx {

struct CaseEntries;
struct DesignCase;
class StateFile;
class Toolkit;
class RowList;
class ResultsWindow;
class WrappedButton;

/// The input window HX_F6: the design case entered in three stages, every value through the
/// value prompt, the accepted rows listed and open to re-entry by selecting them; the kind of
/// cooled medium; the button that opens the results.
///
/// It keeps no values of its own: every accepted value goes straight into the design case.
class InputWindow : public FormWindow {
    Q_OBJECT

  public:
    /// With `state`, every accepted value, option and name is kept in that state file as soon
    /// as a value has been entered in this window.
    InputWindow(DesignCase& dc, Toolkit& toolkit, const StateFile* state = nullptr);

    /// WWOD: asks row `row` with its current range into `value` and lists it. Returns false
    /// when the user ended the program instead; the caller must then return at once.
    bool askRow(std::int16_t row, float& value);
    /// Asks rows first..last into their fields, from the first one not yet listed; false once
    /// the program was ended.
    bool askRows(std::int16_t first, std::int16_t last);

    /// Shows a design case read from a file as if its values had just been typed: the design
    /// case takes them, every row is listed, the medium option and the stage buttons stand as
    /// after the last complete stage. A results window still open closes.
    void showCase(const CaseEntries& entries);
    /// Opens a design case file (ОТКРЫТЬ). A file the input window would not accept changes
    /// nothing and shows a message naming the file, the key, the value and the range.
    bool openCase(const QString& file);
    /// Saves the values entered so far to a design case file (СОХРАНИТЬ).
    bool saveCase(const QString& file);
    /// Writes the values entered so far to the state file, once there is at least one.
    void keepState();
    /// The last row entered in input order (0 before the first value).
    std::int16_t lastRow() const { return lastRow_; }

  signals:
    /// The window has closed, by a button of the results window or its title bar.
    void windowClosed();
    /// A design case from a file is shown; STANDARD may have changed.
    void caseShown();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    /// The sizes of a non-standard exchanger as the user entered them in this window (rows 15
    /// to 19). A standard calculation writes its catalogue pairs into the same fields; these
    /// are put back before a non-standard calculation or a re-entry of a size.
    struct EnteredSizes {
        std::array<float, 5> values{};
        bool complete = false;
    };

    void open();
    void enterStage1();
    void enterStage2();
    void enterStage3();
    void showResults();
    void chooseMedium(int index);
    void reenter(InputList list, int position);
    RowList* listOf(InputList list) const;
    void setNextStep(const char* caption);
    /// Gives the keyboard focus to the button of the next step, so that Enter continues.
    void handFocusTo(QWidget* next);
    /// Asks the sizes of a non-standard exchanger (rows 15 to 19) and keeps them.
    bool askSizes();
    void rememberSizes();
    void restoreSizes();
    /// After a temperature changed: the property temperatures, the water at TM2, the prompts
    /// of the properties and the head of the water's pressure drop follow it; properties
    /// already entered are marked as given at the old temperatures.
    void followTemperatures();
    void showStaleNotice();
    /// The visibility of the controls after stage `completed` (0 to 3), with every list that
    /// holds rows shown; the focus on the button of the next step.
    void showStage(int completed);
    /// The design case as entered here: the user's own sizes in place of a catalogue pair.
    DesignCase enteredCase() const;

    DesignCase& dc_;
    Toolkit& toolkit_;
    const StateFile* state_;
    /// The last row entered, in input order; rows up to it are listed.
    std::int16_t lastRow_ = 0;
    /// The state file could not be written once; the user has been told.
    bool stateWarned_ = false;
    QPointer<ResultsWindow> results_;
    EnteredSizes sizes_;
    /// The property temperatures are set (stage 2 has begun).
    bool temperaturesSet_ = false;
    /// Property rows 6..12 whose listed value was given at earlier mean temperatures.
    std::array<bool, 7> staleProperties_{};

    WrappedButton* enterDataButton_;  ///< F6_K0
    WrappedButton* stage2Button_;     ///< F6_K1
    WrappedButton* stage3Button_;     ///< F6_K2
    WrappedButton* calculateButton_;  ///< F6_K3
    WrappedButton* exitButton_;       ///< F6_K4
    QRadioButton* liquidOption_;      ///< F6_O(0)
    QRadioButton* gasOption_;         ///< F6_O(1)
    QButtonGroup* mediumGroup_;
    std::array<RowList*, 4> lists_{};  ///< F6_L, F6_L1, F6_L2, F6_L3
    QLabel* beginHint_;                ///< F6_M0
    QLabel* mainHeading_;              ///< F6_M1
    QLabel* checkRequest_;             ///< F6_M2
    QLabel* nextStep_;                 ///< F6_M3
    QLabel* propertiesHeading_;        ///< F6_M4
    QLabel* mediumHeading_;            ///< F6_M5
    QLabel* mediumHint_;               ///< F6_M6
    QLabel* sizesHeading_;             ///< F6_M7
    QLabel* staleNotice_;              ///< F6_M8: properties given at old mean temperatures
    WrappedButton* openButton_;        ///< opens a design case file (Ctrl+O)
    WrappedButton* saveButton_;        ///< saves the values entered so far (Ctrl+S)
};

}  // namespace hx
