// General-mode reports through the real windows: problem window, flow-rate window, "EXCEL",
// the report window with its view, "Save to EXCEL" and "Print"; the filled workbook read back,
// and once converted by a real spreadsheet program when one is installed.
#include "common/file_dialogs.h"
#include "common/numbers.h"
#include "common/printing.h"
#include "common/program_folder.h"
#include "common/workbook.h"
#include "orvane/flowrates/form13_excel_report.h"
#include "orvane/flowrates/form2_general_flow_rates.h"
#include "orvane/orvane_app.h"
#include "orvane/solver/form5_flow_arrangement.h"
#include "orvane/solver/form8_general_problem.h"
#include "tests/orvane/window_test_support.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>
#include <map>
#include <memory>

namespace {

QPushButton* button(QWidget& w, const char* name) { return w.findChild<QPushButton*>(name); }

QString form8Text(const char* name)
{
    for (QLabel* l : form8().findChildren<QLabel*>(name))
        if (l->window() == &form8()) return l->text();
    return {};
}

// What one report wrote: every cell of the first worksheet as displayed, and the report window.
struct Report {
    QString path;
    std::map<std::string, QString> cells;
    QSize windowSize;
    int viewRows = 0;
    QString saveMessage;
    bool printed = false;
};

std::map<std::string, QString> readCells(const QString& path)
{
    std::map<std::string, QString> cells;
    auto book = common::Workbook::open(path.toStdString());
    if (!book) return cells;
    auto sheet = book->firstWorksheet();
    if (!sheet) return cells;
    for (const auto& c : sheet->cells(common::localeSeparators()))
        cells[common::cellAddress(c.ref)] = QString::fromStdString(c.text);
    return cells;
}

} // namespace

class TestReports : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordedSeams> seams;
    QTemporaryDir scratch;

    // Arrangement and problem chosen, Test data, "Next"; in the flow-rate window the script runs,
    // then "EXCEL"; the report window records what it shows.
    Report runReport(const QString& arrangement, const QString& problem,
                     const std::function<void(Form2&)>& sideScript)
    {
        form5().findChild<QLineEdit*>("Text1")->setText(arrangement);
        Form8& f8 = form8();
        f8.Label9->setText(arrangement);
        f8.Label1->setCaption(problem);
        QTest::mouseClick(button(f8, "Command3"), Qt::LeftButton); // Test data
        Report report;
        seams->onModal = [&](QDialog& d) {
            if (auto* f2 = qobject_cast<Form2*>(&d)) {
                sideScript(*f2);
                QTest::mouseClick(f2->Command1, Qt::LeftButton); // EXCEL
            } else if (auto* f13 = qobject_cast<Form13*>(&d)) {
                report.path = f13->Text1->text();
                report.cells = readCells(report.path);
                report.windowSize = f13->size();
                report.viewRows = f13->OLE1->rowCount();
                if (const QString dir = qEnvironmentVariable("ORVANE_GRAB_DIR"); !dir.isEmpty())
                    f13->grab().save(dir + "/form13_problem" + problem + ".png");
                const QString copy = scratch.filePath("Tesk9_Report.xlsx");
                common::setSaveDialogFunction([copy](const common::SaveDialogOptions& o) -> std::optional<QString> {
                    if (o.title != "Save to file" || o.defaultName != "Tesk9_Report.xlsx") return std::nullopt;
                    return copy;
                });
                QTest::mouseClick(f13->Command1, Qt::LeftButton);
                if (!seams->messages.isEmpty()) report.saveMessage = seams->messages.last().text;
                const QString pdf = scratch.filePath("report.pdf");
                common::setPrintFunction([pdf](QTextDocument& doc, QString*) { return common::printToPdf(doc, pdf); });
                QTest::mouseClick(f13->Command3, Qt::LeftButton);
                report.printed = QFile(pdf).size() > 0 && QFile(copy).size() > 0;
                QTest::mouseClick(f13->Command2, Qt::LeftButton); // Back
            }
        };
        QTest::mouseClick(button(f8, "Command5"), Qt::LeftButton); // Next
        return report;
    }

    static void calculateBothSides(Form2& w)
    {
        QTest::mouseClick(w.Command5, Qt::LeftButton); // Test data
        QTest::mouseClick(w.Command2, Qt::LeftButton);
        QTest::mouseClick(w.Command3, Qt::LeftButton);
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        common::setProgramFolder(ORVANE_BUILD_DIR);
    }
    void init()
    {
        QLocale::setDefault(QLocale::c());
        seams = std::make_unique<RecordedSeams>();
    }
    void cleanup()
    {
        discardForm13();
        discardForm2();
        discardForm8();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        common::setSaveDialogFunction({});
        common::setPrintFunction({});
        common::setProgramFolder(ORVANE_BUILD_DIR);
        seams.reset();
    }

    void singleSolutionReport()
    {
        QStringList shown;
        const Report r = runReport("2", "1", [&](Form2& w) {
            calculateBothSides(w);
            shown = {w.Text30->text(), w.Text31->text(), w.Label2->text(), w.Text5->text(), w.Label15->text()};
        });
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
        QCOMPARE(r.windowSize, QSize(8835 / 15, 10170 / 15));
        QVERIFY(r.viewRows >= 32);
        QCOMPARE(r.saveMessage, QString("Report successfuly saved fo file!"));
        QVERIFY(r.printed);
        QVERIFY(existingForm13() == nullptr); // discarded after the display
    }

    void yourDataOnTheHotSideWritesDash()
    {
        QStringList yourData;
        const Report r = runReport("2", "1", [&](Form2& w) {
            calculateBothSides(w);
            w.Combo1->setCurrentIndex(10);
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

    void twoSolutionReports_data()
    {
        QTest::addColumn<QString>("problem");
        QTest::newRow("problem 18") << "18";
        QTest::newRow("problem 20") << "20";
    }
    void twoSolutionReports()
    {
        QFETCH(QString, problem);
        QStringList hot, cold;
        const Report r = runReport("2", problem, [&](Form2& w) {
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
        QCOMPARE(c.at("B28").section('.', 1).size(), 2);
        QCOMPARE(c.at("C28").section('.', 1).size(), 1);
        QCOMPARE(r.windowSize, QSize(10585 / 15, 10520 / 15));
    }

    void bothSidesIncompleteGiveTwoMessagesColdFirst()
    {
        form5().findChild<QLineEdit*>("Text1")->setText("2");
        Form2& w = form2();
        w.Text6->setText("0");
        w.show();
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QCOMPARE(seams->messageTexts(), QStringList({"Please input all values!", "Please input all values!"}));
        QVERIFY(!seams->modalWindows.contains("Form13"));
    }

    void missingTemplateShowsMessageAndHidesWaitNotice()
    {
        common::setProgramFolder(scratch.filePath("nowhere"));
        const Report r = runReport("2", "1", calculateBothSides);
        QVERIFY(r.path.isEmpty());
        QCOMPARE(seams->messages.size(), 1);
        QVERIFY(seams->messages[0].text.startsWith("The report could not be written."));
        QVERIFY(!seams->modalWindows.contains("Form13"));
        QVERIFY(existingForm2() == nullptr || existingForm2()->Frame3->isHidden());
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void spreadsheetProgramReadsTheReport()
    {
        const QString office = QStandardPaths::findExecutable("soffice");
        if (office.isEmpty()) QSKIP("no spreadsheet program installed");
        const Report r = runReport("2", "1", calculateBothSides);
        QTemporaryDir profile;
        QProcess p;
        p.start(office, {"-env:UserInstallation=file://" + profile.path(), "--headless", "--norestore",
                         "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true",
                         "--outdir", scratch.path(), r.path});
        QVERIFY(p.waitForFinished(300000));
        QFile csv(scratch.filePath("Report.csv"));
        QVERIFY2(csv.open(QIODevice::ReadOnly), "the spreadsheet program wrote no CSV");
        const QStringList lines = QString::fromUtf8(csv.readAll()).split('\n');
        // Column B of a CSV row; captions in column A may hold quoted commas.
        auto cell = [&](int row) {
            const QString line = lines.value(row - 1);
            bool quoted = false;
            int column = 0;
            QString field;
            for (QChar ch : line) {
                if (ch == '"') {
                    quoted = !quoted;
                } else if (ch == ',' && !quoted) {
                    if (++column > 1) break;
                } else if (column == 1) {
                    field += ch;
                }
            }
            return field.trimmed();
        };
        QCOMPARE(cell(2), QString("2"));
        QCOMPARE(cell(3), QString("H2O"));
        QCOMPARE(cell(10), QString("88.0"));
        QCOMPARE(cell(26), QString("4.57"));
        QCOMPARE(cell(30), QString("0.6300"));
    }
};

QTEST_MAIN(TestReports)
#include "test_reports.moc"
