// The evaporator flow-rate window through its real widgets: the rows of the checks it shares with its
// twin (phase_change_flow_tests.h), and the lookup of its namesake labels.
#include "tests/common/window_shows.h"
#include "tests/common/window_test_support.h"
#include "tests/orvane/flowrates/phase_change_flow_tests.h"

#include <QDialog>
#include <QLabel>
#include <QtTest>

using namespace phase_change_flow;

// Supplies the rows for the checks declared in PhaseChangeFlowTests, run against the evaporator
// window. QtTest pairs each _data slot below with the test function of the same name, so the names
// must match the base class's checks exactly.
class TestForm9 : public PhaseChangeFlowTests {
    Q_OBJECT
  public:
    TestForm9() : PhaseChangeFlowTests(Mode::Evaporator) {}

  private slots:
    // The single-phase combo's entries in the order the window lists them. The fluid indices in
    // the single-phase rows below count from this list, so 0 is "Water", 7 is "Dry Air", 9 is
    // "R22-liquid" and 10 is "Your Data".
    void opensWithFirstEntriesAndNoResults_data() {
        QTest::addColumn<QStringList>("singlePhaseList");
        QTest::newRow("evaporator") << QStringList{
            "Water",         "Hydrogen", "Nitrogen-clean", "Oxigen",     "Carbon Monoxide", "Carbon Dioxide",
            "Sufur Dioxide", "Dry Air",  "Amonia-liquid",  "R22-liquid", "Your Data"};
    }
    void controlsInTheirPlaces_data() {
        // The window size is in twips (1/1440 inch), so 8520 wide is about 5.9 inches.
        QTest::addColumn<QSize>("windowTwips");
        // "name|caption"; caption "-" for a control without one of its own, empty for a frame
        // without a caption.
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("overlays"); // "box|label it lies on"
        // Each of the four entry boxes lies on the result label listed just before it: Text30 on
        // Label4 (density), Text31 on Label5 (specific heat), Text4 on Label22 (hv) and Text3 on
        // Label21 (hl).
        QTest::newRow("evaporator") << QSize(8520, 6645)
                                    << QStringList{"Frame2|HOT FLUID",
                                                   "Label20|Mean Pressure [bar] =",
                                                   "Text2|-",
                                                   "Label6|Hot fluid:",
                                                   "Combo3|-",
                                                   "Command4|Calculation",
                                                   "Label17|Density, ro [kg/m3] =",
                                                   "Label4|-",
                                                   "Text30|-",
                                                   "Label10|Specific Heat, cp [J/kgK] =",
                                                   "Label5|-",
                                                   "Text31|-",
                                                   "Label19|Mass flow rate, Mh  [kg/s] =",
                                                   "Label2|-",
                                                   "Label18|Volume flow rate, Vh [m3/s] =",
                                                   "Label3|-",
                                                   "Frame4|EVAPORATING FLUID",
                                                   "Label26|Evaporating Fluid:",
                                                   "Combo4|-",
                                                   "Command5|Calculation",
                                                   "Label29|Enthalpy (vapor), hv [kJ/kg]  =",
                                                   "Label22|-",
                                                   "Text4|-",
                                                   "Label30|Enthalpy (liquid), hl  [kJ/kg] =",
                                                   "Label21|-",
                                                   "Text3|-",
                                                   "Label27|Condensing Pressure [bar] =",
                                                   "Label25|-",
                                                   "Label31|Condensing Temperature [oC] =",
                                                   "Label24|-",
                                                   "Label28|Mass flow rate, Mh  [kg/s] =",
                                                   "Label23|-",
                                                   "Command1|EXCEL",
                                                   "Command6|Clear",
                                                   "Command3|Test data",
                                                   "Command7|Back",
                                                   "Command2|Close",
                                                   "Frame1|",
                                                   "Label68|Please wait while report is been created ..."}
                                    << QStringList{"Text30|Label4", "Text31|Label5", "Text4|Label22",
                                                   "Text3|Label21"};
    }
    // Reference texts: worked examples; R22 and "Your Data" by hand (row comment, and
    // 1050 / (2500 - 400) = 0.5 kg/s).
    void phaseChangeCalculation_data() {
        // The first columns give the inputs: the index in the evaporating-fluid combo, T and Q,
        // typed hv and hl (blank unless the fluid is the typed one), and the german flag. The
        // columns after them are the texts the window should show, where every row bears out M = Q
        // / (hv - hl).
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
        // 1000 / (2675.62 - 419.10) = 1000 / 2256.52 = 0.44316, shown in the E-format as
        // 4.4316E-01.
        QTest::newRow("evaporator steam 100") << 0 << "100.0"
                                              << "1000.00"
                                              << ""
                                              << "" << false << "1.01"
                                              << "100.00"
                                              << "2675.62"
                                              << "419.10"
                                              << "4.4316E-01";
        // 1000 / (398.65 - 199.98) = 1000 / 198.67 = 5.0335 kg/s, the same value the R134a report
        // row expects in B15.
        QTest::newRow("evaporator R134a 0") << 5 << "0.0"
                                            << "1000.00"
                                            << ""
                                            << "" << false << "2.92"
                                            << "0.00"
                                            << "398.65"
                                            << "199.98"
                                            << "5.0335E+00";
        QTest::newRow("evaporator ammonia 0") << 1 << "0.0"
                                              << "1000.00"
                                              << ""
                                              << "" << false << "4.30"
                                              << "0.00"
                                              << "2224.58"
                                              << "953.37"
                                              << "7.8666E-01";
        QTest::newRow("evaporator R22 0") << 4 << "0.0"
                                          << "1000.00"
                                          << ""
                                          << "" << false << "4.98"
                                          << "0.00"
                                          << "249.89"
                                          << "44.62"
                                          << "4.8715E+00";
        // hl below the fit's reference state: the hidden box keeps it for the report.
        QTest::newRow("evaporator R22 -40") << 4 << "-40.0"
                                            << "1000.00"
                                            << ""
                                            << "" << false << "0.97"
                                            << "-40.00"
                                            << "232.35"
                                            << "-0.48"
                                            << "4.2951E+00";
        // The typed enthalpies replace the fits, so no pressure is expected (p blank), and "2500"
        // and "400" come back with two decimals.
        QTest::newRow("evaporator your data") << 6 << "40.0"
                                              << "1050.00"
                                              << "2500"
                                              << "400" << false << ""
                                              << "40.00"
                                              << "2500.00"
                                              << "400.00"
                                              << "5.0000E-01";
        // A duty shown as "0.00": no mass flow, neither negative nor infinite.
        QTest::newRow("evaporator your data, Q 0.00") << 6 << "40.0"
                                                      << "0.00"
                                                      << "2500"
                                                      << "400" << false << ""
                                                      << "40.00"
                                                      << "2500.00"
                                                      << "400.00"
                                                      << "0.0000E+00";
    }
    // Reference texts: worked examples (water); dry air by hand (row comment); "Your Data" by hand.
    void singlePhaseCalculation_data() {
        // Each row gives the hot-fluid index, the label and box texts it presets ("name=text"),
        // then the expected rho, cp, M and V. The rows bear out M = Label13 × 1000 / cp and V = M
        // / rho; for water that is 10 × 1000 / 4200.32 = 2.3808 kg/s, and 2.3808 / 999.97 =
        // 2.3808E-03 m3/s.
        QTest::addColumn<int>("fluid");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("rho");
        QTest::addColumn<QString>("cp");
        QTest::addColumn<QString>("M");
        QTest::addColumn<QString>("V");
        // Teva 5 (Th,in 60, Th,out 40, Th,ave 50 stand beside it).
        QTest::newRow("evaporator water at Teva")
            << 0 << QStringList{"Label13=10.00"} << QStringList{"Text2=1"} << "999.97"
            << "4200.32"
            << "2.3808E+00"
            << "2.3808E-03";
        // rho = 100000 / (287 x 278.15), cp from the air quartic at 5 degC.
        QTest::newRow("evaporator dry air 1 bar")
            << 7 << QStringList{"Label13=10.00"} << QStringList{"Text2=1"} << "1.25"
            << "1003.72"
            << "9.9629E+00"
            << "7.9533E+00";
        // At 2 bar the density doubles to 200000 / (287 × 278.15) = 2.5054, shown as 2.51. V
        // therefore halves to 9.9629 / 2.5054 = 3.9766, while cp and M stay as they were at 1 bar.
        QTest::newRow("evaporator dry air 2 bar")
            << 7 << QStringList{"Label13=10.00"} << QStringList{"Text2=2"} << "2.51"
            << "1003.72"
            << "9.9629E+00"
            << "3.9766E+00";
        // The typed density and cp replace the fits: 8 × 1000 / 4000 = 2.0 kg/s, and V = 2.0 /
        // 1000 = 2.0E-03.
        QTest::newRow("evaporator your data")
            << kYourDataFluid << QStringList{"Label13=8.00"}
            << QStringList{"Text2=1", "Text30=1000", "Text31=4000"} << "1000.00"
            << "4000.00"
            << "2.0000E+00"
            << "2.0000E-03";
    }
    // Each row leaves some of a frame's required boxes blank and names the box expected to take
    // focus. That is the first blank box in the order Text2, Text30, Text31 for the hot frame, and
    // Text4, Text3 for the evaporating frame.
    void completenessCheck_data() {
        QTest::addColumn<bool>("phaseChange");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("focus");
        QTest::newRow("hot cp blank") << false << QStringList{"Text2=1", "Text30=1000"} << "Text31";
        QTest::newRow("hot all blank") << false << QStringList{} << "Text2";
        QTest::newRow("evaporating hl blank") << true << QStringList{"Text4=2500"} << "Text3";
        QTest::newRow("evaporating both blank") << true << QStringList{} << "Text4";
    }
    void excelChecksBothFrames_data() {
        // Lists the focused box expected at each successive message, in order: the evaporating
        // frame's box is checked before the hot frame's.
        QTest::addColumn<QStringList>("focusAtMessages");
        QTest::newRow("evaporator: evaporating, then hot") << QStringList{"Text4", "Text2"};
    }
    // Reference texts: what the window shows after the calculations above (worked examples).
    void reportCells_data() {
        // Each row gives both fluid indices, the preset label and box texts, whether Calculation
        // runs, the template file, and the "cell=text" pairs the filled report must hold.
        QTest::addColumn<int>("phaseChangeFluid");
        QTest::addColumn<int>("singlePhaseFluid");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("calculate");
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<QStringList>("cells");
        // Lists the cells that are filled from the preset labels whatever the fluids. They are
        // appended with + only to the first two rows' lists; the typed-data row checks its own
        // cells alone.
        const QStringList evaporatorResults = {"B9=10.00",   "B10=60.0",    "B11=40.0",  "B12=50.0",
                                               "B22=2.00",   "B23=1000.00", "B24=0.200", "B25=0.0",
                                               "B26=0.1813", "B27=50.0"};
        // B14 to B19 repeat the R134a phase-change results (name, M 5.0335E+00, T 0.00, p 2.92, hv
        // 398.65, hl 199.98). B3 and B6 hold the hot fluid and its typed pressure.
        QTest::newRow("evaporator dry air and R134a")
            << 5 << 7 << QStringList{"Label23=0.0"} << QStringList{"Text2=1"} << true << "Report-Eva.xlsx"
            << QStringList{"B14=R134a",  "B15=5.0335E+00", "B16=0.00", "B17=2.92",
                           "B18=398.65", "B19=199.98",     "B3=Air",   "B6=1"} +
                   evaporatorResults;
        // Without a calculation every computed cell is expected empty. The fluid names, the typed
        // pressure and the shared cells are still expected to be written.
        QTest::newRow("evaporator water and steam, not calculated")
            << 0 << 0 << QStringList{} << QStringList{"Text2=1"} << false << "Report-Eva.xlsx"
            << QStringList{"B14=Water", "B15=", "B16=", "B17=", "B18=", "B19=",
                           "B3=Water",  "B4=",  "B5=",  "B6=1", "B7=",  "B8="} +
                   evaporatorResults;
        // With Q 1050, hv 2500 and hl 400, B15 = 1050 / 2100 = 5.0000E-01. B17 stays empty because
        // the typed-enthalpy fluid shows no pressure, and B7 and B8 repeat the typed density and
        // cp with two decimals.
        QTest::newRow("evaporator your data both")
            << kYourDataPhaseChange << kYourDataFluid << QStringList{"Label18=1050.00"}
            << QStringList{"Text4=2500", "Text3=400", "Text2=1", "Text30=1000", "Text31=4000"} << true
            << "Report-Eva.xlsx"
            << QStringList{"B14=Your Data", "B15=5.0000E-01", "B17=",       "B18=2500.00",
                           "B19=400.00",    "B3=Your Data",   "B7=1000.00", "B8=4000.00"};
    }
    void closeAndBack_data() {
        QTest::addColumn<bool>("close");
        QTest::newRow("evaporator close") << true;
        QTest::newRow("evaporator back") << false;
    }
    void noFiniteResult_data() {
        // phaseChange picks the frame whose Calculation runs, and fluid is the index in that
        // frame's combo.
        QTest::addColumn<bool>("phaseChange");
        QTest::addColumn<int>("fluid");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QStringList>("typed");
        // hv = hl makes the denominator of M = Q / (hv - hl) zero.
        QTest::newRow("evaporator your data hv = hl")
            << true << 6 << QStringList{} << QStringList{"Text4=2500", "Text3=2500"};
        QTest::newRow("evaporator steam beyond its fits")
            << true << 0 << QStringList{"Label23=450.0"} << QStringList{};
        QTest::newRow("blank Teva") << true << 0 << QStringList{"Label23="} << QStringList{};
        // A negative duty gave a negative mass flow.
        QTest::newRow("negative Q, evaporator")
            << true << 0 << QStringList{"Label18=-36.75"} << QStringList{};
        QTest::newRow("blank Q, evaporator")
            << true << 6 << QStringList{"Label18="} << QStringList{"Text4=2500", "Text3=400"};
        // M = 10 / 1e-303 kg/s, then V = M / 1e-10 overflows.
        QTest::newRow("hot tiny density and cp overflow V")
            << false << 10 << QStringList{} << QStringList{"Text2=1", "Text30=1e-10", "Text31=1e-300"};
        // Under the dry-air density shown above, rho = p × 100000 / (287 × T), a pressure of 0
        // gives rho = 0. V = M / rho then has no finite value.
        QTest::newRow("hot dry air at 0 bar") << false << 7 << QStringList{} << QStringList{"Text2=0"};
        QTest::newRow("hot R22 liquid above its fit")
            << false << 9 << QStringList{"Label23=100.0"} << QStringList{"Text2=1"};
        // A blank Label13 leaves M = Label13 × 1000 / cp without a number to start from.
        QTest::newRow("blank Wh") << false << 0 << QStringList{"Label13="} << QStringList{"Text2=1"};
    }
    // A window's own control, not the namesake in a window it owns, whatever the order of children.
    void lookupStaysInTheOpenerWindow() {
        // The owned dialog is created before the frame, so it comes first among opener's children.
        // The plain recursive findChild therefore reaches the owned dialog's Label23 before the
        // frame's.
        QDialog opener;
        auto* owned = new QDialog(&opener);
        // The Qt::Dialog flag makes the owned dialog a window of its own, but it stays a QObject
        // child of opener, which is why findChild still searches inside it.
        owned->setWindowFlags(Qt::Dialog);
        (new QLabel("owned", owned))->setObjectName("Label23");
        auto* frame = new QWidget(&opener);
        (new QLabel("own", frame))->setObjectName("Label23");
        QCOMPARE(opener.findChild<QLabel*>("Label23")->text(), QString("owned")); // the fault
        // ownControl is expected to pass over the separate owned window and return the frame's
        // label, and to return null for a name no control carries.
        auto* own = qobject_cast<QLabel*>(ownControl(opener, "Label23"));
        QVERIFY(own);
        QCOMPARE(own->text(), QString("own"));
        QVERIFY(!ownControl(opener, "Label99"));
    }
};

WINDOW_TEST_MAIN(TestForm9)
#include "test_form9.moc"
