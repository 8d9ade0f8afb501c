// Counter-flow Problems 2 and 3 through the real windows: the acceptance test of Form2, the
// hand-over of Problem 1's blocks into Form10 and Form10's new flow rates, with their refusals.
#include "brumel/brumel_app.h"
#include "brumel/navigation.h"
#include "brumel/problems/form10_counter_new_flows.h"
#include "brumel/problems/form11_moist_air.h"
#include "brumel/problems/form2_counter_acceptance.h"
#include "brumel/problems/form5_counter_performance.h"
#include "brumel/shell/frmmain_main_window.h"
#include "tests/brumel/brumel_window_test.h"
#include "tests/common/window_test_support.h"

#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QtTest>
#include <memory>

using namespace brumel;
using namespace brumel::test;

namespace {

// Problem 1 as its calculation leaves the initial texts: fields rewritten, results shown. Q and
// the range are the worked example, the rest pinned from an earlier run.
const QStringList kProblem1 = {
    "Text1=100.00", "Text3=38.00", "Text4=33.00",   "Text8=90.00", "Text5=1.000",   "Text6=25.00",
    "Text7=55.0",   "lbl2=30.58",  "lbl10=2095.00", "lbl11=53.18", "lbl12=0.01102", "lbl9=18.60",
    "lbl13=28.05",  "lbl14=24.89", "lbl15=76.46",   "lbl16=77.9",  "lbl17=0.01891",
};

// Problem 1's controls as "name=text" pairs.
void showProblem1(const QStringList& controls) {
    showControls(form5(), controls);
}

const char* const kForm2Fields[] = {"Text13", "Text15", "Text11", "Text12", "Text14", "Text16"};

void typeForm2(const QStringList& texts) {
    for (int i = 0; i < texts.size(); ++i)
        form2().findChild<QLineEdit*>(kForm2Fields[i])->setText(texts[i]);
}

QStringList form2Fields() {
    QStringList t;
    for (const char* name : kForm2Fields)
        t << form2().findChild<QLineEdit*>(name)->text();
    return t;
}

// Problem 2 at its initial texts: Qd = 4.19 x 90 x 3 by hand, the rest pinned from an earlier run.
const QStringList kForm2Initial = {
    "l5=1131.30", "l25=27.00",   "l26=21.00", "l27=34.00",   "l17=27.00", "l18=21.00", "l19=61.35",
    "l20=59.3",   "l21=0.01342", "l3=30.74",  "l4=1365.19",  "l1=20.7",   "l2=30.58",  "l6=28.57",
    "l7=24.91",   "l8=76.51",    "l9=74.8",   "l10=0.01872", "l22=0.251", "l23=3.3",   "l24=9.7",
};

// Problem 1's texts copied unchanged (worked example), as kProblem1 shows them.
const QStringList kForm10Blocks = {
    "l1=100.00", "l3=38.00",  "l4=33.00",    "l8=90.00",  "l5=1.000",    "l6=25.00",
    "l7=55.0",   "l2=30.58",  "l10=2095.00", "l11=53.18", "l12=0.01102", "l9=18.60",
    "l29=28.05", "l30=24.89", "l31=76.46",   "l32=77.9",  "l33=0.01891",
};

// Problem 3 at its initial texts: pinned from an earlier run.
const QStringList kForm10Initial = {
    "l20=0.95", "l21=35.82", "l23=32.51", "l22=2416.03", "l13=0.283",   "l14=5.5",
    "l15=13.9", "l24=27.86", "l25=24.58", "l26=75.14",   "l27=0.01847", "l28=77.0",
};

} // namespace

class Form2Form10Test : public BrumelWindowTest {
    Q_OBJECT

  private slots:
    void init() {
        BrumelWindowTest::init();
        if (QTest::currentTestFailed()) return;
        showProblem1(kProblem1);
    }

    void form2Calculates_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("fieldsAfter");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("initial texts")
            << QStringList{"90", "80", "34", "31", "21", "27"}
            << QStringList{"90.00", "80.00", "34.00", "31.00", "21.00", "27.00"} << kForm2Initial;
        // Worked example: the boxes show 34.13 and 31.12, Qd = 4.19 x 90 x (34.13 - 31.123) by hand;
        // t2, Qa and the deviation pinned from an earlier run.
        QTest::newRow("three decimals: inlet rounded, outlet as typed")
            << QStringList{"90", "80", "34.126", "31.123", "21", "27"}
            << QStringList{"90.00", "80.00", "34.13", "31.12", "21.00", "27.00"}
            << QStringList{"l5=1133.94", "l3=30.83", "l4=1382.07", "l1=21.9", "l27=34.13"};
        // Worked example: accepted, the inlet air saturated. Fault mended: the outlet air above
        // saturation gets its wet bulb; digits pinned from an earlier run.
        QTest::newRow("wet bulb equals dry bulb, outlet air above saturation")
            << QStringList{"90", "80", "34", "31", "21", "21"}
            << QStringList{"90.00", "80.00", "34.00", "31.00", "21.00", "21.00"}
            << QStringList{"l20=100.0", "l6=24.30", "l7=24.91", "l9=105.0", "l3=30.74"};
    }

    void form2Calculates() {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, fieldsAfter);
        QFETCH(QStringList, labels);
        typeForm2(typed);
        form2().Command1->click();
        QCOMPARE(seams->messageTexts(), QStringList{});
        QCOMPARE(form2Fields(), fieldsAfter);
        compareLabels(form2(), labels);
        if (QTest::currentTestFailed()) return;
        QVERIFY(form2().Command3->isEnabled());
        QCOMPARE(statusText(), QString("Calculation has successfuly complited"));
        // The calculator keeps the outlet air at Problem 1's pressure text.
        QCOMPARE(form11().Text2, QString("1.000"));
    }

    // Each failing input after a successful calculation: its message, and whether the earlier
    // results stay (a refusal) or are emptied (a failure after computing started).
    void form2Refuses_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("problem1");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QStringList>("fieldsAfter");
        QTest::addColumn<QString>("l3After");
        const int none = int(common::MsgIcon::None);
        const int critical = int(common::MsgIcon::Critical);
        const int exclamation = int(common::MsgIcon::Exclamation);
        const QString missing = "All fields require data";
        const QString water = "Outlet water temperature must be less then inlet water temperature";
        const QString air = "Ambient wet bulb temperature must be less then dry bulb temperature";
        const QString noSolution = "There is no solution";
        // Worked examples: missing data and the water order, messages and titles as specified.
        QTest::newRow("empty air flow")
            << QStringList{"90", "", "34", "31", "21", "27"} << QStringList{} << missing << "BRUMELA" << none
            << QStringList{"90", "", "34", "31", "21", "27"} << "30.74";
        QTest::newRow("inlet 9 below outlet 31 as numbers")
            << QStringList{"90", "80", "9", "31", "21", "27"} << QStringList{} << water << "BRUMELA" << none
            << QStringList{"90", "80", "", "", "21", "27"} << "30.74";
        QTest::newRow("equal water temperatures")
            << QStringList{"90", "80", "31", "31", "21", "27"} << QStringList{} << water << "BRUMELA" << none
            << QStringList{"90", "80", "", "", "21", "27"} << "30.74";
        QTest::newRow("wet bulb above dry bulb")
            << QStringList{"90", "80", "34", "31", "28", "27"} << QStringList{} << air << "Error" << critical
            << QStringList{"90", "80", "34", "31", "", ""} << "30.74";
        // Faults mended: water that cannot be cooled, no design flow or heat capacity, Problem 1 NTU
        // without a number, inlet air without a state, a characteristic out of reach.
        QTest::newRow("wet bulb equal to water inlet")
            << QStringList{"90", "80", "32", "31", "32", "33"} << QStringList{} << noSolution << "Error"
            << critical << QStringList{"90", "80", "32", "31", "32", "33"} << "30.74";
        QTest::newRow("wet bulb above water inlet")
            << QStringList{"90", "80", "32", "31", "33", "33"} << QStringList{} << noSolution << "Error"
            << critical << QStringList{"90", "80", "32", "31", "33", "33"} << "30.74";
        QTest::newRow("design water flow zero")
            << QStringList{"0", "80", "34", "31", "21", "27"} << QStringList{} << noSolution << "Error"
            << critical << QStringList{"0", "80", "34", "31", "21", "27"} << "30.74";
        QTest::newRow("inlet rounding onto the outlet: no design heat capacity")
            << QStringList{"90", "80", "31.004", "31", "21", "27"} << QStringList{} << noSolution << "Error"
            << critical << QStringList{"90", "80", "31.004", "31", "21", "27"} << "30.74";
        QTest::newRow("Problem 1 NTU without a number")
            << QStringList{"90", "80", "34", "31", "21", "27"} << QStringList{"lbl2="} << missing
            << "Missing Data" << exclamation << QStringList{"90", "80", "34", "31", "21", "27"} << "30.74";
        QTest::newRow("wet bulb 8 below what dry air allows at 27")
            << QStringList{"90", "80", "34", "31", "8", "27"} << QStringList{} << noSolution << "Error"
            << critical << QStringList{"90.00", "80.00", "34.00", "31.00", "8.00", "27.00"} << "";
        QTest::newRow("Problem 1 NTU out of reach")
            << QStringList{"90", "80", "34", "31", "28", "30"}
            << QStringList{"Text1=10.00", "Text8=90.00", "lbl2=67.41"} << noSolution << "Error" << critical
            << QStringList{"90.00", "80.00", "34.00", "31.00", "28.00", "30.00"} << "";
    }

    void form2Refuses() {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, problem1);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(int, icon);
        QFETCH(QStringList, fieldsAfter);
        QFETCH(QString, l3After);
        form2().Command1->click();
        QCOMPARE(form2().result("l3")->text(), QString("30.74"));
        showProblem1(problem1);
        typeForm2(typed);
        seams->messages.clear();
        form2().Command1->click();
        QCOMPARE(seams->messages.size(), 1);
        QCOMPARE(seams->messages[0].text, message);
        QCOMPARE(seams->messages[0].title, title);
        QCOMPARE(int(seams->messages[0].icon), icon);
        QCOMPARE(form2Fields(), fieldsAfter);
        QCOMPARE(form2().result("l3")->text(), l3After);
        if (l3After.isEmpty()) QCOMPARE(form2().result("l5")->text(), QString());
        QVERIFY(!form2().Command3->isEnabled());
    }

    // The second "GoTo Problem 3" fills Form10's blocks from Problem 1 as it stands then.
    void goToProblem3CopiesProblem1() {
        openWindow(form2(), OpenOrder::ShowFocusMove);
        form2().Command1->click();
        QVERIFY(form2().Command3->isEnabled());
        form2().Command3->click();
        QCOMPARE(mainWindow().mdiArea()->activeSubWindow(), static_cast<QMdiSubWindow*>(&form10()));
        compareLabels(form10(), kForm10Blocks);
        QCOMPARE(form10().Text18->text(), QString("105"));
        QCOMPARE(form10().Text19->text(), QString("110"));
        form10().Command1->click();
        compareLabels(form10(), kForm10Initial);
        if (QTest::currentTestFailed()) return;

        showProblem1({"Text1=101.00", "lbl2=31.00", "lbl17=0.01900"});
        // Problem 2 rests on Problem 1 as it stands now only after its own CALCULATE.
        QVERIFY(!form2().Command3->isEnabled());
        form2().Command1->click();
        form2().Command3->click();
        compareLabels(form10(), {"l1=101.00", "l2=31.00", "l33=0.01900", "l3=38.00"});
        // Problem 3's own results stay until CALCULATE, and Problem 4 cannot be opened from them.
        compareLabels(form10(), kForm10Initial);
        QVERIFY(!form10().Command3->isEnabled());
    }

    void form10Calculates_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("problem1");
        QTest::addColumn<QStringList>("fieldsAfter");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("initial texts") << QStringList{"105", "110"} << QStringList{}
                                       << QStringList{"105.00", "110.00"} << kForm10Initial;
        // Worked example: NTU3 is NTU1 as shown; t3 and Q3 pinned from an earlier run.
        QTest::newRow("Problem 1's flows")
            << QStringList{"100", "90"} << QStringList{} << QStringList{"100.00", "90.00"}
            << QStringList{"l21=30.58", "l23=33.00", "l22=2094.86"};
        // Worked example: the boxes show two decimals and those are used; digits pinned from an
        // earlier run.
        QTest::newRow("three decimals used rounded")
            << QStringList{"105.126", "110.004"} << QStringList{} << QStringList{"105.13", "110.00"}
            << QStringList{"l20=0.96", "l21=35.83", "l22=2417.20"};
        // hin1 comes from Problem 1's own lbl11, not from the copy in l11; pinned from an earlier run.
        QTest::newRow("inlet enthalpy read live from Problem 1")
            << QStringList{"105", "110"} << QStringList{"lbl11=53.1840"} << QStringList{"105.00", "110.00"}
            << QStringList{"l22=2415.93", "l26=75.15", "l11=53.18"};
        // Fault mended: every t below about 32.2 takes the air line over the saturation curve; digits
        // pinned from an earlier run.
        QTest::newRow("root above a pole of the sum")
            << QStringList{"200", "50"} << QStringList{} << QStringList{"200.00", "50.00"}
            << QStringList{"l21=24.32", "l23=35.91", "l22=1752.11"};
    }

    void form10Calculates() {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, problem1);
        QFETCH(QStringList, fieldsAfter);
        QFETCH(QStringList, labels);
        form10().copyProblem1Blocks();
        showProblem1(problem1);
        setStatusText("before");
        form10().Text18->setText(typed[0]);
        form10().Text19->setText(typed[1]);
        form10().Command1->click();
        QCOMPARE(seams->messageTexts(), QStringList{});
        QCOMPARE((QStringList{form10().Text18->text(), form10().Text19->text()}), fieldsAfter);
        compareLabels(form10(), labels);
        QVERIFY(form10().Command3->isEnabled());
        QCOMPARE(statusText(), QString("before"));
    }

    void form10Refuses_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("problem1");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("fieldsAfter");
        QTest::addColumn<bool>("resultsKept");
        const QString noSolution = "There is no solution";
        const QString missing = "All fields require data";
        // Faults mended, besides the specified missing-data message.
        QTest::newRow("NTU3 out of reach") << QStringList{"1", "200"} << QStringList{} << noSolution
                                           << "Error" << QStringList{"1.00", "200.00"} << false;
        QTest::newRow("air flow zero") << QStringList{"105", "0"} << QStringList{} << noSolution << "Error"
                                       << QStringList{"105", "0"} << true;
        QTest::newRow("water flow rounding to zero")
            << QStringList{"0.001", "110"} << QStringList{} << noSolution << "Error"
            << QStringList{"0.001", "110"} << true;
        QTest::newRow("empty water flow") << QStringList{"", "110"} << QStringList{} << missing
                                          << "Missing Data" << QStringList{"", "110"} << true;
        QTest::newRow("Problem 1 block without a number")
            << QStringList{"105", "110"} << QStringList{"Text1="} << missing << "Missing Data"
            << QStringList{"105", "110"} << true;
    }

    void form10Refuses() {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, problem1);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QStringList, fieldsAfter);
        QFETCH(bool, resultsKept);
        form10().copyProblem1Blocks();
        form10().Command1->click();
        QCOMPARE(form10().result("l23")->text(), QString("32.51"));
        showProblem1(problem1);
        form10().copyProblem1Blocks();
        form10().Text18->setText(typed[0]);
        form10().Text19->setText(typed[1]);
        form10().Command1->click();
        QCOMPARE(seams->messages.size(), 1);
        QCOMPARE(seams->messages[0].text, message);
        QCOMPARE(seams->messages[0].title, title);
        QCOMPARE((QStringList{form10().Text18->text(), form10().Text19->text()}), fieldsAfter);
        QCOMPARE(form10().result("l23")->text(), resultsKept ? QString("32.51") : QString());
        QCOMPARE(form10().result("l21")->text().isEmpty(), !resultsKept);
        QVERIFY(!form10().Command3->isEnabled());
    }

    // The whole chain through the real Problem 1: its calculation, GoTo Problem 2, Problem 2,
    // GoTo Problem 3 and Problem 3 give the digits of the tables above.
    void realProblem1Chain() {
        openWindow(form5(), OpenOrder::ShowMoveFocus);
        form5().Command1->click();
        QCOMPARE(seams->messageTexts(), QStringList{});
        compareLabels(form5(), {"lbl2=30.58", "lbl10=2095.00", "lbl11=53.18"});
        form5().Command2->click();
        QCOMPARE(mainWindow().mdiArea()->activeSubWindow(), static_cast<QMdiSubWindow*>(&form2()));
        form2().Command1->click();
        compareLabels(form2(), kForm2Initial);
        form2().Command3->click();
        compareLabels(form10(), kForm10Blocks);
        form10().Command1->click();
        compareLabels(form10(), kForm10Initial);
        QCOMPARE(seams->messageTexts(), QStringList{});
        QVERIFY(form10().Command3->isEnabled());
    }

    // Problem 1 measured with warm water in dry air, Problem 2 with cold design air: the first
    // midpoint of the search lies below the pole of the Merkel sum, the root on the valid branch.
    // Fault mended; t2 and Qa checked against an independent transcription, NTU pinned.
    void realProblem1ColdDesignAir() {
        openWindow(form5(), OpenOrder::ShowMoveFocus);
        const QStringList problem1 = {"Text1=150", "Text8=100", "Text3=50", "Text4=45",
                                      "Text5=1.1", "Text6=35",  "Text7=20"};
        for (const QString& entry : problem1)
            form5().findChild<QLineEdit*>(entry.section('=', 0, 0))->setText(entry.section('=', 1));
        form5().Command1->click();
        QCOMPARE(seams->messageTexts(), QStringList{});
        compareLabels(form5(), {"lbl2=20.03"});
        form5().Command2->click();
        typeForm2({"90", "80", "30", "29", "4", "6"});
        form2().Command1->click();
        QCOMPARE(seams->messageTexts(), QStringList{});
        compareLabels(form2(), {"l3=27.88", "l4=1329.41", "l2=20.03"});
        QVERIFY(form2().Command3->isEnabled());
    }

    // Problem 1 with water cooled to 0.5 degC by air at 1 degC and RH 10, Problem 2 at its initial
    // texts, Problem 3 at 2.26 / 6.75 kg/s: NTU3 13.15508 lies inside the jump of the Merkel sum
    // where the fourth step's mean water temperature passes 0 degC, at t3 = -3.5 x 8 / 21.5 (by
    // hand). Fault mended; the other digits pinned from an earlier run.
    void realProblem1ChainThroughFreezing() {
        openWindow(form5(), OpenOrder::ShowMoveFocus);
        const QStringList problem1 = {"Text1=10", "Text8=20", "Text3=8", "Text4=0.5",
                                      "Text5=1",  "Text6=1",  "Text7=10"};
        for (const QString& entry : problem1)
            form5().findChild<QLineEdit*>(entry.section('=', 0, 0))->setText(entry.section('=', 1));
        form5().Command1->click();
        QCOMPARE(seams->messageTexts(), QStringList{});
        compareLabels(form5(), {"lbl2=43.61", "lbl9=-4.49", "lbl11=2.03"});
        form5().Command2->click();
        form2().Command1->click();
        QCOMPARE(seams->messageTexts(), QStringList{});
        form2().Command3->click();
        form10().Text18->setText("2.26");
        form10().Text19->setText("6.75");
        form10().Command1->click();
        QCOMPARE(seams->messageTexts(), QStringList{});
        compareLabels(form10(), {"l20=0.33", "l21=13.16", "l23=-1.30", "l22=88.09", "l15=3.2", "l24=3.81"});
        QVERIFY(form10().Command3->isEnabled());
    }

    // Both windows after a calculation: everything inside 940 x 620 px, no frames overlapping.
    void layoutFits() {
        form2().Command1->click();
        form2().Command3->click();
        form10().Command1->click();
        for (ProblemWindow* w :
             {static_cast<ProblemWindow*>(&form2()), static_cast<ProblemWindow*>(&form10())}) {
            w->show();
            const QRect area(0, 0, 940, 620);
            QList<QWidget*> top;
            for (QWidget* child :
                 w->client()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                if (child->objectName() == "lblTower") continue;
                QVERIFY2(area.contains(child->geometry()), qPrintable(child->objectName()));
                top << child;
            }
            for (int i = 0; i < top.size(); ++i)
                for (int j = i + 1; j < top.size(); ++j)
                    QVERIFY2(!top[i]->geometry().intersects(top[j]->geometry()),
                             qPrintable(top[i]->objectName() + " / " + top[j]->objectName()));
            const QString dir = qEnvironmentVariable("BRUMEL_GRAB_DIR");
            if (!dir.isEmpty()) w->grab().save(QDir(dir).filePath(w->objectName() + ".png"));
        }
    }
};

WINDOW_TEST_MAIN(Form2Form10Test)
#include "test_form2_form10.moc"
