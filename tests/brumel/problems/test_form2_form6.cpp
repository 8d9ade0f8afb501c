// Problem 2 of both tower types through the real windows: the acceptance tests of Form2 and Form6
// against Problem 1 as its window shows it, their refusals and failures, and the layout.
#include "brumel/brumel_app.h"
#include "brumel/navigation.h"
#include "brumel/problems/form11_moist_air.h"
#include "brumel/problems/form2_counter_acceptance.h"
#include "brumel/problems/form5_counter_performance.h"
#include "brumel/problems/form6_cross_acceptance.h"
#include "brumel/problems/form8_cross_performance.h"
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
    return problemWindow(window, 2);
}

// The name-plate fields top to bottom: Ld, Gd, tw,in, tw,out, twb, tdb.
QStringList namePlateFields(const QString& window) {
    if (counterFlow(window)) return {"Text13", "Text15", "Text11", "Text12", "Text14", "Text16"};
    return {"Text16", "Text17", "Text14", "Text15", "Text18", "Text19"};
}

void typeNamePlate(const QString& window, const QStringList& texts) {
    const QStringList names = namePlateFields(window);
    for (int i = 0; i < texts.size(); ++i)
        showControls(problemWindow(window, 2), {names[i] + "=" + texts[i]});
}

QStringList namePlate(const QString& window) {
    QStringList t;
    for (const QString& name : namePlateFields(window))
        t << textOf(problemWindow(window, 2), name);
    return t;
}

// Problem 2 at its initial texts. Counter flow: Qd = 4.19 x 90 x 3 by hand, the rest pinned from an
// earlier run. Cross flow: Qd "1131.3" is the worked example, the rest pinned from an earlier run.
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

} // namespace

class Problem2Test : public BrumelWindowTest {
    Q_OBJECT

  private slots:
    void calculationsShowTheirTexts_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("fieldsAfter");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("Form2 initial texts")
            << "Form2" << QStringList{"90", "80", "34", "31", "21", "27"}
            << QStringList{"90.00", "80.00", "34.00", "31.00", "21.00", "27.00"} << kForm2Initial;
        // Worked example: the boxes show 34.13 and 31.12, Qd = 4.19 x 90 x (34.13 - 31.123) by hand;
        // t2, Qa and the deviation pinned from an earlier run.
        QTest::newRow("Form2 three decimals: inlet rounded, outlet as typed")
            << "Form2" << QStringList{"90", "80", "34.126", "31.123", "21", "27"}
            << QStringList{"90.00", "80.00", "34.13", "31.12", "21.00", "27.00"}
            << QStringList{"l5=1133.94", "l3=30.83", "l4=1382.07", "l1=21.9", "l27=34.13"};
        // Worked example: accepted, the inlet air saturated. Fault mended: the outlet air above
        // saturation gets its wet bulb; digits pinned from an earlier run.
        QTest::newRow("Form2 wet bulb equals dry bulb, outlet air above saturation")
            << "Form2" << QStringList{"90", "80", "34", "31", "21", "21"}
            << QStringList{"90.00", "80.00", "34.00", "31.00", "21.00", "21.00"}
            << QStringList{"l20=100.0", "l6=24.30", "l7=24.91", "l9=105.0", "l3=30.74"};

        QTest::newRow("Form6 initial texts")
            << "Form6" << QStringList{"90", "80", "34", "31", "21", "25"}
            << QStringList{"90.00", "80.00", "34.00", "31.00", "21.00", "25.00"} << kForm6Initial;
        // Worked example: the box shows 31.12, Qd uses 31.123 (4.19 x 90 x 2.877 by hand); the
        // deviation pinned from an earlier run.
        QStringList outlet = kForm6Initial;
        outlet.replaceInStrings("l20=1131.3", "l20=1084.9167").replaceInStrings("l28=-22.9", "l28=-19.6");
        QTest::newRow("Form6 outlet typed with three decimals")
            << "Form6" << QStringList{"90", "80", "34", "31.123", "21", "25"}
            << QStringList{"90.00", "80.00", "34.00", "31.12", "21.00", "25.00"} << outlet;
        // Worked example.
        QTest::newRow("Form6 design air flow changes nothing")
            << "Form6" << QStringList{"90", "150", "34", "31", "21", "25"}
            << QStringList{"90.00", "150.00", "34.00", "31.00", "21.00", "25.00"} << kForm6Initial;
        // Worked example: accepted, the inlet air saturated, the inlet-air column shows both bulbs.
        // Fault mended: the outlet air above saturation gets its wet bulb; digits pinned from an
        // earlier run.
        QTest::newRow("Form6 wet bulb equals dry bulb, outlet air above saturation")
            << "Form6" << QStringList{"90", "80", "34", "31", "21", "21"}
            << QStringList{"90.00", "80.00", "34.00", "31.00", "21.00", "21.00"}
            << QStringList{"l26=100.0", "l7=23.67", "l21=24.26", "l23=104.8", "l50=21.00", "l51=21.00"};
    }
    void calculationsShowTheirTexts() {
        QFETCH(QString, window);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, fieldsAfter);
        QFETCH(QStringList, shown);
        ProblemWindow& w = start(window);
        if (!counterFlow(window)) {
            // The carriers of Problem 1's L1, G1 and p stand out of sight.
            QCOMPARE(textOf(w, "l1"), QString("Label5"));
            QVERIFY(!QRect(0, 0, 940, 620).intersects(common::controlOf(w.controls(), "l5")->geometry()));
        }
        typeNamePlate(window, typed);
        w.calculateButton()->click();
        QCOMPARE(seams->messageTexts(), QStringList{});
        QCOMPARE(namePlate(window), fieldsAfter);
        COMPARE_SHOWN(w, shown);
        QVERIFY(w.nextProblemButton()->isEnabled());
        QCOMPARE(statusText(), QString("Calculation has successfuly complited"));
        // The calculator keeps the outlet air at Problem 1's pressure text.
        QCOMPARE(form11().Text2, QString("1.000"));
    }

    // Each failing input after a successful calculation: its message, and whether the earlier
    // results stay (a refusal) or are emptied (a failure after computing started).
    void failuresAfterACalculation_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("problem1");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QStringList>("fieldsAfter");
        QTest::addColumn<QString>("t2After");
        const int none = int(common::MsgIcon::None);
        const int critical = int(common::MsgIcon::Critical);
        const int exclamation = int(common::MsgIcon::Exclamation);
        const QString missing = "All fields require data";
        const QString water = "Outlet water temperature must be less then inlet water temperature";
        const QString air = "Ambient wet bulb temperature must be less then dry bulb temperature";
        const QString noSolution = "There is no solution";

        // Worked examples: missing data and the water order, messages and titles as specified.
        QTest::newRow("Form2 empty air flow")
            << "Form2" << QStringList{"90", "", "34", "31", "21", "27"} << QStringList{} << missing
            << "BRUMELA" << none << QStringList{"90", "", "34", "31", "21", "27"} << "30.74";
        QTest::newRow("Form2 inlet 9 below outlet 31 as numbers")
            << "Form2" << QStringList{"90", "80", "9", "31", "21", "27"} << QStringList{} << water
            << "BRUMELA" << none << QStringList{"90", "80", "", "", "21", "27"} << "30.74";
        QTest::newRow("Form2 equal water temperatures")
            << "Form2" << QStringList{"90", "80", "31", "31", "21", "27"} << QStringList{} << water
            << "BRUMELA" << none << QStringList{"90", "80", "", "", "21", "27"} << "30.74";
        QTest::newRow("Form2 wet bulb above dry bulb")
            << "Form2" << QStringList{"90", "80", "34", "31", "28", "27"} << QStringList{} << air << "Error"
            << critical << QStringList{"90", "80", "34", "31", "", ""} << "30.74";
        // Faults mended: water that cannot be cooled, no design flow or heat capacity, Problem 1 NTU
        // without a number, inlet air without a state, a characteristic out of reach.
        QTest::newRow("Form2 wet bulb equal to water inlet")
            << "Form2" << QStringList{"90", "80", "32", "31", "32", "33"} << QStringList{} << noSolution
            << "Error" << critical << QStringList{"90", "80", "32", "31", "32", "33"} << "30.74";
        QTest::newRow("Form2 wet bulb above water inlet")
            << "Form2" << QStringList{"90", "80", "32", "31", "33", "33"} << QStringList{} << noSolution
            << "Error" << critical << QStringList{"90", "80", "32", "31", "33", "33"} << "30.74";
        QTest::newRow("Form2 design water flow zero")
            << "Form2" << QStringList{"0", "80", "34", "31", "21", "27"} << QStringList{} << noSolution
            << "Error" << critical << QStringList{"0", "80", "34", "31", "21", "27"} << "30.74";
        QTest::newRow("Form2 inlet rounding onto the outlet: no design heat capacity")
            << "Form2" << QStringList{"90", "80", "31.004", "31", "21", "27"} << QStringList{} << noSolution
            << "Error" << critical << QStringList{"90", "80", "31.004", "31", "21", "27"} << "30.74";
        QTest::newRow("Form2 Problem 1 NTU without a number")
            << "Form2" << QStringList{"90", "80", "34", "31", "21", "27"} << QStringList{"lbl2="} << missing
            << "Missing Data" << exclamation << QStringList{"90", "80", "34", "31", "21", "27"} << "30.74";
        QTest::newRow("Form2 wet bulb 8 below what dry air allows at 27")
            << "Form2" << QStringList{"90", "80", "34", "31", "8", "27"} << QStringList{} << noSolution
            << "Error" << critical << QStringList{"90.00", "80.00", "34.00", "31.00", "8.00", "27.00"} << "";
        QTest::newRow("Form2 Problem 1 NTU out of reach")
            << "Form2" << QStringList{"90", "80", "34", "31", "28", "30"}
            << QStringList{"Text1=10.00", "Text8=90.00", "lbl2=67.41"} << noSolution << "Error" << critical
            << QStringList{"90.00", "80.00", "34.00", "31.00", "28.00", "30.00"} << "";

        // Worked examples: missing data and the water order, messages and titles as specified.
        QTest::newRow("Form6 empty wet bulb")
            << "Form6" << QStringList{"90", "80", "34", "31", "", "25"} << QStringList{} << missing
            << "BRUMELA" << none << QStringList{"90", "80", "34", "31", "", "25"} << "31.69";
        QTest::newRow("Form6 inlet 9 below outlet 31 as numbers")
            << "Form6" << QStringList{"90", "80", "9", "31", "21", "25"} << QStringList{} << water
            << "BRUMELA" << none << QStringList{"90", "80", "", "", "21", "25"} << "31.69";
        QTest::newRow("Form6 equal water temperatures")
            << "Form6" << QStringList{"90", "80", "31", "31", "21", "25"} << QStringList{} << water
            << "BRUMELA" << none << QStringList{"90", "80", "", "", "21", "25"} << "31.69";
        QTest::newRow("Form6 wet bulb above dry bulb")
            << "Form6" << QStringList{"90", "80", "34", "31", "26", "25"} << QStringList{} << air << "Error"
            << critical << QStringList{"90", "80", "34", "31", "", ""} << "31.69";
        // Faults mended: water that cannot be cooled, no design flow, Problem 1 NTU without a number,
        // inlet air without a state, a deviation no label can show, a grid without water.
        QTest::newRow("Form6 wet bulb above water inlet")
            << "Form6" << QStringList{"90", "80", "32", "31", "33", "33"} << QStringList{} << noSolution
            << "Error" << critical << QStringList{"90", "80", "32", "31", "33", "33"} << "31.69";
        QTest::newRow("Form6 wet bulb equal to water inlet")
            << "Form6" << QStringList{"90", "80", "32", "31", "32", "32"} << QStringList{} << noSolution
            << "Error" << critical << QStringList{"90", "80", "32", "31", "32", "32"} << "31.69";
        QTest::newRow("Form6 design water flow zero")
            << "Form6" << QStringList{"0", "80", "34", "31", "21", "25"} << QStringList{} << noSolution
            << "Error" << critical << QStringList{"0", "80", "34", "31", "21", "25"} << "31.69";
        QTest::newRow("Form6 Problem 1 NTU without a number")
            << "Form6" << QStringList{"90", "80", "34", "31", "21", "25"} << QStringList{"lbl2="} << missing
            << "Missing Data" << exclamation << QStringList{"90", "80", "34", "31", "21", "25"} << "31.69";
        QTest::newRow("Form6 wet bulb 5 below what dry air allows at 25")
            << "Form6" << QStringList{"90", "80", "34", "31", "5", "25"} << QStringList{} << noSolution
            << "Error" << critical << QStringList{"90.00", "80.00", "34.00", "31.00", "5.00", "25.00"} << "";
        // A design heat capacity of 1.3e-299 kW: the deviation would be a 304-digit number.
        QTest::newRow("Form6 design water flow 1e-300")
            << "Form6" << QStringList{"1e-300", "80", "34", "31", "21", "25"} << QStringList{} << noSolution
            << "Error" << critical << QStringList{"0.00", "80.00", "34.00", "31.00", "21.00", "25.00"} << "";
        QTest::newRow("Form6 grid without water flow")
            << "Form6" << QStringList{"90", "80", "34", "31", "21", "25"} << QStringList{"Text1=0.00"}
            << noSolution << "Error" << critical
            << QStringList{"90.00", "80.00", "34.00", "31.00", "21.00", "25.00"} << "";
    }
    void failuresAfterACalculation() {
        QFETCH(QString, window);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, problem1);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(int, icon);
        QFETCH(QStringList, fieldsAfter);
        QFETCH(QString, t2After);
        // t2 and the design heat capacity of each window.
        const QString t2 = counterFlow(window) ? "l3" : "l4";
        const QString Qd = counterFlow(window) ? "l5" : "l20";
        ProblemWindow& w = start(window);
        w.calculateButton()->click();
        QCOMPARE(textOf(w, t2), QString(counterFlow(window) ? "30.74" : "31.69"));
        showControls(problemWindow(window, 1), problem1);
        typeNamePlate(window, typed);
        seams->messages.clear();
        w.calculateButton()->click();
        QCOMPARE(seams->messages.size(), 1);
        QCOMPARE(seams->messages[0].text, message);
        QCOMPARE(seams->messages[0].title, title);
        QCOMPARE(int(seams->messages[0].icon), icon);
        QCOMPARE(namePlate(window), fieldsAfter);
        QCOMPARE(textOf(w, t2), t2After);
        if (t2After.isEmpty()) QCOMPARE(textOf(w, Qd), QString());
        QVERIFY(!w.nextProblemButton()->isEnabled());
    }

    // Problem 1 measured with warm water in dry air, Problem 2 with cold design air: the first
    // midpoint of the search lies below the pole of the Merkel sum, the root on the valid branch.
    // Fault mended; t2 and Qa checked against an independent transcription, NTU pinned.
    void realProblem1ColdDesignAir() {
        start("Form2");
        openWindow(form5(), OpenOrder::ShowMoveFocus);
        showControls(form5(),
                     {"Text1=150", "Text8=100", "Text3=50", "Text4=45", "Text5=1.1", "Text6=35", "Text7=20"});
        form5().Command1->click();
        QCOMPARE(seams->messageTexts(), QStringList{});
        COMPARE_SHOWN(form5(), {"lbl2=20.03"});
        form5().Command2->click();
        typeNamePlate("Form2", {"90", "80", "30", "29", "4", "6"});
        form2().Command1->click();
        QCOMPARE(seams->messageTexts(), QStringList{});
        COMPARE_SHOWN(form2(), {"l3=27.88", "l4=1329.41", "l2=20.03"});
        QVERIFY(form2().Command3->isEnabled());
    }

    // Each window after a calculation: everything inside 940 x 620 px, no frames overlapping.
    void layoutFits_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("outOfCheck"); // controls placed on purpose where they are
        QTest::newRow("Form2") << "Form2" << QStringList{"lblTower"};
        QTest::newRow("Form6") << "Form6" << QStringList{"l1", "l8", "l5"};
    }
    void layoutFits() {
        QFETCH(QString, window);
        QFETCH(QStringList, outOfCheck);
        ProblemWindow& w = start(window);
        verifyLayoutFits(w, outOfCheck);
    }

    // Every control the window's result tables name is a label or box of its own table, so that
    // no calculation meets a name it cannot show.
    void resultTablesNameOnlyControlsOfTheWindow() {
        QCOMPARE(missingResultControls(form2(), brumel::kForm2Results.fields, brumel::kForm2Results.result,
                                       brumel::kForm2Results.inlet, brumel::kForm2Results.outlet,
                                       brumel::kForm2Results.indicators),
                 QStringList());
        QCOMPARE(missingResultControls(form6(), brumel::kForm6Results.fields, brumel::kForm6Results.result,
                                       brumel::kForm6Results.inlet, brumel::kForm6Results.outlet,
                                       brumel::kForm6Results.indicators),
                 QStringList());
    }

    // Each row of the window's result tables and the place of its field or label: the caption on its
    // line names the quantity the row writes there. The air states stand in a grid under the columns
    // "Inlet Air (2)" and "Outlet Air (2)"; the design dry and wet bulb show twice, as design data and
    // as the inlet air.
    void resultCaptionsNameTheirQuantities_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("Form2") << "Form2";
        QTest::newRow("Form6") << "Form6";
    }
    void resultCaptionsNameTheirQuantities() {
        QFETCH(QString, window);
        using testsupport::inColumn;
        // As the windows' designs list them.
        const ProblemCaptions<Problem2Inputs, Problem2Result> counter{
            .fields = {{&Problem2Inputs::Ld_kg_s, "Water mass flow rate, [kg/s]"},
                       {&Problem2Inputs::Gd_kg_s, "Air mass flow rate, [kg/s]"},
                       {&Problem2Inputs::twIn_degC, " Water temperature IN, [oC]"},
                       {&Problem2Inputs::twOut_degC, "Water temperature OUT, [oC]"},
                       {&Problem2Inputs::twb_degC, "Ambient wet bulb temp. IN, [oC]"},
                       {&Problem2Inputs::tdb_degC, "Ambient dry bulb temp. IN, [oC]"}},
            .result = {{&Problem2Result::Qd_kW, "Design heat capacity, Qd [kW]"},
                       {&Problem2Result::tdb_degC, "Ambient dry bulb temperature IN, [oC]"},
                       {&Problem2Result::tdb_degC, inColumn("Inlet Air (2)", "tdb,in  [oC]")},
                       {&Problem2Result::twb_degC, "Ambient wet bulb temp. IN, [oC]"},
                       {&Problem2Result::twb_degC, inColumn("Inlet Air (2)", "twb,in  [oC]")},
                       {&Problem2Result::twIn_degC, "Water temperature IN, [oC]"},
                       {&Problem2Result::taOut_degC, inColumn("Outlet Air (2)", "tdb,out  [oC]")},
                       {&Problem2Result::hOut_kJ_kg, inColumn("Outlet Air (2)", "h,out  [kJ/kg]")},
                       {&Problem2Result::t2_degC, "Water temperature OUT for NTU (2) = const., [oC]"},
                       {&Problem2Result::Qa_kW, " Heat capacity, Qa [kW]"},
                       {&Problem2Result::deviation_percent, "( Qa - Qd ) / Qd * 100,  [%]"},
                       {&Problem2Result::NTU1, "Number of transfer units - NTU (2), [kW/(kJ/kg)]"}},
            .inlet = {{&AirState::h_kJ_kg, inColumn("Inlet Air (2)", "h,in  [kJ/kg]")},
                      {&AirState::RH_percent, inColumn("Inlet Air (2)", "RH,in  [%]")},
                      {&AirState::x_kg_kg, inColumn("Inlet Air (2)", "x,in  [-]")}},
            .outlet = {{&AirState::twb_degC, inColumn("Outlet Air (2)", "twb,out  [oC]")},
                       {&AirState::RH_percent, inColumn("Outlet Air (2)", "RH,out  [%]")},
                       {&AirState::x_kg_kg, inColumn("Outlet Air (2)", "x,out  [-]")}},
            .indicators = {{&CoolingIndicators::coolingDegree, "Cooling degree [-]"},
                           {&CoolingIndicators::range_K, "Range  [oC]"},
                           {&CoolingIndicators::approach_K, "Approach, [oC]"}},
        };
        const ProblemCaptions<Problem2Inputs, Problem2Result> cross{
            .fields = {{&Problem2Inputs::Ld_kg_s, "Water mass flow rate, [kg/s]"},
                       {&Problem2Inputs::Gd_kg_s, "Air mass flow rate, [kg/s]"},
                       {&Problem2Inputs::twIn_degC, " Water temperature IN, [oC]"},
                       {&Problem2Inputs::twOut_degC, "Water temperature OUT, [oC]"},
                       {&Problem2Inputs::twb_degC, "Ambient wet bulb temp. IN, [oC]"},
                       {&Problem2Inputs::tdb_degC, "Ambient dry bulb temp. IN, [oC]"}},
            .result = {{&Problem2Result::Qd_kW, "Design heat capacity, Qd [kW]"},
                       {&Problem2Result::tdb_degC, "Ambient dry bulb temperature IN, [oC]"},
                       {&Problem2Result::tdb_degC, inColumn("Inlet Air (2)", " tdb,in  [oC]")},
                       {&Problem2Result::twb_degC, "Ambient wet bulb temp. IN, [oC]"},
                       {&Problem2Result::twb_degC, inColumn("Inlet Air (2)", "twb,in  [oC]")},
                       {&Problem2Result::twIn_degC, "Water temperature IN, [oC]"},
                       {&Problem2Result::taOut_degC, inColumn("Outlet Air (2)", "tdb,out  [oC]")},
                       {&Problem2Result::hOut_kJ_kg, inColumn("Outlet Air (2)", "h,out  [kJ/kg]")},
                       {&Problem2Result::t2_degC, "Water temperature OUT for NTU (2) = const., [oC]"},
                       {&Problem2Result::Qa_kW, " Heat capacity, Qa [kW] "},
                       {&Problem2Result::deviation_percent, "( Qa - Qd ) / Qd * 100,  [%]"},
                       {&Problem2Result::NTU1, "Number of transfer units - NTU (2), [kW/(kJ/kg)]"}},
            .inlet = {{&AirState::h_kJ_kg, inColumn("Inlet Air (2)", "h,in  [kJ/kg]")},
                      {&AirState::RH_percent, inColumn("Inlet Air (2)", " RH,in  [%]")},
                      {&AirState::x_kg_kg, inColumn("Inlet Air (2)", "x,in  [-]")}},
            .outlet = {{&AirState::twb_degC, inColumn("Outlet Air (2)", "twb,out  [oC]")},
                       {&AirState::RH_percent, inColumn("Outlet Air (2)", "RH,out  [%]")},
                       {&AirState::x_kg_kg, inColumn("Outlet Air (2)", "x,out  [-]")}},
            .indicators = {{&CoolingIndicators::coolingDegree, "Cooling degree [-]"},
                           {&CoolingIndicators::range_K, "Range  [oC]"},
                           {&CoolingIndicators::approach_K, "Approach  [oC]"}},
        };
        const bool isCounter = counterFlow(window);
        const QStringList misplaced = misplacedProblemResults(
            problemWindow(window), isCounter ? brumel::kForm2Results : brumel::kForm6Results,
            isCounter ? counter : cross);
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join("; ")));
    }
};

WINDOW_TEST_MAIN(Problem2Test)
#include "test_form2_form6.moc"
