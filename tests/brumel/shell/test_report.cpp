// The "Excel" report through the toolbar: the map against the windows, the columns of one run,
// the failures that keep the flag at "0", and every written cell read back from the saved file.
#include "brumel/brumel_app.h"
#include "brumel/problems/engine/report_columns.h"
#include "brumel/problems/form10_counter_new_flows.h"
#include "brumel/problems/form1_tower_type.h"
#include "brumel/problems/form2_counter_acceptance.h"
#include "brumel/problems/form3_counter_water_flow.h"
#include "brumel/problems/form4_cross_water_flow.h"
#include "brumel/problems/form5_counter_performance.h"
#include "brumel/problems/form6_cross_acceptance.h"
#include "brumel/problems/form8_cross_performance.h"
#include "brumel/problems/form9_cross_new_flows.h"
#include "brumel/problems/input_fields.h"
#include "brumel/shell/frmmain_main_window.h"
#include "brumel/shell/report_column_map.h"
#include "brumel/shell/report_session.h"
#include "common/ui/desktop.h"
#include "common/ui/leave_guard.h"
#include "common/ui/program_folder.h"
#include "common/workbook/workbook.h"
#include "tests/brumel/brumel_test_support.h"
#include "tests/common/file_size_limit.h"
#include "tests/common/office_csv.h"
#include "tests/common/window_test_support.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <map>
#include <memory>
#include <set>

using namespace brumel;
using namespace brumel::test;

namespace {

// The report's rows as the program's design lists them, quantity by quantity, copied by hand from
// that list: the worksheet row, and the window and control whose shown text fills it for counter
// flow and for cross flow.
struct DesignedRow {
    int row;
    const char* counter; // "Form5.Text1"
    const char* cross;
};
const DesignedRow kDesignedRows[] = {
    // Problem 1: Form5 / Form8.
    {3, "Form5.Text1", "Form8.Text1"},  // water flow
    {4, "Form5.Text8", "Form8.Text8"},  // air flow
    {5, "Form5.Text3", "Form8.Text3"},  // water in
    {6, "Form5.Text4", "Form8.Text4"},  // water out
    {7, "Form5.Text5", "Form8.Text5"},  // pressure
    {8, "Form5.Text6", "Form8.Text6"},  // dry bulb
    {9, "Form5.Text7", "Form8.Text7"},  // humidity
    {12, "Form5.lbl2", "Form8.lbl2"},   // NTU (1)
    {13, "Form5.lbl10", "Form8.lbl10"}, // heat capacity
    {14, "Form5.lbl18", "Form8.lbl16"}, // cooling degree
    {15, "Form5.lbl19", "Form8.lbl17"}, // range
    {16, "Form5.lbl20", "Form8.lbl18"}, // approach
    {19, "Form5.lbl13", "Form8.lbl11"}, // outlet air dry bulb
    {20, "Form5.lbl14", "Form8.lbl12"}, // outlet air wet bulb
    {21, "Form5.lbl15", "Form8.lbl13"}, // outlet air enthalpy
    {22, "Form5.lbl16", "Form8.lbl14"}, // outlet air RH
    {23, "Form5.lbl17", "Form8.lbl15"}, // outlet air x
    {24, "Form5.lbl9", "Form8.lbl9"},   // inlet air wet bulb
    {25, "Form5.lbl11", "Form8.lbl19"}, // inlet air enthalpy
    {26, "Form5.lbl12", "Form8.lbl20"}, // inlet air x
    // Problem 2: Form2 / Form6.
    {30, "Form2.Text13", "Form6.Text16"}, // name-plate water flow
    {31, "Form2.Text15", "Form6.Text17"}, // name-plate air flow
    {32, "Form2.Text11", "Form6.Text14"}, // name-plate water in
    {33, "Form2.Text12", "Form6.Text15"}, // name-plate water out
    {34, "Form2.Text14", "Form6.Text18"}, // name-plate wet bulb
    {35, "Form2.Text16", "Form6.Text19"}, // name-plate dry bulb
    {37, "Form2.l5", "Form6.l20"},        // Qd
    {40, "Form2.l25", "Form6.l6"},        // design dry bulb
    {41, "Form2.l26", "Form6.l9"},        // design wet bulb
    {42, "Form2.l27", "Form6.l3"},        // design water in
    {45, "Form2.l3", "Form6.l4"},         // water out for NTU (2)
    {46, "Form2.l4", "Form6.l10"},        // Qa
    {47, "Form2.l1", "Form6.l28"},        // (Qa - Qd) / Qd
    {48, "Form2.l2", "Form6.l2"},         // NTU (2)
    {49, "Form2.l22", "Form6.l11"},       // cooling degree
    {50, "Form2.l23", "Form6.l12"},       // range
    {51, "Form2.l24", "Form6.l13"},       // approach
    // Problem 3: Form10 / Form9.
    {55, "Form10.Text18", "Form9.Text18"}, // L (3)
    {56, "Form10.Text19", "Form9.Text19"}, // G (3)
    {59, "Form10.l20", "Form9.l20"},       // L / G (3)
    {60, "Form10.l21", "Form9.l21"},       // NTU (3)
    {61, "Form10.l22", "Form9.l22"},       // heat capacity (3)
    {62, "Form10.l23", "Form9.l23"},       // water out (3)
    {63, "Form10.l13", "Form9.l13"},       // cooling degree
    {64, "Form10.l14", "Form9.l14"},       // range
    {65, "Form10.l15", "Form9.l15"},       // approach
    // Problem 4: Form3 / Form4.
    {69, "Form3.Text1", "Form4.Text7"},  // Q (4)
    {70, "Form3.Text29", "Form4.Text4"}, // water in (4)
    {71, "Form3.Text2", "Form4.Text6"},  // dry bulb (4)
    {72, "Form3.Text3", "Form4.Text5"},  // wet bulb (4)
    {75, "Form3.l21", "Form4.l21"},      // L (4)
    {76, "Form3.l22", "Form4.l22"},      // G (4)
    {77, "Form3.l23", "Form4.l23"},      // L / G (4)
    {78, "Form3.l24", "Form4.l24"},      // water out (4)
    {79, "Form3.l28", "Form4.l28"},      // NTU (4)
    {80, "Form3.l25", "Form4.l25"},      // cooling degree
    {81, "Form3.l26", "Form4.l26"},      // range
    {82, "Form3.l27", "Form4.l27"},      // approach
};

// Sets a control of a problem window to `text`: a field's text, or a result label's caption
// (the label is made when the window does not have it yet, as its calculation would show it).
void show(const char* window, const char* control, const QString& text) {
    common::LeaveGuard::Suspend noCheck;
    QWidget* w = reportWindow(window);
    if (auto* edit = w->findChild<QLineEdit*>(control)) {
        edit->setText(text);
        return;
    }
    showResult(*static_cast<ProblemWindow*>(w), control, text);
}

using Column = std::map<int, QString>; // row -> expected text

// The counter-flow chain as its four windows show it after calculating at their initial texts.
const Column& counterChain() {
    static const Column c = {
        {3, "100.00"}, {4, "90.00"},    {5, "38.00"},    {6, "33.00"},   {7, "1.000"},    {8, "25.00"},
        {9, "55.0"},   {12, "30.58"},   {13, "2095.00"}, {14, "0.258"},  {15, "5.0"},     {16, "14.4"},
        {19, "28.05"}, {20, "24.89"},   {21, "76.46"},   {22, "77.9"},   {23, "0.01891"}, {24, "18.60"},
        {25, "53.18"}, {26, "0.01102"}, {30, "90.00"},   {31, "80.00"},  {32, "34.00"},   {33, "31.00"},
        {34, "21.00"}, {35, "27.00"},   {37, "1131.30"}, {40, "27.00"},  {41, "21.00"},   {42, "34.00"},
        {45, "30.74"}, {46, "1365.19"}, {47, "20.7"},    {48, "30.58"},  {49, "0.251"},   {50, "3.3"},
        {51, "9.7"},   {55, "105.00"},  {56, "110.00"},  {59, "0.95"},   {60, "35.82"},   {61, "2416.03"},
        {62, "32.51"}, {63, "0.283"},   {64, "5.5"},     {65, "13.9"},   {69, "2200.00"}, {70, "36.00"},
        {71, "30.00"}, {72, "22.00"},   {75, "128.78"},  {76, "134.92"}, {77, "0.955"},   {78, "31.92"},
        {79, "43.93"}, {80, "0.291"},   {81, "4.1"},     {82, "9.9"}};
    return c;
}

// Shows the chain in its windows; Problem 4 calculates for real from Problem 3's labels.
void showCounterChain() {
    for (const ReportRow& row : ReportColumnMap()) {
        if (std::strcmp(row.counter.window, "Form3") == 0) continue;
        show(row.counter.window, row.counter.control, counterChain().at(row.row));
    }
    show("Form10", "l3", "38.00");
    QTest::mouseClick(form3().Command1, Qt::LeftButton);
}

QAction* excel() {
    return mainWindow().excelButton;
}

} // namespace

class ReportTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale::c());
        QStandardPaths::setTestModeEnabled(true);
    }

    void init() {
        seams = std::make_unique<RecordedSeams>();
        work = std::make_unique<QTemporaryDir>();
        opened.clear();
        common::setProgramFolder(BRUMEL_TEMPLATE_DIR);
        common::setReportWorkingFolder(work->path());
        common::setOpenWithDesktopFunction([this](const QString& path) {
            opened << path;
            return true;
        });
        QVERIFY(startMainWindow());
    }

    void cleanup() {
        discardWindowsUnchecked();
        common::setOpenWithDesktopFunction({});
        common::setReportWorkingFolder(QString());
        common::setProgramFolder(QString());
        seams.reset();
        work.reset();
        flushDeletes();
    }

    // 58 rows in ascending order between 3 and 82; the rows that keep the template's headings
    // are never in the map; every control is kept by its window's tables, and every control that
    // exists on this branch is a field or a label of its window.
    void mapAgainstTheWindows() {
        QCOMPARE(int(ReportColumnMap().size()), 58);
        const std::set<int> headings = {1,  2,  10, 11, 17, 18, 27, 28, 29, 36, 38, 39,
                                        43, 44, 52, 53, 54, 57, 58, 66, 67, 68, 73, 74};
        int previous = 2;
        for (const ReportRow& row : ReportColumnMap()) {
            QVERIFY(row.row > previous && row.row <= 82);
            QVERIFY(!headings.count(row.row));
            previous = row.row;
        }
        QCOMPARE(int(headings.size()) + 58, 82);
        std::set<std::pair<std::string, std::string>> fields;
        for (const ReportRow& row : ReportColumnMap())
            for (const ReportSource& s : {row.counter, row.cross})
                if (ProblemWindow* w = reportWindow(s.window))
                    for (const QLineEdit* f : w->inputFields())
                        fields.insert({s.window, f->objectName().toStdString()});
        QStringList unchecked;
        for (const ReportRow& row : ReportColumnMap()) {
            for (const ReportSource& s : {row.counter, row.cross}) {
                ProblemWindow* w = reportWindow(s.window);
                QVERIFY(w);
                // The report reads the control its window's tables keep under the design's name.
                QVERIFY2(common::controlOf(w->controls(), s.control), s.control);
                QCOMPARE(common::controlOf(w->controls(), s.control), w->findChild<QWidget*>(s.control));
                const bool ownWindow = !std::strcmp(s.window, "Form3") || !std::strcmp(s.window, "Form4");
                if (fields.count({s.window, s.control})) {
                    QVERIFY2(w->findChildren<QLineEdit*>(s.control).size() == 1, s.control);
                } else if (ownWindow) {
                    QVERIFY2(w->findChildren<QLabel*>(s.control).size() == 1, s.control);
                } else if (w->findChildren<QLabel*>(s.control).size() != 1) {
                    unchecked << QString("%1.%2").arg(s.window, s.control);
                }
            }
        }
        if (!unchecked.isEmpty())
            qInfo("result labels not built on this branch: %s", qPrintable(unchecked.join(' ')));
    }

    // Each row of the map reads the control the design names for it, in both tower types.
    void mapIsTheDesignedTable() {
        QStringList designed;
        for (const DesignedRow& d : kDesignedRows)
            designed << QString("%1 %2 %3").arg(d.row).arg(d.counter, d.cross);
        QStringList mapped;
        for (const ReportRow& r : ReportColumnMap())
            mapped << QString("%1 %2.%3 %4.%5")
                          .arg(r.row)
                          .arg(r.counter.window, r.counter.control, r.cross.window, r.cross.control);
        QCOMPARE(mapped, designed);
    }

    // Cross flow chosen, no window used yet: the initial texts, every result row empty.
    void crossFlowBeforeAnyCalculation() {
        form1().Option2->setChecked(true);
        setStatusText("hint");
        excel()->trigger();
        QCOMPARE(seams->messageTexts(), QStringList());
        QCOMPARE(statusText(), QString("hint"));
        QCOMPARE(mainWindow().Text1->text(), QString("1"));
        QCOMPARE(opened, QStringList{work->filePath("templete2 (1).xlsx")});
        auto book = common::Workbook::open(opened[0].toStdString());
        QVERIFY(book.ok());
        auto sheet = book->worksheetNamed("Problem");
        QVERIFY(sheet.ok());
        const Column expected = {{3, "90"},   {4, "70"},  {5, "37"},  {6, "34"},  {7, "1"},
                                 {8, "28"},   {9, "55"},  {30, "90"}, {31, "80"}, {32, "34"},
                                 {33, "31"},  {34, "21"}, {35, "25"}, {55, "35"}, {56, "25"},
                                 {69, "500"}, {70, "35"}, {71, "28"}, {72, "22"}};
        for (const ReportRow& row : ReportColumnMap()) {
            const auto it = expected.find(row.row);
            const QString want = it == expected.end() ? QString() : it->second;
            QCOMPARE(QString("B%1=").arg(row.row) +
                         QString::fromStdString(sheet->cellText("B" + std::to_string(row.row))),
                     QString("B%1=").arg(row.row) + want);
            // Numbers are stored as numbers.
            if (!want.isEmpty()) QVERIFY(sheet->cell("B" + std::to_string(row.row))->number.has_value());
        }
        // Column A and the headings keep the template's texts.
        auto pristine = common::Workbook::open(std::string(BRUMEL_TEMPLATE_DIR) + "/templete2.xlsx");
        QVERIFY(pristine.ok());
        auto template_ = pristine->worksheetNamed("Problem");
        for (int r = 1; r <= 82; ++r) {
            const std::string a = "A" + std::to_string(r);
            QCOMPARE(sheet->cellText(a), template_->cellText(a));
        }
        QCOMPARE(sheet->cellText("B2"), template_->cellText("B2"));
        QCOMPARE(sheet->cellText("C3"), std::string());
    }

    // The counter-flow chain as the second report of the run lands in column C, text for text;
    // the tower type is the one selected at the click.
    void counterFlowChainInTheSecondColumn() {
        form1().Option2->setChecked(true);
        excel()->trigger();
        form1().Option1->setChecked(true);
        showCounterChain();
        QCOMPARE(seams->messageTexts(), QStringList());
        excel()->trigger();
        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened[1], work->filePath("templete2 (2).xlsx"));
        auto book = common::Workbook::open(opened[1].toStdString());
        QVERIFY(book.ok());
        auto sheet = book->worksheetNamed("Problem");
        for (const auto& [row, text] : counterChain()) {
            QCOMPARE(QString("C%1=").arg(row) +
                         QString::fromStdString(sheet->cellText("C" + std::to_string(row))),
                     QString("C%1=").arg(row) + text);
        }
        QCOMPARE(sheet->cellText("B69"), std::string("500"));
        const std::optional<common::CellContent> qd = sheet->cell("C37");
        QVERIFY(qd && qd->number);
        QCOMPARE(*qd->number, 1131.3);
        QCOMPARE(qd->text, std::string("1131.30"));

        // Cross flow selected again: its Problem 2 shows the design heat capacity with one decimal.
        show("Form6", "l20", "1131.3");
        form1().Option2->setChecked(true);
        excel()->trigger();
        QCOMPARE(opened.size(), 3);
        auto third = common::Workbook::open(opened[2].toStdString());
        auto crossSheet = third->worksheetNamed("Problem");
        const std::optional<common::CellContent> crossQd = crossSheet->cell("D37");
        QVERIFY(crossQd && crossQd->number);
        QCOMPARE(*crossQd->number, 1131.3);
        QCOMPARE(crossQd->text, std::string("1131.3"));
        QCOMPARE(crossSheet->cellText("D69"), std::string("500"));
        QCOMPARE(crossSheet->cellText("C69"), std::string("2200.00"));
    }

    // Columns B, C, ..., U and then U again; each report a new file.
    void twentyOneReportsEndInColumnU() {
        form1().Option1->setChecked(true);
        for (int n = 1; n <= 21; ++n) {
            show("Form5", "Text1", QString::number(n));
            excel()->trigger();
        }
        QCOMPARE(seams->messageTexts(), QStringList());
        QCOMPARE(opened.size(), 21);
        for (int n = 1; n <= 21; ++n)
            QCOMPARE(opened[n - 1], work->filePath(reportFileName(n)));
        auto twentieth = common::Workbook::open(opened[19].toStdString());
        auto last = common::Workbook::open(opened[20].toStdString());
        QVERIFY(twentieth.ok() && last.ok());
        auto sheet20 = twentieth->worksheetNamed("Problem");
        auto sheet21 = last->worksheetNamed("Problem");
        for (int c = 1; c <= 20; ++c) {
            const std::string cell = ExcelColumnLetter(c) + "3";
            QCOMPARE(sheet20->cellText(cell), std::to_string(c));
            QCOMPARE(sheet21->cellText(cell), std::to_string(c == 20 ? 21 : c));
        }
        QCOMPARE(sheet21->cellText("V3"), std::string());
    }

    // A report with an empty row 3 leaves its column free for the next one.
    void emptyRowThreeIsReused() {
        form1().Option1->setChecked(true);
        show("Form5", "Text1", QString());
        excel()->trigger();
        show("Form5", "Text1", "50");
        excel()->trigger();
        excel()->trigger();
        QCOMPARE(opened.size(), 3);
        auto book = common::Workbook::open(opened[2].toStdString());
        auto sheet = book->worksheetNamed("Problem");
        QCOMPARE(sheet->cellText("B3"), std::string("50"));
        QCOMPARE(sheet->cellText("C3"), std::string("50"));
        QCOMPARE(sheet->cellText("D3"), std::string());
        QCOMPARE(sheet->cellText("B69"), std::string("2200"));
    }

    // A missing template: one message naming it, nothing written, the flag stays "0" and the
    // next click tries again.
    void missingTemplateIsReported() {
        QTemporaryDir empty;
        common::setProgramFolder(empty.path());
        excel()->trigger();
        QCOMPARE(seams->messages.size(), 1);
        QCOMPARE(seams->messages[0].title, QString("Error"));
        QCOMPARE(int(seams->messages[0].icon), int(common::MsgIcon::Critical));
        QVERIFY2(seams->messages[0].text.contains("templete2.xlsx"), qPrintable(seams->messages[0].text));
        QCOMPARE(mainWindow().Text1->text(), QString("0"));
        QVERIFY(opened.isEmpty());
        QVERIFY(QDir(work->path()).entryList(QDir::Files).isEmpty());

        common::setProgramFolder(BRUMEL_TEMPLATE_DIR);
        excel()->trigger();
        QCOMPARE(seams->messages.size(), 1);
        QCOMPARE(mainWindow().Text1->text(), QString("1"));
        QCOMPARE(opened, QStringList{work->filePath("templete2 (1).xlsx")});
    }

    // A working folder that cannot take the file: the message, the flag stays "0", and the
    // next report, once the folder is usable, starts again in column B.
    void unwritableWorkingFileIsReported() {
        QFile blocker(work->filePath("blocked"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        common::setReportWorkingFolder(work->filePath("blocked"));
        excel()->trigger();
        QCOMPARE(seams->messages.size(), 1);
        QCOMPARE(seams->messages[0].title, QString("Error"));
        QCOMPARE(mainWindow().Text1->text(), QString("0"));
        QVERIFY(opened.isEmpty());

        common::setReportWorkingFolder(work->path());
        excel()->trigger();
        QCOMPARE(mainWindow().Text1->text(), QString("1"));
        QCOMPARE(opened.size(), 1);
        auto book = common::Workbook::open(opened[0].toStdString());
        QVERIFY(!book->worksheetNamed("Problem")->cellText("B3").empty());
        QCOMPARE(book->worksheetNamed("Problem")->cellText("C3"), std::string());
    }

    // The second report onto a full disk (a file-size limit of 1 KiB): the failure message with
    // its cause, nothing opened, no second file and the first one unchanged; with room again the
    // second report takes the next column after the first.
    void fullDiskKeepsTheSavedReports() {
        excel()->trigger();
        const QString first = work->filePath("templete2 (1).xlsx");
        QCOMPARE(opened, QStringList{first});
        QFile f(first);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray firstBytes = f.readAll();
        f.close();
        {
            const FileSizeLimit full(1024);
            QVERIFY(full.active());
            excel()->trigger();
        }
        QCOMPARE(seams->messages.size(), 1);
        const QStringList lines = seams->messages[0].text.split('\n');
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QString("The report could not be written."));
        QVERIFY(!lines[1].trimmed().isEmpty());
        QCOMPARE(int(seams->messages[0].icon), int(common::MsgIcon::Critical));
        QCOMPARE(opened, QStringList{first});
        QCOMPARE(QDir(work->path()).entryList(QDir::Files), QStringList{"templete2 (1).xlsx"});
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), firstBytes);

        excel()->trigger();
        QCOMPARE(opened, (QStringList{first, work->filePath("templete2 (2).xlsx")}));
        auto book = common::Workbook::open(opened[1].toStdString());
        QVERIFY(!book->worksheetNamed("Problem")->cellText("C3").empty());
        QCOMPARE(book->worksheetNamed("Problem")->cellText("D3"), std::string());
    }

    // No program for .xlsx on the desktop: the message says the report was saved, and where; the
    // run goes on with the next column.
    void unopenedReportSaysWhereItWasSaved() {
        common::setOpenWithDesktopFunction([this](const QString& path) {
            opened << path;
            return false;
        });
        excel()->trigger();
        const QString saved = work->filePath("templete2 (1).xlsx");
        QVERIFY(QFileInfo(saved).isFile());
        QCOMPARE(seams->messages.size(), 1);
        QCOMPARE(seams->messages[0].title, QString("Error"));
        QCOMPARE(int(seams->messages[0].icon), int(common::MsgIcon::Critical));
        QCOMPARE(seams->messages[0].text,
                 "The file could not be opened:\n" + QDir::toNativeSeparators(saved) +
                     "\nThe report was saved as:\n" + QDir::toNativeSeparators(saved));
        QCOMPARE(mainWindow().Text1->text(), QString("1"));
        excel()->trigger();
        QCOMPARE(opened, (QStringList{saved, work->filePath("templete2 (2).xlsx")}));
    }

    // The spreadsheet program reads the saved report with the texts the windows showed.
    void spreadsheetProgramReadsTheReport() {
        const QString office = QStandardPaths::findExecutable("soffice");
        if (office.isEmpty()) QSKIP("no spreadsheet program installed");
        form1().Option1->setChecked(true);
        showCounterChain();
        excel()->trigger();
        QCOMPARE(opened.size(), 1);
        QTemporaryDir out;
        const auto lines = testsupport::officeCsv(office, opened[0], out.path(), "templete2 (1).csv");
        QVERIFY2(lines, "the spreadsheet program wrote no CSV");
        auto cell = [&](int row) { return testsupport::csvColumnB(*lines, row); };
        for (int row : {3, 7, 13, 23, 37, 47, 75, 77, 82})
            QCOMPARE(QString("B%1=").arg(row) + cell(row), QString("B%1=").arg(row) + counterChain().at(row));
    }

  private:
    std::unique_ptr<RecordedSeams> seams;
    std::unique_ptr<QTemporaryDir> work;
    QStringList opened;
};

WINDOW_TEST_MAIN(ReportTest)
#include "test_report.moc"
