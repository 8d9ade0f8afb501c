// The multiple-pipes window through its real widgets: the pipe table, the completeness check,
// the test case in both locales, impossible inputs, skipped rows, Clear and Test data.
#include "common/ui/leave_guard.h"
#include "common/ui/locale_numbers.h"
#include "lisket/form4_multiple_pipes.h"
#include "lisket/lisket_app.h"
#include "lisket/mdiform1_main_frame.h"
#include "tests/common/result_places.h"
#include "tests/common/window_shows.h"
#include "tests/common/window_test_support.h"
#include "tests/lisket/lisket_test_support.h"

#include <QApplication>
#include <QLocale>
#include <QMdiArea>
#include <QtTest>
#include <memory>
#include <vector>

using lisket::Form4;
using namespace lisket::test;

namespace {

const QString kInputValue = QStringLiteral("Please input value!");
const QString kNoSolution = QStringLiteral("There is no solution");

const Texts kSixInputs = {{"Text11", "25"},   {"Text12", "150"},  {"Text13", "25"},
                          {"Text14", "0.05"}, {"Text15", "0.90"}, {"Text16", "1"}};

// All row labels and totals, in order.
QStringList labelTexts(Form4& w) {
    QStringList t;
    for (int i = lisket::kFirstPipeRow; i < lisket::kFirstPipeRow + lisket::kPipeRows; ++i)
        t << w.row(i).Label16->text() << w.row(i).Label17->text();
    t << w.Label20->text() << w.Label21->text();
    return t;
}

} // namespace

using Form4Fixture =
    MenuWindowFixture<Form4, &lisket::MDIForm1::More_pipes, lisket::existingForm4, lisket::discardForm4>;

class TestForm4 : public QObject, Form4Fixture {
    Q_OBJECT

  private slots:
    void init() { QVERIFY(openWindow()); }
    void cleanup() { closeWindow(); }

    // Every label its result tables write exists in the window: the totals and each pipe row's.
    void everyResultHasItsLabel() { QCOMPARE(controlNames(w->missingResultControls()), QStringList{}); }

    void rowsCarryTheirSizes() {
        QCOMPARE(w->windowTitle(), QString("PART OF INSULATION"));
        const QStringList nominal = {"20",  "25",  "32",  "40",  "50",  "65", "80",
                                     "100", "125", "150", "200", "250", "310"};
        const QStringList outside = {"26.9",  "33.7",  "42.4",  "48.3",  "60.3",  "76.1", "88.9",
                                     "114.3", "139.7", "168.3", "219.1", "273.0", "324.0"};
        for (int r = 0; r < lisket::kPipeRows; ++r) {
            const int index = lisket::kFirstPipeRow + r;
            for (const char* name : {"Label18", "Label19", "Text3", "Text4", "Text5", "Label16", "Label17"})
                QVERIFY2(w->findChild<QWidget*>(QStringLiteral("%1(%2)").arg(name).arg(index)),
                         qPrintable(QStringLiteral("%1(%2)").arg(name).arg(index)));
            QCOMPARE(w->row(index).Label18->text(), nominal[r]);
            QCOMPARE(w->row(index).Label19->text(), outside[r]);
        }
        QCOMPARE(w->boxes().size(), 45);
        for (const char* name : {"Frame1", "Frame2", "Frame3", "Label14", "Label15", "Label20", "Label21",
                                 "Command1", "Command3", "Command4", "Command5", "Command6"})
            QVERIFY2(w->findChild<QWidget*>(name), name);
        QCOMPARE(w->Label15->text(), QString("Total Losses of Insulated  Pipes [kW]"));
        QCOMPARE(w->Frame1->title(), QString("INPUT PIPE DATA"));
        QCOMPARE(lisket::helpContextOf(w), lisket::kHelpMultiplePipes);
        QCOMPARE(w->pos(), QPoint(0, 0));
        // The whole window lies inside the frame's client area below the banner.
        const QSize area = lisket::mdiForm1().mdiArea()->viewport()->size();
        QVERIFY2(w->width() <= area.width() && w->height() <= area.height(),
                 qPrintable(QStringLiteral("%1x%2 in %3x%4")
                                .arg(w->width())
                                .arg(w->height())
                                .arg(area.width())
                                .arg(area.height())));
    }

    // Tab runs through the six inputs, then row by row: length, valves, flanges.
    void tabOrderRunsThroughTheRows() {
        const QList<common::NumericField*> boxes = w->boxes();
        QCOMPARE(boxes[5], w->Text16);
        QCOMPARE(boxes[6], w->row(13).Text3);
        QCOMPARE(boxes.last(), w->row(25).Text5);
        w->Text16->setFocus();
        QTRY_VERIFY(w->Text16->hasFocus());
        QTest::keyClick(w->Text16, Qt::Key_Tab);
        QTRY_VERIFY(w->row(13).Text3->hasFocus());
        QTest::keyClick(w->row(13).Text3, Qt::Key_Tab);
        QTRY_VERIFY(w->row(13).Text4->hasFocus());
    }

    // Row patterns -> messages and the box that ends with the focus; nothing is calculated.
    void completenessCheck_data() {
        QTest::addColumn<Texts>("texts");
        QTest::addColumn<int>("messages");
        QTest::addColumn<QString>("focus"); // empty: complete, the calculation runs

        QTest::newRow("everything empty: one message at Tout") << Texts{} << 1 << "Text11";
        Texts noDelta = kSixInputs;
        noDelta[2].second = "";
        noDelta << std::pair<QString, QString>{"Text3(13)", "5"}
                << std::pair<QString, QString>{"Text5(20)", "1"};
        QTest::newRow("delta empty with incomplete rows: only delta") << noDelta << 1 << "Text13";
        QTest::newRow("a row with only its length")
            << (kSixInputs + Texts{{"Text3(13)", "10"}}) << 1 << "Text4(13)";
        QTest::newRow("rows 14 and 18 without flanges")
            << (kSixInputs +
                Texts{{"Text3(14)", "10"}, {"Text4(14)", "2"}, {"Text3(18)", "5"}, {"Text4(18)", "1"}})
            << 2 << "Text5(18)";
        QTest::newRow("a row with only flanges")
            << (kSixInputs + Texts{{"Text5(25)", "2"}}) << 1 << "Text3(25)";
        QTest::newRow("a row with valves and flanges missing: one message")
            << (kSixInputs + Texts{{"Text3(16)", "3"}}) << 1 << "Text4(16)";
        QTest::newRow("all rows empty") << kSixInputs << 0 << "";
        QTest::newRow("full rows") << (kSixInputs +
                                       Texts{{"Text3(13)", "1"}, {"Text4(13)", "0"}, {"Text5(13)", "0"}})
                                   << 0 << "";
    }
    void completenessCheck() {
        QFETCH(Texts, texts);
        QFETCH(int, messages);
        QFETCH(QString, focus);
        setTexts(*w, texts);
        if (QTest::currentTestFailed()) return;
        w->Command1->setFocus();
        QTRY_VERIFY(w->Command1->hasFocus());
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(seams->messages.size(), messages);
        for (const common::Message& m : seams->messages) {
            QCOMPARE(m.text, kInputValue);
            QCOMPARE(m.title, QString("Error"));
            QCOMPARE(m.icon, common::MsgIcon::Critical);
        }
        if (focus.isEmpty()) {
            QVERIFY(!w->Label20->text().isEmpty() && !w->Label21->text().isEmpty());
            return;
        }
        QVERIFY2(box(*w, focus)->hasFocus(), qPrintable(focus));
        QVERIFY(!common::LeaveGuard::instance().refusalPending());
        QCOMPARE(labelTexts(*w), QStringList(28, QString()));
    }

    // All rows empty and the six inputs filled: both totals show 0 in their pattern.
    void noRowsGiveZeroTotals() {
        setTexts(*w, kSixInputs);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QVERIFY(seams->messages.isEmpty());
        COMPARE_SHOWN(*w, {"Label20=0.00", "Label21=0.00"});
        QCOMPARE(labelTexts(*w).mid(0, 26), QStringList(26, QString()));
    }

    // "Input test data", then "Calculation": the worked values in a point and a comma locale.
    void testCase_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("testData"); // Text11 .. Text16 and the three rows
        QTest::addColumn<QStringList>("results");  // rows 15, 17, 20 and the totals
        // Worked example: the totals. The row texts are worked to three significant digits, their
        // full texts pinned from an earlier run.
        const QStringList rows{"Text3(15)=78", "Text4(15)=25", "Text5(15)=14", "Text3(17)=28", "Text4(17)=14",
                               "Text5(17)=6",  "Text3(20)=24", "Text4(20)=8",  "Text5(20)=8"};
        QTest::newRow("point") << QLocale::c()
                               << QStringList{"Text11=25",   "Text12=150",  "Text13=25",
                                              "Text14=0.05", "Text15=0.90", "Text16=1"} +
                                      rows
                               << QStringList{"Label16(15)=37290", "Label17(15)=4896.4",
                                              "Label16(17)=20757", "Label17(17)=2557.4",
                                              "Label16(20)=29191", "Label17(20)=3344.2",
                                              "Label20=87.24",     "Label21=10.80"};
        QTest::newRow("comma") << QLocale(QLocale::German)
                               << QStringList{"Text11=25",   "Text12=150",  "Text13=25",
                                              "Text14=0,05", "Text15=0,90", "Text16=1"} +
                                      rows
                               << QStringList{"Label16(15)=37290", "Label17(15)=4896,4",
                                              "Label16(17)=20757", "Label17(17)=2557,4",
                                              "Label16(20)=29191", "Label17(20)=3344,2",
                                              "Label20=87,24",     "Label21=10,80"};
    }
    void testCase() {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, testData);
        QFETCH(QStringList, results);
        QLocale::setDefault(locale);
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        COMPARE_SHOWN(*w, testData);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QVERIFY2(seams->messages.isEmpty(), qPrintable(seams->messageTexts().join('|')));
        COMPARE_SHOWN(*w, results);
        for (int i : {13, 14, 16, 18, 19, 21, 22, 23, 24, 25})
            QVERIFY(w->row(i).Label16->text().isEmpty() && w->row(i).Label17->text().isEmpty());
    }

    // A length of 0 with valves and flanges: Le = Nv + 0.5 Nf. Texts pinned from an earlier run.
    void zeroLengthCountsValvesAndFlanges() {
        setTexts(*w, kSixInputs + Texts{{"Text3(15)", "0"}, {"Text4(15)", "25"}, {"Text5(15)", "14"}});
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        COMPARE_SHOWN(*w, {"Label16(15)=10848", "Label17(15)=1424.4"});
    }

    // A row emptied after a calculation keeps its labels; the next totals leave it out.
    void skippedRowKeepsItsLabels() {
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        setTexts(*w, {{"Text3(17)", ""}, {"Text4(17)", ""}, {"Text5(17)", ""}});
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QVERIFY(seams->messages.isEmpty());
        COMPARE_SHOWN(*w, {"Label16(17)=20757", "Label17(17)=2557.4"}); // pinned from an earlier run
        // The worked totals less row 17's shown losses: 87.24 - 20.757 and 10.80 - 2.5574, to the
        // shown hundredths.
        QVERIFY(std::fabs(w->Label20->text().toDouble() - 66.48) <= 0.011);
        QVERIFY(std::fabs(w->Label21->text().toDouble() - 8.24) <= 0.011);
    }

    // Inputs without a solution: one message, and no label changes.
    void impossibleInputsAreRefused_data() {
        QTest::addColumn<Texts>("texts");
        QTest::newRow("T1 equal to Tout") << Texts{{"Text12", "25"}};
        QTest::newRow("T1 below Tout") << Texts{{"Text12", "20"}};
        QTest::newRow("k 0") << Texts{{"Text14", "0"}};
        QTest::newRow("k 0.0") << Texts{{"Text14", "0.0"}};
        QTest::newRow("e and WC 0") << Texts{{"Text15", "0"}, {"Text16", "00"}};
        QTest::newRow("a bare separator in T1")
            << Texts{{"Text12", "."}}; // filter leaves "" - complete check
    }
    void impossibleInputsAreRefused() {
        QFETCH(Texts, texts);
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        const QStringList before = labelTexts(*w);
        setTexts(*w, texts);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(seams->messages.size(), 1);
        if (seams->messages[0].text != kInputValue) {
            QCOMPARE(seams->messages[0].text, kNoSolution);
            QCOMPARE(seams->messages[0].title, QString("Error"));
            QCOMPARE(seams->messages[0].icon, common::MsgIcon::Critical);
        }
        QCOMPARE(labelTexts(*w), before);
    }

    // A thickness of 0: the insulated loss equals the bare loss of its row.
    void zeroThicknessGivesTheBareLoss() {
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        setTexts(*w, {{"Text13", "0"}});
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QVERIFY(seams->messages.isEmpty());
        for (int i : {15, 17, 20}) {
            const double bare = common::toNumberOr0(w->row(i).Label16->text());
            const double insulated = common::toNumberOr0(w->row(i).Label17->text());
            QVERIFY2(std::fabs(bare - insulated) <= 0.5 + 1e-9,
                     qPrintable(w->row(i).Label16->text() + " " + w->row(i).Label17->text()));
        }
    }

    void clearDataEmptiesInputsAndResults() {
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        for (common::NumericField* b : w->boxes())
            QVERIFY2(b->text().isEmpty(), qPrintable(b->objectName()));
        QCOMPARE(labelTexts(*w), QStringList(28, QString()));
        COMPARE_SHOWN(*w, {"Label19(21)=139.7"});
    }

    // A negative number reaching a box becomes "0"; a letter is dropped with a beep.
    void typingFilterOnTheRowBoxes() {
        w->row(19).Text4->setText("-3");
        QCOMPARE(w->row(19).Text4->text(), QString("0"));
        w->row(19).Text3->setFocus();
        QTRY_VERIFY(w->row(19).Text3->hasFocus());
        QTest::keyClicks(w->row(19).Text3, "12a");
        QCOMPARE(w->row(19).Text3->text(), QString("12"));
        QCOMPARE(seams->beeps, 1);
        QTest::keyClick(w->row(19).Text3, Qt::Key_Tab);
        QTRY_VERIFY(w->row(19).Text4->hasFocus());
        QVERIFY(seams->messages.isEmpty());
    }
    // A picture of the window with the test case computed, when LISKET_GRAB_DIR names a folder.
    void grabForInspection() {
        const QString dir = qEnvironmentVariable("LISKET_GRAB_DIR");
        if (dir.isEmpty()) QSKIP("LISKET_GRAB_DIR not set");
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QVERIFY(w->grab().save(dir + "/form4.png"));
        QVERIFY(lisket::mdiForm1().grab().save(dir + "/mdiform1_form4.png"));
    }

    // Each row of the multiple pipes' result tables and the window's place of its label: a total
    // stands beside its caption. A pipe's losses have no caption beside them: the pipe table's column
    // headings name them (each pipe row writes through its own controls, so its column is the place).
    void resultCaptionsNameTheirQuantities() {
        using lisket::MultiplePipesResult;
        using lisket::PipeRunResult;
        // As the window's design lists them.
        const std::vector<testsupport::QuantityCaption<MultiplePipesResult>> totals{
            {&MultiplePipesResult::totalBare_kW, "Total Losses of Bare Pipes [kW]"},
            {&MultiplePipesResult::totalIns_kW, "Total Losses of Insulated  Pipes [kW]"}};
        const std::vector<testsupport::QuantityCaption<PipeRunResult>> columns{
            {&PipeRunResult::Qbare, "Bare Pipe Losses [W]"},
            {&PipeRunResult::Qins, "Insulated Pipe Losses [W]"}};
        QStringList misplaced = testsupport::misplacedResults<MultiplePipesResult>(
            lisket::kPipeTotalResults, testsupport::shownPlaces(lisket::kPipeTotalResults, *w), totals);
        for (int index = lisket::kFirstPipeRow; index < lisket::kFirstPipeRow + lisket::kPipeRows; ++index) {
            const auto places = testsupport::shownPlaces(lisket::kPipeRunResults, w->row(index).controls,
                                                         &testsupport::headingAbove);
            for (const QString& line :
                 testsupport::misplacedResults<PipeRunResult>(lisket::kPipeRunResults, places, columns))
                misplaced << QStringLiteral("row %1, ").arg(index) + line;
        }
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join("; ")));
    }
};

WINDOW_TEST_MAIN(TestForm4)
#include "test_form4.moc"
