// Monkey test of the windows: random clicks on whatever a user could click in the start, input
// and results windows, random answers to every prompt, and after each step the checks that
// must hold whatever was clicked. Fixed seed, bounded number of steps.
//
// When the program ends (an exit button, the quit rule of a prompt, the last window closed)
// a fresh program run starts on a fresh design case. HX_MONKEY_SEED and HX_MONKEY_STEPS in the
// environment replace the seed and the number of steps, to reproduce or to run longer.

#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <array>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>

#include "fluids/chosen_fluid.h"
#include "report/number_text.h"
#include "rules/input_rows.h"
#include "session/session.h"
#include "tests/windows/monkey_answers.h"
#include "tests/windows/monkey_toolkit.h"
#include "tests/windows/window_test_support.h"
#include "ui/windows/controls.h"
#include "ui/windows/input_window.h"
#include "ui/windows/start_window.h"

namespace hx::test {

namespace {

constexpr unsigned kDefaultSeed = 20240611;
constexpr int kDefaultSteps = 3000;
/// Steps kept for the log of a failure.
constexpr std::size_t kLogLength = 15;

/// What the monkey clicks.
enum class ClickKind {
    Button,         ///< a command button other than an exit button
    ExitButton,     ///< F1_K1, F6_K4
    Option,         ///< an option button of the start or the input window
    ListEntry,      ///< an entry of one of the input window's lists (re-entry of its row)
    TitleBarClose,  ///< the close button of a window's title bar
    MessageOk,      ///< OK of the message that names a failed calculation
};
constexpr int kClickKinds = 6;
constexpr const char* kClickKindNames[kClickKinds] = {
    "buttons",      "exit buttons",     "option buttons",
    "list entries", "title-bar closes", "OK of a failure message"};

/// How often each kind is picked, per control. Exits and closes are rare, so that runs of
/// the program get deep enough to calculate; every list entry counts on its own.
constexpr int weightOf(ClickKind kind) {
    switch (kind) {
        case ClickKind::Button:
        case ClickKind::MessageOk:
            return 12;
        case ClickKind::Option:
        case ClickKind::ListEntry:
            return 3;
        case ClickKind::ExitButton:
        case ClickKind::TitleBarClose:
            return 1;
    }
    return 0;
}

/// The windows the user clicks in, the dialogs of the design margins and of the databank fluid
/// among them; the error and printing windows never take clicks.
const QStringList kProgramWindows{"HX_F1",    "HX_F6",   "HX_F5",        "HX_VARIANTS",
                                  "HX_STUDY", "MARGINS", "FLUID_CHOOSER"};
/// Buttons that open a file dialog: saving the variants table (CSV and workbook), opening and
/// saving a design case, saving the printout as a PDF file, saving a study's table and chart.
const QStringList kFileDialogButtons{"saveCsvButton", "saveXlsxButton", "F6_OPEN",
                                     "F6_SAVE",       "F5_PDF",         "studySaveCsv",
                                     "studySaveXlsx", "studySavePng"};
const char* const kListNames[] = {"F6_L", "F6_L1", "F6_L2", "F6_L3"};
constexpr InputList kLists[] = {InputList::MainParameters, InputList::MediumProperties,
                                InputList::PressureDrops, InputList::ExchangerSizes};

struct Click {
    ClickKind kind;
    QWidget* target;   ///< the control, the window to close, or the list
    int position = 0;  ///< entry of a list
    QString what;
};

QString describe(const Click& c) {
    return c.kind == ClickKind::ListEntry
               ? QStringLiteral("%1 entry %2").arg(c.what).arg(c.position)
               : c.what;
}

/// A modal message (the failed calculation's) blocks its parent window, as the window system
/// does: no click reaches a blocked window.
bool isBlocked(const QWidget* window) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == window || !w->isVisible() || w->windowModality() == Qt::NonModal) {
            continue;
        }
        if (w->windowModality() == Qt::ApplicationModal) {
            return true;
        }
        for (QWidget* p = w->parentWidget(); p != nullptr; p = p->parentWidget()) {
            if (p->window() == window) {
                return true;
            }
        }
    }
    return false;
}

/// The visible windows that take clicks, in a fixed order (Qt keeps its windows in a hash of
/// their addresses, whose order would change from one run to the next, and with it what a
/// seed does): the start, input, results and variants windows by name, then any message by its
/// text.
std::vector<QWidget*> windowsInOrder() {
    std::vector<QWidget*> windows;
    for (const QString& name : kProgramWindows) {
        if (QWidget* w = visibleWindow(qPrintable(name))) {
            windows.push_back(w);
        }
    }
    std::vector<QMessageBox*> messages;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* message = qobject_cast<QMessageBox*>(w); message && message->isVisible()) {
            messages.push_back(message);
        }
    }
    std::sort(messages.begin(), messages.end(),
              [](const QMessageBox* a, const QMessageBox* b) { return a->text() < b->text(); });
    windows.insert(windows.end(), messages.begin(), messages.end());
    return windows;
}

/// Everything a user could click now.
std::vector<Click> clickable() {
    std::vector<Click> clicks;
    for (QWidget* window : windowsInOrder()) {
        if (auto* message = qobject_cast<QMessageBox*>(window)) {
            for (QAbstractButton* b : message->buttons()) {
                clicks.push_back({ClickKind::MessageOk, b, 0, QStringLiteral("message OK")});
            }
            continue;
        }
        if (isBlocked(window)) {
            continue;
        }
        const QString name = window->objectName();
        clicks.push_back({ClickKind::TitleBarClose, window, 0, name + QStringLiteral(" close")});
        for (QPushButton* b : window->findChildren<QPushButton*>()) {
            // The monkey answers no file dialog: the buttons that open one are left out.
            if (kFileDialogButtons.contains(b->objectName())) {
                continue;
            }
            if (b->window() == window && b->isVisible() && b->isEnabled()) {
                const bool exit = b->objectName() == QLatin1String("F1_K1") ||
                                  b->objectName() == QLatin1String("F6_K4");
                clicks.push_back(
                    {exit ? ClickKind::ExitButton : ClickKind::Button, b, 0, b->objectName()});
            }
        }
        for (QRadioButton* o : window->findChildren<QRadioButton*>()) {
            if (o->window() == window && o->isVisible() && o->isEnabled()) {
                clicks.push_back({ClickKind::Option, o, 0, o->objectName()});
            }
        }
        for (QListWidget* l : window->findChildren<QListWidget*>()) {
            if (l->window() == window && l->isVisible() && l->isEnabled()) {
                for (int p = 0; p < l->count(); ++p) {
                    clicks.push_back({ClickKind::ListEntry, l, p, l->objectName()});
                }
            }
        }
    }
    return clicks;
}

/// Clicks an entry as a user would: scrolled into sight first. False if it cannot be hit.
bool clickListEntry(QListWidget* list, int position) {
    list->scrollToItem(list->item(position));
    const QPoint centre = list->visualItemRect(list->item(position)).center();
    if (!list->viewport()->rect().contains(centre)) {
        return false;
    }
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    return true;
}

/// Visible windows of the program that keep it running: Qt ends it when the last one closes.
int primaryWindowsShown() {
    int shown = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->parentWidget() == nullptr) {
            ++shown;
        }
    }
    return shown;
}

/// One run of the desktop program on a fresh session, from the start window on.
struct ProgramRun {
    Session session;
    const DesignCase& dc = session.designCase();
    MonkeyToolkit tk;
    std::unique_ptr<StartWindow> start;

    ProgramRun(AnswerSource& answers, PromptTally& tally) : tk(dc, answers, tally) {
        start = std::make_unique<StartWindow>(session, tk);
        start->show();
    }
    ~ProgramRun() {
        QApplication::closeAllWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        start.reset();
    }
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;
};

/// The list entry of a row up to its unit: rows 13 and 14 add a head in metres computed from
/// the density as it was when the row was accepted.
QString entryHead(std::int16_t row, float value, const DesignCase& dc) {
    const QString entry = qtText(listEntry(row, value, dc));
    if (listOfRow(row) != InputList::PressureDrops) {
        return entry;
    }
    return entry.left(entry.lastIndexOf(QStringLiteral("  (")));
}

/// Every list of the input window shows its rows in ascending order, each entry numbered by
/// its place and showing the value its row accepted last.
QString checkLists(const ProgramRun& run) {
    const InputWindow* input = run.start ? run.start->inputWindow() : nullptr;
    if (input == nullptr || !input->isVisible()) {
        return {};
    }
    for (std::size_t l = 0; l < std::size(kLists); ++l) {
        const QStringList shown = entries(control<QListWidget>(input, kListNames[l]));
        QStringList sorted = shown;
        sorted.sort();
        if (shown != sorted) {
            return QStringLiteral("%1 is not in ascending order: %2")
                .arg(kListNames[l], shown.join(QLatin1Char('|')));
        }
        for (int p = 0; p < shown.size(); ++p) {
            const QString number = QStringLiteral("  %1. ").arg(p + 1);
            if (!shown[p].startsWith(number)) {
                return QStringLiteral("%1 entry %2 is numbered wrongly: \"%3\"")
                    .arg(kListNames[l])
                    .arg(p)
                    .arg(shown[p]);
            }
            std::int16_t row = 0;
            try {
                row = rowOfListPosition(kLists[l], p);
            } catch (const std::out_of_range&) {
                return QStringLiteral("%1 has more entries than rows: %2")
                    .arg(kListNames[l], shown.join(QLatin1Char('|')));
            }
            const std::optional<float> value = run.tk.accepted(row);
            if (!value) {
                return QStringLiteral("%1 shows row %2, which never accepted a value: \"%3\"")
                    .arg(kListNames[l])
                    .arg(row)
                    .arg(shown[p]);
            }
            const QString head = entryHead(row, *value, run.dc);
            if (!shown[p].startsWith(head)) {
                return QStringLiteral("%1 entry %2 reads \"%3\", its row accepted \"%4\"")
                    .arg(kListNames[l])
                    .arg(p)
                    .arg(shown[p], head);
            }
        }
    }
    return {};
}

/// Every field of an input row holds the value its prompt accepted last, or 0 if none did: a
/// calculation, standard or not, writes into a copy of its own.
QString checkFields(ProgramRun& run) {
    for (std::int16_t row = kFirstRow; row <= kLastRow; ++row) {
        const float field = rowValue(run.dc, row);
        const float expected = run.tk.accepted(row).value_or(0.0F);
        if (!(field == expected)) {
            return QStringLiteral("row %1 (%2) holds %3, its prompt accepted %4")
                .arg(row)
                .arg(QString::fromStdString(rowLabel(row)))
                .arg(QString::fromStdString(NumberText(field)),
                     QString::fromStdString(NumberText(expected)));
        }
    }
    return {};
}

/// The report on screen shows no number that failed to compute.
QString checkReport() {
    QWidget* results = visibleWindow("HX_F5");
    if (results == nullptr) {
        return {};
    }
    const QString text = control<QPlainTextEdit>(results, "F5_T")->toPlainText();
    for (const QString& bad : {QStringLiteral("nan"), QStringLiteral("inf")}) {
        if (text.contains(bad, Qt::CaseInsensitive)) {
            return QStringLiteral("the report shows \"%1\":\n%2").arg(bad, text);
        }
    }
    return {};
}

/// РАСЧЕТ either shows the results of the case as it stands, names its failure in a message, or
/// refuses because rows are to be entered again, naming them.
QString checkCalculationOutcome(const InputWindow* input, const Session& session) {
    const auto shown = [input](const char* name) {
        const auto* message =
            input == nullptr ? nullptr : input->findChild<QMessageBox*>(QString::fromLatin1(name));
        return message != nullptr && message->isVisible();
    };
    if (shown("calculationRefusal")) {
        return session.rowsToEnterAgain().empty()
                   ? QStringLiteral("the calculation was refused with no row to enter again")
                   : QString();
    }
    if (shown("calculationFailure")) {
        return {};
    }
    QWidget* results = visibleWindow("HX_F5");
    if (results == nullptr) {
        return QStringLiteral("the calculation button opened neither the results nor a message");
    }
    if (control(results, "F5_OUT_OF_DATE")->isVisible() || session.changedSinceCalculation()) {
        return QStringLiteral("the results shown right after the calculation are out of date");
    }
    return {};
}

struct ClickTally {
    std::array<int, kClickKinds> clicks{};
    int missedEntries = 0;  ///< list entries a click could not reach
    int calculations = 0;
    std::map<QString, int> failures;  ///< failed calculations by their message
    int runs = 0;
    int ends = 0;
};

/// One of the clicks on offer, each with the chance of its weight.
Click pickClick(const std::vector<Click>& choices, std::mt19937& random) {
    int total = 0;
    for (const Click& c : choices) {
        total += weightOf(c.kind);
    }
    int roll = static_cast<int>(random() % static_cast<unsigned>(total));
    for (const Click& c : choices) {
        roll -= weightOf(c.kind);
        if (roll < 0) {
            return c;
        }
    }
    return choices.back();
}

/// Performs a click; false when a list entry could not be reached.
bool perform(const Click& click) {
    switch (click.kind) {
        case ClickKind::ListEntry:
            return clickListEntry(static_cast<QListWidget*>(click.target), click.position);
        case ClickKind::TitleBarClose:
            click.target->close();
            return true;
        default:
            QTest::mouseClick(click.target, Qt::LeftButton);
            return true;
    }
}

void printSummary(unsigned seed, int steps, const ClickTally& t, const PromptTally& p) {
    std::printf("monkey: seed %u, %d steps, %d runs of the program, %d ends of the program\n", seed,
                steps, t.runs, t.ends);
    for (int k = 0; k < kClickKinds; ++k) {
        std::printf("  clicks on %s: %d\n", kClickKindNames[k],
                    t.clicks[static_cast<std::size_t>(k)]);
    }
    std::printf("  list entries out of reach: %d\n", t.missedEntries);
    std::printf(
        "  value prompts answered: %d (in range %d, out of range %d, letters %d, empty %d); "
        "accepted %d, refused %d, quit %d\n",
        p.answers[0] + p.answers[1] + p.answers[2] + p.answers[3], p.answers[0], p.answers[1],
        p.answers[2], p.answers[3], p.accepted, p.refused, p.quits);
    std::printf("  name prompts answered: %d\n", p.names);
    std::printf("  calculations run: %d, printouts: %d\n", t.calculations, p.printouts);
    for (const auto& [message, count] : t.failures) {
        std::printf("  calculations failed with \"%s\": %d\n",
                    qPrintable(QString(message).replace(QLatin1Char('\n'), QLatin1Char(' '))),
                    count);
    }
    std::fflush(stdout);
}

}  // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

  private slots:
    void randomClicksKeepEveryAcceptedValue() {
        const unsigned seed =
            qEnvironmentVariableIsSet("HX_MONKEY_SEED")
                ? static_cast<unsigned>(qEnvironmentVariableIntValue("HX_MONKEY_SEED"))
                : kDefaultSeed;
        const int steps = qEnvironmentVariableIsSet("HX_MONKEY_STEPS")
                              ? qEnvironmentVariableIntValue("HX_MONKEY_STEPS")
                              : kDefaultSteps;
        std::mt19937 random(seed);
        AnswerSource answers(random);
        PromptTally prompts;
        ClickTally tally;
        std::deque<QString> log;
        std::unique_ptr<ProgramRun> run;

        const auto fail = [&](int step, const QString& why) {
            QString text = QStringLiteral("seed %1, step %2, run %3: %4\nlast steps:")
                               .arg(seed)
                               .arg(step)
                               .arg(tally.runs)
                               .arg(why);
            for (const QString& line : log) {
                text += QStringLiteral("\n  ") + line;
            }
            return text;
        };

        for (int step = 0; step < steps; ++step) {
            if (!run) {
                run = std::make_unique<ProgramRun>(answers, prompts);
                ++tally.runs;
                log.push_back(QStringLiteral("-- a new run of the program"));
            }
            const std::vector<Click> choices = clickable();
            if (choices.empty()) {
                QFAIL(qPrintable(fail(step, QStringLiteral("nothing to click"))));
            }
            const Click click = pickClick(choices, random);

            // A click on the calculation button calculates, whether results are shown or not;
            // in non-standard mode it asks the sizes not yet entered first.
            const bool calculation = click.what == QLatin1String("F6_K3");
            const InputWindow* input = run->start->inputWindow();

            run->tk.beginStep();
            ++tally.clicks[static_cast<std::size_t>(click.kind)];
            if (!perform(click)) {
                ++tally.missedEntries;
            }
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            run->tk.endStep();

            QString line = describe(click);
            for (const std::string& a : run->tk.answersInStep()) {
                line += QStringLiteral(" \"%1\"").arg(QString::fromStdString(a));
            }
            log.push_back(line);
            if (log.size() > kLogLength) {
                log.pop_front();
            }

            // Rows filled from a databank fluid hold its values at the present mean
            // temperatures; from then on they stand as if typed.
            if (const auto& fluid = run->session.fluid()) {
                const fluids::MediumProperties p =
                    fluids::chosenProperties(*fluid, run->dc.TM1, run->dc.TM2).properties;
                const float filled[] = {p.Cp1, p.Cp2, p.MU1, p.MU2, p.LAMBDA1, p.LAMBDA2, p.RO};
                for (std::int16_t row = kFirstPropertyRow; row <= kLastPropertyRow; ++row) {
                    const float value = filled[row - kFirstPropertyRow];
                    if (rowValue(run->dc, row) != value) {
                        QFAIL(qPrintable(fail(step, QStringLiteral("row %1 holds %2, the fluid "
                                                                   "gives %3")
                                                        .arg(row)
                                                        .arg(rowValue(run->dc, row))
                                                        .arg(value))));
                    }
                    run->tk.noteFilledFromFluid(row, value);
                }
            }

            if (!run->tk.faults().empty()) {
                QFAIL(qPrintable(fail(step, QString::fromStdString(run->tk.faults().front()))));
            }

            if (run->tk.programEnded() || primaryWindowsShown() == 0) {
                ++tally.ends;
                run.reset();
                if (!QApplication::topLevelWidgets().isEmpty()) {
                    QFAIL(qPrintable(fail(step, QStringLiteral("windows outlive the program"))));
                }
                continue;
            }

            if (calculation) {
                ++tally.calculations;
                const QString outcome = checkCalculationOutcome(input, run->session);
                if (!outcome.isEmpty()) {
                    QFAIL(qPrintable(fail(step, outcome)));
                }
                for (const char* name : {"calculationFailure", "calculationRefusal"}) {
                    if (const auto* message =
                            input->findChild<QMessageBox*>(QString::fromLatin1(name))) {
                        // A refusal names the rows, a failure its values: their first words
                        // say which.
                        ++tally.failures[message->text().section(QLatin1Char(':'), 0, 0)];
                    }
                }
            }

            for (const QString& problem : {checkFields(*run), checkLists(*run), checkReport()}) {
                if (!problem.isEmpty()) {
                    QFAIL(qPrintable(fail(step, problem)));
                }
            }
        }
        run.reset();

        printSummary(seed, steps, tally, prompts);
        // A monkey that never gets as far as the results checks nothing there.
        int failed = 0;
        for (const auto& [message, count] : tally.failures) {
            failed += count;
        }
        QVERIFY(tally.calculations > failed);
    }
};

}  // namespace hx::test

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    hx::test::MonkeyTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "monkey_test.moc"
