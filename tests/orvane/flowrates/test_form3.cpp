// The condenser flow-rate window through its real widgets: the rows of the checks it shares with its
// twin (phase_change_flow_tests.h), and Escape in every dialog window.
#include "orvane/flowrates/form13_excel_report.h"
#include "orvane/flowrates/form2_general_flow_rates.h"
#include "orvane/flowrates/form3_condenser_flow_rates.h"
#include "orvane/flowrates/form9_evaporator_flow_rates.h"
#include "orvane/orvane_app.h"
#include "orvane/solver/form10_general_problems.h"
#include "orvane/solver/form6_condenser.h"
#include "orvane/solver/form7_evaporator.h"
#include "orvane/solver/form8_general_problem.h"
#include "tests/common/window_test_support.h"
#include "tests/orvane/flowrates/phase_change_flow_tests.h"

#include <QApplication>
#include <QtTest>
#include <functional>
#include <map>

using namespace orvane;
using namespace phase_change_flow;

// Feeds the condenser rows to the checks it shares with the evaporator twin, passing
// Mode::Condenser to the shared base, and adds two checks of its own: a zero duty carried over
// from the condenser problem, and Escape in every dialog.
class TestForm3 : public PhaseChangeFlowTests {
    Q_OBJECT
  public:
    // The mode is fixed at construction, so every row below must use condenser control names and
    // condenser fluid indices.
    TestForm3() : PhaseChangeFlowTests(Mode::Condenser) {}

  private slots:
    // The list is the single-phase fluid combo in order, so its indices match the fluid columns
    // below: 7 is Dry Air, 8 the ammonia liquid and 9 the R22 liquid.
    void opensWithFirstEntriesAndNoResults_data() {
        QTest::addColumn<QStringList>("singlePhaseList");
        QTest::newRow("condenser") << QStringList{
            "Water",          "Hydrogen",        "Nitrogen-clear",
            "Oxigen",         "Carbon Monoxide", "Carbon Dioxide",
            "Sulfur Dioxide", "Dry Air",         "R717 (Ammonia)-Liquid",
            "R22 - Liquid",   "Your Data"};
    }
    // The window size is in twips, 1440 to the inch, so 8475 by 6105 is about 5.9 by 4.2 inches.
    void controlsInTheirPlaces_data() {
        QTest::addColumn<QSize>("windowTwips");
        // "name|caption"; caption "-" for a control without one of its own, empty for a frame
        // without a caption.
        QTest::addColumn<QStringList>("rows");
        // Each box named in overlays also appears in rows with caption "-", and so does the label
        // it lies on. Text24 and Text1 lie on Label10 and Label17; Text32 and Text33 lie on
        // Label18 and Label19.
        QTest::addColumn<QStringList>("overlays"); // "box|label it lies on"
        QTest::newRow("condenser") << QSize(8475, 6105)
                                   << QStringList{"Frame1|CONDENSING FLUID",
                                                  "Label2|Condensing Fluid",
                                                  "Combo1|-",
                                                  "Command2|Calculation",
                                                  "Label13|Enthalpy (vapor), hv [kJ/kg]  =",
                                                  "Label10|-",
                                                  "Text24|-",
                                                  "Label14|Enthalpy (liquid), hl  [kJ/kg] =",
                                                  "Label17|-",
                                                  "Text1|-",
                                                  "Label7|Condensing Pressure [bar] =",
                                                  "Label4|-",
                                                  "Label1|Condensing Temperature [oC] =",
                                                  "Label5|-",
                                                  "Label9|Mass flow rate, Mh  [kg/s] =",
                                                  "Label6|-",
                                                  "Frame2|COLD FLUID",
                                                  "Label8|Mean Pressure [bar] =",
                                                  "Text25|-",
                                                  "Label3|Cold Fluid",
                                                  "Combo2|-",
                                                  "Command3|Calculation",
                                                  "Label16|Density, ro [kg/m3] =",
                                                  "Label18|-",
                                                  "Text32|-",
                                                  "Label15|Specific Heat, cp [J/kgK] =",
                                                  "Label19|-",
                                                  "Text33|-",
                                                  "Label11|Mass flow rate, Mc  [kg/s] =",
                                                  "Label20|-",
                                                  "Label12|Volume flow rate, Vh  [m3/s] =",
                                                  "Label21|-",
                                                  "Command1|EXCEL",
                                                  "Command6|Clear",
                                                  "Command5|Test data",
                                                  "Command7|Back",
                                                  "Command4|Close",
                                                  "Frame3|",
                                                  "Label68|Please wait while report is been created ..."}
                                   << QStringList{"Text24|Label10", "Text1|Label17", "Text32|Label18",
                                                  "Text33|Label19"};
    }
    // Reference texts: worked examples; R22 and "Your Data" by hand (row comment, and
    // 1050 / (2500 - 400) = 0.5 kg/s).
    void phaseChangeCalculation_data() {
        // Fluid indexes the condensing-fluid list: 0 is steam, 1 ammonia, 4 R22, 5 R134a and 6
        // "Your Data". typedHv and typedHl are filled only for 6; the rows for other fluids leave
        // them empty.
        QTest::addColumn<int>("fluid");
        QTest::addColumn<QString>("T");
        QTest::addColumn<QString>("Q");
        QTest::addColumn<QString>("typedHv");
        QTest::addColumn<QString>("typedHl");
        QTest::addColumn<bool>("german");
        QTest::addColumn<QString>("p");
        QTest::addColumn<QString>("shownT");
        QTest::addColumn<QString>("hv");
        QTest::addColumn<QString>("hl");
        QTest::addColumn<QString>("M");

        // M is Q / (hv - hl): 1000 / (2675.62 - 419.10) = 1000 / 2256.52 = 0.44316, shown in
        // four-decimal scientific form.
        QTest::newRow("condenser steam 100") << 0 << "100.0"
                                             << "1000.00"
                                             << ""
                                             << "" << false << "1.0"
                                             << "100.0"
                                             << "2675.62"
                                             << "419.10"
                                             << "4.4316E-01";
        // The same case as the row above under a comma-decimal locale. The typed input uses
        // commas, and every shown number, exponent form included, is expected with a comma as
        // well.
        QTest::newRow("condenser steam 100, comma locale") << 0 << "100,0"
                                                           << "1000,00"
                                                           << ""
                                                           << "" << true << "1,0"
                                                           << "100,0"
                                                           << "2675,62"
                                                           << "419,10"
                                                           << "4,4316E-01";
        // Worked number: 1000 / (398.65 - 199.98) = 1000 / 198.67 = 5.0335 kg/s.
        QTest::newRow("condenser R134a 0") << 5 << "0.0"
                                           << "1000.00"
                                           << ""
                                           << "" << false << "2.9"
                                           << "0.0"
                                           << "398.65"
                                           << "199.98"
                                           << "5.0335E+00";
        // Worked number: 1000 / (2224.58 - 953.37) = 1000 / 1271.21 = 0.78666 kg/s.
        QTest::newRow("condenser ammonia 0") << 1 << "0.0"
                                             << "1000.00"
                                             << ""
                                             << "" << false << "4.3"
                                             << "0.0"
                                             << "2224.58"
                                             << "953.37"
                                             << "7.8666E-01";
        // p = 10 x 0.4979457 bar; M = 1000 / (249.8942 - 44.61839).
        QTest::newRow("condenser R22 0") << 4 << "0.0"
                                         << "1000.00"
                                         << ""
                                         << "" << false << "5.0"
                                         << "0.0"
                                         << "249.89"
                                         << "44.62"
                                         << "4.8715E+00";
        // No pressure is expected for "Your Data", so p is empty. The typed enthalpies come back
        // with two decimals: "2500" shows as "2500.00".
        QTest::newRow("condenser your data") << 6 << "40.0"
                                             << "1050.00"
                                             << "2500"
                                             << "400" << false << ""
                                             << "40.0"
                                             << "2500.00"
                                             << "400.00"
                                             << "5.0000E-01";
        // A duty shown as "0.00": no mass flow, neither negative nor infinite.
        QTest::newRow("condenser steam 100, Q 0.00") << 0 << "100.0"
                                                     << "0.00"
                                                     << ""
                                                     << "" << false << "1.0"
                                                     << "100.0"
                                                     << "2675.62"
                                                     << "419.10"
                                                     << "0.0000E+00";
    }
    // Reference texts: worked examples (water); dry air from its worked density and cp at 20 degC; "Your
    // Data" by hand.
    void singlePhaseCalculation_data() {
        // Results and typed entries are "name=value" strings. By the row names, Label20 carries Wc
        // and Label23 carries Tc,ave, while Text25, Text32 and Text33 are the cold frame's three
        // boxes.
        QTest::addColumn<int>("fluid");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("rho");
        QTest::addColumn<QString>("cp");
        QTest::addColumn<QString>("M");
        QTest::addColumn<QString>("V");

        // Tc,ave 20 (Tcon 100, Tc,in 10, Tc,out 30 stand beside it).
        QTest::newRow("condenser water at Tc,ave")
            << 0 << QStringList{"Label20=10.00"} << QStringList{"Text25=1"} << "998.17"
            << "4176.02"
            << "2.3946E+00"
            << "2.3990E-03";
        // Dry air's shown density is rounded. The expected V, 1.6758, is therefore not exactly
        // 1.9918 / 1.19.
        QTest::newRow("condenser dry air")
            << 7 << QStringList{"Label20=2.00"} << QStringList{"Text25=1"} << "1.19"
            << "1004.10"
            << "1.9918E+00"
            << "1.6758E+00";
        // The numbers fit Mc = 1000 x Wc / cp with Text25 at 1. Here 8 x 1000 / 4000 = 2.0 kg/s,
        // and V = Mc / rho = 2 / 1000 = 2.0000E-03.
        QTest::newRow("condenser your data")
            << kYourDataFluid << QStringList{"Label20=8.00"}
            << QStringList{"Text25=1", "Text32=1000", "Text33=4000"} << "1000.00"
            << "4000.00"
            << "2.0000E+00"
            << "2.0000E-03";
    }
    // Focus names the first blank box in frame order. For the cold frame the order is Text25,
    // Text32, Text33; for the condensing frame it is Text24, Text1. With Text25 and Text32 filled,
    // focus lands on Text33.
    void completenessCheck_data() {
        QTest::addColumn<bool>("phaseChange");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("focus");
        // Phase-change false picks the cold frame's completeness check. True picks the condensing
        // frame's.
        QTest::newRow("cold cp blank") << false << QStringList{"Text25=1", "Text32=1000"} << "Text33";
        QTest::newRow("cold all blank") << false << QStringList{} << "Text25";
        QTest::newRow("condensing hl blank") << true << QStringList{"Text24=2500"} << "Text1";
        QTest::newRow("condensing both blank") << true << QStringList{} << "Text24";
    }
    // With both frames blank, two messages are expected. The focus sits on Text25 at the first and
    // on Text24 at the second, so the cold frame is checked before the condensing one.
    void excelChecksBothFrames_data() {
        QTest::addColumn<QStringList>("focusAtMessages");
        QTest::newRow("condenser: cold, then condensing") << QStringList{"Text25", "Text24"};
    }
    // Reference texts: what the window shows after the calculations above (worked examples).
    void reportCells_data() {
        // Each cell is "cell=expected text", and an empty value expects a blank cell. B3 to B8
        // hold the condensing side, B10 to B15 the cold side, and B16 onward the carried-over
        // results.
        QTest::addColumn<int>("phaseChangeFluid");
        QTest::addColumn<int>("singlePhaseFluid");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("calculate");
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<QStringList>("cells");

        // Only the first row appends these ten cells. The other rows check a subset, so they pass
        // whatever those cells hold.
        const QStringList condenserResults = {"B16=10.00",  "B17=10.0",    "B18=30.0",  "B19=20.0",
                                              "B22=5.00",   "B23=1000.00", "B24=0.500", "B25=0.0",
                                              "B26=0.3935", "B27=200.0"};
        // Calculate is false, so no results exist yet. Only the fluid names and the typed Text25
        // value are expected, in B13, and every result cell is blank.
        QTest::newRow("condenser straight after opening")
            << 0 << 0 << QStringList{} << QStringList{"Text25=1"} << false << "Report-Con.xlsx"
            << QStringList{"B3=Steam", "B4=",  "B5=",  "B6=",   "B7=",  "B8=",
                           "B10=H2O",  "B11=", "B12=", "B13=1", "B14=", "B15="} +
                   condenserResults;
        // Expected values from the hand cases above: 1050 / (2500 - 400) = 0.5 kg/s, and 8 x 1000
        // / 4000 = 2.0 kg/s. B6, the pressure, stays blank for "Your Data", and B13 repeats Text25
        // as "2".
        QTest::newRow("condenser your data both")
            << kYourDataPhaseChange << kYourDataFluid
            << QStringList{"Label13=40.0", "Label15=1050.00", "Label20=8.00"}
            << QStringList{"Text24=2500", "Text1=400", "Text25=2", "Text32=1000", "Text33=4000"} << true
            << "Report-Con.xlsx" << QStringList{"B3=Your Data",  "B4=5.0000E-01",  "B5=40.0",
                                                "B6=",           "B7=2500.00",     "B8=400.00",
                                                "B10=Your Data", "B11=2.0000E+00", "B12=2.0000E-03",
                                                "B13=2",         "B14=1000.00",    "B15=4000.00",
                                                "B16=8.00",      "B23=1050.00"};
        // Single-phase fluid 9 is the R22 liquid, evaluated at Tc,ave 0.0. Its density and cp land
        // in B14 and B15.
        QTest::newRow("condenser ammonia and R22 liquid")
            << 1 << 9 << QStringList{"Label13=0.0", "Label23=0.0"} << QStringList{"Text25=1"} << true
            << "Report-Con.xlsx"
            << QStringList{"B3=R717", "B4=7.8666E-01", "B6=4.3", "B10=R22", "B14=1284.84", "B15=1117.82"};
    }
    // The two rows differ only in the flag, matching the window's Close and Back buttons.
    void closeAndBack_data() {
        QTest::addColumn<bool>("close");
        QTest::newRow("condenser close") << true;
        QTest::newRow("condenser back") << false;
    }
    // Each row gives input from which no finite result follows: a zero or negative divisor, a
    // blank input, or a temperature outside a fluid's fit.
    void noFiniteResult_data() {
        QTest::addColumn<bool>("phaseChange");
        QTest::addColumn<int>("fluid");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QStringList>("typed");
        // Equal enthalpies make the divisor hv - hl zero: 2500 - 2500 = 0.
        QTest::newRow("condenser your data hv = hl")
            << true << 6 << QStringList{} << QStringList{"Text24=2500", "Text1=2500"};
        // The steam fits cross near 438 degC: hv - hl < 0 beyond.
        QTest::newRow("condenser steam beyond its fits")
            << true << 0 << QStringList{"Label13=450.0"} << QStringList{};
        // Clearing Label13 leaves the steam calculation without a condensing temperature.
        QTest::newRow("blank Tcon") << true << 0 << QStringList{"Label13="} << QStringList{};
        QTest::newRow("blank Q, condenser") << true << 5 << QStringList{"Label15="} << QStringList{};
        // A negative duty gave a negative mass flow.
        QTest::newRow("negative Q, condenser") << true << 0 << QStringList{"Label15=-86.47"} << QStringList{};
        // A zero density would make the volume flow Mc / rho divide by zero. In the next row, a
        // zero cp would do the same to Mc.
        QTest::newRow("cold density 0")
            << false << 10 << QStringList{} << QStringList{"Text25=1", "Text32=0", "Text33=4000"};
        QTest::newRow("cold cp 0") << false << 10 << QStringList{}
                                   << QStringList{"Text25=1", "Text32=1000", "Text33=0"};
        // Single-phase fluid 8 is the ammonia liquid, set here to Tc,ave 150.0.
        QTest::newRow("cold ammonia liquid above its fit")
            << false << 8 << QStringList{"Label23=150.0"} << QStringList{"Text25=1"};
        QTest::newRow("blank Wc") << false << 0 << QStringList{"Label20="} << QStringList{"Text25=1"};
        QTest::newRow("blank Tc,ave") << false << 0 << QStringList{"Label23="} << QStringList{"Text25=1"};
    }

    // Problem 1 with Wc 0.001 and a cold stream heated by 1 K: Q 0.001 kW shows as "0.00", and
    // "Next", then "Calculation" of the condensing fluid, gives a mass flow of 0.
    void zeroDutyShownGivesZeroMassFlow() {
        // The seams record message texts and run onModal for each modal dialog. They must exist
        // before any click that opens a dialog.
        RecordedSeams seams;
        Form6& condenser = form6();
        // Inputs follow the row comment: a Wc of 0.001 and a cold stream from 35 to 36 degC, a 1 K
        // rise. Text3 at 45 stands beside them.
        condenser.Label7->setCaption("1");
        condenser.Text3->setText("45");
        condenser.Text2->setText("0.001");
        condenser.Text5->setText("35");
        condenser.Text6->setText("36");
        click(condenser, "Command1");
        // The case holds only if the duty really shows as "0.00". A larger shown value would make
        // the zero mass flow below wrong.
        QCOMPARE(condenser.Label15->text(), QString("0.00"));
        QString mass;
        // The callback skips every dialog but Form3. Inside Form3 it clicks the condensing
        // "Calculation" button and copies the Mh label text into mass, which is captured by
        // reference.
        seams.onModal = [&](QDialog& d) {
            if (d.objectName() != "Form3") return;
            click(d, "Command2");
            mass = textOf(d, "Label6");
        };
        click(condenser, "Command3"); // "Next"
        // The empty list proves the zero duty raised no message. The zero mass flow below then
        // comes from a real calculation rather than a rejected input.
        QCOMPARE(seams.messageTexts(), QStringList{});
        QCOMPARE(mass, QString("0.0000E+00"));
    }

    // Every window carries its name; with no cancel button, Escape closes none of them.
    void escapeClosesNoWindow_data() {
        // Each row names one window. The name doubles as the map key below and as the object name
        // the window must carry.
        QTest::addColumn<QString>("window");
        for (const char* name : {"Form10", "Form8", "Form6", "Form7", "Form2", "Form3", "Form9", "Form13"})
            QTest::newRow(name) << QString(name);
    }
    void escapeClosesNoWindow() {
        QFETCH(QString, window);
        // The map holds factories rather than windows, so only the window for the current row is
        // fetched.
        const std::map<QString, std::function<QDialog&()>> windows{
            {"Form10", []() -> QDialog& { return form10(); }},
            {"Form8", []() -> QDialog& { return form8(); }},
            {"Form6", []() -> QDialog& { return form6(); }},
            {"Form7", []() -> QDialog& { return form7(); }},
            {"Form2", []() -> QDialog& { return form2(); }},
            {"Form3", []() -> QDialog& { return form3(); }},
            {"Form9", []() -> QDialog& { return form9(); }},
            {"Form13", []() -> QDialog& { return form13(); }},
        };
        // An unknown name would throw from at() rather than fall through to some other window.
        QDialog& w = windows.at(window)();
        QCOMPARE(w.objectName(), window);
        w.show();
        // The window is made active and then awaited, so the key event reaches it and not some
        // other window.
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The key goes to the focused widget when there is one, as a real keypress would.
        // Otherwise it goes to the dialog itself.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_Escape);
        QVERIFY(!w.isHidden());
        // Hiding the window keeps it from staying shown into the next row. The three discard calls
        // that follow drop Form10, Form8 and Form2.
        w.hide();
        discardForm10();
        discardForm8();
        discardForm2();
    }
};

WINDOW_TEST_MAIN(TestForm3)
#include "test_form3.moc"
