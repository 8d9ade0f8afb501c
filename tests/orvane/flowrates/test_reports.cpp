// General-mode reports through the real windows: problem window, flow-rate window, "EXCEL",
// the report window with its view, "Save to EXCEL" and "Print"; the filled workbook read back,
// and once converted by a real spreadsheet program when one is installed.
#include "common/ui/file_dialogs.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/printing.h"
#include "common/ui/program_folder.h"
#include "common/ui/window_kit.h"
#include "common/workbook/workbook.h"
#include "orvane/flowrates/form13_excel_report.h"
#include "orvane/flowrates/form2_general_flow_rates.h"
#include "orvane/flowrates/general_report.h"
#include "orvane/flowrates/phase_change_reports.h"
#include "orvane/orvane_app.h"
#include "orvane/solver/form5_flow_arrangement.h"
#include "orvane/solver/form8_general_problem.h"
#include "tests/common/layout_checks.h"
#include "tests/common/office_csv.h"
#include "tests/common/window_test_support.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>
#include <map>
#include <memory>

using namespace orvane;

namespace {

// Returns the first push button under `w` with this object name, or null when there is none.
QPushButton* button(QWidget& w, const char* name) {
    return w.findChild<QPushButton*>(name);
}

// Several labels may carry the same object name. Only one whose top-level window is the problem
// window itself counts, so same-named labels in windows it owns are skipped. Returns an empty
// string when none matches.
QString form8Text(const char* name) {
    for (QLabel* l : form8().findChildren<QLabel*>(name))
        if (l->window() == &form8()) return l->text();
    return {};
}

// What one report wrote: every cell of the first worksheet as displayed, and the report window.
struct Report {
    // The working workbook the report window keeps in its hidden Text1 box. It stays empty when
    // the report window never opened.
    QString path;
    // Keyed by address such as "B10". The map is ordered as strings, so "A10" comes before "A2"
    // when iterated.
    std::map<std::string, QString> cells;
    QSize windowSize;
    int viewRows = 0;
    // The last message after "Save to EXCEL"; empty when no message was recorded.
    QString saveMessage;
    // True only when both the PDF and the saved copy are non-empty, so a failed save also leaves
    // this false.
    bool printed = false;
    // True when the view's vertical scroll bar has any range, that is when the report is taller
    // than the view.
    bool scrolls = false;
    bool viewTakesFocus = false;
};

// Returns an empty map when the file cannot be opened or has no worksheet, so a missing report
// shows up as missing cells rather than a crash here.
std::map<std::string, QString> readCells(const QString& path) {
    std::map<std::string, QString> cells;
    auto book = common::Workbook::open(path.toStdString());
    if (!book) return cells;
    auto sheet = book->firstWorksheet();
    if (!sheet) return cells;
    // Texts come as the sheet displays them under the current locale's separators; with the C
    // locale set in init() a decimal reads "88.0".
    for (const auto& c : sheet->cells(common::localeSeparators()))
        cells[common::cellAddress(c.ref)] = QString::fromStdString(c.text);
    return cells;
}

} // namespace

// Each test gets a fresh RecordedSeams from init(), which records messages and modal windows and
// hands every modal dialog to `onModal`. `scratch` lives for the whole test case, so its files
// outlive single tests.
class TestReports : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordedSeams> seams;
    QTemporaryDir scratch;

    // Arrangement and problem chosen, Test data, "Next"; in the flow-rate window the script runs,
    // then "EXCEL"; the report window records what it shows.
    // `entries` ("Text4=60") are typed into the problem window after its test data.
    Report runReport(const QString& arrangement, const QString& problem,
                     const std::function<void(Form2&)>& sideScript, const QStringList& entries = {}) {
        // The arrangement goes both into the arrangement window's box and onto the problem
        // window's label, because the problem window is driven here without passing through the
        // arrangement window.
        form5().findChild<QLineEdit*>("Text1")->setText(arrangement);
        Form8& f8 = form8();
        f8.Label9->setText(arrangement);
        f8.Label1->setCaption(problem);
        // Test data fills the givens first, so the `entries` below overwrite them.
        QTest::mouseClick(button(f8, "Command3"), Qt::LeftButton); // Test data
        for (const QString& entry : entries) {
            // Each entry splits at its first '='. For example "Text4=60" puts "60" into every
            // Text4 box whose top-level window is the problem window.
            const qsizetype eq = entry.indexOf('=');
            for (QLineEdit* box : f8.findChildren<QLineEdit*>(entry.left(eq)))
                if (box->window() == &f8) box->setText(entry.mid(eq + 1));
        }
        Report report;
        // Runs while the "Next" click below is in progress. The flow-rate window comes first, and
        // its "EXCEL" click opens the report window nested inside that same call. `report` is
        // therefore filled before runReport returns.
        seams->onModal = [&](QDialog& d) {
            if (auto* f2 = qobject_cast<Form2*>(&d)) {
                sideScript(*f2);
                QTest::mouseClick(f2->Command1, Qt::LeftButton); // EXCEL
            } else if (auto* f13 = qobject_cast<Form13*>(&d)) {
                // The path is taken from the report window's hidden box before any button is
                // pressed.
                report.path = f13->Text1->text();
                report.cells = readCells(report.path);
                report.windowSize = f13->size();
                report.viewRows = f13->OLE1->rowCount();
                report.scrolls = f13->OLE1->verticalScrollBar()->maximum() > 0;
                report.viewTakesFocus = f13->OLE1->focusPolicy() != Qt::NoFocus;
                // Screenshots are taken only when ORVANE_GRAB_DIR is set, one per problem number.
                if (const QString dir = qEnvironmentVariable("ORVANE_GRAB_DIR"); !dir.isEmpty())
                    f13->grab().save(dir + "/form13_problem" + problem + ".png");
                const QString copy = scratch.filePath("Tesk9_Report.xlsx");
                common::setSaveDialogFunction(
                    [copy](const common::SaveDialogOptions& o) -> std::optional<QString> {
                        if (o.title != "Save to file" || o.defaultName != "Tesk9_Report.xlsx" ||
                            o.filter != "Excel workbook (*.xlsx)" || o.defaultSuffix != "xlsx")
                            return std::nullopt;
                        return copy;
                    });
                // "Save to EXCEL".
                QTest::mouseClick(f13->Command1, Qt::LeftButton);
                // Takes the last message, since earlier steps may already have recorded some.
                if (!seams->messages.isEmpty()) report.saveMessage = seams->messages.last().text;
                const QString pdf = scratch.filePath("report.pdf");
                // Printing is routed to a PDF in the scratch folder, so the test needs no printer.
                common::setPrintFunction(
                    [pdf](QTextDocument& doc, QString*) { return common::printToPdf(doc, pdf); });
                // "Print".
                QTest::mouseClick(f13->Command3, Qt::LeftButton);
                report.printed = QFile(pdf).size() > 0 && QFile(copy).size() > 0;
                QTest::mouseClick(f13->Command2, Qt::LeftButton); // Back
            }
        };
        // "Next" opens the flow-rate window modally. The click returns only after the whole chain
        // of windows has closed.
        QTest::mouseClick(button(f8, "Command5"), Qt::LeftButton); // Next
        return report;
    }

    // Fills the flow-rate window's test data, then clicks Command2 and then Command3. The fluid
    // texts and Q read afterwards depend on both clicks.
    static void calculateBothSides(Form2& w) {
        QTest::mouseClick(w.Command5, Qt::LeftButton); // Test data
        QTest::mouseClick(w.Command2, Qt::LeftButton);
        QTest::mouseClick(w.Command3, Qt::LeftButton);
    }

  private slots:
    void initTestCase() {
        // Qt's test mode points the standard locations at test folders, so runs do not write into
        // the user's own folders.
        QStandardPaths::setTestModeEnabled(true);
        // The build folder holds the Report.xlsx template that the report is copied from.
        common::setProgramFolder(ORVANE_BUILD_DIR);
    }
    void init() {
        // The C locale makes the expected decimals use '.', matching the literals such as "88.0".
        QLocale::setDefault(QLocale::c());
        seams = std::make_unique<RecordedSeams>();
    }
    void cleanup() {
        // The windows are discarded report first, then flow-rate, then problem. The deferred
        // deletes are flushed so that the next test builds fresh windows.
        discardForm13();
        discardForm2();
        discardForm8();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        common::setSaveDialogFunction({});
        common::setPrintFunction({});
        common::setProgramFolder(ORVANE_BUILD_DIR);
        seams.reset();
    }

    void singleSolutionReport() {
        QStringList shown;
        // The window's texts are captured inside the script, after the calculation, so the cells
        // are compared with what the window really showed.
        const Report r = runReport("2", "1", [&](Form2& w) {
            calculateBothSides(w);
            shown = {w.Text30->text(), w.Text31->text(), w.Label2->text(), w.Text5->text(),
                     w.Label15->text()};
        });
        // The report is a copy outside the build folder, so the template there is never written.
        QVERIFY(r.path.endsWith("Report.xlsx"));
        QVERIFY(!r.path.startsWith(ORVANE_BUILD_DIR)); // the shipped template stays pristine
        const auto& c = r.cells;
        QCOMPARE(c.at("B2"), QString("2"));
        QCOMPARE(c.at("B3"), QString("H2O"));
        QCOMPARE(c.at("B14"), QString("H2O"));
        QCOMPARE(c.at("B7"), shown[0]);
        QCOMPARE(c.at("B8"), shown[1]);
        QCOMPARE(c.at("B4"), shown[2]);
        QCOMPARE(c.at("B18"), shown[3]);
        QCOMPARE(c.at("B15"), shown[4]);
        // The worked example of arrangement 2, problem 1.
        QCOMPARE(c.at("B10"), QString("88.0"));
        QCOMPARE(c.at("B26"), QString("4.57"));
        QCOMPARE(c.at("B27"), QString("137.9"));
        QCOMPARE(c.at("B28"), QString("1.52"));
        QCOMPARE(c.at("B29"), QString("0.8571"));
        QCOMPARE(c.at("B30"), QString("0.6300"));
        // Design size of 8835 by 10170 twips, converted to pixels by the same helper the window
        // uses.
        QCOMPARE(r.windowSize, QSize(common::twipsToPx(8835), common::twipsToPx(10170)));
        // At least 32 rows, so the last result row, B30, lies inside the view.
        QVERIFY(r.viewRows >= 32);
        QVERIFY(!r.scrolls);        // the whole report in view
        QVERIFY(!r.viewTakesFocus); // no focus frame in A1
        // Compared character for character with the text the window shows.
        QCOMPARE(r.saveMessage, QString("Report successfuly saved fo file!"));
        QVERIFY(r.printed);
        QVERIFY(existingForm13() == nullptr); // discarded after the display
    }

    // Every result of the problem window lands in the report row of its own quantity: the row
    // whose caption starts with the name the window's caption starts with ("dTfluids", "LMTD").
    // Column B holds the first column; column C of problems 18 and 20 the second solution where
    // the window shows one beside the first, else the same given. Away from counter flow dTfluids
    // and LMTD differ, so a swapped pair of cells shows.
    void reportRowsMatchTheWindowCaptions_data() {
        // Arrangement 2 is counter flow. Every other row must show dTfluids and LMTD differently,
        // which is checked below.
        QTest::addColumn<QString>("arrangement");
        QTest::addColumn<QString>("problem");
        QTest::newRow("parallel flow") << "1"
                                       << "1";
        QTest::newRow("counter flow") << "2"
                                      << "1";
        QTest::newRow("arrangement 7") << "7"
                                       << "1";
        QTest::newRow("problem 18, arrangement 4") << "4"
                                                   << "18";
        QTest::newRow("problem 20, arrangement 4") << "4"
                                                   << "20";
    }
    // The report row of each result is found by the first word of its caption, not by a fixed
    // address. A result moved to another row, or two results swapped, therefore fails here.
    void reportRowsMatchTheWindowCaptions() {
        QFETCH(QString, arrangement);
        QFETCH(QString, problem);
        const Report r = runReport(arrangement, problem, calculateBothSides);
        // On failure the recorded messages are printed, which tells why no report was written.
        QVERIFY2(!r.cells.empty(), qPrintable(seams->messageTexts().join("|")));
        Form8& f8 = form8();
        if (arrangement != "2") QVERIFY(f8.Label19->text() != f8.Label20->text());
        // The caption's text up to its first space, so "dTfluids" and "LMTD" match whatever
        // follows them.
        const auto nameOf = [](const QString& caption) { return caption.section(' ', 0, 0); };
        // The second-solution label of the same quantity: the result label next to its right, when
        // that is one of the second column.
        const auto besides = [&f8](const QLabel* first) -> const QLabel* {
            // Looks among both result columns for the nearest label on the same line to the right.
            // It returns that label only if it belongs to the second column; a first-column
            // neighbour gives null.
            QLabel* nearest = nullptr;
            for (QLabel* other : f8.firstResultColumn() + f8.secondResultColumn())
                if (other->y() == first->y() && other->x() > first->x() &&
                    (!nearest || other->x() < nearest->x()))
                    nearest = other;
            return f8.secondResultColumn().contains(nearest) ? nearest : nullptr;
        };
        // Column C is expected only when the second solution's Q label shows a value.
        const bool columnC = !f8.Label35->text().isEmpty();
        for (QLabel* label : f8.firstResultColumn()) {
            // Each result label has a caption label named after it with "Caption" appended.
            const QString caption = form8Text(qPrintable(label->objectName() + "Caption"));
            QStringList rows;
            // Only cells of column A are searched. Their row part becomes the row, so "A10" yields
            // "10".
            for (const auto& [cell, text] : r.cells)
                if (cell.front() == 'A' && nameOf(text) == nameOf(caption))
                    rows << QString::fromStdString(cell).mid(1);
            QVERIFY2(rows.size() == 1, qPrintable(caption + ": rows " + rows.join(' ')));
            const auto expectCell = [&](const QString& column, const QLabel* shown) {
                const std::string cell = (column + rows.front()).toStdString();
                QVERIFY2(!shown->text().isEmpty(), qPrintable(shown->objectName()));
                QVERIFY2(r.cells.count(cell), qPrintable(caption));
                QVERIFY2(r.cells.at(cell) == shown->text(),
                         qPrintable(caption + " in " + QString::fromStdString(cell) + ": " +
                                    r.cells.at(cell) + ", the window shows " + shown->text()));
            };
            // Column B is expected only when the first solution's Q label shows a value. This
            // mirrors the one-solution case, where only column C is written.
            if (!f8.Label15->text().isEmpty()) expectCell("B", label);
            if (problem == "18" || problem == "20") {
                if (!columnC) continue;
                const QLabel* second = besides(label);
                // A hidden or missing second-column label means the quantity is a given, and the
                // first column's text is expected in C as well.
                expectCell("C", second && !second->isHidden() ? second : label);
            }
        }
    }

    void yourDataOnTheHotSideWritesDash() {
        QStringList yourData;
        const Report r = runReport("2", "1", [&](Form2& w) {
            calculateBothSides(w);
            // Index 10 is the last fluid. In the general report's list it is written as "-", as
            // the fluid-text test below shows.
            w.Combo1->setCurrentIndex(10);
            // keyClicks appends to the text already in the box after the test data. That is why
            // the cells are compared with what the boxes show afterwards, not with "1000" and
            // "4000".
            QTest::keyClicks(w.Text30, "1000");
            QTest::keyClicks(w.Text31, "4000");
            QTest::keyClicks(w.Text24, "1");
            QTest::mouseClick(w.Command2, Qt::LeftButton);
            yourData = {w.Text30->text(), w.Text31->text()};
        });
        QCOMPARE(r.cells.at("B3"), QString("-"));
        QCOMPARE(yourData.size(), 2);
        QCOMPARE(r.cells.at("B7"), yourData[0]);
        QCOMPARE(r.cells.at("B8"), yourData[1]);
    }

    void twoSolutionReports_data() {
        QTest::addColumn<QString>("problem");
        QTest::newRow("problem 18") << "18";
        QTest::newRow("problem 20") << "20";
    }
    void twoSolutionReports() {
        QFETCH(QString, problem);
        QStringList hot, cold;
        const Report r = runReport("2", problem, [&](Form2& w) {
            // Checked inside the script, where the flow-rate window exists, before anything is
            // calculated.
            QCOMPARE(w.Text6->text(), QString("1"));
            calculateBothSides(w);
            hot = {w.Label4->text(), w.Label5->text(), w.Label21->text(), w.Label22->text()};
            cold = {w.Label11->text(), w.Label6->text(), w.Label25->text(), w.Label26->text()};
        });
        QVERIFY2(r.path.endsWith("Report18and20.xlsx"), qPrintable(seams->messageTexts().join("|")));
        const auto& c = r.cells;
        QCOMPARE(c.at("B3"), QString("2"));
        QCOMPARE(c.at("C3"), QString("2"));
        QCOMPARE(c.at("B4"), QString("H2O"));
        QCOMPARE(c.at("C15"), QString("H2O"));
        QCOMPARE(c.at("B8"), hot[0]);
        QCOMPARE(c.at("B9"), hot[1]);
        // In problem 18, column C carries the second hot-side solution and the cold side's first
        // text. In problem 20 it repeats the hot givens and carries the second cold-side solution.
        if (problem == "18") {
            QCOMPARE(c.at("C8"), hot[2]);
            QCOMPARE(c.at("C9"), hot[3]);
            QCOMPARE(c.at("C19"), cold[0]);
            QCOMPARE(c.at("C11"), form8Text("Label33"));
            QCOMPARE(c.at("C21"), form8Text("Label41"));
        } else {
            QCOMPARE(c.at("C8"), hot[0]);
            QCOMPARE(c.at("C9"), hot[1]);
            QCOMPARE(c.at("C19"), cold[2]);
            QCOMPARE(c.at("C20"), cold[3]);
            QCOMPARE(c.at("C10"), form8Text("Label32"));
        }
        // Q as each column displays it: two decimals in B, one in C.
        QCOMPARE(c.at("B28"), form8Text("Label15"));
        QCOMPARE(c.at("C28"), form8Text("Label35"));
        // `section('.', 1)` keeps the digits after the point, so "12.34" gives "34", whose size is
        // 2.
        QCOMPARE(c.at("B28").section('.', 1).size(), 2);
        QCOMPARE(c.at("C28").section('.', 1).size(), 1);
        QCOMPARE(r.windowSize, QSize(common::twipsToPx(10585), common::twipsToPx(10520)));
    }

    // Parallel flow, problem 18 with one solution (k1 = 0, k2 = 1141): only column C is written.
    void twoSolutionReportWithOneSolution() {
        // These givens are typed over the test data and lead to one solution only, as the comment
        // above states.
        const Report r = runReport("1", "18", calculateBothSides,
                                   {"Text1=3", "Text4=60", "Text5=15", "Text6=54.4", "Text7=4.5"});
        QVERIFY2(r.path.endsWith("Report18and20.xlsx"), qPrintable(seams->messageTexts().join("|")));
        // Exactly one message is recorded: the save confirmation. No warning about the missing
        // first solution appears.
        QCOMPARE(seams->messageTexts(), QStringList{"Report successfuly saved fo file!"}); // no other message
        const auto& c = r.cells;
        QCOMPARE(c.at("C3"), QString("1"));
        QCOMPARE(c.at("C4"), QString("H2O"));
        QCOMPARE(c.at("C11"), QString("105.9"));
        QCOMPARE(c.at("C21"), QString("3.49"));
        QVERIFY(!c.at("C5").isEmpty() && !c.at("C16").isEmpty());
        // No cell of column B may exist in rows 3 to 33; an empty string written there would still
        // fail.
        for (int row = 3; row <= 33; ++row)
            QVERIFY2(!c.count("B" + std::to_string(row)), qPrintable(QString("B%1").arg(row)));
    }

    void bothSidesIncompleteGiveTwoMessagesColdFirst() {
        form5().findChild<QLineEdit*>("Text1")->setText("2");
        Form2& w = form2();
        // A zero in Text6 leaves the flow-rate window incomplete, so "EXCEL" must refuse before
        // any report window opens.
        w.Text6->setText("0");
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QCOMPARE(seams->messageTexts(),
                 QStringList({"Please input all values!", "Please input all values!"}));
        QVERIFY(!seams->modalWindows.contains("orvane::Form13"));
        // The hot side is checked last: the focus ends in its pressure box.
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), QString("Text24"));
    }

    void missingTemplateShowsMessageAndHidesWaitNotice() {
        // A folder that does not exist, so no template can be found.
        common::setProgramFolder(scratch.filePath("nowhere"));
        const Report r = runReport("2", "1", calculateBothSides);
        // An empty path shows that the report window never opened.
        QVERIFY(r.path.isEmpty());
        QCOMPARE(seams->messages.size(), 1);
        QVERIFY(seams->messages[0].text.startsWith("The report could not be written."));
        QVERIFY(!seams->modalWindows.contains("orvane::Form13"));
        // The flow-rate window is either gone or has Frame3 hidden again after the failure.
        QVERIFY(existingForm2() == nullptr || existingForm2()->Frame3->isHidden());
        // No override cursor may remain once the failure has been reported.
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // "Save to EXCEL" on the report window: what the dialog returns, what the user is told.
    void saveToExcelOutcomes_data() {
        QTest::addColumn<QString>("choice"); // "" cancel; "<working>" the working file itself
        QTest::addColumn<bool>("existing");  // the chosen file exists already
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("copied");
        const QString saved = "Report successfuly saved fo file!";
        QTest::newRow("new file") << "copy.xlsx" << false << saved << true;
        QTest::newRow("replacing a file") << "copy.xlsx" << true << saved << true;
        QTest::newRow("cancel") << "" << false << "" << false;
        QTest::newRow("onto the working file itself") << "<working>" << false << saved << true;
        QTest::newRow("folder missing")
            << "missing/copy.xlsx" << false << "The report could not be saved." << false;
    }
    void saveToExcelOutcomes() {
        QFETCH(QString, choice);
        QFETCH(bool, existing);
        QFETCH(QString, message);
        QFETCH(bool, copied);
        QTemporaryDir dir;
        const QString working = dir.filePath("Report.xlsx");
        // Each row works on its own copy of the template in its own temporary folder.
        QVERIFY(QFile::copy(QString(ORVANE_BUILD_DIR) + "/Report.xlsx", working));
        QFile source(working);
        QVERIFY(source.open(QIODevice::ReadOnly));
        // The template's bytes are kept so that a copy can be compared byte for byte.
        const QByteArray report = source.readAll();
        source.close();
        const QString target = choice.isEmpty()        ? QString()
                               : choice == "<working>" ? working
                                                       : dir.filePath(choice);
        // A file with other content makes the row prove that saving replaces it.
        if (existing) {
            QFile old(target);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("an older file");
        }
        common::setSaveDialogFunction([&](const common::SaveDialogOptions&) -> std::optional<QString> {
            if (target.isEmpty()) return std::nullopt;
            return target;
        });
        Form13& report13 = form13();
        // The second argument chooses the single-solution window, as in the layout test.
        report13.prepare(working, false);
        QTest::mouseClick(report13.Command1, Qt::LeftButton);

        if (message.isEmpty()) {
            QVERIFY(seams->messages.isEmpty());
        } else {
            QCOMPARE(seams->messages.size(), 1);
            QVERIFY2(seams->messages[0].text.startsWith(message), qPrintable(seams->messages[0].text));
            // Any message other than the confirmation must come as a critical error.
            const bool failed = !message.startsWith("Report successfuly");
            QCOMPARE(seams->messages[0].title, QString(failed ? "Error" : "Information"));
            QCOMPARE(seams->messages[0].icon,
                     failed ? common::MsgIcon::Critical : common::MsgIcon::Information);
        }
        // After a cancel there is no target to inspect.
        if (!target.isEmpty()) {
            QFile result(target);
            QCOMPARE(result.exists(), copied);
            if (copied) {
                QVERIFY(result.open(QIODevice::ReadOnly));
                QCOMPARE(result.readAll(), report);
            }
        }
        // No file with ".tmp" in its name may be left in the folder, in any outcome.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).filter(".tmp").size(), 0);
    }

    // "Print" without a printer: one message; with one, the saved file's first worksheet.
    void printOutcomes_data() {
        QTest::addColumn<bool>("printer");
        QTest::addColumn<QString>("message");
        QTest::newRow("printed") << true << "";
        QTest::newRow("no printer") << false << "The report could not be printed.";
    }
    void printOutcomes() {
        QFETCH(bool, printer);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString working = dir.filePath("Report.xlsx");
        {
            QVERIFY(QFile::copy(QString(ORVANE_BUILD_DIR) + "/Report.xlsx", working));
            // Gives the owner write permission on the copy before the workbook is edited and
            // saved.
            QFile::setPermissions(working, QFile::ReadOwner | QFile::WriteOwner);
            auto book = common::Workbook::open(working.toStdString());
            QVERIFY(book);
            auto sheet = book->firstWorksheet();
            QVERIFY(sheet);
            // A marker text that the template itself cannot contain, so finding it in the printout
            // proves the saved file was printed.
            QVERIFY(sheet->setCellDisplayText("B3", "R22(l)", common::localeSeparators()));
            // The block ends here so that the workbook object is released before the window reads
            // the file.
            QVERIFY(book->save());
        }
        QString printedText;
        common::setPrintFunction([&](QTextDocument& doc, QString* error) {
            if (!printer) {
                if (error) *error = "No printer is installed.";
                return false;
            }
            printedText = doc.toPlainText();
            return true;
        });
        Form13& report13 = form13();
        report13.prepare(working, false);
        QTest::mouseClick(report13.Command3, Qt::LeftButton);
        if (message.isEmpty()) {
            QVERIFY(seams->messages.isEmpty());
            QVERIFY2(printedText.contains("R22(l)"), qPrintable(printedText));
        } else {
            QCOMPARE(seams->messages.size(), 1);
            QVERIFY(seams->messages[0].text.startsWith(message));
            QCOMPARE(seams->messages[0].icon, common::MsgIcon::Critical);
        }
    }

    // The real save dialog: title, the default name in the initial folder, and a name typed
    // without extension saved as .xlsx.
    void saveDialogSuggestsTheNameAndAddsTheExtension() {
        // Restores the real file dialog.
        common::setSaveDialogFunction({});
        QString title;
        QString suggested;
        int polls = 0;
        bool answered = false;
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, this, [&] {
            // After 250 polls of 20 ms, about five seconds, every visible dialog is rejected.
            if (++polls > 250) {
                // Nothing may block the test: whatever is still open is cancelled.
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->reject();
                return;
            }
            // The dialog is answered once only; later polls just keep the time limit running.
            if (answered) return;
            QFileDialog* dialog = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) dialog = d;
            if (!dialog) return;
            answered = true;
            title = dialog->windowTitle();
            // The preselected file is the default name in the initial folder.
            suggested = dialog->selectedFiles().value(0);
            // A name typed without extension in another folder.
            dialog->setDirectory(scratch.path());
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            if (!name) return; // no name box to type in: cancelled above, the test fails
            name->setText("copy of the report");
            // QDialog::accept skips QFileDialog's own name handling. The ".xlsx" expected below
            // must therefore come from askSaveFileName.
            static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept checks the name
        });
        poll.start();
        // Blocks until the timer above answers or cancels the dialog.
        const auto chosen =
            common::askSaveFileName({"Save to file", "Tesk9_Report.xlsx", "Excel workbook (*.xlsx)", "xlsx"});
        poll.stop();
        QCOMPARE(title, QString("Save to file"));
        QCOMPARE(QFileInfo(suggested).fileName(), QString("Tesk9_Report.xlsx"));
        QCOMPARE(QFileInfo(suggested).absolutePath(),
                 QFileInfo(common::initialSaveFolder()).absoluteFilePath());
        QVERIFY(chosen.has_value());
        QCOMPARE(*chosen, scratch.filePath("copy of the report.xlsx"));
    }

    // Each report's text for every single-phase fluid, by list index.
    void fluidTextsOfEachReport() {
        const QStringList general = {"H2O", "H2",  "N2",      "O2",     "CO", "CO2",
                                     "SO2", "Air", "R717(l)", "R22(l)", "-"};
        const QStringList condenser = {"H2O", "H2",  "N2",   "O2",  "CO",       "CO2",
                                       "SO2", "Air", "R717", "R22", "Your Data"};
        const QStringList evaporator = {"Water", "H2",  "N2",   "O2",  "CO",       "CO2",
                                        "SO2",   "Air", "R717", "R22", "Your Data"};
        // Indices 0 to 10 cover the 11 entries of each list.
        for (int i = 0; i < 11; ++i) {
            QCOMPARE(orvane::FluidFormula(i).value_or("?"), general[i]);
            QCOMPARE(orvane::CondenserColdFormula(i).value_or("?"), condenser[i]);
            QCOMPARE(orvane::EvaporatorHotFormula(i).value_or("?"), evaporator[i]);
        }
        // Just outside that range each function returns no text.
        for (int i : {-1, 11}) {
            QVERIFY(!orvane::FluidFormula(i));
            QVERIFY(!orvane::CondenserColdFormula(i));
            QVERIFY(!orvane::EvaporatorHotFormula(i));
        }
    }

    // The report window in its design size and enlarged for two solutions (twips): the sheet
    // view and, on its right, the three buttons one below the other, none covering another.
    void reportWindowLayout_data() {
        QTest::addColumn<bool>("twoSolutions");
        QTest::addColumn<QSize>("window");
        QTest::newRow("design") << false << QSize(8835, 10170);
        QTest::newRow("two solutions") << true << QSize(10585, 10520);
    }
    void reportWindowLayout() {
        QFETCH(bool, twoSolutions);
        QFETCH(QSize, window);
        Form13& f = form13();
        // A file that does not exist is enough: only the layout is checked, and its path must
        // still land in Text1.
        f.prepare(scratch.filePath("none.xlsx"), twoSolutions);
        QCOMPARE(f.windowTitle(), QString("Excel report"));
        QCOMPARE(f.size(), QSize(common::twipsToPx(window.width()), common::twipsToPx(window.height())));
        const QList<QPushButton*> buttons{f.Command1, f.Command3, f.Command2};
        const QStringList captions{"Save to EXCEL", "Print", "Back"};
        for (int i = 0; i < buttons.size(); ++i) {
            QCOMPARE(buttons[i]->text(), captions[i]);
            // Each button starts to the right of the sheet view's right edge, and each one starts
            // below the one before.
            QVERIFY(buttons[i]->geometry().left() > f.OLE1->geometry().right());
            if (i > 0) QVERIFY(buttons[i]->geometry().top() > buttons[i - 1]->geometry().bottom());
            // At least 12 pixels are left beyond the caption's width, so no caption is clipped.
            QVERIFY(buttons[i]->fontMetrics().horizontalAdvance(buttons[i]->text()) + 12 <=
                    buttons[i]->geometry().width());
            QCOMPARE(buttons[i]->font().pointSizeF(), 12.0);
            QVERIFY(buttons[i]->font().bold());
        }
        const QStringList faults = layout::overlaps(&f) + layout::outsideTheirFrame(&f);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        // Text1 only carries the path and is never shown.
        QVERIFY(f.Text1->isHidden());
        QCOMPARE(f.Text1->text(), scratch.filePath("none.xlsx"));
    }

    // Opened over its owner, the report window stands in the middle of the screen.
    void reportWindowStandsInTheMiddleOfTheScreen() {
        QDialog owner;
        // A small owner in the screen's corner, so a window merely centred on its owner would fail
        // the check.
        owner.setGeometry(0, 0, 120, 90);
        owner.show();
        Form13& report = form13();
        report.prepare(scratch.filePath("none.xlsx"), false);
        QPoint centre;
        QPoint screenCentre;
        // The handler shows the window, measures it and hides it again, so runModal returns
        // without a click.
        seams->onModal = [&](QDialog& d) {
            d.show();
            centre = d.frameGeometry().center();
            screenCentre = d.screen()->availableGeometry().center();
            d.hide();
        };
        common::runModal(report, &owner);
        // Allows 8 pixels, since the window frame can shift the frame's centre slightly.
        QVERIFY2((centre - screenCentre).manhattanLength() <= 8, // window frame
                 qPrintable(QString("window centre %1,%2, screen %3,%4")
                                .arg(centre.x())
                                .arg(centre.y())
                                .arg(screenCentre.x())
                                .arg(screenCentre.y())));
        discardForm13();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void spreadsheetProgramReadsTheReport() {
        // The spreadsheet program is looked up on the search path; without it the test is skipped,
        // not failed.
        const QString office = QStandardPaths::findExecutable("soffice");
        if (office.isEmpty()) QSKIP("no spreadsheet program installed");
        const Report r = runReport("2", "1", calculateBothSides);
        // The program converts the filled workbook to CSV in the scratch folder, and the lines are
        // read back.
        const auto lines = testsupport::officeCsv(office, r.path, scratch.path(), "Report.csv");
        QVERIFY2(lines, "the spreadsheet program wrote no CSV");
        // Reads column B of one 1-based CSV row, the same addressing as the sheet's cells.
        auto cell = [&](int row) { return testsupport::csvColumnB(*lines, row); };
        QCOMPARE(cell(2), QString("2"));
        QCOMPARE(cell(3), QString("H2O"));
        QCOMPARE(cell(10), QString("88.0"));
        QCOMPARE(cell(26), QString("4.57"));
        QCOMPARE(cell(30), QString("0.6300"));
    }
};

WINDOW_TEST_MAIN(TestReports)
#include "test_reports.moc"
