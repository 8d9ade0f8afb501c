// The general flow-rate window through its real widgets: lists, visibility, calculations of both
// sides for one operating point and for the two solutions of problems 18 and 20, completeness
// check, invalid inputs, Test data, Clear, Back and Close.
#include "orvane/flowrates/form2_general_flow_rates.h"
#include "orvane/orvane_app.h"
#include "orvane/solver/form8_general_problem.h"
#include "tests/common/layout_checks.h"
#include "tests/common/window_test_support.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QRegularExpression>
#include <QScreen>
#include <QtTest>
#include <memory>

using namespace orvane;

namespace {

// Positions in the fluid lists checked at 267-272: Water 0, Hydrogen 1, Dry Air 7, Ammonia 8, R22
// 9 and "Your Data" last at 10, so setCurrentIndex and the data rows pick fluids by these numbers.
constexpr int kYourData = 10;
constexpr int kWater = 0;
constexpr int kHydrogen = 1;
constexpr int kDryAir = 7;
constexpr int kAmmonia = 8;
constexpr int kR22 = 9;

// A label of the general problem window by name (created when that window does not have it yet).
QLabel* form8Label(const QString& name) {
    // Form2 can sit inside the problem window and has its own labels of the same names (Label10,
    // Label11, ...), so only a label whose top-level window is the problem window itself counts; a
    // new label is parented to that window and is deleted with it.
    Form8& f8 = form8();
    for (QLabel* label : f8.findChildren<QLabel*>(name))
        if (label->window() == &f8) return label;
    auto* label = new QLabel(&f8);
    label->setObjectName(name);
    return label;
}

// The general problem window showing an operating point: ProblemNumber and "LabelN=text" results.
void showOperatingPoint(const QString& problem, const QStringList& results) {
    // Each entry is split at its first '=': "Label13=20.0" sets Label13 to "20.0", and "Label13="
    // empties it, which is how rows mark a missing solution.
    form8().Label1->setCaption(problem);
    for (const QString& entry : results) {
        const qsizetype eq = entry.indexOf('=');
        form8Label(entry.left(eq))->setText(entry.mid(eq + 1));
    }
}

// One side's controls, so one check serves both frames. Captions follow the order rho, cp, M, V;
// results hold the first column's rho, cp, M, V at 0-3 and the second column's at 4-7, so index 2
// is M1 and index 6 is M2.
struct SideControls {
    QLineEdit* pressure;
    QComboBox* list;
    QPushButton* calculation;
    QLineEdit* yourRho;
    QLineEdit* yourCp;
    QList<QLabel*> captions; // rho, cp, M, V
    QList<QLabel*> results;  // rho1, cp1, M1, V1, rho2, cp2, M2, V2
};

// The hot frame: pressure Text24, list Combo1, calculation Command2, "Your Data" boxes
// Text30/Text31 lying over Label4/Label5.
SideControls hotSide(Form2& w) {
    return {w.Text24,
            w.Combo1,
            w.Command2,
            w.Text30,
            w.Text31,
            {w.Label13, w.Label14, w.Label9, w.Label10},
            {w.Label4, w.Label5, w.Label2, w.Label3, w.Label21, w.Label22, w.Label23, w.Label24}};
}

// The cold frame: pressure Text25, list Combo2, calculation Command3, "Your Data" boxes
// Text5/Text4 lying over Label11/Label6.
SideControls coldSide(Form2& w) {
    return {w.Text25,
            w.Combo2,
            w.Command3,
            w.Text5,
            w.Text4,
            {w.Label18, w.Label17, w.Label20, w.Label19},
            {w.Label11, w.Label6, w.Label15, w.Label12, w.Label25, w.Label26, w.Label27, w.Label28}};
}

SideControls side(Form2& w, const QString& name) {
    // Any name other than "hot" gives the cold side.
    return name == "hot" ? hotSide(w) : coldSide(w);
}

bool shown(const QWidget* widget) {
    // isHidden reads the widget's own hidden flag, so checks hold even where the window itself has
    // not been shown; isVisible would report false for every child of a hidden window.
    return !widget->isHidden();
}

// Chooses a fluid and types the side's inputs ("Your Data" values only when given).
void enterSide(const SideControls& s, int fluid, const QString& pressure, const QStringList& yourData) {
    // The fluid is set without a user's click on the list, so the list-click handling tested at
    // 547 is not run here; the "Your Data" boxes are not cleared either, which callers rely on
    // when they pre-fill or leave them.
    s.list->setCurrentIndex(fluid);
    s.pressure->clear();
    QTest::keyClicks(s.pressure, pressure);
    // Only an exact pair is typed; the incomplete-input rows pass empty strings, which type
    // nothing and leave the boxes blank.
    if (yourData.size() == 2) {
        QTest::keyClicks(s.yourRho, yourData[0]);
        QTest::keyClicks(s.yourCp, yourData[1]);
    }
}

// Opens the list's drop-down and clicks an entry with the mouse, as a user picks one.
void pickWithMouse(QComboBox* list, int index) {
    list->showPopup();
    QAbstractItemView* view = list->view();
    // QTRY_VERIFY returns from this function on failure without stopping the caller, which is why
    // the caller checks QTest::currentTestFailed after it.
    QTRY_VERIFY(view->isVisible());
    const QRect item = view->visualRect(view->model()->index(index, 0));
    // The click goes to the item's centre on the view's viewport, where the drop-down takes its
    // mouse input.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    QTRY_VERIFY(!view->isVisible());
}

void grabIfAsked(QWidget& w, const QString& name) {
    const QString dir = qEnvironmentVariable("FORM2_GRAB");
    // Screenshots are taken only when FORM2_GRAB names a directory; otherwise tests run without
    // touching the disk.
    if (dir.isEmpty()) return;
    QString file = name;
    // Each run of characters other than letters, digits and '-' becomes one '_': "calc-water both
    // sides, inlet temperatures" is saved as "calc-water_both_sides_inlet_temperatures.png".
    file.replace(QRegularExpression("[^A-Za-z0-9-]+"), "_");
    w.grab().save(QDir(dir).filePath(file + ".png"));
}

} // namespace

// Drives the real Form2 through clicks and typing, with the problem window's labels standing in
// for a solved operating point; messages and modal openings go to the RecordedSeams held for one
// test at a time.
class TestForm2 : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordedSeams> seams;

    // Every call returns the same window as long as cleanup has not discarded it; showing it lets
    // key clicks, focus and popups behave as for a user.
    Form2& window() {
        Form2& w = form2();
        w.show();
        return w;
    }

  private slots:
    void init() {
        // Number texts are compared with '.' decimals; one test switches to German, so the C
        // locale is set before each test and again after it.
        QLocale::setDefault(QLocale::c());
        seams = std::make_unique<RecordedSeams>();
    }
    void cleanup() {
        // Both windows are discarded and their deferred deletions flushed, so the next test's
        // form2() and form8() build fresh windows with empty boxes, as checked at 877.
        discardForm2();
        discardForm8();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        seams.reset();
        QLocale::setDefault(QLocale::c());
    }

    void freshWindowShowsListsOnWaterAndNoResults() {
        Form2& w = window();
        grabIfAsked(w, "fresh");
        QCOMPARE(w.windowTitle(), QString("Volume and Mass Flow Rates Determination"));
        QCOMPARE(w.Frame1->title(), QString("HOT FLUID"));
        QCOMPARE(w.Frame2->title(), QString("COLD FLUID"));

        // The two lists differ in spelling ("Nitrogen-clean" and "Nitrogen-clear",
        // "Ammonia-liquid" and "Ammonia-Liquid"), so each is collected and compared on its own.
        QStringList hot, cold;
        for (int i = 0; i < w.Combo1->count(); ++i)
            hot << w.Combo1->itemText(i);
        for (int i = 0; i < w.Combo2->count(); ++i)
            cold << w.Combo2->itemText(i);
        QCOMPARE(hot, QStringList({"Water", "Hydrogen", "Nitrogen-clean", "Oxygen", "Carbon Monoxide",
                                   "Carbon Dioxide", "Sulfur Dioxide", "Dry Air", "Ammonia-liquid",
                                   "R22-liquid", "Your Data"}));
        QCOMPARE(cold, QStringList({"Water", "Hydrogen", "Nitrogen-clear", "Oxygen", "Carbon Monoxide",
                                    "Carbon Dioxide", "Sulfur Dioxide", "Dry Air", "Ammonia-Liquid",
                                    "R22 - Liquid", "Your Data"}));
        QCOMPARE(w.Combo1->currentIndex(), kWater);
        QCOMPARE(w.Combo2->currentIndex(), kWater);

        QCOMPARE(w.Label7->text(), QString("Mean Pressure [bar] ="));
        QCOMPARE(w.Label8->text(), QString("Average Pressure [bar] ="));
        QCOMPARE(w.Label1->text(), QString("Hot fluid:"));
        QCOMPARE(w.Label16->text(), QString("Cold fluid:"));
        QCOMPARE(w.Label9->text(), QString("Mass flow rate, Mh  [kg/s] ="));
        QCOMPARE(w.Label19->text(), QString("Volume flow rate, Vh [m3/s] ="));
        QCOMPARE(w.Label17->text(), QString("Specific Heat, cp [J/kgK] ="));
        QCOMPARE(w.Label18->text(), QString("Density, ro [kg/m3] ="));
        QCOMPARE(w.Label68->text(), QString("Please wait while report is been created ..."));
        QCOMPARE(w.Command1->text(), QString("EXCEL"));

        // Only the inputs, the lists, the calculation buttons and the Test data, Clear, Back and
        // Close buttons show on a fresh window; all captions, results and "Your Data" boxes start
        // hidden.
        for (QWidget* visible : std::initializer_list<QWidget*>{
                 w.Label7, w.Text24, w.Label1, w.Combo1, w.Command2, w.Label8, w.Text25, w.Label16, w.Combo2,
                 w.Command3, w.Command6, w.Command5, w.Command7, w.Command4})
            QVERIFY2(shown(visible), qPrintable(visible->objectName()));
        for (const SideControls& s : {hotSide(w), coldSide(w)}) {
            for (QLabel* l : s.captions + s.results)
                QVERIFY2(!shown(l), qPrintable(l->objectName()));
            QVERIFY(!shown(s.yourRho) && !shown(s.yourCp));
            QVERIFY(s.pressure->text().isEmpty());
        }
        QVERIFY(!shown(w.Frame3));
        QVERIFY(!shown(w.Text6) && !shown(w.Text7) && !shown(w.Text1));
    }

    // Shown controls cover none of their neighbours and stay inside their frame and window, with
    // the "Your Data" boxes and the wait notice shown too; each "Your Data" box lies exactly on
    // the first column's rho or cp label it replaces.
    void controlsStandInTheirPlaces() {
        // The expected size is given in twips and divided by 15: 9180 x 6990 twips makes 612 x 466
        // pixels.
        constexpr int kTwipsPerPixel = 15;
        Form2& w = form2();
        QCOMPARE(w.size(), QSize(9180, 6990) / kTwipsPerPixel);
        const QList<std::pair<QString, QString>> overlays{
            {"Text30", "Label4"}, {"Text31", "Label5"}, {"Text5", "Label11"}, {"Text4", "Label6"}};
        QStringList faults = layout::overlaysOffTheirLabels(&w, overlays);
        // First pass checks the fresh layout before anything extra is shown.
        faults << layout::overlaps(&w) << layout::outsideTheirFrame(&w);
        // Both sides with their captions and results, as after a calculation.
        for (const SideControls& side : {hotSide(w), coldSide(w)})
            for (QLabel* l : side.captions + side.results)
                l->show();
        faults << layout::overlaps(&w) << layout::outsideTheirFrame(&w);
        // Each "Your Data" box is shown and its label hidden, as choosing "Your Data" does, before
        // the layout is checked a third time together with Frame3.
        for (const auto& [box, label] : overlays) {
            w.findChild<QWidget*>(box)->show();
            w.findChild<QWidget*>(label)->hide();
        }
        w.Frame3->show();
        faults << layout::overlaps(&w) << layout::outsideTheirFrame(&w);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        // Entry boxes centred, as in the other windows.
        for (QLineEdit* box : w.findChildren<common::NumericField*>())
            QVERIFY2(box->alignment() & Qt::AlignHCenter, qPrintable(box->objectName()));
        for (QPushButton* b : {w.Command1, w.Command6, w.Command5, w.Command7, w.Command4}) {
            // The bottom buttons share a 12-point bold font.
            QCOMPARE(b->font().pointSizeF(), 12.0);
            QVERIFY(b->font().bold());
        }
    }

    // Both sides of one operating point; results as "" are empty and hidden, others shown.
    // Reference texts: the window's worked examples (water rows) and the fluids' worked property
    // values carried through M = W / cp and V = M / rho by hand; dry air's cp at 100 degC (1007.1)
    // is pinned from an earlier run.
    void calculations_data() {
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QStringList>("results"); // of the general problem window
        QTest::addColumn<int>("hotFluid");
        QTest::addColumn<QString>("hotPressure");
        QTest::addColumn<QStringList>("hotYourData");
        QTest::addColumn<int>("coldFluid");
        QTest::addColumn<QString>("coldPressure");
        QTest::addColumn<QStringList>("coldYourData");
        QTest::addColumn<QStringList>("hotExpected"); // rho1 cp1 M1 V1 rho2 cp2 M2 V2
        QTest::addColumn<QStringList>("coldExpected");

        const QStringList none;
        QTest::newRow("water both sides, inlet temperatures")
            << "7" << QStringList{"Label10=3.00", "Label11=106.0", "Label13=83.0",
                                  "Label21=3.50", "Label22=15.0",  "Label24=34.7"}
            << kWater << "1" << none << kWater << "5" << none
            << QStringList{"954.0", "4223.3", "7.1035E-01", "7.4461E-04", "", "", "", ""}
            << QStringList{"999.1", "4181.0", "8.3712E-01", "8.3791E-04", "", "", "", ""};
        QTest::newRow("gases scale with the pressure")
            << "1" << QStringList{"Label10=3.00", "Label11=0.0", "Label21=3.50", "Label22=100.0"} << kHydrogen
            << "1" << none << kDryAir << "5" << none
            << QStringList{"0.1", "14381.0", "2.0861E-01", "2.3505E+00", "", "", "", ""}
            << QStringList{"4.7", "1007.1", "3.4752E+00", "7.4435E-01", "", "", "", ""};
        QTest::newRow("your data hot 1000/4000")
            << "12" << QStringList{"Label10=3.00", "Label11=106.0", "Label21=3.50", "Label22=15.0"}
            << kYourData << "1" << QStringList{"1000", "4000"} << kWater << "1" << none
            << QStringList{"1000.0", "4000.0", "7.5000E-01", "7.5000E-04", "", "", "", ""}
            << QStringList{"999.1", "4181.0", "8.3712E-01", "8.3791E-04", "", "", "", ""};
        QTest::newRow("your data cold as typed, ammonia hot")
            << "3" << QStringList{"Label10=3.00", "Label11=20.0", "Label21=3.00", "Label22=15.0"} << kAmmonia
            << "1" << none << kYourData << "1" << QStringList{"998.23", "4000"}
            << QStringList{"610.3", "4703.4", "6.3783E-01", "1.0452E-03", "", "", "", ""}
            << QStringList{"998.2", "4000.0", "7.5000E-01", "7.5133E-04", "", "", "", ""};
        QTest::newRow("problem 18: hot per solution, cold mean temperature once")
            << "18"
            << QStringList{"Label10=3.00", "Label13=20.0", "Label34=0.0",  "Label24=20.0", "Label21=1.08",
                           "Label41=3.49", "Label11=56.2", "Label33=87.9", "Label22=15.0"}
            << kAmmonia << "1" << none << kR22 << "1" << none
            << QStringList{"610.3", "4703.4", "6.3783E-01", "1.0452E-03",
                           "638.6", "4597.2", "6.5257E-01", "1.0219E-03"}
            << QStringList{"1213.2", "1141.6", "9.4603E-01", "7.7979E-04",
                           "",       "",       "3.0571E+00", "2.5199E-03"};
        QTest::newRow("problem 20: hot mean temperature once, cold per solution")
            << "20"
            << QStringList{"Label13=20.0", "Label10=1.08", "Label32=3.00", "Label24=0.0", "Label43=20.0",
                           "Label21=3.50", "Label11=88.0", "Label22=40.2", "Label42=15.0"}
            << kAmmonia << "1" << none << kR22 << "1" << none
            << QStringList{"610.3", "4703.4", "2.2962E-01", "3.7626E-04", "", "", "6.3783E-01", "1.0452E-03"}
            << QStringList{"1284.8", "1117.8", "3.1311E+00", "2.4370E-03",
                           "1213.2", "1141.6", "3.0659E+00", "2.5271E-03"};
        // One solution: the column without one stays empty and hidden, no message.
        QTest::newRow("problem 18, second solution only")
            << "18" << QStringList{"Label10=3.00", "Label13=",     "Label34=100.0", "Label24=0.0",
                                   "Label21=",     "Label41=3.49", "Label22=15.0"}
            << kWater << "1" << none << kWater << "1" << none
            << QStringList{"", "", "", "", "958.4", "4216.3", "7.1153E-01", "7.4242E-04"}
            << QStringList{"999.9", "4216.3", "", "", "", "", "8.2774E-01", "8.2779E-04"};
        QTest::newRow("problem 20, first solution only")
            << "20" << QStringList{"Label13=100.0", "Label10=1.08", "Label32=",
                                   "Label24=0.0",   "Label43=",     "Label21=3.50"}
            << kWater << "1" << none << kWater << "1" << none
            << QStringList{"958.4", "4216.3", "2.5615E-01", "2.6727E-04", "", "", "", ""}
            << QStringList{"999.9", "4216.3", "8.3011E-01", "8.3016E-04", "", "", "", ""};
    }
    void calculations() {
        QFETCH(QString, problem);
        QFETCH(QStringList, results);
        QFETCH(int, hotFluid);
        QFETCH(QString, hotPressure);
        QFETCH(QStringList, hotYourData);
        QFETCH(int, coldFluid);
        QFETCH(QString, coldPressure);
        QFETCH(QStringList, coldYourData);
        QFETCH(QStringList, hotExpected);
        QFETCH(QStringList, coldExpected);

        showOperatingPoint(problem, results);
        Form2& w = window();
        enterSide(hotSide(w), hotFluid, hotPressure, hotYourData);
        enterSide(coldSide(w), coldFluid, coldPressure, coldYourData);
        QTest::mouseClick(w.Command2, Qt::LeftButton);
        QTest::mouseClick(w.Command3, Qt::LeftButton);
        QCOMPARE(seams->messageTexts(), QStringList());
        grabIfAsked(w, QString("calc-%1").arg(QTest::currentDataTag()));

        // Problems 18 and 20 fill both result columns; other problems give one operating point and
        // use only the first.
        const bool twoColumns = problem == "18" || problem == "20";
        for (const auto& [s, expected, fluid] : {std::tuple{hotSide(w), hotExpected, hotFluid},
                                                 std::tuple{coldSide(w), coldExpected, coldFluid}}) {
            // Rows with M and V worked by hand: hot water 3.00 x 1000 / 4223.3 = 0.71035 shown as
            // 7.1035E-01, and 0.71035 / 954.0 = 7.4461E-04; "Your Data" hot 3000 / 4000 = 0.75 and
            // 0.75 / 1000 = 7.5E-04. The cold "Your Data" row shows 998.2 yet V = 0.75 / 998.23 =
            // 7.5133E-04, so the typed value is used unrounded.
            const bool yourData = fluid == kYourData;
            for (int i = 0; i < 8; ++i) {
                QLabel* label = s.results[i];
                QCOMPARE(label->text(), expected[i]);
                // "Your Data" shows its boxes in place of the first column's rho and cp.
                const bool expectShown = !expected[i].isEmpty() && !(yourData && i < 2);
                // Example: a "Your Data" side at i = 0 expects "1000.0" yet hidden, because the
                // density box stands in that label's place.
                QVERIFY2(shown(label) == expectShown, qPrintable(label->objectName()));
            }
            for (QLabel* caption : s.captions)
                QVERIFY(shown(caption));
            QCOMPARE(shown(s.yourRho), yourData);
            QCOMPARE(shown(s.yourCp), yourData);
            // One operating point: the boxes receive the properties too (the report reads them).
            if (!twoColumns) {
                // For one operating point the boxes end up holding the properties shown, e.g.
                // "954.0" and "4223.3" for hot water, even while they stay hidden for a listed
                // fluid.
                QCOMPARE(s.yourRho->text(), expected[0]);
                QCOMPARE(s.yourCp->text(), expected[1]);
            }
        }
    }

    // From the problem window's "Next": problem 2 with parallel-flow test data gives Wh 3.00,
    // Th,in 106.0, Wc 3.50 and Tc,in 15.0 as givens; Close then closes the problem window too.
    void nextOfTheProblemWindowThenClose() {
        Form8& f8 = form8();
        // Problem window arrangement "1" with problem "2"; its Test data fills the givens that
        // Next then solves.
        f8.Label9->setText("1");
        f8.Label1->setCaption("2");
        QTest::mouseClick(f8.findChild<QPushButton*>("Command3"), Qt::LeftButton); // "Test data"
        QStringList hot, cold;
        // The window opened by Next arrives here as a modal dialog; it is shown here before
        // clicking, and the results are copied out because the window is gone once Close has run.
        seams->onModal = [&](QDialog& d) {
            auto& w = dynamic_cast<Form2&>(d);
            d.show();
            // Text6 reads "0" in the window opened by Next; the Close/Back test at 869 sets the
            // same before opening it.
            QCOMPARE(w.Text6->text(), QString("0"));
            // Test data first writes "1" into both pressure boxes, so both calculations have
            // complete inputs without typing.
            QTest::mouseClick(w.Command5, Qt::LeftButton);
            QTest::mouseClick(w.Command2, Qt::LeftButton);
            QTest::mouseClick(w.Command3, Qt::LeftButton);
            hot = QStringList{w.Label4->text(), w.Label5->text(), w.Label2->text(), w.Label3->text()};
            cold = QStringList{w.Label11->text(), w.Label6->text(), w.Label15->text(), w.Label12->text()};
            QTest::mouseClick(w.Command4, Qt::LeftButton);
        };
        QTest::mouseClick(f8.findChild<QPushButton*>("Command5"), Qt::LeftButton); // "Next"
        QCOMPARE(seams->modalWindows, QStringList{"orvane::Form2"});
        QCOMPARE(hot, QStringList({"954.0", "4223.3", "7.1035E-01", "7.4461E-04"}));
        QCOMPARE(cold, QStringList({"999.1", "4181.0", "8.3712E-01", "8.3791E-04"}));
        // Close from the opened window puts "1" in the problem window's Text8 and hides it; Back
        // leaves Text8 empty (test at 858).
        QCOMPARE(f8.Text8->text(), QString("1"));
        QVERIFY(f8.isHidden());
        QVERIFY(existingForm2() == nullptr);
        QVERIFY(seams->messages.isEmpty());
    }

    // From the problem window's "Next" after a calculation whose column is no operating point: the
    // problem window says so, and this window computes nothing from that column. Givens typed over
    // the arrangement's test data.
    void nextComputesNothingFromAColumnWithoutAnOperatingPoint_data() {
        QTest::addColumn<QString>("arrangement");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QStringList>("givens");
        QTest::addColumn<QStringList>("problemMessages");
        QTest::addColumn<bool>("firstColumn"); // the first column holds flow rates
        QTest::addColumn<bool>("secondColumn");
        // Th,out typed before Th,in: the mirror state (Q -138.0) is no solution.
        QTest::newRow("counter flow, problem 13, Th,out typed before Th,in")
            << "2"
            << "13" << QStringList{"Text3=42", "Text4=88"} << QStringList{"There is no solution"} << false
            << false;
        // The table mean of the one solution lay on the wrong side of Th,out; the root between the
        // two entries stands in the second column, the first has none.
        QTest::newRow("parallel flow, problem 18, table mean on the wrong side")
            << "1"
            << "18" << QStringList{"Text1=1.9", "Text4=141", "Text5=131", "Text6=132", "Text7=0.00897"}
            << QStringList{} << false << true;
    }
    void nextComputesNothingFromAColumnWithoutAnOperatingPoint() {
        QFETCH(QString, arrangement);
        QFETCH(QString, problem);
        QFETCH(QStringList, givens);
        QFETCH(QStringList, problemMessages);
        QFETCH(bool, firstColumn);
        QFETCH(bool, secondColumn);
        Form8& f8 = form8();
        f8.Label9->setText(arrangement);
        f8.Label1->setCaption(problem);
        QTest::mouseClick(f8.findChild<QPushButton*>("Command3"), Qt::LeftButton); // "Test data"
        for (const QString& given : givens)
            f8.findChild<QLineEdit*>(given.section('=', 0, 0))->setText(given.section('=', 1));
        QStringList problemSaid;
        QList<QStringList> flowRates; // M1, M2 of the hot and the cold side
        seams->onModal = [&](QDialog& d) {
            auto& w = dynamic_cast<Form2&>(d);
            d.show();
            // Read before either side calculates, so this holds only what the problem window said
            // during Next.
            problemSaid = seams->messageTexts();
            for (const SideControls& s : {hotSide(w), coldSide(w)}) {
                enterSide(s, kWater, "1", {});
                QTest::mouseClick(s.calculation, Qt::LeftButton);
                // Index 2 is M1 and index 6 is M2; an empty text means that column gave no flow
                // rate.
                flowRates << QStringList{s.results[2]->text(), s.results[6]->text()};
            }
            QTest::mouseClick(w.Command7, Qt::LeftButton); // "Back"
        };
        QTest::mouseClick(f8.findChild<QPushButton*>("Command5"), Qt::LeftButton); // "Next"
        QCOMPARE(problemSaid, problemMessages);
        // With no column at all, each side's calculation says so once more.
        const int sideMessages = firstColumn || secondColumn ? 0 : 2;
        QCOMPARE(seams->messages.size(), problemMessages.size() + sideMessages);
        QCOMPARE(flowRates.size(), 2);
        for (const QStringList& side : flowRates) {
            QCOMPARE(!side[0].isEmpty(), firstColumn);
            QCOMPARE(!side[1].isEmpty(), secondColumn);
        }
    }

    void numbersReadAndShownWithTheLocaleSeparator() {
        // German uses ',' as the decimal separator; the same inputs as the water row give the same
        // numbers, read with commas and written with them.
        QLocale::setDefault(QLocale(QLocale::German));
        showOperatingPoint("7", {"Label10=3,00", "Label11=106,0"});
        Form2& w = window();
        QTest::keyClicks(w.Text24, "1");
        QTest::mouseClick(w.Command2, Qt::LeftButton);
        QCOMPARE(w.Label4->text(), QString("954,0"));
        QCOMPARE(w.Label5->text(), QString("4223,3"));
        QCOMPARE(w.Label2->text(), QString("7,1035E-01"));
        QCOMPARE(w.Label3->text(), QString("7,4461E-04"));
    }

    void listClickHidesTheSideAndYourDataTakesTheFocus() {
        showOperatingPoint("7", {"Label10=3.00", "Label11=106.0", "Label21=3.50", "Label22=15.0"});
        Form2& w = window();
        // Focus checks below need the window to be the active one; without it hasFocus stays
        // false.
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClicks(w.Text24, "1");
        QTest::keyClicks(w.Text25, "1");
        QTest::mouseClick(w.Command2, Qt::LeftButton);
        QTest::mouseClick(w.Command3, Qt::LeftButton);
        QVERIFY(shown(w.Label2) && shown(w.Label4));

        // Choosing "Your Data" with the keyboard: boxes and property captions only, boxes empty.
        w.Combo1->setFocus();
        QTRY_VERIFY(w.Combo1->hasFocus());
        // End moves the list to its last entry, index 10, "Your Data", as a user's keyboard choice
        // does.
        QTest::keyClick(w.Combo1, Qt::Key_End);
        QCOMPARE(w.Combo1->currentIndex(), kYourData);
        // Only the rho and cp captions (Label13, Label14) come back with the boxes; the M and V
        // captions stay hidden until the next calculation.
        QVERIFY(shown(w.Text30) && shown(w.Text31) && shown(w.Label13) && shown(w.Label14));
        QCOMPARE(w.Text30->text(), QString());
        QCOMPARE(w.Text31->text(), QString());
        QTRY_VERIFY(w.Text30->hasFocus());
        for (QLabel* l : hotSide(w).results)
            QVERIFY2(!shown(l), qPrintable(l->objectName()));
        QVERIFY(!shown(w.Label9) && !shown(w.Label10));
        grabIfAsked(w, "your-data");

        // The same from the drop-down list with the mouse.
        QTest::keyClick(w.Combo1, Qt::Key_Home);
        w.Combo1->showPopup();
        QAbstractItemView* view = w.Combo1->view();
        QTRY_VERIFY(view->isVisible());
        const QRect item = view->visualRect(view->model()->index(kYourData, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
        QTRY_VERIFY(!view->isVisible());
        QCOMPARE(w.Combo1->currentIndex(), kYourData);
        QTRY_VERIFY(w.Text30->hasFocus());

        // Another fluid hides the boxes and every result of that side; the results keep their texts.
        w.Combo1->setFocus();
        QTRY_VERIFY(w.Combo1->hasFocus());
        // From "Your Data" at 10, Home selects Water at 0.
        QTest::keyClick(w.Combo1, Qt::Key_Home);
        QCOMPARE(w.Combo1->currentIndex(), kWater);
        for (QWidget* hidden :
             std::initializer_list<QWidget*>{w.Text30, w.Text31, w.Label13, w.Label14, w.Label9, w.Label10,
                                             w.Label2, w.Label3, w.Label4, w.Label5})
            QVERIFY2(!shown(hidden), qPrintable(hidden->objectName()));
        // Hiding does not empty: M1 keeps the 3.00 x 1000 / 4223.3 result from the earlier
        // calculation.
        QCOMPARE(w.Label2->text(), QString("7.1035E-01"));
        // The other side is untouched.
        QVERIFY(shown(w.Label15) && shown(w.Label11));
        QVERIFY(seams->messages.isEmpty());
    }

    // Picking the entry that the list already shows is a click of the list as well: the side's
    // results are hidden ("Your Data": its boxes emptied and the density box focused).
    void pickingTheShownEntryAgainRunsTheListClick_data() {
        QTest::addColumn<QString>("side");
        QTest::addColumn<int>("fluid");
        QTest::newRow("hot water") << "hot" << kWater;
        QTest::newRow("cold dry air") << "cold" << kDryAir;
        QTest::newRow("hot your data") << "hot" << kYourData;
        QTest::newRow("cold your data") << "cold" << kYourData;
    }
    void pickingTheShownEntryAgainRunsTheListClick() {
        QFETCH(QString, side);
        QFETCH(int, fluid);
        showOperatingPoint("7", {"Label10=3.00", "Label11=106.0", "Label21=3.50", "Label22=15.0"});
        Form2& w = window();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const SideControls s = ::side(w, side);
        const bool yourData = fluid == kYourData;
        // A fixed pair of properties lets the "Your Data" rows reach a result before the list is
        // picked again.
        enterSide(s, fluid, "1", yourData ? QStringList{"1000", "4000"} : QStringList{});
        QTest::mouseClick(s.calculation, Qt::LeftButton);
        QVERIFY(shown(s.results[2]) && shown(s.captions[2]));
        const QString massFlow = s.results[2]->text();
        QVERIFY(!massFlow.isEmpty());
        // Pending events are delivered before the pick, so the pick does not fall into the same
        // event round as the calculation's click.
        QCoreApplication::processEvents(); // the user's next pick comes from a later event

        pickWithMouse(s.list, fluid);
        // pickWithMouse cannot end this test by itself, so a failure inside it is checked here
        // before the later checks read a stale list.
        if (QTest::currentTestFailed()) return;
        QCOMPARE(s.list->currentIndex(), fluid);
        for (QLabel* l : s.results)
            QVERIFY2(!shown(l), qPrintable(l->objectName()));
        QVERIFY(!shown(s.captions[2]) && !shown(s.captions[3]));
        // The side is hidden but the earlier M text stays, the same rule as a change of fluid at
        // 592.
        QCOMPARE(s.results[2]->text(), massFlow); // hidden, not emptied
        QCOMPARE(shown(s.yourRho), yourData);
        QCOMPARE(shown(s.yourCp), yourData);
        QCOMPARE(shown(s.captions[0]), yourData);
        if (yourData) {
            QVERIFY(s.yourRho->text().isEmpty() && s.yourCp->text().isEmpty());
            QTRY_VERIFY(s.yourRho->hasFocus());
        }
        QVERIFY(seams->messages.isEmpty());
    }

    // Opened from its owner, the window stands in the middle of the screen.
    void windowStandsInTheMiddleOfTheScreen() {
        QDialog owner;
        // The owner sits at the screen's top-left corner, 120 x 90, so a window centred on its
        // owner would stand near 60,45 and fail the screen-centre check.
        owner.setGeometry(0, 0, 120, 90);
        owner.show();
        QPoint centre;
        QPoint screenCentre;
        seams->onModal = [&](QDialog& d) {
            d.show();
            centre = d.frameGeometry().center();
            screenCentre = d.screen()->availableGeometry().center();
            d.hide();
        };
        common::runModal(form2(), &owner);
        QCOMPARE(seams->modalWindows, QStringList{"orvane::Form2"});
        // The check uses frameGeometry, and up to 8 pixels of difference between the window centre
        // and the available screen centre is accepted for the frame.
        QVERIFY2((centre - screenCentre).manhattanLength() <= 8, // window frame
                 qPrintable(QString("window centre %1,%2, screen %3,%4")
                                .arg(centre.x())
                                .arg(centre.y())
                                .arg(screenCentre.x())
                                .arg(screenCentre.y())));
        // This test opens the window through runModal on its own owner, so it discards it here
        // rather than leaving it for the next test.
        discardForm2();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void incompleteSideShowsOneMessageAndFocusesTheTopmostBlankBox_data() {
        QTest::addColumn<QString>("side");
        QTest::addColumn<int>("fluid");
        QTest::addColumn<QString>("pressure");
        QTest::addColumn<QString>("rho");
        QTest::addColumn<QString>("cp");
        QTest::addColumn<QString>("focus");
        QTest::newRow("hot, all blank with your data") << "hot" << kYourData << ""
                                                       << ""
                                                       << ""
                                                       << "Text24";
        QTest::newRow("hot, density and cp blank") << "hot" << kYourData << "1"
                                                   << ""
                                                   << ""
                                                   << "Text30";
        QTest::newRow("hot, cp blank") << "hot" << kYourData << "1"
                                       << "1000"
                                       << ""
                                       << "Text31";
        QTest::newRow("hot, water without pressure") << "hot" << kWater << ""
                                                     << ""
                                                     << ""
                                                     << "Text24";
        QTest::newRow("cold, all blank with your data") << "cold" << kYourData << ""
                                                        << ""
                                                        << ""
                                                        << "Text25";
        QTest::newRow("cold, density blank") << "cold" << kYourData << "1"
                                             << ""
                                             << "4000"
                                             << "Text5";
        // Pressure and cp are both blank here, so focus goes to the pressure box Text25, the
        // topmost blank one, not to cp.
        QTest::newRow("cold, cp blank") << "cold" << kYourData << ""
                                        << "1000"
                                        << ""
                                        << "Text25";
    }
    void incompleteSideShowsOneMessageAndFocusesTheTopmostBlankBox() {
        QFETCH(QString, side);
        QFETCH(int, fluid);
        QFETCH(QString, pressure);
        QFETCH(QString, rho);
        QFETCH(QString, cp);
        QFETCH(QString, focus);
        showOperatingPoint("7", {"Label10=3.00", "Label11=106.0", "Label21=3.50", "Label22=15.0"});
        Form2& w = window();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const SideControls s = ::side(w, side);
        enterSide(s, fluid, pressure, {rho, cp});
        // Every result is set to "kept" first, to show that a failed completeness check leaves the
        // texts as they were.
        for (QLabel* l : s.results)
            l->setText("kept");

        QTest::mouseClick(s.calculation, Qt::LeftButton);
        QCOMPARE(seams->messageTexts(), QStringList{"Please input all values!"});
        QCOMPARE(seams->messages[0].title, QString("Error"));
        QCOMPARE(seams->messages[0].icon, common::MsgIcon::Critical);
        // QTRY_COMPARE waits because focus may move only after the message has been handled.
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), focus);
        for (QLabel* l : s.results)
            QCOMPARE(l->text(), QString("kept"));
        // M1 stays hidden after the failed check, even though its text is kept.
        QVERIFY(!shown(s.results[2]));
    }

    // No finite, meaningful result: one message, that side's results emptied and hidden.
    void invalidInputsEmptyTheSide_data() {
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QString>("side");
        QTest::addColumn<int>("fluid");
        QTest::addColumn<QString>("pressure");
        QTest::addColumn<QStringList>("yourData");
        const QStringList none;
        // Blank result labels stand for a failed calculation in the problem window; problems 18
        // and 20 do the same with their solution labels.
        QTest::newRow("blank results, calculation failed")
            << "7" << QStringList{"Label10=", "Label11=", "Label21=", "Label22="} << "hot" << kWater << "1"
            << none;
        QTest::newRow("problem 18 without solution")
            << "18" << QStringList{"Label10=", "Label13=", "Label24=", "Label21="} << "cold" << kWater << "1"
            << none;
        QTest::newRow("problem 20 without solution")
            << "20" << QStringList{"Label10=", "Label13=", "Label24=", "Label21="} << "hot" << kWater << "1"
            << none;
        // A density or cp of 0 for "Your Data", a gas at 0 bar, or a gas temperature at or below
        // -273.15 degC each leave no finite result.
        QTest::newRow("your data density 0") << "7" << QStringList{"Label10=3.00", "Label11=106.0"} << "hot"
                                             << kYourData << "1" << QStringList{"0", "4000"};
        QTest::newRow("your data cp 0") << "7" << QStringList{"Label21=3.50", "Label22=15.0"} << "cold"
                                        << kYourData << "1" << QStringList{"1000", "0"};
        QTest::newRow("gas at 0 bar")
            << "7" << QStringList{"Label10=3.00", "Label11=106.0"} << "hot" << kHydrogen << "0" << none;
        QTest::newRow("gas at -273.15 degC")
            << "7" << QStringList{"Label21=3.50", "Label22=-273.15"} << "cold" << kDryAir << "1" << none;
        QTest::newRow("gas below absolute zero")
            << "7" << QStringList{"Label10=3.00", "Label11=-300.0"} << "hot" << kDryAir << "1" << none;
        // Ammonia above 133.65 degC and R22 above 96.02 degC lie outside the property fits the
        // window uses.
        QTest::newRow("ammonia above 133.65 degC")
            << "7" << QStringList{"Label10=3.00", "Label11=140.0"} << "hot" << kAmmonia << "1" << none;
        QTest::newRow("R22 above 96.02 degC")
            << "7" << QStringList{"Label21=3.50", "Label22=100.0"} << "cold" << kR22 << "1" << none;
        QTest::newRow("problem 18, second solution outside the R22 fit")
            << "18" << QStringList{"Label10=3.00", "Label13=20.0", "Label34=100.0"} << "hot" << kR22 << "1"
            << none;
    }
    void invalidInputsEmptyTheSide() {
        QFETCH(QString, problem);
        QFETCH(QStringList, results);
        QFETCH(QString, side);
        QFETCH(int, fluid);
        QFETCH(QString, pressure);
        QFETCH(QStringList, yourData);
        showOperatingPoint(problem, results);
        Form2& w = window();
        const SideControls s = ::side(w, side);
        enterSide(s, fluid, pressure, yourData);
        // Results of an earlier calculation must not survive.
        for (QLabel* l : s.results) {
            l->setText("1.0");
            l->show();
        }
        // For a listed fluid the boxes get "1.0" too; the failure must empty them, while typed
        // "Your Data" values must stay.
        if (fluid != kYourData) {
            s.yourRho->setText("1.0");
            s.yourCp->setText("1.0");
        }

        QTest::mouseClick(s.calculation, Qt::LeftButton);
        QCOMPARE(seams->messageTexts(), QStringList{"There is no solution"});
        QCOMPARE(seams->messages[0].title, QString("Error"));
        QCOMPARE(seams->messages[0].icon, common::MsgIcon::Critical);
        for (QLabel* l : s.results) {
            QVERIFY2(l->text().isEmpty(), qPrintable(l->objectName()));
            QVERIFY2(!shown(l), qPrintable(l->objectName()));
        }
        for (int i = 2; i < 4; ++i)
            QVERIFY(!shown(s.captions[i]));
        if (fluid == kYourData) {
            // The user's values stay where they were typed.
            QCOMPARE(QStringList({s.yourRho->text(), s.yourCp->text()}), yourData);
            QVERIFY(shown(s.yourRho) && shown(s.yourCp) && shown(s.captions[0]) && shown(s.captions[1]));
        } else {
            QVERIFY(s.yourRho->text().isEmpty() && s.yourCp->text().isEmpty());
            // A listed fluid keeps its boxes and their rho caption hidden.
            QVERIFY(!shown(s.yourRho) && !shown(s.captions[0]));
        }
    }

    void testDataWritesOneBarOnBothSidesOnly() {
        Form2& w = window();
        // A "Your Data" choice and typed properties are set first to show Test data does not touch
        // them.
        w.Combo1->setCurrentIndex(kYourData);
        w.Text30->setText("998");
        w.Text31->setText("4180");
        w.Label2->setText("kept");
        QTest::mouseClick(w.Command5, Qt::LeftButton);
        // Test data writes "1" into both pressure boxes only; the list, the properties, the cold
        // density box and the result labels are left as they were.
        QCOMPARE(w.Text24->text(), QString("1"));
        QCOMPARE(w.Text25->text(), QString("1"));
        QCOMPARE(w.Text30->text(), QString("998"));
        QCOMPARE(w.Text31->text(), QString("4180"));
        QCOMPARE(w.Label2->text(), QString("kept"));
        QCOMPARE(w.Combo1->currentIndex(), kYourData);
        QVERIFY(w.Text5->text().isEmpty());
    }

    void clearEmptiesBoxesAndFirstColumnOnly() {
        // Problem 18 values from the data row of the same name, so the second column gets known
        // numbers, e.g. hot M2 = 3000 / 4597.2 = 0.65257.
        showOperatingPoint("18", {"Label10=3.00", "Label13=20.0", "Label34=0.0", "Label24=20.0",
                                  "Label21=1.08", "Label41=3.49"});
        Form2& w = window();
        QTest::mouseClick(w.Command5, Qt::LeftButton);
        // Test data only fills the pressures, so the fluids are set afterwards to match the
        // problem 18 row.
        w.Combo1->setCurrentIndex(kAmmonia);
        w.Combo2->setCurrentIndex(kR22);
        QTest::mouseClick(w.Command2, Qt::LeftButton);
        QTest::mouseClick(w.Command3, Qt::LeftButton);
        QCOMPARE(w.Label23->text(), QString("6.5257E-01"));

        // Clear empties every entry box and the first column's rho, cp, M and V on both sides,
        // without hiding anything; the second column keeps its values and stays shown.
        QTest::mouseClick(w.Command6, Qt::LeftButton);
        for (QLineEdit* box : {w.Text24, w.Text30, w.Text31, w.Text25, w.Text5, w.Text4})
            QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
        for (QLabel* l :
             {w.Label2, w.Label3, w.Label4, w.Label5, w.Label11, w.Label6, w.Label12, w.Label15}) {
            QVERIFY2(l->text().isEmpty(), qPrintable(l->objectName()));
            QVERIFY2(shown(l), qPrintable(l->objectName())); // no visibility changes
        }
        QCOMPARE(w.Label21->text(), QString("638.6"));
        QCOMPARE(w.Label22->text(), QString("4597.2"));
        QCOMPARE(w.Label23->text(), QString("6.5257E-01"));
        QCOMPARE(w.Label24->text(), QString("1.0219E-03"));
        QCOMPARE(w.Label27->text(), QString("3.0571E+00"));
        QCOMPARE(w.Label28->text(), QString("2.5199E-03"));
        for (QLabel* l : {w.Label21, w.Label22, w.Label23, w.Label24, w.Label27, w.Label28})
            QVERIFY(shown(l));
    }

    void closeSetsTheProblemWindowsFlagAndBackDoesNot_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("closeFlag");
        QTest::newRow("Close") << "Command4"
                               << "1";
        QTest::newRow("Back") << "Command7"
                              << "";
    }
    void closeSetsTheProblemWindowsFlagAndBackDoesNot() {
        QFETCH(QString, button);
        QFETCH(QString, closeFlag);
        Form8& f8 = form8();
        showOperatingPoint("7", {"Label10=3.00", "Label11=106.0"});
        // Opened from the problem window as its "Next" does; the button is pressed while it is shown.
        seams->onModal = [&](QDialog& d) {
            d.show();
            QTest::mouseClick(d.findChild<QPushButton*>(button), Qt::LeftButton);
            QVERIFY(d.isHidden());
        };
        // form2() here is the same window runModal opens next, so the Text6 value reaches the
        // dialog under test.
        form2().Text6->setText("0");
        common::runModal(form2(), &f8);
        QCOMPARE(seams->modalWindows, QStringList{"orvane::Form2"});
        // Close writes "1" into the problem window's Text8 and Back writes nothing, while either
        // way Form2 is discarded and the problem window survives.
        QCOMPARE(f8.Text8->text(), closeFlag);
        QVERIFY(existingForm2() == nullptr);
        QVERIFY(existingForm8() == &f8);
        // The next "Next" gets a fresh window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(form2().Text24->text().isEmpty());
    }
};

WINDOW_TEST_MAIN(TestForm2)
#include "test_form2.moc"
