// The "Diagram" button of the single-pipe window through the real windows: the heat-loss table
// of the worker, the working copy of the diagram workbook, the chart window and its copies of
// the single-pipe inputs; refusals and failed writes that leave every earlier diagram as it was.
#include "lisket/form3_single_pipe.h"
#include "lisket/form5_diagram_table.h"
#include "lisket/form7_pipe_heat_loss.h"
#include "lisket/lisket_app.h"
#include "lisket/mdiform1_main_frame.h"
#include "tests/common/file_size_limit.h"
#include "tests/common/office_csv.h"
#include "tests/common/window_shows.h"
#include "tests/common/window_test_support.h"

#include "common/ui/leave_guard.h"
#include "common/ui/program_folder.h"
#include "common/workbook/workbook.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QLogValueAxis>
#include <QMdiArea>
#include <QSplineSeries>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <optional>
#include <zip.h>

using namespace lisket;

namespace {

using Texts = QList<std::pair<QString, QString>>;

// The whole message text a refusal must show; the tests compare it against the complete list of
// recorded messages, so any second message also fails them.
const QString kNoSolution = QStringLiteral("There is no solution");
// Only the first line of a failed-write message; the lines after it carry the cause, and
// failedWrite checks that those lines are not blank.
const QString kNotWritten = QStringLiteral("The heat-loss diagram could not be written.");

// init removes the working folder before every test, so a file at this path can only have been
// written by the current test.
QString workingCopy() {
    return common::reportWorkingFolder() + "/Template.xlsx";
}

// SHA-256 of the whole file, or an empty array when it cannot be opened, so two missing files
// compare equal; tests take a hash before and after a step to prove the copy was not touched.
QByteArray fileHash(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// One part of a zip package, or an empty text.
QByteArray zipPart(const QString& path, const char* part) {
    // The result is an empty array when the package does not open or lacks the part, so callers'
    // contains and indexOf checks then fail instead of crashing.
    int error = 0;
    zip_t* archive = zip_open(path.toLocal8Bit().constData(), ZIP_RDONLY, &error);
    if (!archive) return {};
    QByteArray bytes;
    zip_stat_t stat;
    if (zip_stat(archive, part, 0, &stat) == 0) {
        if (zip_file_t* f = zip_fopen(archive, part, 0)) {
            // The buffer is sized to the part's uncompressed size before the read, so a complete
            // read fills it exactly.
            bytes.resize(static_cast<qsizetype>(stat.size));
            zip_fread(f, bytes.data(), stat.size);
            zip_fclose(f);
        }
    }
    // Reached on every path after a successful open, whether or not the part was found.
    zip_close(archive);
    return bytes;
}

// Table cells are one-based: rows run 1..kTableRows and column 1 holds the diameters, so
// column(worker, 1) reads all nineteen pipe sizes.
QStringList column(const Form5& worker, int c) {
    QStringList texts;
    for (int i = 1; i <= kTableRows; ++i)
        texts << worker.Text(c, i);
    return texts;
}

// One pipe's row: the diameter text first, then the loss texts, as in the rows of
// tableOfTheTestData.
QStringList row(const Form5& worker, int i) {
    QStringList texts;
    for (int c = 1; c <= kTableColumns; ++c)
        texts << worker.Text(c, i);
    return texts;
}

// Returns the first series with that name as a spline series, or null when no name matches;
// callers dereference the result directly.
QSplineSeries* series(Form7& w, const QString& name) {
    for (QAbstractSeries* s : w.OLE1->chart()->series())
        if (s->name() == name) return qobject_cast<QSplineSeries*>(s);
    return nullptr;
}

} // namespace

// Drives the single-pipe window's "Diagram" button through the real main frame and checks the
// worker's table, the working copy, and the chart window. Each test starts from an empty working
// folder and a fresh message recorder, and cleanup discards every window it opened.
class TestDiagram : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordedSeams> seams;
    // Lives as long as the test object; initTestCase points the per-user working folder inside it.
    QTemporaryDir dataHome;

    // Shows the frame, picks the single-pipe menu entry and waits for the frame to become active,
    // then returns the single-pipe window the action opened.
    Form3& open() {
        MDIForm1& frame = mdiForm1();
        frame.show();
        frame.Single_pipe->trigger();
        QApplication::setActiveWindow(&frame);
        // Only a warning, so the focus and activation checks that follow report the problem
        // themselves.
        if (!QTest::qWaitForWindowActive(&frame)) qWarning("frame did not become active");
        return form3();
    }

    // Each name must be a line edit in the window, because findChild's result is used unchecked.
    static void setTexts(Form3& w, const Texts& values) {
        for (const auto& [name, value] : values)
            w.findChild<QLineEdit*>(name)->setText(value);
    }

    // Test data, then Space on "Diagram" with the focus there; the chart window active.
    void diagramFromTheKeyboard(Form3& w) {
        // Fills the test data, then gives "Diagram" the focus with a Tab reason and waits until it
        // holds the focus, because Space only presses a focused button.
        w.Command4_Click();
        w.Command2->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), w.Command2);
        QTest::keyClick(w.Command2, Qt::Key_Space);
        // Any recorded message fails the test, and the failure lists the messages joined by '|'.
        QVERIFY2(seams->messages.isEmpty(), qPrintable(seams->messageTexts().join('|')));
        QVERIFY(existingForm7());
        // The chart window becomes the active child only after events run, hence the retrying
        // compare.
        QTRY_COMPARE(mdiForm1().mdiArea()->activeSubWindow(), existingForm7());
    }

    // Test data, then "Diagram" clicked.
    Form3& diagramOfTestData(const Texts& changes = {}) {
        // The test data comes first and the changes override it, so a change list holds only the
        // boxes that differ.
        Form3& w = open();
        w.Command4_Click();
        setTexts(w, changes);
        QTest::mouseClick(w.Command2, Qt::LeftButton);
        return w;
    }

  private slots:
    // The working folder is set once for the run; the program folder is set here and again in init
    // because failedWrite swaps it.
    void initTestCase() {
        // The per-user working folder lies in a folder of this run.
        common::setReportWorkingFolder(dataHome.path() + "/working");
        common::setProgramFolder(QStringLiteral(LISKET_PROGRAM_DIR));
    }
    // The C locale, the program folder, an absent working folder and a new message recorder are
    // restored before each test, so a German locale or a swapped template folder from one test
    // does not reach the next.
    void init() {
        QLocale::setDefault(QLocale::c());
        common::setProgramFolder(QStringLiteral(LISKET_PROGRAM_DIR));
        QDir(common::reportWorkingFolder()).removeRecursively();
        seams = std::make_unique<RecordedSeams>();
    }
    // Waits for any pending leave refusal to finish, so that its message box cannot land in the
    // next test.
    void cleanup() {
        QTRY_VERIFY(!common::LeaveGuard::instance().refusalPending());
        if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
        // The chart window is discarded first, then the single-pipe window, the table worker and
        // the vessel window.
        discardForm7();
        discardForm3();
        discardForm5();
        discardForm2();
        // Windows removed with deleteLater are destroyed here, so the next test's existingFormN
        // lookups find nothing.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        seams.reset();
        QLocale::setDefault(QLocale::c());
    }

    // Worked example: D 10, D 100 and the diameters. Pinned from an earlier run: D 1000.
    void tableOfTheTestData_data() {
        // index is the one-based table row: diameters 10 to 100 in steps of 10 fill rows 1 to 10,
        // and 200 to 1000 fill rows 11 to 19, so D 100 is row 10 and D 1000 is row 19.
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("D 10") << 1 << QStringList{"10", "96.43", "29.20", "21.33", "18.81", "17.30", "15.48"};
        QTest::newRow("D 100") << 10
                               << QStringList{"100", "710.51", "126.91", "70.49", "55.19", "46.85", "37.79"};
        QTest::newRow("D 1000") << 19 << QStringList{"1000",   "5677.78", "1015.87", "490.74",
                                                     "349.60", "274.39",  "195.52"};
    }
    void tableOfTheTestData() {
        QFETCH(int, index);
        QFETCH(QStringList, texts);
        diagramOfTestData();
        QVERIFY(seams->messages.isEmpty());
        QVERIFY(existingForm5());
        QCOMPARE(row(*existingForm5(), index), texts);
        QCOMPARE(column(*existingForm5(), 1),
                 (QStringList{"10", "20", "30", "40", "50", "60", "70", "80", "90", "100", "200", "300",
                              "400", "500", "600", "700", "800", "900", "1000"}));
    }

    // Text11, the second thickness, is set to 20, the same as the first, so table columns 3 and 4
    // (the first and second thicknesses; column 2 is the bare pipe) must hold equal texts.
    void equalThicknessesGiveEqualColumnsAndARerunTheSameTexts() {
        Form3& w = diagramOfTestData({{"Text11", "20"}});
        const Form5& worker = *existingForm5();
        QCOMPARE(column(worker, 4), column(worker, 3));
        QStringList first;
        for (int c = 1; c <= kTableColumns; ++c)
            first << column(worker, c);
        // The second click must refill the same worker: the reference taken after the first click
        // is read again, so a new worker would break this test.
        QTest::mouseClick(w.Command2, Qt::LeftButton);
        QStringList second;
        for (int c = 1; c <= kTableColumns; ++c)
            second << column(worker, c);
        QCOMPARE(second, first);
        QVERIFY(seams->messages.isEmpty());
    }

    void workingCopyHoldsTheDiagram() {
        diagramOfTestData();
        QVERIFY(seams->messages.isEmpty());
        // The working copy must open as a workbook; the failure message is the workbook library's
        // error text.
        auto book = common::Workbook::open(workingCopy().toStdString());
        QVERIFY2(book.ok(), book.error().c_str());
        auto sheet = book->firstWorksheet();
        QVERIFY(sheet.ok());
        // The chart sheet stands before Sheet1 in the package, as checked below, yet the first
        // worksheet must still be Sheet1.
        QCOMPARE(QString::fromStdString(sheet->name()), QString("Sheet1"));
        const auto b1 = sheet->cell("B1");
        // B1 carries the fluid temperature as text, not as a number.
        QVERIFY(b1 && !b1->number);
        QCOMPARE(QString::fromStdString(b1->text), QString("143"));
        // The thicknesses typed; D4 and C13 the worked example's D 10 and D 100 losses; C22 and
        // H22 those of D 1000, pinned from an earlier run.
        const std::pair<const char*, double> numbers[] = {
            {"D1", 20},   {"E1", 50},      {"F1", 75},    {"G1", 100},      {"H1", 150},    {"B4", 10},
            {"D4", 29.2}, {"C13", 710.51}, {"B22", 1000}, {"C22", 5677.78}, {"H22", 195.52}};
        // A table row i lands on sheet row i + 3, so D 10 (row 1) is row 4, D 100 (row 10) is row
        // 13 and D 1000 (row 19) is row 22. Column B holds the diameter and C to H hold the
        // losses; D1 to H1 hold the thicknesses.
        for (const auto& [address, value] : numbers) {
            const auto c = sheet->cell(address);
            QVERIFY2(c && c->number, address);
            QCOMPARE(*c->number, value);
        }
        // The chart sheet first and active; six series through row 22 with caches of the new values.
        const QByteArray workbook = zipPart(workingCopy(), "xl/workbook.xml");
        // The chart sheet's entry must come before Sheet1's. With no activeTab="1" in the file,
        // the active tab is not the second sheet.
        QVERIFY(workbook.indexOf("name=\"Chart1\"") >= 0);
        QVERIFY(workbook.indexOf("name=\"Chart1\"") < workbook.indexOf("name=\"Sheet1\""));
        QVERIFY(!workbook.contains("activeTab=\"1\""));
        const QByteArray chart = zipPart(workingCopy(), "xl/charts/chart1.xml");
        // Each of the six series refers once to the diameter range B4:B22, and each loss column C
        // to H appears as its own range.
        QCOMPARE(chart.count("$B$4:$B$22"), 6);
        for (const char* range :
             {"$C$4:$C$22", "$D$4:$D$22", "$E$4:$E$22", "$F$4:$F$22", "$G$4:$G$22", "$H$4:$H$22"})
            QVERIFY2(chart.contains(range), range);
        // The cached values must be the newly computed ones, or a reader would show stale points
        // until it recalculates.
        QVERIFY(chart.contains("<c:v>5677.78</c:v>")); // D 1000, pinned from an earlier run
        QVERIFY(chart.contains("<c:v>195.52</c:v>"));
    }

    // The fluid temperature stays text as typed; every other cell is a number.
    void workingCopyUnderACommaLocale() {
        // The German locale makes the window read and write decimal commas.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        diagramOfTestData({{"Text3", "143,5"}});
        QVERIFY(seams->messages.isEmpty());
        auto book = common::Workbook::open(workingCopy().toStdString());
        QVERIFY(book.ok());
        auto sheet = book->firstWorksheet();
        const auto b1 = sheet->cell("B1");
        QVERIFY(b1 && !b1->number);
        QCOMPARE(QString::fromStdString(b1->text), QString("143,5"));
        // B1 and the caption rows 2 and 3 are the only cells allowed to hold text. Every loss and
        // diameter must be stored as a number even though the window showed commas.
        for (const auto& c : sheet->cells()) {
            if (c.ref.row == 1 && c.ref.column == 2) continue;
            if (c.ref.row == 2 || c.ref.row == 3) continue; // captions
            QVERIFY2(c.number.has_value(), common::cellAddress(c.ref).c_str());
        }
        QCOMPARE(*sheet->cell("D1")->number, 20.0);
        QVERIFY(sheet->cell("C13")->number.has_value());
    }

    // Inputs without a solution: the message; the table, the working copy and the chart window
    // stay as they were.
    void refusalsWriteNothing_data() {
        // Each row changes the test data so that no diagram can be drawn, except the last row.
        QTest::addColumn<Texts>("changes");
        QTest::newRow("T1 equal Tout") << Texts{{"Text3", "20"}};
        QTest::newRow("k 0") << Texts{{"Text5", "0"}};
        QTest::newRow("e 0 and WC 0") << Texts{{"Text6", "0"}, {"Text7", "0.0"}};
        QTest::newRow("T1 803") << Texts{{"Text3", "803"}};
        // Setting both diameters to 0 still draws a diagram without a message, so this row ends
        // right after the click.
        QTest::newRow("D2 0 is not used") << Texts{{"Text1", "0"}, {"Text2", "0"}};
    }
    void refusalsWriteNothing() {
        QFETCH(Texts, changes);
        Form3& w = diagramOfTestData();
        QVERIFY(seams->messages.isEmpty());
        // Taken after a good diagram: the refusal must leave this exact file, the table and the
        // chart behind.
        const QByteArray before = fileHash(workingCopy());
        QStringList table;
        for (int c = 1; c <= kTableColumns; ++c)
            table << column(*existingForm5(), c);
        Form7* chart = existingForm7();
        QVERIFY(chart);
        // The point count of one series stands for the drawn chart; a redraw from refused inputs
        // could change it.
        const int points = series(*chart, "tins5")->count();
        setTexts(w, changes);
        w.Text3->setText(w.Text3->text()); // keep the window's own texts
        QTest::mouseClick(w.Command2, Qt::LeftButton);
        // This row only checks that no message appears; nothing else is compared.
        if (QTest::currentDataTag() == QByteArray("D2 0 is not used")) {
            QVERIFY(seams->messages.isEmpty());
            return;
        }
        // Exactly one message, the no-solution text, shown with the critical icon.
        QCOMPARE(seams->messageTexts(), QStringList{kNoSolution});
        QCOMPARE(seams->messages.front().icon, common::MsgIcon::Critical);
        QCOMPARE(fileHash(workingCopy()), before);
        QStringList after;
        for (int c = 1; c <= kTableColumns; ++c)
            after << column(*existingForm5(), c);
        QCOMPARE(after, table);
        // Same window object and same point count: the refusal neither reopens nor redraws the
        // chart.
        QCOMPARE(existingForm7(), chart);
        QCOMPARE(series(*chart, "tins5")->count(), points);
    }

    void emptyBoxWritesNothing_data() {
        QTest::addColumn<QString>("emptied");
        QTest::newRow("D1") << "Text1";
        QTest::newRow("D2") << "Text2";
        QTest::newRow("tins5") << "Text14";
    }
    // One empty box stops the diagram before anything is made. Since init removed the working
    // folder, a missing copy proves that nothing was written.
    void emptyBoxWritesNothing() {
        QFETCH(QString, emptied);
        diagramOfTestData({{emptied, ""}});
        QCOMPARE(seams->messageTexts(), QStringList{"Please input value!"});
        QVERIFY(!existingForm5());
        QVERIFY(!existingForm7());
        QVERIFY(!QFile::exists(workingCopy()));
    }

    // A failed write: the message with its cause; the chart window and the earlier copy unchanged.
    void failedWrite_data() {
        QTest::addColumn<QString>("fault");
        QTest::newRow("template missing") << "template";
        QTest::newRow("folder in the copy's place") << "folder";
        QTest::newRow("full disk") << "full disk";
    }
    void failedWrite() {
        QFETCH(QString, fault);
        // Pointing the program folder at an empty temporary folder leaves no template to copy;
        // init restores the real folder for the next test.
        QTemporaryDir emptyProgramFolder;
        std::optional<FileSizeLimit> full;
        if (fault == "template") {
            common::setProgramFolder(emptyProgramFolder.path());
        } else if (fault == "folder") {
            // A directory created at the copy's own path stands where the file would have to go.
            QVERIFY(QDir().mkpath(workingCopy()));
        } else {
            full.emplace(1024);
            // The limit must be in force before the click, or this row would only test a normal
            // write.
            QVERIFY(full->active());
        }
        diagramOfTestData();
        // Lifted right after the click, so the checks and the later tests run without the limit.
        full.reset();
        QCOMPARE(seams->messages.size(), 1);
        const common::Message& m = seams->messages.front();
        // First line fixed, later lines the cause; the title is "Error" and the icon is critical.
        QCOMPARE(m.text.section('\n', 0, 0), kNotWritten);
        QVERIFY(!m.text.section('\n', 1).trimmed().isEmpty());
        QCOMPARE(m.title, QString("Error"));
        QCOMPARE(m.icon, common::MsgIcon::Critical);
        // When the first write fails, no chart window opens.
        QVERIFY(!existingForm7());
        // The directory that blocked the write must still be a directory afterwards.
        if (fault == "folder") QVERIFY(QFileInfo(workingCopy()).isDir());
        // The full disk must leave no partial copy behind.
        if (fault == "full disk") QVERIFY(!QFile::exists(workingCopy()));
    }

    // A failed write after a diagram leaves the shown chart and the earlier copy alone.
    void failedWriteKeepsTheEarlierDiagram_data() {
        QTest::addColumn<QString>("fault");
        QTest::newRow("template missing") << "template";
        QTest::newRow("full disk") << "full disk";
    }
    void failedWriteKeepsTheEarlierDiagram() {
        QFETCH(QString, fault);
        Form3& w = diagramOfTestData();
        // The hash of the good copy from the first click; a failed second write must keep these
        // bytes.
        const QByteArray before = fileHash(workingCopy());
        Form7* chart = existingForm7();
        QVERIFY(chart);
        QTemporaryDir emptyProgramFolder;
        std::optional<FileSizeLimit> full;
        if (fault == "template") {
            common::setProgramFolder(emptyProgramFolder.path());
        } else {
            full.emplace(1024);
            QVERIFY(full->active());
        }
        // A new fluid temperature, so that a second write that went through would change both the
        // copy and the chart.
        w.Text3->setText("200");
        QTest::mouseClick(w.Command2, Qt::LeftButton);
        full.reset();
        QCOMPARE(seams->messages.size(), 1);
        QCOMPARE(fileHash(workingCopy()), before);
        QCOMPARE(existingForm7(), chart);
        // Point 18 is the last of the 19, D 1000; its loss is still the one computed at 143 degC.
        QCOMPARE(series(*chart, "Bare Pipe")->at(18), QPointF(5677.78, 1000)); // pinned
    }

    void chartWindow() {
        diagramOfTestData();
        Form7* w = existingForm7();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("PIPE HEAT LOSS"));
        // The chart window sits at the top-left corner of the area, has a fixed client size and
        // offers no maximize button.
        QCOMPARE(w->pos(), QPoint(0, 0));
        QCOMPARE(w->widget()->size(), QSize(937, 501));
        QCOMPARE(w->OLE1->geometry(), QRect(0, 0, 937, 497));
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(mdiForm1().mdiArea()->activeSubWindow(), w);
        QCOMPARE(helpContextOf(w), 2);

        QChart* chart = w->OLE1->chart();
        QVERIFY(!chart->legend()->isVisible());
        QVERIFY(chart->title().isEmpty());
        const std::pair<const char*, QColor> curves[] = {
            {"Bare Pipe", QColor(255, 0, 0)}, {"tins1", QColor(255, 153, 0)}, {"tins2", QColor(255, 102, 0)},
            {"tins3", QColor(51, 102, 255)},  {"tins4", QColor(255, 0, 255)}, {"tins5", QColor(255, 255, 0)}};
        // Six curves, the bare pipe and five thicknesses, each with 19 points, one per diameter.
        QCOMPARE(chart->series().size(), 6);
        for (const auto& [name, colour] : curves) {
            QSplineSeries* s = series(*w, name);
            QVERIFY2(s, name);
            QCOMPARE(s->pen().color(), colour);
            QCOMPARE(s->pen().widthF(), 3.0);
            QCOMPARE(s->count(), 19);
        }
        // Points are (loss, diameter): x is the heat loss and y is the pipe diameter, matching the
        // axis titles below.
        QCOMPARE(series(*w, "tins5")->at(18), QPointF(195.52, 1000)); // pinned from an earlier run
        QCOMPARE(series(*w, "Bare Pipe")->at(0), QPointF(96.43, 10)); // worked example

        // Both axes must be base-10 logarithmic. Loss runs from 10 to 10000 W/m and diameter from
        // 10 to 1000 mm, each with eight minor ticks per decade.
        const auto* across = qobject_cast<QLogValueAxis*>(chart->axes(Qt::Horizontal).value(0));
        const auto* up = qobject_cast<QLogValueAxis*>(chart->axes(Qt::Vertical).value(0));
        QVERIFY(across && up);
        for (const QLogValueAxis* axis : {across, up}) {
            QCOMPARE(axis->base(), 10.0);
            QCOMPARE(axis->labelFormat(), QString("%.0f"));
            QCOMPARE(axis->minorTickCount(), 8);
            QVERIFY(axis->isMinorGridLineVisible());
        }
        QCOMPARE(across->min(), 10.0);
        QCOMPARE(across->max(), 10000.0);
        QCOMPARE(across->titleText(), QString("Heat Loss [W/m]"));
        QCOMPARE(up->min(), 10.0);
        QCOMPARE(up->max(), 1000.0);
        QCOMPARE(up->titleText(), QString("Outside Pipe Diameter [mm]"));
    }

    void inputColumnBesideTheChart() {
        diagramOfTestData();
        Form7& w = *existingForm7();
        const QStringList captions{"Thickness of insulation (1)", "Thickness of insulation (5)",
                                   "Thickness of insulation (4)", "Thickness of insulation (3)",
                                   "Thickness of insulation (2)", "Fluid temperature [oC]",
                                   "Ambient temperature [oC]",    "Thermal Conductivity [W/(m K)]",
                                   "Surface Emissivity [-]",      "Wind Coefficinet [-]"};
        // Maps caption index to row: Label1(1), "(5)", sits in row 4 at y = 256 + 16 x 4 = 320,
        // beside Text5. The rows top to bottom are thicknesses 1 to 5, then the fluid temperature
        // and the other inputs.
        const int rowOfIndex[] = {0, 4, 3, 2, 1, 5, 6, 7, 8, 9};
        for (int i = 0; i < 10; ++i) {
            auto* label = w.findChild<QLabel*>(QString("Label1(%1)").arg(i));
            QVERIFY(label);
            QCOMPARE(label->text(), captions[i]);
            QCOMPARE(label->geometry(), QRect(664, 256 + 16 * rowOfIndex[i], 201, 19));
        }
        // boxes() must list Text1 to Text10 in order, one per 16-pixel row starting at y 256.
        const QList<QLineEdit*> boxes = w.boxes();
        for (int r = 0; r < 10; ++r) {
            QCOMPARE(boxes[r]->objectName(), QString("Text%1").arg(r + 1));
            QCOMPARE(boxes[r]->geometry(), QRect(864, 256 + 16 * r, 49, 19));
        }
        // With the test data, Text5 shows the fifth thickness, 150, and Text6 the fluid
        // temperature, 143.
        COMPARE_SHOWN(w, {"Text1=20", "Text5=150", "Text6=143", "Text8=0.07", "Text10=1"});
    }

    // Each activation copies the single-pipe texts; with that window closed the boxes empty.
    void copiesOnActivation() {
        Form3& pipe = diagramOfTestData();
        Form7& chart = *existingForm7();
        QMdiArea* area = mdiForm1().mdiArea();
        // The single-pipe window is changed while it is active; activating the chart then copies
        // its texts: the fluid temperature into Text6 and the single-pipe Text12 into Text3, the
        // third thickness.
        area->setActiveSubWindow(&pipe);
        pipe.Text3->setText("150");
        pipe.Text12->setText("80");
        area->setActiveSubWindow(&chart);
        COMPARE_SHOWN(chart, {"Text6=150", "Text3=80"});
        // Activation copies texts only; the curves keep the diagram computed at 143 degC.
        QCOMPARE(series(chart, "Bare Pipe")->at(18), QPointF(5677.78, 1000)); // the chart stays (pinned)

        // Closing the single-pipe window activates the chart window at once, while the closed
        // window still waits for its deletion.
        area->setActiveSubWindow(&pipe);
        pipe.Text4->setText("22");
        // Close runs on an active window with an unsaved change in Text4; the chart must take over
        // activation at once and show empty boxes.
        pipe.close();
        QCOMPARE(area->activeSubWindow(), &chart);
        for (QLineEdit* b : chart.boxes())
            QVERIFY2(b->text().isEmpty(), qPrintable(b->objectName() + ": " + b->text()));
        QVERIFY(!existingForm3());
        // After the deferred delete, the closed window must not come back as existing.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!existingForm3());
        // Clearing the active child first makes the next call a fresh activation, so the copy runs
        // again and must still find no single-pipe window.
        area->setActiveSubWindow(nullptr);
        area->setActiveSubWindow(&chart);
        for (QLineEdit* b : chart.boxes())
            QVERIFY2(b->text().isEmpty(), qPrintable(b->objectName()));
        QVERIFY(!existingForm3());
    }

    // A second diagram after new inputs rewrites the copy and redraws the same chart window.
    // From the keyboard: Space on "Diagram" opens the chart window; closing it with Ctrl+F4 gives
    // the focus back to "Diagram", also with another child window opened before.
    void closingTheChartGivesTheFocusBack_data() {
        QTest::addColumn<bool>("vesselFirst");
        QTest::newRow("the single-pipe window alone") << false;
        QTest::newRow("the vessel window opened before") << true;
    }
    void closingTheChartGivesTheFocusBack() {
        QFETCH(bool, vesselFirst);
        // With the vessel window opened first there is another child window, so closing the chart
        // must still return to the single-pipe window, not to the vessel.
        if (vesselFirst) mdiForm1().Single_vessel->trigger();
        Form3& w = open();
        diagramFromTheKeyboard(w);
        // A failed QVERIFY only returns from the helper, so the test stops here explicitly.
        if (QTest::currentTestFailed()) return;
        QMdiArea* area = mdiForm1().mdiArea();
        pressCtrlF4WithoutDesktopCloseKeys(*area);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY(!existingForm7());
        // Closing the chart must re-activate the single-pipe window and give the focus back to
        // "Diagram".
        QTRY_COMPARE(area->activeSubWindow(), &w);
        QTRY_COMPARE(QApplication::focusWidget(), w.Command2);
    }

    // The chart takes no focus: the window opens with the focus in its first box, the thickness
    // selected as Tab selects it; Tab walks the ten boxes round, and a click on the chart leaves
    // the focus where it is.
    void chartOpensWithTheFocusInItsFirstBox() {
        diagramFromTheKeyboard(open());
        if (QTest::currentTestFailed()) return;
        Form7& chart = *existingForm7();
        // The first box takes the focus with its text, the first thickness "20", selected.
        QTRY_COMPARE(QApplication::focusWidget(), chart.Text1);
        QCOMPARE(chart.Text1->selectedText(), QString("20"));
        QStringList walk;
        // Ten Tabs must come back to Text1, so the chart view is not in the focus chain.
        for (int i = 0; i < 10; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walk << focusedName();
        }
        QCOMPARE(walk, (QStringList{"Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9",
                                    "Text10", "Text1"}));
        // A click on the chart's viewport must leave the focus in Text1.
        QTest::mouseClick(chart.OLE1->viewport(), Qt::LeftButton);
        QCOMPARE(focusedName(), QString("Text1"));
    }

    void secondDiagramRedrawsTheOpenChart() {
        Form3& pipe = diagramOfTestData();
        Form7* chart = existingForm7();
        QVERIFY(chart);
        const QByteArray before = fileHash(workingCopy());
        // The fluid temperature is raised from 143 to 200 and "Diagram" is clicked again.
        mdiForm1().mdiArea()->setActiveSubWindow(&pipe);
        pipe.Text3->setText("200");
        QTest::mouseClick(pipe.Command2, Qt::LeftButton);
        QVERIFY(seams->messages.isEmpty());
        // The open chart window is reused and re-activated, and the copy's bytes change.
        QCOMPARE(existingForm7(), chart);
        QCOMPARE(mdiForm1().mdiArea()->activeSubWindow(), chart);
        QVERIFY(fileHash(workingCopy()) != before);
        // A higher fluid temperature must give a larger bare-pipe loss for the 1000 mm pipe than
        // 5677.78 W/m.
        QVERIFY(series(*chart, "Bare Pipe")->at(18).x() > 5677.78); // the pinned loss at 143 degC
        COMPARE_SHOWN(*chart, {"Text6=200"});
        auto book = common::Workbook::open(workingCopy().toStdString());
        QVERIFY(book.ok());
        QCOMPARE(QString::fromStdString(book->firstWorksheet()->cellText("B1")), QString("200"));
    }

    // Losses that round to 0.00: the zero points are left out and nothing is reported. The loss
    // texts are pinned from an earlier run.
    void nearlyEqualTemperatures() {
        // The ambient temperature of the test data is 20 (the "T1 equal Tout" refusal uses 20), so
        // a 0.001 K difference gives losses that round to 0.00.
        diagramOfTestData({{"Text3", "20.001"}});
        QVERIFY(seams->messages.isEmpty());
        const Form5& worker = *existingForm5();
        // Every loss column, 2 onward, holds only 0.00, 0.01 or 0.02.
        for (int c = 2; c <= kTableColumns; ++c)
            for (int i = 1; i <= kTableRows; ++i) {
                const QString t = worker.Text(c, i);
                QVERIFY2(t == "0.00" || t == "0.01" || t == "0.02", qPrintable(t));
            }
        Form7& chart = *existingForm7();
        // Log axes cannot place zero, so every plotted point must have a positive loss and
        // diameter.
        for (QAbstractSeries* s : chart.OLE1->chart()->series())
            for (const QPointF& p : qobject_cast<QSplineSeries*>(s)->points())
                QVERIFY(p.x() > 0 && p.y() > 0);
    }

    // The working copy read by a spreadsheet program: Sheet1 as CSV.
    void spreadsheetProgramReadsTheCopy() {
        // Needs soffice on the PATH; without it the test is skipped, not failed.
        const QString office = QStandardPaths::findExecutable("soffice");
        if (office.isEmpty()) QSKIP("LibreOffice is not installed");
        diagramOfTestData();
        QTemporaryDir out;
        const auto csv = testsupport::officeCsv(
            office, workingCopy(), out.path(), "Template-Sheet1.csv",
            "csv:Text - txt - csv (StarCalc):44,34,UTF8,1,,0,false,true,false,false,false,-1");
        // On failure the message lists the files found in the output folder.
        QVERIFY2(csv, qPrintable(QDir(out.path()).entryList().join(", ")));
        const QStringList& lines = *csv;
        QVERIFY(lines.size() >= 22);
        // A1 is empty, B1 holds 143, C1 is empty, and D1 to H1 hold the five thicknesses.
        QVERIFY(lines[0].startsWith(",143,,20,50,75,100,150"));
        // Row 22, the 1000 mm pipe: pinned from an earlier run.
        QCOMPARE(lines[21].trimmed(), QString(",1000,5677.78,1015.87,490.74,349.6,274.39,195.52"));
    }

    // Saves pictures of the chart window and of the whole frame only when LISKET_GRAB_DIR is set.
    void grabForInspection() {
        const QString dir = qEnvironmentVariable("LISKET_GRAB_DIR");
        if (dir.isEmpty()) QSKIP("LISKET_GRAB_DIR not set");
        diagramOfTestData();
        QVERIFY(existingForm7()->grab().save(dir + "/form7.png"));
        QVERIFY(mdiForm1().grab().save(dir + "/mdiform1_form7.png"));
    }
};

WINDOW_TEST_MAIN(TestDiagram)
#include "test_diagram.moc"
