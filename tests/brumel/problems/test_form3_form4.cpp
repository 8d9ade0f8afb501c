// Problem 4 of both tower types through the real windows: the chains at their initial texts give
// their digits, and the inputs that cannot have a solution are refused or fail with one message.
#include "brumel/brumel_app.h"
#include "brumel/navigation.h"
#include "brumel/problems/form10_counter_new_flows.h"
#include "brumel/problems/form3_counter_water_flow.h"
#include "brumel/problems/form4_cross_water_flow.h"
#include "brumel/problems/form5_counter_performance.h"
#include "brumel/problems/form8_cross_performance.h"
#include "brumel/problems/form9_cross_new_flows.h"
#include "brumel/problems/result_tables.h"
#include "brumel/shell/frmmain_main_window.h"
#include "common/ui/leave_guard.h"
#include "tests/brumel/brumel_window_test.h"
#include "tests/brumel/problems/result_captions.h"
#include "tests/common/window_shows.h"
#include "tests/common/window_test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <array>
#include <memory>

using namespace brumel;
using namespace brumel::test;

namespace {

// Problems 1 and 3 of a chain as calculated at their initial texts, pinned from an earlier run.
void showChainResults(TowerType tower) {
    common::LeaveGuard::Suspend noCheck;
    if (tower == TowerType::CounterFlow) {
        showControls(form10(),
                     {"l21=35.82", "l3=38.00", "l22=2416.03", "l23=32.51", "Text18=105", "Text19=110"});
        showControls(form5(), {"Text5=1.000"});
    } else {
        showControls(form9(), {"l21=6.573", "l3=37.00", "l22=416.44", "l23=34.16", "Text18=35", "Text19=25"});
        showControls(form8(), {"Text5=1.000"});
    }
}

// "name=text" pairs into the window's fields and labels.
void apply(ProblemWindow& w, const QStringList& pairs) {
    common::LeaveGuard::Suspend noCheck;
    showControls(w, pairs);
}

void applyToProblem3(TowerType tower, const QStringList& pairs) {
    apply(problemWindow(tower, 3), pairs);
}

const char* const kResultLabels[] = {"l10", "l11", "l12", "l13", "l14", "l15", "l16", "l17", "l18",
                                     "l19", "l21", "l22", "l23", "l24", "l25", "l26", "l27", "l28"};

void click(ProblemWindow& w) {
    QTest::mouseClick(w.calculateButton(), Qt::LeftButton);
}

} // namespace

class Form3Form4Test : public BrumelWindowTest {
    Q_OBJECT

  private slots:
    // Frames, headings and the transferred-data captions of the twins.
    void windowsCarryTheirTexts() {
        QCOMPARE(form3().findChild<QLabel*>("Label19")->text(),
                 QString("Problem 4: CALCULATION OF WATER FLOW RATE FOR DESIRED HEAT CAPACITY AND ( L / G = "
                         "const. )"));
        QCOMPARE(
            form4().findChild<QLabel*>("Label19")->text(),
            QString(
                "Problem 4: CALCULATION OF WATER FLOW RATE FOR DESIRED HEAT CAPACITY AND (L/G = const.)"));
        QCOMPARE(form3().findChild<QLabel*>("Label20")->text(), QString("COUNTER FLOW"));
        QCOMPARE(form4().findChild<QLabel*>("Label20")->text(), QString("CROSS FLOW"));
        QCOMPARE(form3().findChild<QGroupBox*>("TransferFrame")->title(),
                 QString("DATA TRANSFERRED FROM Problem 3"));
        QCOMPARE(form4().findChild<QGroupBox*>("TransferFrame")->title(),
                 QString("Data Transfered from Problem 3"));
        QVERIFY(form3().findChild<QLabel*>("l4"));
        QVERIFY(form4().findChild<QLabel*>("Label11"));
        QCOMPARE(form4().Label1->text(), QString("Please wait while calculation is in progress ..."));
        QVERIFY(form4().Label1->isHidden());
        for (ProblemWindow* w :
             {static_cast<ProblemWindow*>(&form3()), static_cast<ProblemWindow*>(&form4())}) {
            for (const char* name : kResultLabels)
                QVERIFY2(w->findChild<QLabel*>(name) && w->findChild<QLabel*>(name)->text().isEmpty(), name);
        }
    }

    // Nothing overlaps and everything lies inside the 940 x 620 client area.
    void layoutFitsWithoutOverlap_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("Form3") << "Form3";
        QTest::newRow("Form4") << "Form4";
    }
    void layoutFitsWithoutOverlap() {
        QFETCH(QString, window);
        ProblemWindow& w = problemWindow(window, 4);
        openWindow(w, OpenOrder::ShowMoveFocus);
        const QRect area(0, 0, 940, 620);
        QList<QWidget*> placed;
        for (QWidget* child : w.client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QVERIFY2(area.contains(child->geometry()), qPrintable(child->objectName()));
            placed << child;
        }
        for (int i = 0; i < placed.size(); ++i) {
            for (int j = i + 1; j < placed.size(); ++j) {
                QVERIFY2(!placed[i]->geometry().intersects(placed[j]->geometry()),
                         qPrintable(placed[i]->objectName() + " / " + placed[j]->objectName()));
            }
        }
        // Inside each frame: captions and values on their rows without overlap.
        for (QGroupBox* box : w.client()->findChildren<QGroupBox*>()) {
            const QList<QLabel*> labels = box->findChildren<QLabel*>();
            for (QLabel* l : labels)
                QVERIFY2(box->rect().contains(l->geometry()), qPrintable(box->title() + ": " + l->text()));
            for (int i = 0; i < labels.size(); ++i)
                for (int j = i + 1; j < labels.size(); ++j)
                    QVERIFY2(!labels[i]->geometry().intersects(labels[j]->geometry()),
                             qPrintable(box->title()));
        }
    }

    void calculationsShowTheirTexts_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("expected");
        // Pinned from an earlier run.
        QTest::newRow("Form3 initial chain")
            << "Form3" << QStringList{}
            << QStringList{"l4=35.82",      "l5=105.00",    "l6=0.95",     "l7=38.00",   "l8=2416.03",
                           "l20=32.51",     "l9=1.000",     "l10=30.0",    "l11=22.0",   "l12=64.9933",
                           "l13=50.6",      "l14=0.01363",  "l21=128.78",  "l22=134.92", "l23=0.955",
                           "l24=31.92",     "l28=43.93",    "l15=31.11",   "l16=26.02",  "l17=81.30",
                           "l18=67.4",      "l19=0.01956",  "l25=0.291",   "l26=4.1",    "l27=9.9",
                           "Text1=2200.00", "Text29=36.00", "Text2=30.00", "Text3=22.00"};
        // Worked example: shown as 22.46 and 30.46, the wet bulb used as typed, the dry bulb
        // rounded; the results pinned from an earlier run.
        QTest::newRow("Form3 wet bulb as typed, dry bulb rounded")
            << "Form3" << QStringList{"Text3=22.456", "Text2=30.456"}
            << QStringList{"Text3=22.46", "Text2=30.46", "l10=30.5",  "l11=22.5",  "l12=66.7079",
                           "l21=131.96",  "l22=138.25",  "l24=32.02", "l28=45.02", "l27=9.6"};
        // Worked example: equal bulbs pass, the inlet air saturated; the rest pinned from an earlier
        // run.
        QTest::newRow("Form3 saturated inlet air")
            << "Form3" << QStringList{"Text2=22", "Text3=22"}
            << QStringList{"l13=100.0", "l15=25.34", "l16=26.02", "l18=105.4"};
        // Pinned from an earlier run; Label11 shows Problem 3's 6.573 with two decimals.
        QTest::newRow("Form4 initial chain")
            << "Form4" << QStringList{}
            << QStringList{"Label11=6.57", "l5=35.00",    "l6=1.40",     "l7=37.00",   "l8=416.44",
                           "l20=34.16",    "l9=1.000",    "l10=28.0",    "l11=22.0",   "l12=64.99",
                           "l13=60.1",     "l14=0.01444", "l21=52.48",   "l22=37.49",  "l23=1.40",
                           "l24=32.7",     "l28=9.86",    "l17=78.33",   "l15=29.35",  "l16=25.33",
                           "l18=73.0",     "l19=0.01912", "l25=0.175",   "l26=2.3",    "l27=10.7",
                           "Text7=500.00", "Text4=35.00", "Text6=28.00", "Text5=22.00"};
        // Worked example: shown as 35.46 and 22.46, the water inlet used as typed, the wet bulb
        // rounded; the results pinned from an earlier run.
        QTest::newRow("Form4 water inlet as typed, wet bulb rounded")
            << "Form4" << QStringList{"Text4=35.456", "Text5=22.456"}
            << QStringList{"Text4=35.46", "Text5=22.46", "l11=22.5", "l12=66.72",
                           "l21=51.56",   "l22=36.83",   "l24=33.1", "l28=9.68"};
        // Worked example: equal bulbs pass, the inlet air saturated; the rest pinned from an earlier
        // run.
        QTest::newRow("Form4 saturated inlet air")
            << "Form4" << QStringList{"Text6=22", "Text5=22"}
            << QStringList{"l13=100.0", "l15=24.73", "l16=25.33", "l18=104.8"};
    }
    void calculationsShowTheirTexts() {
        QFETCH(QString, window);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, expected);
        ProblemWindow& w = problemWindow(window, 4);
        showChainResults(w.tower());
        openWindow(w, OpenOrder::ShowMoveFocus);
        apply(w, inputs);
        setStatusText("before");
        click(w);
        QCOMPARE(seams->messageTexts(), QStringList());
        COMPARE_SHOWN(w, expected);
        QCOMPARE(statusText(),
                 window == "Form4" ? QString("Calculation has successfully complited") : QString("before"));
        if (window == "Form4") QVERIFY(form4().Label1->isHidden());
        QVERIFY(!QApplication::overrideCursor());
        // A second run with unchanged inputs shows the same results (a typed third decimal is
        // gone after the first run's redisplay).
        if (inputs.isEmpty()) {
            const QString l21 = textOf(w, "l21");
            click(w);
            QCOMPARE(textOf(w, "l21"), l21);
        }
    }

    // Refusals change nothing; the order message empties the temperatures and moves the focus.
    void refusals_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("problem3");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        const int critical = int(common::MsgIcon::Critical);
        const int exclamation = int(common::MsgIcon::Exclamation);
        const QString missing = "All fields require data";
        const QString order = "Ambient wet bulb temperature must be less then dry bulb temperature";
        const QString none = "There is no solution";
        for (const char* w : {"Form3", "Form4"}) {
            const bool counter = QString(w) == "Form3";
            const QString Q = counter ? "Text1" : "Text7";
            const QString twIn = counter ? "Text29" : "Text4";
            const QString tdb = counter ? "Text2" : "Text6";
            const QString twb = counter ? "Text3" : "Text5";
            auto row = [w](const char* what) -> QTestData& {
                return QTest::newRow(qPrintable(QString(w) + " " + what));
            };
            // Worked examples: missing data and the order of the bulbs (25 over 3).
            row("empty heat capacity")
                << w << QStringList{Q + "="} << QStringList{} << missing << "Missing Data" << exclamation;
            row("empty wet bulb") << w << QStringList{twb + "="} << QStringList{} << missing << "Missing Data"
                                  << exclamation;
            row("wet bulb above dry bulb")
                << w << QStringList{twb + "=25", tdb + "=3"} << QStringList{} << order << "Error" << critical;
            // Faults mended: water that cannot be cooled, nothing to find, a transfer without a number.
            row("water inlet equal to wet bulb") << w << QStringList{twIn + "=22", twb + "=22", tdb + "=30"}
                                                 << QStringList{} << none << "Error" << critical;
            row("water inlet below wet bulb") << w << QStringList{twIn + "=20", twb + "=22", tdb + "=30"}
                                              << QStringList{} << none << "Error" << critical;
            row("heat capacity zero")
                << w << QStringList{Q + "=0"} << QStringList{} << none << "Error" << critical;
            row("characteristic zero")
                << w << QStringList{} << QStringList{counter ? "l21=0.00" : "l21=0.000"} << none << "Error"
                << critical;
            row("water flow zero") << w << QStringList{} << QStringList{"Text18=0"} << none << "Error"
                                   << critical;
            row("characteristic not a number")
                << w << QStringList{} << QStringList{"l21="} << missing << "Missing Data" << exclamation;
        }
        // Fault mended. The rounded wet bulb of Form4 meets the typed water inlet: 22.004 > 22.00 passes
        // there, while Form3 compares its rounded water inlet 22.00 with the typed wet bulb 22.004.
        QTest::newRow("Form3 rounded water inlet not above typed wet bulb")
            << "Form3" << QStringList{"Text29=22.001", "Text3=22.004", "Text2=30"} << QStringList{} << none
            << "Error" << critical;
    }
    void refusals() {
        QFETCH(QString, window);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, problem3);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(int, icon);
        ProblemWindow& w = problemWindow(window, 4);
        showChainResults(w.tower());
        applyToProblem3(w.tower(), problem3);
        openWindow(w, OpenOrder::ShowMoveFocus);
        // The focus on "CALCULATE", as after tabbing there: an emptied field is not left on the click.
        w.calculateButton()->setFocus();
        apply(w, inputs);
        QStringList fieldsBefore;
        for (auto* edit : w.findChildren<QLineEdit*>())
            fieldsBefore << edit->objectName() + "=" + edit->text();
        setStatusText("before");
        click(w);
        QCOMPARE(seams->messages.size(), 1);
        QCOMPARE(seams->messages[0].text, message);
        QCOMPARE(seams->messages[0].title, title);
        QCOMPARE(int(seams->messages[0].icon), icon);
        for (const char* name : kResultLabels)
            QVERIFY2(textOf(w, name).isEmpty(), name);
        QVERIFY(textOf(w, window == "Form3" ? "l4" : "Label11").isEmpty());
        QCOMPARE(statusText(), QString("before"));
        QVERIFY(!QApplication::overrideCursor());
        if (window == "Form4") QVERIFY(form4().Label1->isHidden());
        const bool counter = window == "Form3";
        if (message.startsWith("Ambient")) {
            QCOMPARE(textOf(w, counter ? "Text2" : "Text6"), QString());
            QCOMPARE(textOf(w, counter ? "Text3" : "Text5"), QString());
            QTRY_COMPARE(QApplication::focusWidget(), w.findChild<QWidget*>(counter ? "Text2" : "Text5"));
        } else {
            QStringList fieldsAfter;
            for (auto* edit : w.findChildren<QLineEdit*>())
                fieldsAfter << edit->objectName() + "=" + edit->text();
            QCOMPARE(fieldsAfter, fieldsBefore);
        }
    }

    // Every box of a refusal opens with the wait notice and the busy pointer already gone.
    void waitNoticeGoneWhenTheBoxOpens_data() { refusals_data(); }
    void waitNoticeGoneWhenTheBoxOpens() {
        QFETCH(QString, window);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, problem3);
        ProblemWindow& w = problemWindow(window, 4);
        showChainResults(w.tower());
        applyToProblem3(w.tower(), problem3);
        openWindow(w, OpenOrder::ShowMoveFocus);
        // The focus on "CALCULATE", as after tabbing there: an emptied field is not left on the click.
        w.calculateButton()->setFocus();
        apply(w, inputs);
        QStringList atBox;
        common::setMessageFunction([&](const common::Message& m) {
            const bool waitShown = window == "Form4" && !form4().Label1->isHidden();
            atBox << m.text + (waitShown ? " with wait label" : "") +
                         (QApplication::overrideCursor() ? " with busy pointer" : "");
        });
        click(w);
        QCOMPARE(atBox.size(), 1);
        QVERIFY2(!atBox[0].contains(" with "), qPrintable(atBox[0]));
    }

    // A failure after the inputs were rewritten empties the results of the earlier run; the
    // transferred data stay.
    void laterFailureEmptiesResults_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("Form3") << "Form3";
        QTest::newRow("Form4") << "Form4";
    }
    void laterFailureEmptiesResults() {
        QFETCH(QString, window);
        ProblemWindow& w = problemWindow(window, 4);
        const bool counter = window == "Form3";
        showChainResults(w.tower());
        openWindow(w, OpenOrder::ShowMoveFocus);
        click(w);
        QVERIFY(!textOf(w, "l21").isEmpty());
        // A wet bulb of 0 at a dry bulb of 70 would need negative humidity: the air state fails.
        apply(w, {QString(counter ? "Text2" : "Text6") + "=70", QString(counter ? "Text3" : "Text5") + "=0"});
        setStatusText("before");
        click(w);
        QCOMPARE(seams->messageTexts(), QStringList{"There is no solution"});
        QCOMPARE(int(seams->messages[0].icon), int(common::MsgIcon::Critical));
        for (const char* name : kResultLabels)
            QVERIFY2(textOf(w, name).isEmpty(), name);
        QVERIFY(!textOf(w, counter ? "l4" : "Label11").isEmpty());
        QCOMPARE(textOf(w, counter ? "Text2" : "Text6"), QString("70.00"));
        QCOMPARE(statusText(), QString("before"));
        QVERIFY(!QApplication::overrideCursor());
        if (!counter) QVERIFY(form4().Label1->isHidden());
    }

    // Pictures of both windows after a calculation, for a look at the layout.
    void grabAfterCalculation() {
        const QString dir = qEnvironmentVariable("BRUMEL_GRAB_DIR");
        if (dir.isEmpty()) QSKIP("BRUMEL_GRAB_DIR not set");
        for (const char* name : {"Form3", "Form4"}) {
            ProblemWindow& w = problemWindow(name, 4);
            showChainResults(w.tower());
            openWindow(w, OpenOrder::ShowMoveFocus);
            click(w);
            QVERIFY(w.grab().save(dir + "/" + name + ".png"));
        }
    }

    // Every control the window's result tables name is a label or box of its own table, so that
    // no calculation meets a name it cannot show.
    void resultTablesNameOnlyControlsOfTheWindow() {
        QCOMPARE(missingResultControls(form3(), brumel::kForm3Results.fields, brumel::kForm3Results.result,
                                       brumel::kForm3Results.inlet, brumel::kForm3Results.outlet,
                                       brumel::kForm3Results.indicators),
                 QStringList());
        QCOMPARE(missingResultControls(form4(), brumel::kForm4Results.fields, brumel::kForm4Results.result,
                                       brumel::kForm4Results.inlet, brumel::kForm4Results.outlet,
                                       brumel::kForm4Results.indicators),
                 QStringList());
    }

    // Each row of the window's result tables and the place of its field or label: the caption on its
    // line names the quantity the row writes there. The air states have no caption beside them: they
    // stand in a grid whose column headings name the inlet and outlet air and whose row captions name
    // the quantities.
    void resultCaptionsNameTheirQuantities_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("Form3") << "Form3";
        QTest::newRow("Form4") << "Form4";
    }
    void resultCaptionsNameTheirQuantities() {
        QFETCH(QString, window);
        using testsupport::inColumn;
        // The air grid of each window: its column headings and its row captions tdb, twb, h, RH, x.
        struct AirGrid {
            const char* inlet;
            const char* outlet;
            std::array<const char*, 5> rows;
        };
        const AirGrid counterGrid{
            "Inlet air (4)", "Outlet air (4)", {"tdb  [oC]", "twb  [oC]", "h [kJ/kg]", "RH [%]", "x [-]"}};
        const AirGrid crossGrid{
            "Inlet air(4)", "Outlet air(4)", {"tdb  [oC]", "twb  [oC] ", "h [kJ/kg] ", "RH [%] ", "x [-] "}};
        // As the windows' designs list them; they differ only in their air grids.
        const auto captions = [](const AirGrid& g) {
            return ProblemCaptions<Problem4Inputs, Problem4Result>{
                .fields = {{&Problem4Inputs::Q_kW, "Heat capacity (4), [kW]"},
                           {&Problem4Inputs::twIn_degC, "Water temperature IN (4), [oC]"},
                           {&Problem4Inputs::tdb_degC, "Ambient dry bulb temp. IN (4), [oC]"},
                           {&Problem4Inputs::twb_degC, "Ambient wet bulb temp. IN (4), [oC]"}},
                .result = {{&Problem4Result::L_kg_s, "Water mass flow rate (4), [kg/s]"},
                           {&Problem4Result::G_kg_s, "Air mass flow rate (4), [kg/s]"},
                           {&Problem4Result::LoverG3, "L / G, (4)  [-]"},
                           {&Problem4Result::twOut_degC, " Water temperature OUT (4), [oC]"},
                           {&Problem4Result::NTU, "Number of transfer units (4), [kW/(kJ/kg)]"},
                           {&Problem4Result::tdb_degC, inColumn(g.inlet, g.rows[0])},
                           {&Problem4Result::twb_degC, inColumn(g.inlet, g.rows[1])},
                           {&Problem4Result::taOut_degC, inColumn(g.outlet, g.rows[0])},
                           {&Problem4Result::hOut_kJ_kg, inColumn(g.outlet, g.rows[2])}},
                .inlet = {{&AirState::h_kJ_kg, inColumn(g.inlet, g.rows[2])},
                          {&AirState::RH_percent, inColumn(g.inlet, g.rows[3])},
                          {&AirState::x_kg_kg, inColumn(g.inlet, g.rows[4])}},
                .outlet = {{&AirState::twb_degC, inColumn(g.outlet, g.rows[1])},
                           {&AirState::RH_percent, inColumn(g.outlet, g.rows[3])},
                           {&AirState::x_kg_kg, inColumn(g.outlet, g.rows[4])}},
                .indicators = {{&CoolingIndicators::coolingDegree, "Cooling degree [-]"},
                               {&CoolingIndicators::range_K, "Range  [oC]"},
                               {&CoolingIndicators::approach_K, "Approach [oC]"}},
            };
        };
        const bool isCounter = counterFlow(window);
        const QStringList misplaced = misplacedProblemResults(
            problemWindow(window), isCounter ? brumel::kForm3Results : brumel::kForm4Results,
            captions(isCounter ? counterGrid : crossGrid));
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join("; ")));
    }
};

WINDOW_TEST_MAIN(Form3Form4Test)
#include "test_form3_form4.moc"
