// Problem 3 of both tower types through the real windows: the new flow rates of Form10 and Form9,
// the Problem 1 blocks they show, their refusals, the whole chain from Problem 1 and the layout.
#include "brumel/brumel_app.h"
#include "brumel/navigation.h"
#include "brumel/problems/form10_counter_new_flows.h"
#include "brumel/problems/form11_moist_air.h"
#include "brumel/problems/form2_counter_acceptance.h"
#include "brumel/problems/form5_counter_performance.h"
#include "brumel/problems/form6_cross_acceptance.h"
#include "brumel/problems/form8_cross_performance.h"
#include "brumel/problems/form9_cross_new_flows.h"
#include "brumel/problems/result_tables.h"
#include "brumel/shell/frmmain_main_window.h"
#include "tests/brumel/brumel_window_test.h"
#include "tests/brumel/problems/result_captions.h"
#include "tests/common/window_shows.h"
#include "tests/common/window_test_support.h"

#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QtTest>

using namespace brumel;
using namespace brumel::test;

namespace {

// The window with Problem 1 of its chain as calculated at the initial texts.
ProblemWindow& start(const QString& window) {
    showInitialProblem1(window);
    return problemWindow(window, 3);
}

// The new flow rates L3 and G3.
void typeFlows(const QString& window, const QStringList& texts) {
    showControls(problemWindow(window, 3), {"Text18=" + texts[0], "Text19=" + texts[1]});
}
QStringList flows(const QString& window) {
    return {textOf(problemWindow(window, 3), "Text18"), textOf(problemWindow(window, 3), "Text19")};
}

// Problem 2 at its initial texts (pinned from an earlier run; the counter-flow Qd by hand, the
// cross-flow Qd the worked example).
const QStringList kForm2Initial = {
    "l5=1131.30", "l25=27.00",   "l26=21.00", "l27=34.00",   "l17=27.00", "l18=21.00", "l19=61.35",
    "l20=59.3",   "l21=0.01342", "l3=30.74",  "l4=1365.19",  "l1=20.7",   "l2=30.58",  "l6=28.57",
    "l7=24.91",   "l8=76.51",    "l9=74.8",   "l10=0.01872", "l22=0.251", "l23=3.3",   "l24=9.7",
};
const QStringList kForm6Initial = {
    "l20=1131.3", "l2=17.97", "l25=61.35", "l26=70.6",  "l27=0.01423", "l4=31.69",  "l10=872.60", "l28=-22.9",
    "l22=73.81",  "l7=26.77", "l21=24.26", "l23=81.7",  "l24=0.01840", "l11=0.178", "l12=2.3",    "l13=10.7",
    "l6=25.00",   "l3=34.00", "l9=21.00",  "l50=25.00", "l51=21.00",   "l1=90.00",  "l8=70.00",   "l5=1.000",
};

// Problem 1's texts copied unchanged (worked example), as kCounterProblem1 and kCrossProblem1 show them.
const QStringList kForm10Blocks = {
    "l1=100.00", "l3=38.00",  "l4=33.00",    "l8=90.00",  "l5=1.000",    "l6=25.00",
    "l7=55.0",   "l2=30.58",  "l10=2095.00", "l11=53.18", "l12=0.01102", "l9=18.60",
    "l29=28.05", "l30=24.89", "l31=76.46",   "l32=77.9",  "l33=0.01891",
};
const QStringList kForm9Blocks = {
    "l2=17.97", "l1=90.00",  "l8=70.00",  "l5=1.000",  "l6=28.00", "l7=55.0",     "l3=37.00",
    "l4=34.00", "l29=29.68", "l30=25.26", "l31=78.00", "l32=70.6", "l33=0.01885", "l10=1131.30",
};

// Problem 3 at its initial texts: pinned from an earlier run.
const QStringList kForm10Initial = {
    "l20=0.95", "l21=35.82", "l23=32.51", "l22=2416.03", "l13=0.283",   "l14=5.5",
    "l15=13.9", "l24=27.86", "l25=24.58", "l26=75.14",   "l27=0.01847", "l28=77.0",
};
const QStringList kForm9Initial = {
    "l9=21.13", "l11=61.82", "l12=0.01320", "l20=1.40",  "l21=6.573", "l23=34.16", "l22=416.44",  "l13=0.179",
    "l14=2.8",  "l15=13.0",  "l26=78.48",   "l24=29.74", "l25=25.37", "l28=71.0",  "l27=0.01901",
};

// What the window shows after a calculation at the initial texts.
QStringList initialResults(const QString& window) {
    return counterFlow(window) ? kForm10Initial : kForm9Blocks + kForm9Initial;
}

} // namespace

class Problem3Test : public BrumelWindowTest {
    Q_OBJECT

  private slots:
    // The counter-flow window receives Problem 1's blocks with "GoTo Problem 3" (here as that
    // button does) and keeps its completion text; the cross-flow one takes them on CALCULATE and
    // says so in the status line.
    void calculationsShowTheirTexts_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("problem1");
        QTest::addColumn<QStringList>("fieldsAfter");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("Form10 initial texts") << "Form10" << QStringList{"105", "110"} << QStringList{}
                                              << QStringList{"105.00", "110.00"} << kForm10Initial;
        // Worked example: NTU3 is NTU1 as shown; t3 and Q3 pinned from an earlier run.
        QTest::newRow("Form10 Problem 1's flows")
            << "Form10" << QStringList{"100", "90"} << QStringList{} << QStringList{"100.00", "90.00"}
            << QStringList{"l21=30.58", "l23=33.00", "l22=2094.86"};
        // Worked example: the boxes show two decimals and those are used; digits pinned from an
        // earlier run.
        QTest::newRow("Form10 three decimals used rounded")
            << "Form10" << QStringList{"105.126", "110.004"} << QStringList{}
            << QStringList{"105.13", "110.00"} << QStringList{"l20=0.96", "l21=35.83", "l22=2417.20"};
        // hin1 comes from Problem 1's own lbl11, not from the copy in l11; pinned from an earlier run.
        QTest::newRow("Form10 inlet enthalpy read live from Problem 1")
            << "Form10" << QStringList{"105", "110"} << QStringList{"lbl11=53.1840"}
            << QStringList{"105.00", "110.00"} << QStringList{"l22=2415.93", "l26=75.15", "l11=53.18"};
        // Fault mended: every t below about 32.2 takes the air line over the saturation curve; digits
        // pinned from an earlier run.
        QTest::newRow("Form10 root above a pole of the sum")
            << "Form10" << QStringList{"200", "50"} << QStringList{} << QStringList{"200.00", "50.00"}
            << QStringList{"l21=24.32", "l23=35.91", "l22=1752.11"};

        QTest::newRow("Form9 initial texts") << "Form9" << QStringList{"35", "25"} << QStringList{}
                                             << QStringList{"35", "25"} << kForm9Blocks + kForm9Initial;
        // Worked examples: NTU3 is NTU1 as shown, and 2 x NTU1 for both flows doubled; t3 and Q3
        // pinned from an earlier run.
        QTest::newRow("Form9 Problem 1's flows")
            << "Form9" << QStringList{"90", "70"} << QStringList{} << QStringList{"90", "70"}
            << QStringList{"l21=17.970", "l23=34.00", "l22=1132.50"};
        QTest::newRow("Form9 both flows doubled")
            << "Form9" << QStringList{"180", "140"} << QStringList{} << QStringList{"180", "140"}
            << QStringList{"l21=35.940", "l22=2265.00"};
        // Worked example: the flows used as typed; digits pinned from an earlier run.
        QTest::newRow("Form9 three decimals as typed")
            << "Form9" << QStringList{"35.126", "25.004"} << QStringList{} << QStringList{"35.126", "25.004"}
            << QStringList{"l20=1.40", "l21=6.580", "l22=417.00"};
    }
    void calculationsShowTheirTexts() {
        QFETCH(QString, window);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, problem1);
        QFETCH(QStringList, fieldsAfter);
        QFETCH(QStringList, shown);
        ProblemWindow& w = start(window);
        if (counterFlow(window)) form10().copyProblem1Blocks();
        showControls(problemWindow(window, 1), problem1);
        setStatusText("before");
        typeFlows(window, typed);
        w.calculateButton()->click();
        QCOMPARE(seams->messageTexts(), QStringList{});
        QCOMPARE(flows(window), fieldsAfter);
        COMPARE_SHOWN(w, shown);
        QVERIFY(w.nextProblemButton()->isEnabled());
        QCOMPARE(statusText(),
                 QString(counterFlow(window) ? "before" : "Calculation has successfuly complited"));
        // The cross-flow calculator keeps the outlet air at the pressure as a number's text.
        if (!counterFlow(window)) QCOMPARE(form11().Text2, QString("1"));
    }

    // Failing inputs after a successful calculation: a refusal changes nothing, a failure after
    // computing started empties the results. Faults mended, besides the specified missing-data
    // message.
    void failuresAfterACalculation_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("problem1");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QStringList>("fieldsAfter");
        QTest::addColumn<bool>("resultsKept");
        const QString noSolution = "There is no solution";
        const QString missing = "All fields require data";
        const int exclamation = int(common::MsgIcon::Exclamation);
        const int critical = int(common::MsgIcon::Critical);
        QTest::newRow("Form10 NTU3 out of reach")
            << "Form10" << QStringList{"1", "200"} << QStringList{} << noSolution << "Error" << critical
            << QStringList{"1.00", "200.00"} << false;
        QTest::newRow("Form10 air flow zero")
            << "Form10" << QStringList{"105", "0"} << QStringList{} << noSolution << "Error" << critical
            << QStringList{"105", "0"} << true;
        QTest::newRow("Form10 water flow rounding to zero")
            << "Form10" << QStringList{"0.001", "110"} << QStringList{} << noSolution << "Error" << critical
            << QStringList{"0.001", "110"} << true;
        QTest::newRow("Form10 empty water flow")
            << "Form10" << QStringList{"", "110"} << QStringList{} << missing << "Missing Data" << exclamation
            << QStringList{"", "110"} << true;
        QTest::newRow("Form10 Problem 1 block without a number")
            << "Form10" << QStringList{"105", "110"} << QStringList{"Text1="} << missing << "Missing Data"
            << exclamation << QStringList{"105", "110"} << true;

        QTest::newRow("Form9 empty water flow")
            << "Form9" << QStringList{"", "25"} << QStringList{} << missing << "Missing Data" << exclamation
            << QStringList{"", "25"} << true;
        QTest::newRow("Form9 empty air flow")
            << "Form9" << QStringList{"35", ""} << QStringList{} << missing << "Missing Data" << exclamation
            << QStringList{"35", ""} << true;
        QTest::newRow("Form9 water flow zero")
            << "Form9" << QStringList{"0", "25"} << QStringList{} << noSolution << "Error" << critical
            << QStringList{"0", "25"} << true;
        QTest::newRow("Form9 air flow zero")
            << "Form9" << QStringList{"35", "0"} << QStringList{} << noSolution << "Error" << critical
            << QStringList{"35", "0"} << true;
        QTest::newRow("Form9 Problem 1 NTU without a number")
            << "Form9" << QStringList{"35", "25"} << QStringList{"lbl2="} << missing << "Missing Data"
            << exclamation << QStringList{"35", "25"} << true;
        QTest::newRow("Form9 Problem 1 water flow zero")
            << "Form9" << QStringList{"35", "25"} << QStringList{"Text1=0"} << noSolution << "Error"
            << critical << QStringList{"35", "25"} << true;
    }
    void failuresAfterACalculation() {
        QFETCH(QString, window);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, problem1);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(int, icon);
        QFETCH(QStringList, fieldsAfter);
        QFETCH(bool, resultsKept);
        ProblemWindow& w = start(window);
        if (counterFlow(window)) form10().copyProblem1Blocks();
        w.calculateButton()->click();
        COMPARE_SHOWN(w, initialResults(window));
        showControls(problemWindow(window, 1), problem1);
        if (counterFlow(window)) form10().copyProblem1Blocks();
        typeFlows(window, typed);
        seams->messages.clear();
        w.calculateButton()->click();
        QCOMPARE(seams->messages.size(), 1);
        QCOMPARE(seams->messages[0].text, message);
        QCOMPARE(seams->messages[0].title, title);
        QCOMPARE(int(seams->messages[0].icon), icon);
        QCOMPARE(flows(window), fieldsAfter);
        if (resultsKept) {
            COMPARE_SHOWN(w, initialResults(window));
        } else {
            QCOMPARE(textOf(w, "l23"), QString());
            QCOMPARE(textOf(w, "l21"), QString());
        }
        QVERIFY(!w.nextProblemButton()->isEnabled());
    }

    // The second "GoTo Problem 3" fills Form10's blocks from Problem 1 as it stands then.
    void goToProblem3CopiesProblem1() {
        start("Form10");
        openWindow(form2(), OpenOrder::ShowFocusMove);
        form2().Command1->click();
        QVERIFY(form2().Command3->isEnabled());
        form2().Command3->click();
        QCOMPARE(mainWindow().mdiArea()->activeSubWindow(), static_cast<QMdiSubWindow*>(&form10()));
        COMPARE_SHOWN(form10(), kForm10Blocks);
        QCOMPARE(form10().Text18->text(), QString("105"));
        QCOMPARE(form10().Text19->text(), QString("110"));
        form10().Command1->click();
        COMPARE_SHOWN(form10(), kForm10Initial);

        showControls(form5(), {"Text1=101.00", "lbl2=31.00", "lbl17=0.01900"});
        // Problem 2 rests on Problem 1 as it stands now only after its own CALCULATE.
        QVERIFY(!form2().Command3->isEnabled());
        form2().Command1->click();
        form2().Command3->click();
        COMPARE_SHOWN(form10(), {"l1=101.00", "l2=31.00", "l33=0.01900", "l3=38.00"});
        // Problem 3's own results stay until CALCULATE, and Problem 4 cannot be opened from them.
        COMPARE_SHOWN(form10(), kForm10Initial);
        QVERIFY(!form10().Command3->isEnabled());
    }

    // Problem 1 edited after a calculation: the cross-flow blocks change only with the next
    // CALCULATE, taking an edited field as typed under this window's pattern.
    void crossFlowBlocksRefreshOnlyOnCalculate() {
        start("Form9");
        form9().Command1->click();
        COMPARE_SHOWN(form9(), kForm9Blocks);
        showControls(form8(), {"Text1=95", "lbl2=18.5", "Text4=33.9"});
        COMPARE_SHOWN(form9(), kForm9Blocks);
        form9().Command1->click();
        COMPARE_SHOWN(form9(), {"l1=95.00", "l2=18.50", "l4=33.9", "l8=70.00"});
        QVERIFY(textOf(form9(), "l22") != QString("416.44"));
    }

    // The whole chain through the real Problem 1: its calculation, GoTo Problem 2, Problem 2,
    // GoTo Problem 3 and Problem 3 give the digits of the tables above.
    void realProblem1Chain_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("problem1Shows");
        QTest::addColumn<QStringList>("problem2Shows");
        QTest::addColumn<QStringList>("blocksOnArrival"); // before Problem 3's CALCULATE
        QTest::newRow("Form10") << "Form10" << QStringList{"lbl2=30.58", "lbl10=2095.00", "lbl11=53.18"}
                                << kForm2Initial << kForm10Blocks;
        QTest::newRow("Form9") << "Form9" << QStringList{"lbl2=17.97", "lbl10=1131.30"} << kForm6Initial
                               << QStringList{};
    }
    void realProblem1Chain() {
        QFETCH(QString, window);
        QFETCH(QStringList, problem1Shows);
        QFETCH(QStringList, problem2Shows);
        QFETCH(QStringList, blocksOnArrival);
        ProblemWindow& w = start(window);
        ProblemWindow& p1 = problemWindow(window, 1);
        ProblemWindow& p2 = problemWindow(window, 2);
        openWindow(p1, OpenOrder::ShowMoveFocus);
        p1.calculateButton()->click();
        QCOMPARE(seams->messageTexts(), QStringList{});
        COMPARE_SHOWN(p1, problem1Shows);
        p1.nextProblemButton()->click();
        QCOMPARE(mainWindow().mdiArea()->activeSubWindow(), static_cast<QMdiSubWindow*>(&p2));
        p2.calculateButton()->click();
        COMPARE_SHOWN(p2, problem2Shows);
        p2.nextProblemButton()->click();
        QCOMPARE(mainWindow().mdiArea()->activeSubWindow(), static_cast<QMdiSubWindow*>(&w));
        COMPARE_SHOWN(w, blocksOnArrival);
        w.calculateButton()->click();
        COMPARE_SHOWN(w, initialResults(window));
        QCOMPARE(seams->messageTexts(), QStringList{});
        QVERIFY(w.nextProblemButton()->isEnabled());
    }

    // Problem 1 with water cooled to 0.5 degC by air at 1 degC and RH 10, Problem 2 at its initial
    // texts, Problem 3 at 2.26 / 6.75 kg/s: NTU3 13.15508 lies inside the jump of the Merkel sum
    // where the fourth step's mean water temperature passes 0 degC, at t3 = -3.5 x 8 / 21.5 (by
    // hand). Fault mended; the other digits pinned from an earlier run.
    void realProblem1ChainThroughFreezing() {
        start("Form10");
        openWindow(form5(), OpenOrder::ShowMoveFocus);
        showControls(form5(),
                     {"Text1=10", "Text8=20", "Text3=8", "Text4=0.5", "Text5=1", "Text6=1", "Text7=10"});
        form5().Command1->click();
        QCOMPARE(seams->messageTexts(), QStringList{});
        COMPARE_SHOWN(form5(), {"lbl2=43.61", "lbl9=-4.49", "lbl11=2.03"});
        form5().Command2->click();
        form2().Command1->click();
        QCOMPARE(seams->messageTexts(), QStringList{});
        form2().Command3->click();
        typeFlows("Form10", {"2.26", "6.75"});
        form10().Command1->click();
        QCOMPARE(seams->messageTexts(), QStringList{});
        COMPARE_SHOWN(form10(), {"l20=0.33", "l21=13.16", "l23=-1.30", "l22=88.09", "l15=3.2", "l24=3.81"});
        QVERIFY(form10().Command3->isEnabled());
    }

    // Each window after a calculation: everything inside 940 x 620 px, no frames overlapping.
    void layoutFits_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("outOfCheck"); // controls placed on purpose where they are
        QTest::newRow("Form10") << "Form10" << QStringList{"lblTower"};
        QTest::newRow("Form9") << "Form9" << QStringList{};
    }
    void layoutFits() {
        QFETCH(QString, window);
        QFETCH(QStringList, outOfCheck);
        ProblemWindow& w = start(window);
        if (counterFlow(window)) form10().copyProblem1Blocks();
        verifyLayoutFits(w, outOfCheck);
    }

    // Every control the window's result tables name is a label or box of its own table, so that
    // no calculation meets a name it cannot show.
    void resultTablesNameOnlyControlsOfTheWindow() {
        QCOMPARE(missingResultControls(form10(), brumel::kForm10Results.fields, brumel::kForm10Results.result,
                                       brumel::kForm10Results.inlet, brumel::kForm10Results.outlet,
                                       brumel::kForm10Results.indicators),
                 QStringList());
        QCOMPARE(missingResultControls(form9(), brumel::kForm9Results.fields, brumel::kForm9Results.result,
                                       brumel::kForm9Results.inlet, brumel::kForm9Results.outlet,
                                       brumel::kForm9Results.indicators),
                 QStringList());
    }

    // Each row of the window's result tables and the place of its field or label: the caption on its
    // line names the quantity the row writes there. The new outlet air has no caption beside it: it
    // stands in the grid of the air frame, whose column heading names the state and whose row
    // caption, beside Problem 1's outlet air, names the quantity.
    void resultCaptionsNameTheirQuantities_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("Form10") << "Form10";
        QTest::newRow("Form9") << "Form9";
    }
    void resultCaptionsNameTheirQuantities() {
        QFETCH(QString, window);
        using testsupport::inColumn;
        // As the windows' designs list them; they differ only in the heading of the new outlet air (the
        // counter-flow window's tables hold no inlet air, the cross-flow window's no fields).
        const auto captions = [](const char* outlet3) {
            return ProblemCaptions<Problem3Inputs, Problem3Result>{
                .fields = {{&Problem3Inputs::L3_kg_s, "Water mass flow rate (3), [kg/s]"},
                           {&Problem3Inputs::G3_kg_s, "Air mass flow rate (3), [kg/s]"}},
                .result = {{&Problem3Result::LoverG3, "Ratio  L(3) / G(3),  [-]"},
                           {&Problem3Result::NTU3, "Number of transfer units (3), [kW/(kJ/kg)]"},
                           {&Problem3Result::Q3_kW, "Heat capacity (3), [kW]"},
                           {&Problem3Result::t3_degC, "Water temperature OUT, [oC]"},
                           {&Problem3Result::taOut_degC, inColumn(outlet3, " tdb,out  [oC]")},
                           {&Problem3Result::hOut_kJ_kg, inColumn(outlet3, "h,out  [kJ/kg]")}},
                .inlet = {{&AirState::twb_degC, "Wet bulb temperature IN (1), [oC]"},
                          {&AirState::h_kJ_kg, "Enthalpy of air IN (1), [kJ/kg]"},
                          {&AirState::x_kg_kg, "Absolut humidity IN (1),  [-]"}},
                .outlet = {{&AirState::twb_degC, inColumn(outlet3, " twb,out  [oC]")},
                           {&AirState::RH_percent, inColumn(outlet3, " RH,out  [%]")},
                           {&AirState::x_kg_kg, inColumn(outlet3, "x,out  [-]")}},
                .indicators = {{&CoolingIndicators::coolingDegree, "Cooling degree [-]"},
                               {&CoolingIndicators::range_K, "Range  [oC]"},
                               {&CoolingIndicators::approach_K, "Approach [oC]"}},
            };
        };
        const bool isCounter = counterFlow(window);
        const QStringList misplaced = misplacedProblemResults(
            problemWindow(window), isCounter ? brumel::kForm10Results : brumel::kForm9Results,
            captions(isCounter ? "Outlet (3)" : "Outlet Air (3)"));
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join("; ")));
    }
};

WINDOW_TEST_MAIN(Problem3Test)
#include "test_form10_form9.moc"
