// The chooser of a databank fluid: opened from the input window and from the form once the mean
// temperatures are known, its kinds, fluids, parameters, range and source; ОК fills the
// property rows and the medium, which the lists and the form mark; refusals stay in it.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <array>
#include <memory>

#include "session/session.h"
#include "tests/ui/scripted_toolkit.h"
#include "tests/windows/test_classes.h"
#include "tests/windows/window_test_support.h"
#include "ui/windows/input_window.h"

namespace hx::test {

using Op = ScriptedToolkit::Op;

namespace {

/// An input window on a session whose temperatures are in (TM1 = 65 °C, TM2 = 25 °C), shown.
struct ChooserFixture {
    Session session;
    ScriptedToolkit tk;
    std::unique_ptr<InputWindow> window;

    explicit ChooserFixture(bool temperatures = true) {
        if (temperatures) {
            const std::array<float, 5> duty{1.5F, 90, 20, 40, 30};
            for (std::size_t i = 0; i < duty.size(); ++i) {
                session.enterRow(static_cast<std::int16_t>(i + 1), duty[i]);
            }
        }
        window = std::make_unique<InputWindow>(session, tk);
        window->show();
    }
    QWidget* open(QWidget* from, const char* button) {
        QTest::mouseClick(control(from, button), Qt::LeftButton);
        return visibleWindow("FLUID_CHOOSER");
    }
};

/// Chooses the kind whose text is `kind`, then the fluid named `name`.
void choose(QWidget* chooser, const QString& kind, const QString& name) {
    auto* kinds = control<QComboBox>(chooser, "FC_KIND");
    kinds->setCurrentIndex(kinds->findText(kind));
    auto* list = control<QListWidget>(chooser, "FC_LIST");
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(name));
    list->setCurrentItem(found.front());
}

void clickOk(QWidget* chooser) {
    QTest::mouseClick(control(chooser, "FC_OK"), Qt::LeftButton);
}

QString refusalOf(QWidget* chooser) {
    auto* refusal = control<QLabel>(chooser, "FC_REFUSAL");
    return refusal->isVisible() ? refusal->text() : QString();
}

}  // namespace

class FluidChooserTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { closeAllWindows(); }

    void beforeTheTemperaturesItSaysToEnterThem() {
        ChooserFixture f(false);
        QVERIFY(!f.open(f.window.get(), "F6_FLUID"));
        auto* message = f.window->findChild<QMessageBox*>(QStringLiteral("fluidNeedsTemperatures"));
        QVERIFY(message && message->isVisible());
        QVERIFY(message->text().contains(QStringLiteral("Сначала введите температуры")));
    }

    void showsTheKindsParametersRangeAndSource() {
        ChooserFixture f;
        QWidget* chooser = f.open(f.window.get(), "F6_FLUID");
        QVERIFY(chooser);
        QCOMPARE(control<QComboBox>(chooser, "FC_KIND")->count(), 5);
        choose(chooser, QStringLiteral("масла и топлива"),
               QStringLiteral("Минеральное масло ISO VG 46"));
        // The data sheet's three values, at the preset's.
        QCOMPARE(control<QLineEdit>(chooser, "FC_PARAMETER0")->text(), QStringLiteral("46"));
        QCOMPARE(control<QLineEdit>(chooser, "FC_PARAMETER1")->text(), QStringLiteral("6.8"));
        QCOMPARE(control<QLineEdit>(chooser, "FC_PARAMETER2")->text(), QStringLiteral("870"));
        QVERIFY(control<QLabel>(chooser, "FC_RANGE")
                    ->text()
                    .startsWith(QStringLiteral("Пределы, гр.Цельс.: ")));
        QVERIFY(control<QLabel>(chooser, "FC_SOURCE")->text().contains(QStringLiteral("D341")));
        // A gas has its pressure; water no more than its pressure too; glycols their fraction.
        choose(chooser, QStringLiteral("газы"), QStringLiteral("Воздух"));
        QVERIFY(control<QLineEdit>(chooser, "FC_PARAMETER0")->isVisible());
        QVERIFY(!control<QLineEdit>(chooser, "FC_PARAMETER1")->isVisible());
        QVERIFY(control<QLabel>(chooser, "FC_RANGE")->text().contains(QStringLiteral("Газ")));
    }

    // ОК: rows 6..12 at TM1 and TM2, the medium its kind, and the lists, the notice under the
    // button and the form say where the values came from. The form's button opens it too.
    void okFillsTheRowsAndTheWindowsSaySo() {
        ChooserFixture f;
        QWidget* chooser = f.open(f.window.get(), "F6_FLUID");
        choose(chooser, QStringLiteral("газы"), QStringLiteral("Воздух"));
        clickOk(chooser);
        QVERIFY(!chooser->isVisible() || chooser->isHidden());
        QVERIFY(f.session.fluid());
        QCOMPARE(QString::fromStdString(f.session.fluid()->id), QStringLiteral("air"));
        QVERIFY(control<QRadioButton>(f.window.get(), "F6_O1")->isChecked());
        QCOMPARE(f.session.lastRow(), kLastPropertyRow);
        auto* properties = control<QListWidget>(f.window.get(), "F6_L1");
        QCOMPARE(properties->count(), 7);
        for (int i = 0; i < properties->count(); ++i) {
            QVERIFY2(properties->item(i)->text().endsWith(QStringLiteral("(справ.)")),
                     qPrintable(properties->item(i)->text()));
        }
        QCOMPARE(control<QLabel>(f.window.get(), "F6_FLUID_SHOWN")->text(),
                 QStringLiteral("Свойства среды из справочника: Воздух"));

        QTest::mouseClick(control(f.window.get(), "F6_FORM"), Qt::LeftButton);
        QWidget* form = visibleWindow("HX_FORM");
        QVERIFY(form);
        QCOMPARE(control<QLabel>(form, "FORM_S6")->text(),
                 QStringLiteral("принято, из справочника"));
        chooser = f.open(form, "FORM_FLUID");
        QVERIFY(chooser);
        // It opens on the session's fluid.
        QCOMPARE(control<QListWidget>(chooser, "FC_LIST")->currentItem()->text(),
                 QStringLiteral("Воздух"));
        choose(chooser, QStringLiteral("масла и топлива"),
               QStringLiteral("Минеральное масло ISO VG 46"));
        clickOk(chooser);
        QVERIFY(control<QRadioButton>(f.window.get(), "F6_O0")->isChecked());
        QCOMPARE(QString::fromStdString(f.session.fluid()->id), QStringLiteral("iso_vg_46"));
    }

    void refusalsStayInTheDialog() {
        ChooserFixture f;
        QWidget* chooser = f.open(f.window.get(), "F6_FLUID");
        choose(chooser, QStringLiteral("масла и топлива"),
               QStringLiteral("Минеральное масло ISO VG 46"));
        auto* nu40 = control<QLineEdit>(chooser, "FC_PARAMETER0");
        nu40->setText(QStringLiteral("сорок"));
        clickOk(chooser);
        QCOMPARE(refusalOf(chooser), QStringLiteral("Параметр NU40 должен быть числом."));
        QVERIFY(f.tk.count(Op::Beep) == 1);
        QVERIFY(chooser->isVisible());
        // Methanol boils below TM1 = 65 °C.
        choose(chooser, QStringLiteral("органические жидкости"), QStringLiteral("Метанол"));
        clickOk(chooser);
        QVERIFY2(refusalOf(chooser).contains(QStringLiteral("кипит")),
                 qPrintable(refusalOf(chooser)));
        QVERIFY(chooser->isVisible());
        QVERIFY(!f.session.fluid());
        QCOMPARE(f.session.lastRow(), kLastTemperatureRow);
    }
};

int runFluidChooserTests(int argc, char* argv[]) {
    FluidChooserTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace hx::test

#include "fluid_chooser_test.moc"
