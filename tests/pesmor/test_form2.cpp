// Pesmor's report through the real windows: "Excel" of the main window fills the working copy of
// "Pesmor.xlsx", Form2 shows it, saves a copy, prints it and goes back.
#include "common/ui/file_dialogs.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/printing.h"
#include "common/ui/program_folder.h"
#include "common/workbook/workbook.h"
#include "pesmor/form2_excel_report.h"
#include "pesmor/frmmain_main_window.h"
#include "pesmor/pesmor_app.h"
#include "tests/common/file_size_limit.h"
#include "tests/common/layout_checks.h"
#include "tests/common/window_test_support.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>
#include <map>
#include <memory>

using pesmor::Form2;
using pesmor::frmMain;

namespace {

// Runs three passes of the event loop. Handlers run in one pass can post further events, such as
// focus changes or slots queued by a click, and those are only delivered on a later pass. The
// extra passes let such chained reactions land before the test checks the windows.
void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Maps each address of the "Moist Air" sheet, such as "B11", to its text. A workbook that cannot
// be opened, or has no sheet of that name, gives an empty map. Lookups through `cells[...]` then
// compare against empty strings, while `cells.at(...)` in templateLayout throws.
std::map<std::string, QString> readCells(const QString& path) {
    std::map<std::string, QString> cells;
    auto book = common::Workbook::open(path.toStdString());
    if (!book) return cells;
    auto sheet = book->worksheetNamed("Moist Air");
    if (!sheet) return cells;
    for (const auto& c : sheet->cells(common::localeSeparators()))
        cells[common::cellAddress(c.ref)] = QString::fromStdString(c.text);
    return cells;
}

// The shipped template in the build folder. reportCells reads it again after a report to show that
// the report filled a copy and left the template's B column empty.
QString templatePath() {
    return QDir(PESMOR_BUILD_DIR).filePath("Pesmor.xlsx");
}

} // namespace

// Each report test first calculates a state in the main window through typed keys and clicks. It
// then presses "Excel" and runs its script on Form2 from the `onModal` hook of the recorded seams.
// `seams` is made fresh by init, `w` is set by calculate, and cleanup discards both windows and
// resets the replaced save and print functions before the next test.
class TestPesmorForm2 : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordedSeams> seams;
    // Lives as long as the test object, so files written in it outlast a single test function. The
    // tests that write there remove their file first.
    QTemporaryDir scratch;
    // Not owned here: calculate points it at `pesmor::mainWindow()` and cleanup clears it after
    // `discardMainWindow()`.
    frmMain* w = nullptr;

    // The main window calculated with `option` and the three inputs.
    void calculate(int option, const QStringList& inputs) {
        w = &pesmor::mainWindow();
        w->show();
        // The window must be active so that the focus changes and typed keys below reach it.
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->Combo1->setFocus(Qt::TabFocusReason);
        w->Combo1->setCurrentIndex(option);
        // `setCurrentIndex` alone does not emit `activated`, which Qt emits only for a user's
        // pick. The test emits it so that the window's handler for a chosen option runs.
        emit w->Combo1->activated(option);
        // The three boxes take `inputs[0]`, `inputs[1]` and `inputs[2]` in this order, so `inputs`
        // needs at least three entries.
        const auto boxes = std::to_array<QLineEdit*>({w->Text2, w->Text3, w->Text4});
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            // Focus goes to the box and the event loop settles before typing, so that any focus-in
            // handling of the window runs before the keys arrive.
            boxes[i]->setFocus(Qt::MouseFocusReason);
            settle();
            QTest::keyClicks(boxes[i], inputs[static_cast<qsizetype>(i)]);
        }
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        settle();
        // An empty message list means the inputs were accepted. Command3 ("Excel") must be enabled
        // for excel() to open the report.
        QCOMPARE(seams->messageTexts(), QStringList{});
        QVERIFY(w->Command3->isEnabled());
    }

    // "Excel"; the script runs on the report window while it is shown modally.
    void excel(const std::function<void(Form2&)>& script) {
        // Runs while the report window is shown modally. A failing QVERIFY or QCOMPARE here
        // returns only from this lambda, so the script is skipped but the failure is still
        // recorded for the test.
        seams->onModal = [&](QDialog& d) {
            auto* f = qobject_cast<Form2*>(&d);
            QVERIFY(f);
            QCOMPARE(f->parentWidget(), static_cast<QWidget*>(w));
            QVERIFY(w->Frame4->isHidden());
            QVERIFY(QApplication::overrideCursor() == nullptr);
            script(*f);
        };
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        settle();
    }

  private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QApplication::setQuitOnLastWindowClosed(false);
        common::setProgramFolder(PESMOR_BUILD_DIR);
    }
    void init() {
        QLocale::setDefault(QLocale::c());
        seams = std::make_unique<RecordedSeams>();
    }
    void cleanup() {
        pesmor::discardForm2();
        pesmor::discardMainWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        common::setSaveDialogFunction({});
        common::setPrintFunction({});
        common::setProgramFolder(PESMOR_BUILD_DIR);
        seams.reset();
        w = nullptr;
    }

    void templateLayout() {
        auto book = common::Workbook::open(templatePath().toStdString());
        QVERIFY(book);
        auto first = book->firstWorksheet();
        QVERIFY(first);
        QCOMPARE(QString::fromStdString(first->name()), QString("Moist Air"));
        const auto cells = readCells(templatePath());
        QCOMPARE(cells.at("A3"), QString("INPUT DATA"));
        QCOMPARE(cells.at("A4"), QString("Absolute pressure, Pa  [bar] "));
        QCOMPARE(cells.at("A5"), QString("Dry bulb temperature [oC] "));
        QCOMPARE(cells.at("A6"), QString("Enthalpy [kJ/kg] "));
        QCOMPARE(cells.at("A8"), QString("OUTPUT OF CALCULATION"));
        QCOMPARE(cells.at("A12"), QString("Dew point  temperature, tdp  [oC]"));
        QCOMPARE(cells.at("A19"), QString(" THERMOPHYSICAL PROPERTIES"));
        QCOMPARE(cells.at("A20"), QString("Specific Heat, cp  [kJ/kg]"));
        QCOMPARE(cells.at("A23"), QString("Prandtl Number, Pr  [-]"));
        for (const char* b : {"B4", "B5", "B6", "B9", "B17", "B20", "B23"})
            QVERIFY2(!cells.count(b), b);
        QStringList merged;
        for (const auto& r : first->mergedRanges())
            merged << QString::fromStdString(common::cellAddress(r.first) + ":" +
                                             common::cellAddress(r.last));
        merged.sort();
        QCOMPARE(merged, (QStringList{"A18:B18", "A1:B1", "A2:B2", "A7:B7"}));
    }

    void reportCells() {
        calculate(0, {"1", "20", "50"});
        // A failed check inside calculate returns only from calculate, so the test stops here
        // itself.
        if (QTest::currentTestFailed()) return;
        std::map<std::string, QString> cells;
        QString path;
        int viewRows = 0;
        excel([&](Form2& f) {
            QCOMPARE(f.windowTitle(), QString("EXCEL"));
            QVERIFY(f.Text1->isHidden());
            // The hidden Text1 carries the path of the filled working copy, which is read while
            // the window still exists.
            path = f.Text1->text();
            cells = readCells(path);
            // Read inside the script because after "Back" the report window is discarded
            // (`existingForm2()` is nullptr).
            viewRows = f.OLE1->rowCount();
            f.show();
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            if (const QString dir = qEnvironmentVariable("PESMOR_GRAB_DIR"); !dir.isEmpty())
                f.grab().save(dir + "/form2_report.png");
            // Every row of the report in sight, none cut, the controls apart and inside the window.
            QCOMPARE(layout::cutOffInGrid(f.OLE1), QStringList{});
            QCOMPARE(layout::overlaps(&f), QStringList{});
            QCOMPARE(layout::outsideTheirFrame(&f), QStringList{});
            QSignalSpy rejected(&f, &QDialog::rejected);
            // Escape would reject a plain QDialog. Here the rejected signal must not fire.
            QTest::keyClick(&f, Qt::Key_Escape); // the window has no cancel button
            QCOMPARE(rejected.count(), 0);
            QTest::mouseClick(f.Command3, Qt::LeftButton); // Back
        });
        // The hook records the class name of each window shown modally, so exactly one report
        // window was opened.
        QCOMPARE(seams->modalWindows, QStringList{"pesmor::Form2"});
        QVERIFY(path.endsWith("Pesmor.xlsx"));
        QVERIFY(!path.startsWith(PESMOR_BUILD_DIR)); // the shipped template stays pristine
        QVERIFY(readCells(templatePath()).count("B4") == 0);
        // The captions and typed inputs as the window shows them; B9 to B23 the worked example of
        // 1 bar, 20 degC, 50 %: B9, B10, B12, B13, B17 and B23 as shown, the others to three
        // significant digits, their further digits pinned from an earlier run.
        const std::map<std::string, QString> expected{
            {"A5", "Dry bulb temperature [oC] "},
            {"A6", "Relative humidity [%] "},
            {"B4", "1"},
            {"B5", "20"},
            {"B6", "50"},
            {"B9", "1.000"},
            {"B10", "20.00"},
            {"B11", "13.69"},
            {"B12", "9.27"},
            {"B13", "0.00735"},
            {"B14", "1.1830"},
            {"B15", "38.74"},
            {"B16", "0.01168"},
            {"B17", "50.0"},
            {"B20", "1.0191"},
            {"B21", "0.025976"},
            {"B22", "1.802E-05"},
            {"B23", "0.702"},
        };
        // Comparing "address=text" on both sides makes a failure name the cell it concerns.
        for (const auto& [address, text] : expected)
            QCOMPARE(QString::fromStdString(address) + "=" + cells[address],
                     QString::fromStdString(address) + "=" + text);
        QCOMPARE(cells["A4"], QString("Absolute pressure, Pa  [bar] "));
        // The grid holds at least the 23 rows the report writes into.
        QVERIFY(viewRows >= 23);
        QVERIFY(pesmor::existingForm2() == nullptr); // discarded after "Back"
        QVERIFY(w->isEnabled() && w->Command3->isEnabled());
    }

    // Two reports in a row: the second overwrites the same cells in a new report window.
    void secondReportWithOption3() {
        calculate(0, {"1", "20", "50"});
        if (QTest::currentTestFailed()) return;
        Form2* first = nullptr;
        excel([&](Form2& f) {
            first = &f;
            QTest::mouseClick(f.Command3, Qt::LeftButton);
        });
        // Deletes the first Form2, released after "Back", before the second report opens a new
        // one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w->Combo1->setFocus(Qt::TabFocusReason);
        w->Combo1->setCurrentIndex(3);
        emit w->Combo1->activated(3);
        // The inputs are the first case's x (0.00735) and h (38.74) as shown, so the second report
        // must echo x in B13 and show option 3's captions in A5 and A6.
        for (auto [box, text] : {std::pair{w->Text2, "1"}, {w->Text3, "0.00735"}, {w->Text4, "38.74"}}) {
            box->setFocus(Qt::MouseFocusReason);
            settle();
            QTest::keyClicks(box, text);
        }
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        settle();
        QCOMPARE(seams->messageTexts(), QStringList{});
        std::map<std::string, QString> cells;
        excel([&](Form2& f) {
            cells = readCells(f.Text1->text());
            QTest::mouseClick(f.Command3, Qt::LeftButton);
        });
        // Two report windows were shown modally, one for each press of "Excel".
        QCOMPARE(seams->modalWindows.size(), 2);
        QCOMPARE(cells["A5"], QString("Absolute humidity [-] "));
        QCOMPARE(cells["A6"], QString("Enthalpy [kJ/kg] "));
        QCOMPARE(cells["B5"], QString("0.00735"));
        QCOMPARE(cells["B6"], QString("38.74"));
        QCOMPARE(cells["B13"], QString("0.00735"));
    }

    void templateMissing() {
        calculate(0, {"1", "20", "50"});
        if (QTest::currentTestFailed()) return;
        QTemporaryDir empty;
        // With the program folder pointing at an empty directory the template cannot be found.
        // cleanup restores the build folder for later tests.
        common::setProgramFolder(empty.path());
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        settle();
        QCOMPARE(seams->messages.size(), 1);
        const common::Message m = seams->messages.first();
        // The first line of the message is fixed, and the rest must name the missing file.
        QVERIFY(m.text.startsWith("An error ocured while your report was generated.\n"));
        QVERIFY(m.text.contains("Pesmor.xlsx"));
        QCOMPARE(m.title, QString("ERROR"));
        QVERIFY(m.icon == common::MsgIcon::Critical);
        QVERIFY(seams->modalWindows.isEmpty());
        // After the failure the frame stays hidden and the busy cursor is gone, just as when a
        // report window opens.
        QVERIFY(w->Frame4->isHidden());
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QVERIFY(pesmor::existingForm2() == nullptr);
    }

    void templateUnreadable() {
        calculate(0, {"1", "20", "50"});
        if (QTest::currentTestFailed()) return;
        QTemporaryDir folder;
        QFile broken(folder.filePath("Pesmor.xlsx"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // A file under the template's name that holds bytes no workbook reader accepts.
        broken.write("not a workbook");
        broken.close();
        common::setProgramFolder(folder.path());
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        settle();
        QCOMPARE(seams->messages.size(), 1);
        const QStringList lines = seams->messages.first().text.split('\n');
        // Exactly two lines: the fixed first line, and a second line that must carry a non-blank
        // cause.
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.first(), QString("An error ocured while your report was generated."));
        QVERIFY(!lines.last().trimmed().isEmpty());
        QVERIFY(seams->modalWindows.isEmpty());
        QVERIFY(w->Frame4->isHidden());
    }

    void saveAndCancel() {
        calculate(0, {"1", "20", "50"});
        if (QTest::currentTestFailed()) return;
        const QString copy = scratch.filePath("Tesk5_Pesmor.xlsx");
        QFile::remove(copy);
        QList<common::SaveDialogOptions> asked;
        QStringList afterCancel;
        excel([&](Form2& f) {
            common::setSaveDialogFunction([&](const common::SaveDialogOptions& o) -> std::optional<QString> {
                asked << o;
                // The first press of "Save" is cancelled and must show no message. The next two
                // presses save to the same path, so three dialogs are asked and two success
                // messages follow.
                return std::nullopt; // Cancel
            });
            QTest::mouseClick(f.Command1, Qt::LeftButton);
            afterCancel = seams->messageTexts();
            common::setSaveDialogFunction([&](const common::SaveDialogOptions& o) -> std::optional<QString> {
                asked << o;
                return copy;
            });
            QTest::mouseClick(f.Command1, Qt::LeftButton);
            QTest::mouseClick(f.Command1, Qt::LeftButton); // again, over the first copy
            QTest::mouseClick(f.Command3, Qt::LeftButton);
        });
        QCOMPARE(afterCancel, QStringList{});
        QCOMPARE(asked.size(), 3);
        QCOMPARE(asked.first().title, QString("Save to file"));
        QCOMPARE(asked.first().defaultName, QString("Tesk5_Pesmor.xlsx"));
        QCOMPARE(seams->messageTexts(),
                 (QStringList{"Report successfuly saved fo file!", "Report successfuly saved fo file!"}));
        QCOMPARE(seams->messages.first().title, QString("Information"));
        QVERIFY(seams->messages.first().icon == common::MsgIcon::Information);
        // B11 is the wet bulb of 1 bar, 20 degC, 50 %, so the saved copy holds the computed report
        // and not the empty template.
        QCOMPARE(readCells(copy)["B11"], QString("13.69"));
    }

    void failedCopyKeepsTheWindowUsable() {
        calculate(0, {"1", "20", "50"});
        if (QTest::currentTestFailed()) return;
        bool stillShown = false;
        excel([&](Form2& f) {
            common::setSaveDialogFunction([&](const common::SaveDialogOptions&) -> std::optional<QString> {
                // A path inside a folder that does not exist makes the copy fail. The window must
                // still offer "Print" and "Back" afterwards.
                return scratch.filePath("no such folder/Tesk5_Pesmor.xlsx");
            });
            QTest::mouseClick(f.Command1, Qt::LeftButton);
            stillShown = f.Command2->isEnabled() && f.Command3->isEnabled();
            QTest::mouseClick(f.Command3, Qt::LeftButton);
        });
        QCOMPARE(seams->messages.size(), 1);
        QVERIFY(seams->messages.first().text != "Report successfuly saved fo file!");
        QVERIFY(stillShown);
    }

    // "Save to EXCEL" onto a full disk (a file-size limit of 1 KiB, below the report's size): the
    // failure message with its cause, never the success one; an old copy keeps its bytes, and
    // without one no file is left.
    void fullDiskKeepsTheOldCopy_data() {
        QTest::addColumn<QByteArray>("old"); // empty: no file at the chosen path
        // The old copy of 3000 bytes is written before any limit applies and is larger than the 1
        // KiB allowed during the save.
        QTest::newRow("good old copy") << QByteArray(3000, 'k');
        QTest::newRow("no old copy") << QByteArray();
    }
    void fullDiskKeepsTheOldCopy() {
        QFETCH(QByteArray, old);
        calculate(0, {"1", "20", "50"});
        if (QTest::currentTestFailed()) return;
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString copy = folder.filePath("Tesk5_Pesmor.xlsx");
        if (!old.isEmpty()) {
            QFile f(copy);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(old) == old.size());
        }
        bool limited = false;
        excel([&](Form2& f) {
            common::setSaveDialogFunction(
                [&](const common::SaveDialogOptions&) { return std::optional(copy); });
            const FileSizeLimit full(1024);
            limited = full.active();
            QTest::mouseClick(f.Command1, Qt::LeftButton);
        });
        QVERIFY(limited);
        QCOMPARE(seams->messages.size(), 1);
        const QStringList lines = seams->messages.first().text.split('\n');
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.first(), QString("The report could not be saved."));
        QVERIFY(!lines.last().trimmed().isEmpty());
        QVERIFY(seams->messages.first().icon == common::MsgIcon::Critical);
        // The window asks before replacing only when a file already lies at the chosen path.
        QCOMPARE(seams->replaceQuestions, old.isEmpty() ? QStringList{} : QStringList{copy});
        QFile f(copy);
        if (old.isEmpty()) {
            QVERIFY(!f.exists());
        } else {
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), old);
        }
        // Counting the entries shows that no temporary or partial file is left beside the old
        // copy.
        QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(),
                 old.isEmpty() ? 0 : 1);
    }

    void printToPdf() {
        calculate(0, {"1", "20", "50"});
        if (QTest::currentTestFailed()) return;
        const QString pdf = scratch.filePath("report.pdf");
        QFile::remove(pdf);
        excel([&](Form2& f) {
            // Printing is replaced by writing the document to a PDF, so the report's text can be
            // read back.
            common::setPrintFunction(
                [pdf](QTextDocument& d, QString*) { return common::printToPdf(d, pdf); });
            QTest::mouseClick(f.Command2, Qt::LeftButton);
            QTest::mouseClick(f.Command2, Qt::LeftButton); // as often as wanted before "Back"
            QTest::mouseClick(f.Command3, Qt::LeftButton);
        });
        QCOMPARE(seams->messageTexts(), QStringList{});
        QVERIFY(QFile(pdf).size() > 0);
        // The text check runs only where pdftotext is installed. Either of two captions is
        // accepted because layout extraction may split the title.
        if (!QStandardPaths::findExecutable("pdftotext").isEmpty()) {
            QProcess p;
            p.start("pdftotext", {"-layout", pdf, "-"});
            QVERIFY(p.waitForFinished(30000));
            const QString text = QString::fromUtf8(p.readAllStandardOutput());
            QVERIFY2(text.contains("Moist") || text.contains("Relative humidity [%]"), qPrintable(text));
            QVERIFY(text.contains("13.69"));
            QVERIFY(text.contains("1.802E-05"));
        }
    }

    void failedPrintKeepsTheWindowUsable() {
        calculate(0, {"1", "20", "50"});
        if (QTest::currentTestFailed()) return;
        bool usable = false;
        excel([&](Form2& f) {
            // The printer failure reports its cause through `error`. The message must carry that
            // cause, and Save and Print must stay enabled.
            common::setPrintFunction([](QTextDocument&, QString* error) {
                if (error) *error = "No printer is installed.";
                return false;
            });
            QTest::mouseClick(f.Command2, Qt::LeftButton);
            usable = f.Command1->isEnabled() && f.Command2->isEnabled();
            QTest::mouseClick(f.Command3, Qt::LeftButton);
        });
        QCOMPARE(seams->messages.size(), 1);
        QVERIFY(seams->messages.first().text.contains("No printer is installed."));
        QVERIFY(usable);
    }

    // The keyboard reaches every button: the focus starts on "Save to excel file", Tab walks
    // Command1, Command2, Command3 and round again, never into the grid, Shift+Tab walks back, and
    // Enter on "Back" goes back.
    void keyboardWalksTheButtons() {
        calculate(0, {"1", "20", "50"});
        if (QTest::currentTestFailed()) return;
        QStringList walked;
        bool hiddenByEnter = false;
        excel([&](Form2& f) {
            f.show();
            // Keyboard focus moves only in the active window, so the report is shown and activated
            // before Tab is pressed.
            QApplication::setActiveWindow(&f);
            QVERIFY(QTest::qWaitForWindowActive(&f));
            walked << focusedName();
            for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab}) {
                QTest::keyClick(QApplication::focusWidget(), key);
                walked << focusedName();
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            hiddenByEnter = f.isHidden();
        });
        // Traced: the focus starts on Command1, then Tab gives Command2, then Command3, then wraps
        // to Command1, and Backtab returns to Command3. Return on Command3 ("Back") then hides the
        // window.
        QCOMPARE(walked, (QStringList{"Command1", "Command2", "Command3", "Command1", "Command3"}));
        QVERIFY(hiddenByEnter);
        QCOMPARE(seams->messageTexts(), QStringList{});
    }
};

WINDOW_TEST_MAIN(TestPesmorForm2)
#include "test_form2.moc"
