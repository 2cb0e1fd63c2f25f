// Printing through the Qt toolkit: a real PDF read back with pdftotext, and a declined
// printout.

#include <QFile>
#include <QFileDialog>
#include <QMap>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>
#include <vector>

#include "cases/case_file.h"
#include "core/fixed_text.h"
#include "core/water.h"
#include "report/messages.h"
#include "report/report.h"
#include "session/session.h"
#include "tests/windows/test_classes.h"
#include "tests/windows/window_test_support.h"
#include "ui/windows/controls.h"
#include "ui/windows/printout_pdf.h"
#include "ui/windows/qt_toolkit.h"
#include "ui/windows/results_window.h"

namespace hx::test {

namespace {

/// A standard-mode design case with every input entered (the inputs of the window tests).
DesignCase enteredCase() {
    DesignCase dc;
    dc.STANDARD = 1;
    dc.MEDIUM = 1;
    dc.USER_NAME = fitText("ПЕТРОВ П.П.", kUserNameLength);
    dc.G1 = 1.5F;
    dc.T1n = 90;
    dc.T2n = 20;
    dc.T1k = 40;
    dc.T2k = 30;
    setPropertyTemperatures(dc);
    dc.Cp1 = 2.1F;
    dc.Cp2 = 2.0F;
    dc.MU1 = 1.2F;
    dc.MU2 = 2.5F;
    dc.LAMBDA1 = 0.14F;
    dc.LAMBDA2 = 0.145F;
    dc.RO = 850;
    dc.DELTAP1 = 1;
    dc.DELTAP2 = 1;
    return dc;
}

/// What a poppler tool prints for `arguments`, or a null string when the tool is missing.
QString popplerOutput(const char* tool, const QStringList& arguments) {
    const QString program = QString::fromUtf8(tool);
    if (program.isEmpty() || program.endsWith(QStringLiteral("NOTFOUND"))) {
        return {};
    }
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished()) {
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

/// The text of a PDF's first page, the report, as pdftotext reads it, or a null string when
/// pdftotext is missing.
QString pdfText(const QString& file) {
    return popplerOutput(HX_PDFTOTEXT, {QStringLiteral("-layout"), QStringLiteral("-l"),
                                        QStringLiteral("1"), file, QStringLiteral("-")});
}

/// One printed word and where it starts on the page [pt from the left edge].
struct PlacedWord {
    QString text;
    double left;
};

/// The words of the first page of a PDF, line by line from the top, with their places.
QList<QList<PlacedWord>> placedLines(const QString& file) {
    const QString boxes =
        popplerOutput(HX_PDFTOTEXT, {QStringLiteral("-bbox"), QStringLiteral("-l"),
                                     QStringLiteral("1"), file, QStringLiteral("-")});
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re"));
    QMap<int, QList<PlacedWord>> lines;  // by the top of the line [pt]
    for (auto match = word.globalMatch(boxes); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        lines[qRound(m.captured(2).toDouble())].append({m.captured(3), m.captured(1).toDouble()});
    }
    return lines.values();
}

/// The non-empty lines of a text with their blanks squeezed.
QStringList wordsOfLines(const QString& text) {
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!line.simplified().isEmpty()) {
            lines << line.simplified();
        }
    }
    return lines;
}

}  // namespace

class PrintingTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { closeAllWindows(); }

    void printoutReadsBackFromPdf() {
        QTemporaryDir dir;
        dir.setAutoRemove(qEnvironmentVariableIsEmpty("HX_KEEP_PDF"));
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("printout.pdf"));
        int documents = 0;
        QtToolkit toolkit([&](const PrintoutInfo&) {
            ++documents;
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(file);
            return printer;
        });
        Session session;
        openEntered(session, enteredCase());
        session.markSavedToFile("/дела/холодильник.json");
        session.calculate();
        ResultsWindow results(session, toolkit);
        results.show();
        const CalculationSnapshot& shown = *results.shown();
        QTest::mouseClick(control(&results, "F5_K1"), Qt::LeftButton);
        QCOMPARE(documents, 1);
        QVERIFY(QFile::exists(file));

        const QString text = pdfText(file);
        if (text.isNull()) {
            QSKIP("pdftotext is not installed");
        }
        // pdftotext -layout keeps each printed line on one line but squeezes the runs of
        // blanks: compare the lines word by word.
        QCOMPARE(wordsOfLines(text), wordsOfLines(qtText(PrintoutText(shown.report))));
        QCOMPARE(wordsOfLines(text).constFirst(), QStringLiteral("ПЕТРОВ П.П."));
        // The data sheet follows on a page of its own, naming the case's file.
        const QString sheet = popplerOutput(
            HX_PDFTOTEXT, {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"),
                           QStringLiteral("2"), file, QStringLiteral("-")});
        QVERIFY2(sheet.contains(QStringLiteral("ЛИСТ ДАННЫХ")), qPrintable(sheet));
        QVERIFY2(sheet.contains(QStringLiteral("холодильник.json")), qPrintable(sheet));
    }

    // СОХРАНИТЬ PDF writes the pages the printer gets, to the file chosen in the dialog.
    void savedPdfHoldsThePrintedPages() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
        QtToolkit toolkit([&](const PrintoutInfo&) { return pdfPrinter(printed); });
        Session session;
        openEntered(session, enteredCase());
        session.calculate();
        ResultsWindow results(session, toolkit);
        results.show();
        const CalculationSnapshot& shown = *results.shown();
        QTest::mouseClick(control(&results, "F5_K1"), Qt::LeftButton);

        auto* button = control<QPushButton>(&results, "F5_PDF");
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("СОХРАНИТЬ PDF"));
        // Below the print button, beside the report: it covers none of the designed controls.
        for (const char* name : {"F5_T", "F5_K1", "F5_K2", "F5_K3"}) {
            QVERIFY2(!button->geometry().intersects(control(&results, name)->geometry()), name);
        }
        QTest::mouseClick(button, Qt::LeftButton);
        auto* dialog = results.findChild<QFileDialog*>(QStringLiteral("saveFileDialog"));
        QVERIFY(dialog);
        const QString saved = dir.filePath(QStringLiteral("отчет"));
        dialog->selectFile(saved);
        static_cast<QDialog*>(dialog)->accept();                 // as the dialog's own button does
        QVERIFY(QFile::exists(saved + QStringLiteral(".pdf")));  // the suffix added

        const QString text = pdfText(saved + QStringLiteral(".pdf"));
        if (text.isNull()) {
            QSKIP("pdftotext is not installed");
        }
        QCOMPARE(text, pdfText(printed));
        QCOMPARE(wordsOfLines(text), wordsOfLines(qtText(PrintoutText(shown.report))));
    }

    // On paper the report keeps the columns its blanks make on screen, fits one A4 page, and
    // the PDF names what it is, who made it and with what.
    void printoutLinesUpOnOnePageAndNamesItself_data() {
        QTest::addColumn<QString>("caseText");
        QTest::addColumn<QString>("author");
        QTest::addColumn<int>("valueLines");  // lines of figures from the heat load to the area
        QTest::newRow("the report of the window tests")
            << QString() << QStringLiteral("ПЕТРОВ П.П.") << 9;
        // The longest report of the program: every line of a standard result with its four
        // section lengths, the margins' lines, and two warnings under their heading.
        QTest::newRow("hot flue gas with margins and two warnings")
            << QStringLiteral(R"({"STANDARD": 1, "MEDIUM": 2,
                 "USER_NAME": "Константинопольский К.К.", "G1": 0.02, "T1n": 530, "T2n": 15,
                 "T1k": 250, "T2k": 95, "Cp1": 1.066, "Cp2": 1.005, "MU1": 0.0327,
                 "MU2": 0.0195, "LAMBDA1": 0.0515, "LAMBDA2": 0.0281, "RO": 1.08,
                 "DELTAP1": 0.16, "DELTAP2": 1.1, "RF1": 0.000352, "RF2": 0.000176,
                 "LAMBDA_WALL": 385})")
            << QStringLiteral("Константинопольский К.К.")
            << 11;  // and the clean coefficient, the reserve
    }

    void printoutLinesUpOnOnePageAndNamesItself() {
        QFETCH(QString, caseText);
        QFETCH(QString, author);
        QFETCH(int, valueLines);
        QTemporaryDir dir;
        dir.setAutoRemove(qEnvironmentVariableIsEmpty("HX_KEEP_PDF"));
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("printout.pdf"));
        QtToolkit toolkit([&](const PrintoutInfo&) { return pdfPrinter(file); });
        Session session;
        openEntered(session, caseText.isEmpty() ? enteredCase()
                                                : readCase(parseCaseText(caseText.toStdString())));
        session.calculate();
        ResultsWindow results(session, toolkit);
        results.show();
        QTest::mouseClick(control(&results, "F5_K1"), Qt::LeftButton);

        const QString info = popplerOutput(HX_PDFINFO, {file});
        if (info.isNull()) {
            QSKIP("pdfinfo is not installed");
        }
        auto field = [&info](const char* key) {
            const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(QLatin1String(key)),
                                          QRegularExpression::MultilineOption);
            return line.match(info).captured(1).trimmed();
        };
        QCOMPARE(field("Title"), QStringLiteral("Расчет двухтрубного водяного холодильника"));
        QCOMPARE(field("Author"), author);
        QVERIFY2(field("Creator").startsWith(QStringLiteral("hxcooler ")), qPrintable(info));
        QCOMPARE(field("Pages"), QStringLiteral("2"));  // the report, then the data sheet
        QVERIFY2(field("Page size").contains(QStringLiteral("A4")), qPrintable(info));

        // The figures of the results, from the heat load to the area: each value starts within
        // about two characters of the others. In a monospaced font the same blanks would put
        // them 25 characters apart, since the report counts its blanks in Arial's widths.
        QList<double> valueStarts;
        bool inResults = false;
        for (const QList<PlacedWord>& line : placedLines(file)) {
            const QString first = line.constFirst().text;
            inResults = inResults || first == QStringLiteral("ТЕПЛОВАЯ");
            if (!inResults || first == QStringLiteral("ГИДРАВЛИЧЕСКОЕ")) {
                continue;
            }
            for (const PlacedWord& word : line) {
                if (word.text.front().isDigit()) {
                    valueStarts << word.left;
                    break;
                }
            }
            if (first == QStringLiteral("РАСЧЕТНАЯ")) {
                break;
            }
        }
        QCOMPARE(valueStarts.size(), valueLines);
        const auto [lowest, highest] = std::minmax_element(valueStarts.begin(), valueStarts.end());
        QVERIFY2(*highest - *lowest < 12.0,
                 qPrintable(
                     QStringLiteral("value columns from %1 to %2 pt").arg(*lowest).arg(*highest)));
        // Inside the margins of the page: 20 mm on the left.
        QVERIFY(*lowest > 56.0);
    }

    // A printed design carries its warnings: after the report, under their heading, on the
    // printer's pages and in the saved PDF alike.
    void printoutCarriesTheWarnings() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
        QtToolkit toolkit([&](const PrintoutInfo&) { return pdfPrinter(printed); });
        // Flue gas 530 -> 250 °C: the water at the wall is beyond the table's 80 °C.
        DesignCase entered = enteredCase();
        entered.MEDIUM = 2;
        entered.G1 = 0.25F;
        entered.T1n = 530;
        entered.T2n = 15;
        entered.T1k = 250;
        entered.T2k = 80;
        setPropertyTemperatures(entered);
        entered.Cp1 = 1.066F;
        entered.Cp2 = 1.005F;
        entered.MU1 = 0.0327F;
        entered.MU2 = 0.0195F;
        entered.LAMBDA1 = 0.0515F;
        entered.LAMBDA2 = 0.0281F;
        entered.RO = 1.08F;
        entered.DELTAP1 = 0.16F;
        entered.DELTAP2 = 1.1F;
        Session session;
        openEntered(session, entered);
        session.calculate();
        ResultsWindow results(session, toolkit);
        results.show();
        const CalculationSnapshot& shown = *results.shown();
        QCOMPARE(shown.warnings.size(), std::size_t{1});
        QTest::mouseClick(control(&results, "F5_K1"), Qt::LeftButton);
        const QString saved = dir.filePath(QStringLiteral("saved.pdf"));
        QVERIFY(writePrintoutPdf(
            shown, DesignDataSheet({}, shown.result, shown.variants, shown.warnings), saved));

        const QString text = pdfText(printed);
        if (text.isNull()) {
            QSKIP("pdftotext is not installed");
        }
        const QStringList lines = wordsOfLines(text);
        QCOMPARE(lines, wordsOfLines(qtText(PrintoutText(shown.report, shown.warnings))));
        const auto heading = lines.indexOf(QStringLiteral("ПРЕДУПРЕЖДЕНИЯ:"));
        QVERIFY(heading > 0);
        QVERIFY(lines.at(heading + 1).startsWith(QStringLiteral("! Таблица свойств воды")));
        // Below the last line of the report's figures.
        QVERIFY(lines.at(heading - 1).startsWith(QStringLiteral("ДЛЯ ВОДЫ НЕ МЕНЬШЕ")));
        QCOMPARE(pdfText(saved), text);
    }

    void declinedPrintoutPrintsNothing() {
        int documents = 0;
        QtToolkit toolkit([&](const PrintoutInfo&) {
            ++documents;
            return std::unique_ptr<QPrinter>();
        });
        toolkit.printText("\r\n   ПЕТРОВ\r\n");
        toolkit.printText("ещё\r\n");
        toolkit.endDocument();
        QCOMPARE(documents, 1);  // asked once per document, not per text
        toolkit.printText("снова\r\n");
        toolkit.endDocument();
        QCOMPARE(documents, 2);
        QCOMPARE(visibleWindowNames(), QStringList{});
    }
};

int runPrintingTests(int argc, char* argv[]) {
    PrintingTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace hx::test

#include "printing_test.moc"
