// Problem 1 of both tower types through the real windows: typed inputs against the displayed
// texts, the refusals and failures with the state they leave, the regime table and the layout.
#include "brumel/brumel_app.h"
#include "brumel/navigation.h"
#include "brumel/problems/form11_moist_air.h"
#include "brumel/problems/form2_counter_acceptance.h"
#include "brumel/problems/form5_counter_performance.h"
#include "brumel/problems/form6_cross_acceptance.h"
#include "brumel/problems/form8_cross_performance.h"
#include "brumel/problems/regime_table.h"
#include "brumel/problems/result_tables.h"
#include "brumel/problems/tower_sketch.h"
#include "brumel/shell/frmmain_main_window.h"
#include "common/ui/leave_guard.h"
#include "tests/brumel/brumel_window_test.h"
#include "tests/brumel/problems/result_captions.h"
#include "tests/common/window_shows.h"
#include "tests/common/window_test_support.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QtTest>
#include <memory>

using namespace brumel;
using namespace brumel::test;

namespace {

ProblemWindow& openProblem1Window(const QString& window) {
    ProblemWindow& w = problemWindow(window);
    openWindow(w, OpenOrder::ShowMoveFocus);
    return w;
}

// As the user types: a click empties the field, then the keys; leaving it runs its check.
void typeInto(ProblemWindow& window, const QString& name, const QString& text) {
    auto* field = window.findChild<QLineEdit*>(name);
    QVERIFY2(field, qPrintable(name));
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClicks(field, text);
    QCOMPARE(field->text(), text);
}

// "Text3=38.126" entries typed in order.
void typeAll(ProblemWindow& window, const QStringList& typed) {
    for (const QString& entry : typed) {
        const QStringList parts = entry.split('=');
        typeInto(window, parts.at(0), parts.at(1));
        if (QTest::currentTestFailed()) return;
    }
}

void clickCalculate(ProblemWindow& window) {
    QTest::mouseClick(window.calculateButton(), Qt::LeftButton);
    QTRY_VERIFY(!common::LeaveGuard::instance().refusalPending());
}

RegimeTable* tableOf(const ProblemWindow& window) {
    return window.findChild<RegimeTable*>("fgTable");
}

QStringList rowOf(const RegimeTable& table, int row) {
    QStringList cells;
    for (int c = 0; c < kRegimeColumns; ++c)
        cells << table.cellText(row, c);
    return cells;
}

const QStringList kForm5Results = {"lbl13", "lbl14", "lbl15", "lbl16", "lbl17", "lbl9", "lbl11",
                                   "lbl12", "lbl2",  "lbl10", "lbl18", "lbl19", "lbl20"};
const QStringList kForm8Results = {"lbl11", "lbl12", "lbl13", "lbl14", "lbl15", "lbl9", "lbl19",
                                   "lbl20", "lbl2",  "lbl10", "lbl16", "lbl17", "lbl18"};

const QStringList& resultLabels(const QString& window) {
    return window == "Form5" ? kForm5Results : kForm8Results;
}

} // namespace

class Problem1Test : public BrumelWindowTest {
    Q_OBJECT

  private slots:
    void calculationsShowTheirTexts_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("regimeRow");

        // Field texts, Q = 4.19 x 100 x 5 and the range 5.0: worked example; the air states, NTU and
        // the rest pinned from an earlier run.
        QTest::newRow("Form5 initial texts")
            << "Form5" << QStringList()
            << QStringList{"Text1=100.00", "Text8=90.00",   "Text3=38.00", "Text4=33.00", "Text5=1.000",
                           "Text6=25.00",  "Text7=55.0",    "lbl9=18.60",  "lbl11=53.18", "lbl12=0.01102",
                           "lbl2=30.58",   "lbl10=2095.00", "lbl15=76.46", "lbl13=28.05", "lbl17=0.01891",
                           "lbl14=24.89",  "lbl16=77.9",    "lbl18=0.258", "lbl19=5.0",   "lbl20=14.4"}
            << QStringList{"90.00", "100.00",  "38.00", "33.00", "25.00", "55.0",
                           "30.58", "2095.00", "0.258", "5.0",   "14.4"};
        // Worked example: shown as 38.13, used as 38.126 (Q = 4.19 x 100 x 5.126 by hand); NTU pinned
        // from an earlier run.
        QTest::newRow("Form5 inlet typed with three decimals")
            << "Form5" << QStringList{"Text3=38.126"}
            << QStringList{"Text3=38.13", "lbl2=31.29", "lbl10=2147.79", "lbl18=0.263", "lbl19=5.1"}
            << QStringList();
        // Worked example: no cooling, the outlet air is the inlet air of the initial-texts row.
        QTest::newRow("Form5 equal water temperatures")
            << "Form5" << QStringList{"Text3=33", "Text4=33"}
            << QStringList{"lbl2=0.00",   "lbl10=0.00",  "lbl18=0.000", "lbl19=0.0",
                           "lbl15=53.18", "lbl13=25.00", "lbl14=18.60", "lbl16=55.0"}
            << QStringList();
        // Fault mended (the wet-bulb search had no bracket); digits pinned from an earlier run.
        QTest::newRow("Form5 cold air, outlet above saturation")
            << "Form5" << QStringList{"Text6=0", "Text7=30"}
            << QStringList{"lbl9=-3.97", "lbl2=17.62", "lbl13=6.32", "lbl14=8.52", "lbl16=130.9"}
            << QStringList();

        // Field texts: worked example; Q = 4.19 x 90 x 3 by hand; the rest pinned from an earlier run.
        QTest::newRow("Form8 initial texts")
            << "Form8" << QStringList()
            << QStringList{"Text1=90.00", "Text8=70.00",   "Text3=37.00", "Text4=34.00", "Text5=1.000",
                           "Text6=28.00", "Text7=55.0",    "lbl9=21.13",  "lbl19=61.82", "lbl20=0.01320",
                           "lbl2=17.97",  "lbl10=1131.30", "lbl13=78.00", "lbl11=29.68", "lbl15=0.01885",
                           "lbl14=70.6",  "lbl12=25.26",   "lbl16=0.189", "lbl17=3.0",   "lbl18=12.9"}
            << QStringList{"70.00", "90.00",   "37.00", "34.00", "28.00", "55.0",
                           "17.97", "1131.30", "0.189", "3.0",   "12.9"};
        // Worked example: shown as 37.46, used as typed (Q = 4.19 x 90 x 3.456 by hand); NTU exactly
        // 20.625, rounded half away from zero, pinned from an earlier run.
        QTest::newRow("Form8 inlet typed with three decimals")
            << "Form8" << QStringList{"Text3=37.456"}
            << QStringList{"Text3=37.46", "lbl2=20.63", "lbl10=1303.26", "lbl17=3.5"} << QStringList();
        // Worked example: no cooling, the outlet air is the inlet air of the initial-texts row.
        QTest::newRow("Form8 equal water temperatures")
            << "Form8" << QStringList{"Text4=37"}
            << QStringList{"lbl2=0.00",   "lbl10=0.00",  "lbl16=0.000", "lbl17=0.0",
                           "lbl13=61.82", "lbl11=28.00", "lbl12=21.13", "lbl14=55.0"}
            << QStringList();
        // Fault mended (the wet-bulb search had no bracket); digits pinned from an earlier run.
        QTest::newRow("Form8 cold air, outlet above saturation")
            << "Form8" << QStringList{"Text6=0", "Text7=60"}
            << QStringList{"lbl9=-2.22", "lbl2=9.45", "lbl11=4.48", "lbl12=6.53", "lbl14=130.9"}
            << QStringList();
        // Fault mended: a cell of the NTU 445 run balances only across the jump of hs at 0 degC. NTU
        // and Q checked against an independent transcription, the rest pinned from an earlier run.
        QTest::newRow("Form8 water cooled to 2 degC by air at 5 degC")
            << "Form8" << QStringList{"Text1=40", "Text8=150", "Text3=30", "Text4=2", "Text6=5", "Text7=20"}
            << QStringList{"lbl9=-1.03", "lbl2=442.50", "lbl10=4692.80", "lbl11=12.68", "lbl13=39.03"}
            << QStringList();
        // Fault mended: the grid fails from NTU 12 on; the failing step 15 bounds the bracket
        // [10, 15] in which the grid meets 26.7. Q = 4.19 x 1.2 x 9.3 by hand, the rest pinned from
        // an earlier run.
        QTest::newRow("Form8 grid failing above the outlet's NTU")
            << "Form8"
            << QStringList{"Text1=1.2", "Text8=1", "Text3=36", "Text4=26.7", "Text6=31", "Text7=60"}
            << QStringList{"lbl9=24.60", "lbl2=10.31", "lbl10=46.76", "lbl11=33.61", "lbl17=9.3", "lbl18=2.1"}
            << QStringList();
        // Fault mended: the grid reaches 24 past the step table's 495, at NTU 895 (steps 505 to 1125
        // and the midpoints by hand). Q = 4.19 x 200 x 21 by hand, the rest pinned from an earlier run.
        QTest::newRow("Form8 large tower past the step table")
            << "Form8"
            << QStringList{"Text1=200", "Text8=200", "Text3=45", "Text4=24", "Text6=25", "Text7=50"}
            << QStringList{"lbl9=17.79", "lbl2=895.00", "lbl10=17598.00", "lbl11=35.42", "lbl18=6.2"}
            << QStringList();
        // The lowest outlet any valid run gives is about 22.285: NTU 108005 gives 22.2895, within
        // 0.01 K of 22.29 and below it, next to where the grid starts to fail. Pinned from an
        // earlier run; Q = 4.19 x 90 x 14.71 by hand.
        QTest::newRow("Form8 outlet at the lowest the grid reaches")
            << "Form8" << QStringList{"Text4=22.29"} << QStringList{"lbl2=108005.00", "lbl10=5547.14"}
            << QStringList();
        // Fault mended (refused before): the initial data with the outlet at 25 is met at NTU 755
        // past the step table; pinned from an earlier run.
        QTest::newRow("Form8 outlet 25 past the step table")
            << "Form8" << QStringList{"Text4=25"} << QStringList{"lbl2=755.00", "lbl10=4525.20"}
            << QStringList();
    }
    void calculationsShowTheirTexts() {
        QFETCH(QString, window);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, regimeRow);
        ProblemWindow& w = openProblem1Window(window);
        typeAll(w, typed);
        if (QTest::currentTestFailed()) return;
        clickCalculate(w);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(seams->messageTexts(), QStringList());
        COMPARE_SHOWN(w, expected);
        if (QTest::currentTestFailed()) return;
        for (const QString& name : resultLabels(window))
            QVERIFY2(!textOf(w, name).isEmpty(), qPrintable(name));
        QVERIFY(w.nextProblemButton()->isEnabled());
        QCOMPARE(statusText(), QString(window == "Form5" ? "Calculation has successfully complited"
                                                         : "Calculation has successfuly complited"));
        RegimeTable* table = tableOf(w);
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->RegimeRow(), 2);
        if (!regimeRow.isEmpty()) QCOMPARE(rowOf(*table, 1), regimeRow);
        // The calculator keeps the outlet state with the pressure as typed.
        QCOMPARE(form11().Text2, QString("1"));
        if (window == "Form8") {
            QVERIFY(form8().Label8->isHidden());
            QVERIFY(!QApplication::overrideCursor());
        }
        const QString grabDir = qEnvironmentVariable("BRUMEL_GRAB_DIR");
        if (!grabDir.isEmpty() && typed.isEmpty())
            QVERIFY(w.grab().save(QDir(grabDir).filePath(window + ".png")));
    }

    // Failing inputs after a successful calculation: refusals from the typed values keep the
    // earlier results, failures of the calculation empty them; neither adds a regime row. Every row
    // is a fault mended: the specified calculation divides by zero, sums past the saturation curve
    // or searches without end there.
    void failuresSayThereIsNoSolution_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("resultsKept");
        QTest::addColumn<QStringList>("fields");

        QTest::newRow("Form5 no air") << "Form5" << QStringList{"Text8=0"} << true << QStringList{"Text8=0"};
        QTest::newRow("Form5 no water")
            << "Form5" << QStringList{"Text1=0"} << true << QStringList{"Text1=0"};
        QTest::newRow("Form5 sum negative at G 20") << "Form5" << QStringList{"Text1=200", "Text8=20"}
                                                    << false << QStringList{"Text1=200.00", "Text8=20.00"};
        QTest::newRow("Form5 sum negative at G 30")
            << "Form5" << QStringList{"Text1=200", "Text8=30"} << false << QStringList{"Text8=30.00"};
        QTest::newRow("Form5 sum with a step above saturation")
            << "Form5" << QStringList{"Text1=200", "Text8=40"} << false << QStringList{"Text8=40.00"};
        QTest::newRow("Form5 hot water into humid air")
            << "Form5" << QStringList{"Text8=50", "Text3=45", "Text4=30", "Text6=30", "Text7=90"} << false
            << QStringList{"Text3=45.00", "Text4=30.00"};
        QTest::newRow("Form5 water at the inlet wet bulb")
            << "Form5" << QStringList{"Text3=18.6", "Text4=18.6"} << false << QStringList{"Text3=18.60"};
        QTest::newRow("Form5 water below the inlet wet bulb")
            << "Form5" << QStringList{"Text3=18", "Text4=17"} << false << QStringList{"Text4=17.00"};
        // Every step's driving force is positive, but the outlet water 17.7 is colder than the inlet
        // wet bulb 17.79: the sum showed NTU 287.41 and approach -0.1.
        QTest::newRow("Form5 outlet water below the inlet wet bulb")
            << "Form5"
            << QStringList{"Text1=20", "Text8=150", "Text3=30", "Text4=17.7", "Text6=25", "Text7=50"} << false
            << QStringList{"Text4=17.70", "Text8=150.00"};

        QTest::newRow("Form8 no water")
            << "Form8" << QStringList{"Text1=0"} << true << QStringList{"Text1=0"};
        QTest::newRow("Form8 no air") << "Form8" << QStringList{"Text8=0"} << true << QStringList{"Text8=0"};
        // The grid cools the water to 22.41 at NTU 82405 and fails at 164325, before reaching 22.
        QTest::newRow("Form8 outlet below what the grid reaches before it fails")
            << "Form8" << QStringList{"Text4=22"} << false << QStringList{"Text4=22.00"};
        // The lowest outlet any valid run gives is about 22.285; NTU 108005 gave 22.2895, within
        // 0.01 K of 22.28 from above, and was shown.
        QTest::newRow("Form8 outlet just below what the grid reaches")
            << "Form8" << QStringList{"Text4=22.28"} << false << QStringList{"Text4=22.28"};
        QTest::newRow("Form8 outlet at the inlet wet bulb")
            << "Form8" << QStringList{"Text4=21.13"} << false << QStringList{"Text4=21.13"};
        QTest::newRow("Form8 grid failing before the outlet")
            << "Form8"
            << QStringList{"Text1=1.2", "Text8=1", "Text3=36", "Text4=26.5", "Text6=31", "Text7=60"} << false
            << QStringList{"Text1=1.20"};
        QTest::newRow("Form8 water below the inlet wet bulb")
            << "Form8" << QStringList{"Text3=20", "Text4=19"} << false << QStringList{"Text3=20.00"};
    }
    void failuresSayThereIsNoSolution() {
        QFETCH(QString, window);
        QFETCH(QStringList, typed);
        QFETCH(bool, resultsKept);
        QFETCH(QStringList, fields);
        ProblemWindow& w = openProblem1Window(window);
        clickCalculate(w);
        QVERIFY(w.nextProblemButton()->isEnabled());
        const QString ntuBefore = textOf(w, "lbl2");
        QVERIFY(!ntuBefore.isEmpty());
        typeAll(w, typed);
        if (QTest::currentTestFailed()) return;
        setStatusText("before");
        clickCalculate(w);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(seams->messageTexts(), QStringList({"There is no solution"}));
        QCOMPARE(seams->messages.first().title, QString("Error"));
        QCOMPARE(seams->messages.first().icon, common::MsgIcon::Critical);
        COMPARE_SHOWN(w, fields);
        if (QTest::currentTestFailed()) return;
        for (const QString& name : resultLabels(window)) {
            if (resultsKept) {
                QVERIFY2(!textOf(w, name).isEmpty(), qPrintable(name));
            } else {
                QVERIFY2(textOf(w, name).isEmpty(), qPrintable(name));
            }
        }
        if (resultsKept) QCOMPARE(textOf(w, "lbl2"), ntuBefore);
        QVERIFY(!w.nextProblemButton()->isEnabled());
        QCOMPARE(tableOf(w)->RegimeRow(), 2);
        QCOMPARE(tableOf(w)->rowCount(), 2);
        QCOMPARE(statusText(), QString("before"));
        if (window == "Form8") {
            QVERIFY(form8().Label8->isHidden());
            QVERIFY(!QApplication::overrideCursor());
        }
    }

    // The two refusals of the Part: a wrong water order empties both temperatures, and then the
    // missing one is asked for.
    void refusalsOfOrderAndMissingData_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("Form5") << "Form5";
        QTest::newRow("Form8") << "Form8";
    }
    void refusalsOfOrderAndMissingData() {
        QFETCH(QString, window);
        ProblemWindow& w = openProblem1Window(window);
        auto* text3 = w.findChild<QLineEdit*>("Text3");
        auto* text4 = w.findChild<QLineEdit*>("Text4");
        typeAll(w, {"Text3=9.5", "Text4=10"});
        if (QTest::currentTestFailed()) return;
        clickCalculate(w);
        QCOMPARE(seams->messageTexts(),
                 QStringList({"Outlet water temperature must be less then inlet water temperature"}));
        QCOMPARE(seams->messages.first().title, QString("Error"));
        QCOMPARE(seams->messages.first().icon, common::MsgIcon::Critical);
        QCOMPARE(text3->text(), QString());
        QCOMPARE(text4->text(), QString());
        QVERIFY(text3->hasFocus());
        QCOMPARE(textOf(w, "Text1"), QString(window == "Form5" ? "100" : "90")); // not rewritten
        QCOMPARE(textOf(w, "lbl2"), QString());
        QVERIFY(!w.nextProblemButton()->isEnabled());

        // An inlet temperature typed, the outlet still empty.
        seams->messages.clear();
        QTest::keyClicks(text3, "10");
        clickCalculate(w);
        QCOMPARE(seams->messageTexts(), QStringList({"All fields require data"}));
        QCOMPARE(seams->messages.first().title, QString("Missing Data"));
        QCOMPARE(seams->messages.first().icon, common::MsgIcon::Exclamation);
        QCOMPARE(text3->text(), QString("10"));
        QCOMPARE(tableOf(w)->RegimeRow(), 1);

        // 10 with 9.5 passes the order check.
        seams->messages.clear();
        typeInto(w, "Text4", "9.5");
        clickCalculate(w);
        QVERIFY(!seams->messageTexts().contains(
            "Outlet water temperature must be less then inlet water temperature"));
        if (window == "Form8") QVERIFY(form8().Label8->isHidden());
    }

    // From the keyboard: Enter in a field presses no button, Return on the focused CALCULATE
    // calculates, and after the real "There is no solution" box the focus is back on CALCULATE,
    // its window the active one.
    void enterCalculatesAndTheFocusComesBack_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("typed");
        QTest::newRow("Form5 no water") << "Form5" << QStringList{"Text1=0"};
        QTest::newRow("Form8 water below the inlet wet bulb")
            << "Form8" << QStringList{"Text3=20", "Text4=19"};
    }
    void enterCalculatesAndTheFocusComesBack() {
        QFETCH(QString, window);
        QFETCH(QStringList, typed);
        ProblemWindow& w = openProblem1Window(window);
        typeAll(w, typed);
        if (QTest::currentTestFailed()) return;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(seams->messageTexts(), QStringList{});

        common::setMessageFunction({});
        QPushButton* calculate = w.calculateButton();
        calculate->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), calculate);
        MessageBoxAnswerer answer;
        QTest::keyClick(calculate, Qt::Key_Return);
        QCOMPARE(answer.shownTexts, QStringList{"There is no solution"});
        QTRY_COMPARE(QApplication::activeWindow(), &mainWindow());
        QTRY_COMPARE(QApplication::focusWidget(), calculate);
        QCOMPARE(mainWindow().mdiArea()->activeSubWindow(), &w);
    }

    // Three calculations, a visit to Problem 2 and back, two more: five regimes in rows 1 to 5.
    void regimeTableKeepsEveryRegime_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("Form5") << "Form5";
        QTest::newRow("Form8") << "Form8";
    }
    void regimeTableKeepsEveryRegime() {
        QFETCH(QString, window);
        ProblemWindow& w = openProblem1Window(window);
        RegimeTable* table = tableOf(w);
        const QStringList header = {" G[kg/s]",       " L[kg/s]",   " Tw,in [oC]",     "Tw,out[oC]",
                                    " Ta,db[oC]",     " RH [%] ",   "NTU[kW/(kJ/kg)]", " Q [kW]",
                                    "Efficiency [%]", " Range[oC]", "Approach [oC]"};
        QCOMPARE(rowOf(*table, 0), header);
        QCOMPARE(table->columnWidth(6), 110); // 1650 twips

        const QStringList flows = {"91", "92", "93", "94", "95"};
        auto calculateWithAirFlow = [&](const QString& G) {
            typeInto(w, "Text8", G);
            clickCalculate(w);
            QCOMPARE(seams->messageTexts(), QStringList());
        };
        for (int i = 0; i < 3; ++i) {
            calculateWithAirFlow(flows.at(i));
            if (QTest::currentTestFailed()) return;
        }
        // To Problem 2 and back: the window is activated again.
        QTest::mouseClick(w.nextProblemButton(), Qt::LeftButton);
        ProblemWindow& problem2 = problemWindow(window, 2);
        QCOMPARE(mainWindow().mdiArea()->activeSubWindow(), static_cast<QMdiSubWindow*>(&problem2));
        QTest::mouseClick(window == "Form5" ? form2().Command2 : form6().Command2, Qt::LeftButton); // "BACK"
        QCOMPARE(mainWindow().mdiArea()->activeSubWindow(), static_cast<QMdiSubWindow*>(&w));
        QCOMPARE(statusText(),
                 QString("Recommended water mass flow rate is 0 - 200 [kg/s] with accuracy +/- 2%"));
        QCOMPARE(rowOf(*table, 0), header);
        for (int i = 3; i < 5; ++i) {
            calculateWithAirFlow(flows.at(i));
            if (QTest::currentTestFailed()) return;
        }
        QCOMPARE(table->rowCount(), 6);
        QCOMPARE(table->RegimeRow(), 6);
        for (int r = 1; r <= 5; ++r) {
            QCOMPARE(table->cellText(r, 0), flows.at(r - 1) + ".00");
            QCOMPARE(table->cellText(r, 1), textOf(w, "Text1"));
            for (int c = 0; c < kRegimeColumns; ++c)
                QVERIFY(!table->cellText(r, c).isEmpty());
        }
        // The last row copies the window's displayed texts, the cooling degree as the fraction shown.
        const QString coolingDegree = window == "Form5" ? "lbl18" : "lbl16";
        QCOMPARE(table->cellText(5, 6), textOf(w, "lbl2"));
        QCOMPARE(table->cellText(5, 8), textOf(w, coolingDegree));
    }

    // Seven regimes in a table that shows four under its header: Tab reaches the table after the
    // fields and buttons, and the keys bring every regime into view. The first regime shown is
    // counted by hand: rows of 20 px in 102 px show the header and four regimes, so the table
    // scrolled to its end shows regimes 4 to 7.
    void regimeTableScrollsFromTheKeyboard_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("start"); // Qt::Key_Home or Qt::Key_End
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("firstShown");
        QTest::newRow("Form5 Home from the end") << "Form5" << int(Qt::Key_End) << int(Qt::Key_Home) << 1;
        QTest::newRow("Form5 End from the top") << "Form5" << int(Qt::Key_Home) << int(Qt::Key_End) << 4;
        QTest::newRow("Form5 Up from the end") << "Form5" << int(Qt::Key_End) << int(Qt::Key_Up) << 3;
        QTest::newRow("Form5 Down from the top") << "Form5" << int(Qt::Key_Home) << int(Qt::Key_Down) << 2;
        QTest::newRow("Form8 PgUp from the end") << "Form8" << int(Qt::Key_End) << int(Qt::Key_PageUp) << 1;
        QTest::newRow("Form8 PgDn from the top")
            << "Form8" << int(Qt::Key_Home) << int(Qt::Key_PageDown) << 4;
        QTest::newRow("Form8 Up at the top") << "Form8" << int(Qt::Key_Home) << int(Qt::Key_Up) << 1;
        QTest::newRow("Form8 Down at the end") << "Form8" << int(Qt::Key_End) << int(Qt::Key_Down) << 4;
    }
    void regimeTableScrollsFromTheKeyboard() {
        QFETCH(QString, window);
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, firstShown);
        ProblemWindow& w = openProblem1Window(window);
        RegimeTable* table = tableOf(w);
        const QStringList flows = {"91", "92", "93", "94", "95", "96", "97"};
        for (const QString& G : flows) {
            typeInto(w, "Text8", G);
            clickCalculate(w);
            if (QTest::currentTestFailed()) return;
        }
        QCOMPARE(seams->messageTexts(), QStringList());
        // The regime under the header row, the first one in view.
        const auto firstRegimeShown = [table] { return table->rowAt(table->rowHeight(0)); };
        QCOMPARE(firstRegimeShown(), 4); // the last regime written is in view
        const QImage unfocused = table->grab().toImage();

        // Tab from "CALCULATE" over the buttons to the table.
        QCOMPARE(QApplication::focusWidget(), w.calculateButton());
        for (int i = 0; i < 3 && QApplication::focusWidget() != table; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTRY_VERIFY(!common::LeaveGuard::instance().refusalPending());
        }
        QCOMPARE(QApplication::focusWidget(), table);
        QVERIFY(table->grab().toImage() != unfocused); // the focus frame shows

        QTest::keyClick(table, Qt::Key(start));
        QTest::keyClick(table, Qt::Key(key));
        QCOMPARE(firstRegimeShown(), firstShown);
        QCOMPARE(table->cellText(firstShown, 0), flows.at(firstShown - 1) + ".00");

        // Tab leaves the table for the first field; scrolled back, the table looks as before.
        QTest::keyClick(table, Qt::Key_Tab);
        QCOMPARE(focusedName(), QString("Text1"));
        table->scrollToBottom();
        QCOMPARE(table->grab().toImage(), unfocused);
    }

    // The comma locale: numbers read and written with its separator, also through the calculator.
    // The digits of the initial-texts rows above, pinned from an earlier run.
    void commaLocale_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("Form5") << "Form5"
                               << QStringList{"Text5=1,000", "lbl2=30,58", "lbl12=0,01102", "lbl17=0,01891",
                                              "lbl16=77,9"};
        QTest::newRow("Form8") << "Form8"
                               << QStringList{"Text5=1,000", "lbl2=17,97", "lbl20=0,01320", "lbl15=0,01885",
                                              "lbl14=70,6"};
    }
    void commaLocale() {
        QFETCH(QString, window);
        QFETCH(QStringList, expected);
        QLocale::setDefault(QLocale(QLocale::German));
        ProblemWindow& w = openProblem1Window(window);
        clickCalculate(w);
        QCOMPARE(seams->messageTexts(), QStringList());
        COMPARE_SHOWN(w, expected);
    }

    // Extreme values that the fields let through end in results without "nan" or "inf", or in
    // the one message; never in a hang.
    void extremeInputsEndInResultsOrTheMessage_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("Form5") << "Form5";
        QTest::newRow("Form8") << "Form8";
    }
    void extremeInputsEndInResultsOrTheMessage() {
        QFETCH(QString, window);
        ProblemWindow& w = openProblem1Window(window);
        const QString hottest = window == "Form5" ? "80" : "70";
        const QStringList flows = {"0.01", "200"};
        const QList<QStringList> waters = {{"90", "0"}, {"60", "59.99"}, {"5", "5"}};
        const QStringList dryBulbs = {"0", hottest};
        const QStringList humidities = {"0", "100"};
        int solved = 0;
        for (const QString& L : flows)
            for (const QString& G : flows)
                for (const QStringList& water : waters)
                    for (const QString& tdb : dryBulbs)
                        for (const QString& RH : humidities) {
                            const QStringList inputs = {"Text1=" + L,
                                                        "Text8=" + G,
                                                        "Text3=" + water.at(0),
                                                        "Text4=" + water.at(1),
                                                        "Text6=" + tdb,
                                                        "Text7=" + RH,
                                                        "Text5=0.9"};
                            showControls(w, inputs);
                            seams->messages.clear();
                            w.calculateButton()->click();
                            const QString what = inputs.join(' ');
                            for (const QString& name : resultLabels(window)) {
                                const QString text = textOf(w, name).toLower();
                                QVERIFY2(!text.contains("nan") && !text.contains("inf"), qPrintable(what));
                            }
                            if (seams->messages.isEmpty()) {
                                ++solved;
                                QVERIFY2(w.nextProblemButton()->isEnabled(), qPrintable(what));
                            } else {
                                QCOMPARE(seams->messageTexts(), QStringList({"There is no solution"}));
                                QVERIFY2(!w.nextProblemButton()->isEnabled(), qPrintable(what));
                            }
                            if (window == "Form8") QVERIFY(form8().Label8->isHidden());
                            QVERIFY(!QApplication::overrideCursor());
                        }
        QVERIFY(solved > 0);
    }

    // Nothing overlaps and everything lies in the 940 x 620 px client.
    void layoutFitsWithoutOverlaps_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("Form5") << "Form5";
        QTest::newRow("Form8") << "Form8";
    }
    void layoutFitsWithoutOverlaps() {
        QFETCH(QString, window);
        ProblemWindow& w = openProblem1Window(window);
        const QRect client(0, 0, 940, 620);
        QCOMPARE(w.client()->size(), client.size());
        QList<QWidget*> parts;
        for (QObject* o : w.client()->children()) {
            if (auto* widget = qobject_cast<QWidget*>(o)) parts << widget;
        }
        QVERIFY(w.findChild<TowerSketch*>("Image1"));
        QVERIFY(w.findChild<QLabel*>("Label8") || window == "Form5");
        for (int i = 0; i < parts.size(); ++i) {
            QVERIFY2(client.contains(parts[i]->geometry()), qPrintable(parts[i]->objectName()));
            for (int j = i + 1; j < parts.size(); ++j) {
                QVERIFY2(!parts[i]->geometry().intersects(parts[j]->geometry()),
                         qPrintable(parts[i]->objectName() + " / " + parts[j]->objectName()));
            }
            // Inside each frame: every control in the frame, none over another.
            if (auto* frame = qobject_cast<QGroupBox*>(parts[i])) {
                const QList<QWidget*> inner = frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
                for (int a = 0; a < inner.size(); ++a) {
                    QVERIFY2(frame->contentsRect().contains(inner[a]->geometry()),
                             qPrintable(inner[a]->objectName()));
                    for (int b = a + 1; b < inner.size(); ++b)
                        QVERIFY2(!inner[a]->geometry().intersects(inner[b]->geometry()),
                                 qPrintable(inner[a]->objectName() + " / " + inner[b]->objectName()));
                }
            }
        }
        for (const QString& name : resultLabels(window))
            QVERIFY2(w.findChild<QLabel*>(name), qPrintable(name));
    }

    // Every control the window's result tables name is a label or box of its own table, so that
    // no calculation meets a name it cannot show.
    void resultTablesNameOnlyControlsOfTheWindow() {
        QCOMPARE(missingResultControls(form5(), brumel::kForm5Results.fields, brumel::kForm5Results.result,
                                       brumel::kForm5Results.inlet, brumel::kForm5Results.outlet,
                                       brumel::kForm5Results.indicators),
                 QStringList());
        QCOMPARE(missingResultControls(form8(), brumel::kForm8Results.fields, brumel::kForm8Results.result,
                                       brumel::kForm8Results.inlet, brumel::kForm8Results.outlet,
                                       brumel::kForm8Results.indicators),
                 QStringList());
    }

    // Each row of the window's result tables and the place of its field or label: the caption on its
    // line names the quantity the row writes there.
    void resultCaptionsNameTheirQuantities_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("Form5") << "Form5";
        QTest::newRow("Form8") << "Form8";
    }
    void resultCaptionsNameTheirQuantities() {
        QFETCH(QString, window);
        // As the windows' designs list them.
        const ProblemCaptions<Problem1Inputs, Problem1Result> counter{
            .fields = {{&Problem1Inputs::L_kg_s, "Water mass flow rate, [kg/s]"},
                       {&Problem1Inputs::G_kg_s, "Air mass flow rate, [kg/s]"},
                       {&Problem1Inputs::twIn_degC, " Water temperature IN, [oC]"},
                       {&Problem1Inputs::twOut_degC, " Water temperature OUT, [oC]"},
                       {&Problem1Inputs::p_bar, "Ambient air pressure, [bar]"},
                       {&Problem1Inputs::tdb_degC, "Ambient dry bulb temp. IN, [oC]"},
                       {&Problem1Inputs::RH_percent, "Ambient air relative humidity IN, [%]"}},
            .result = {{&Problem1Result::NTU, "Number of transfer units (1), [kW/(kJ/kg)]"},
                       {&Problem1Result::Q_kW, "Heat capacity, [kW]"},
                       {&Problem1Result::taOut_degC, "Outlet (exhaust) dry bulb temp, [oC]"},
                       {&Problem1Result::hOut_kJ_kg, "Enthalpy of outlet air, [kJ/kg]"}},
            .inlet = {{&AirState::twb_degC, "Wet bulb temperature IN, [oC]"},
                      {&AirState::h_kJ_kg, "Enthalpy of air. IN, [kJ/kg]"},
                      {&AirState::x_kg_kg, "Absolut humidity IN,  [-]"}},
            .outlet = {{&AirState::twb_degC, "Outlet (exhaust) wet bulb temp, [oC]"},
                       {&AirState::RH_percent, "Relative humidity OUT, [%]"},
                       {&AirState::x_kg_kg, "Absolut humidity OUT,  [-]"}},
            .indicators = {{&CoolingIndicators::coolingDegree, "Cooling degree, [-]"},
                           {&CoolingIndicators::range_K, "Range, [oC]"},
                           {&CoolingIndicators::approach_K, "Approach, [oC]"}},
        };
        const ProblemCaptions<Problem1Inputs, Problem1Result> cross{
            .fields = {{&Problem1Inputs::L_kg_s, "Water mass flow rate, [kg/s]"},
                       {&Problem1Inputs::G_kg_s, "Air mass flow rate, [kg/s]"},
                       {&Problem1Inputs::twIn_degC, "Water temperature IN, [oC]"},
                       {&Problem1Inputs::twOut_degC, "Water temperature OUT, [oC]"},
                       {&Problem1Inputs::p_bar, "Ambient air pressure, [bar]"},
                       {&Problem1Inputs::tdb_degC, "Ambient dry bulb temp. IN, [oC]"},
                       {&Problem1Inputs::RH_percent, "Amb. air relative humidity IN, [%]"}},
            .result = {{&Problem1Result::NTU, "Number of transfer units, [kW/(kJ/kg)]"},
                       {&Problem1Result::Q_kW, "Heat capacity, [kW]"},
                       {&Problem1Result::taOut_degC, "Outlet (exhaust) dry bulb temp, [oC]"},
                       {&Problem1Result::hOut_kJ_kg, "Enthalpy of outlet air, [kJ/kg]"}},
            .inlet = {{&AirState::twb_degC, "Wet bulb temperature IN, [oC]"},
                      {&AirState::h_kJ_kg, "Enthalpy of air. IN, [kJ/kg]"},
                      {&AirState::x_kg_kg, "Absolut humidity IN,  [-]"}},
            .outlet = {{&AirState::twb_degC, "Outlet (exhaust) wet bulb temp, [oC]"},
                       {&AirState::RH_percent, "Relative humidity OUT,  [%]"},
                       {&AirState::x_kg_kg, "Absolut humidity OUT,  [-]"}},
            .indicators = {{&CoolingIndicators::coolingDegree, "Cooling degree [-]"},
                           {&CoolingIndicators::range_K, "Range, [oC]"},
                           {&CoolingIndicators::approach_K, "Approach, [oC]"}},
        };
        const bool isCounter = counterFlow(window);
        const QStringList misplaced = misplacedProblemResults(
            problemWindow(window), isCounter ? brumel::kForm5Results : brumel::kForm8Results,
            isCounter ? counter : cross);
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join("; ")));
    }
};

WINDOW_TEST_MAIN(Problem1Test)
#include "test_form5_form8.moc"
