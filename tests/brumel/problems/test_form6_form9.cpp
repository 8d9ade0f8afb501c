// Cross-flow Problems 2 and 3 through the real windows: the acceptance test of Form6 and the new
// flow rates of Form9, with their refusals and Form9's refresh of Problem 1's blocks.
#include "brumel/brumel_app.h"
#include "brumel/navigation.h"
#include "brumel/problems/form11_moist_air.h"
#include "brumel/problems/form6_cross_acceptance.h"
#include "brumel/problems/form8_cross_performance.h"
#include "brumel/problems/form9_cross_new_flows.h"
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

// Problem 1 as its calculation leaves the initial texts: fields rewritten, results shown. Q by
// hand (4.19 x 90 x 3), the rest pinned from an earlier run.
const QStringList kProblem1 = {
    "Text1=90.00", "Text8=70.00", "Text5=1.000", "Text6=28.00",   "Text7=55.0",
    "Text3=37.00", "Text4=34.00", "lbl2=17.97",  "lbl10=1131.30", "lbl11=29.68",
    "lbl12=25.26", "lbl13=78.00", "lbl14=70.6",  "lbl15=0.01885",
};

// Problem 1's controls as "name=text" pairs.
void showProblem1(const QStringList& controls) {
    showControls(form8(), controls);
}

const char* const kForm6Fields[] = {"Text16", "Text17", "Text14", "Text15", "Text18", "Text19"};

void typeForm6(const QStringList& texts) {
    for (int i = 0; i < texts.size(); ++i)
        form6().findChild<QLineEdit*>(kForm6Fields[i])->setText(texts[i]);
}

QStringList form6Fields() {
    QStringList t;
    for (const char* name : kForm6Fields)
        t << form6().findChild<QLineEdit*>(name)->text();
    return t;
}

// Problem 2 at its initial texts: Qd "1131.3" is the worked example, the rest pinned from an
// earlier run.
const QStringList kForm6Initial = {
    "l20=1131.3", "l2=17.97", "l25=61.35", "l26=70.6",  "l27=0.01423", "l4=31.69",  "l10=872.60", "l28=-22.9",
    "l22=73.81",  "l7=26.77", "l21=24.26", "l23=81.7",  "l24=0.01840", "l11=0.178", "l12=2.3",    "l13=10.7",
    "l6=25.00",   "l3=34.00", "l9=21.00",  "l50=25.00", "l51=21.00",   "l1=90.00",  "l8=70.00",   "l5=1.000",
};

// Problem 1's texts shown unchanged (worked example), as kProblem1 shows them.
const QStringList kForm9Blocks = {
    "l2=17.97", "l1=90.00",  "l8=70.00",  "l5=1.000",  "l6=28.00", "l7=55.0",     "l3=37.00",
    "l4=34.00", "l29=29.68", "l30=25.26", "l31=78.00", "l32=70.6", "l33=0.01885", "l10=1131.30",
};

// Problem 3 at its initial texts: pinned from an earlier run.
const QStringList kForm9Initial = {
    "l9=21.13", "l11=61.82", "l12=0.01320", "l20=1.40",  "l21=6.573", "l23=34.16", "l22=416.44",  "l13=0.179",
    "l14=2.8",  "l15=13.0",  "l26=78.48",   "l24=29.74", "l25=25.37", "l28=71.0",  "l27=0.01901",
};

} // namespace

class Form6Form9Test : public BrumelWindowTest {
    Q_OBJECT

  private slots:
    void init() {
        BrumelWindowTest::init();
        if (QTest::currentTestFailed()) return;
        showProblem1(kProblem1);
    }

    void form6Calculates_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("fieldsAfter");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("initial texts")
            << QStringList{"90", "80", "34", "31", "21", "25"}
            << QStringList{"90.00", "80.00", "34.00", "31.00", "21.00", "25.00"} << kForm6Initial;
        // Worked example: the box shows 31.12, Qd uses 31.123 (4.19 x 90 x 2.877 by hand); the
        // deviation pinned from an earlier run.
        QStringList outlet = kForm6Initial;
        outlet.replaceInStrings("l20=1131.3", "l20=1084.9167").replaceInStrings("l28=-22.9", "l28=-19.6");
        QTest::newRow("outlet typed with three decimals")
            << QStringList{"90", "80", "34", "31.123", "21", "25"}
            << QStringList{"90.00", "80.00", "34.00", "31.12", "21.00", "25.00"} << outlet;
        // Worked example.
        QTest::newRow("design air flow changes nothing")
            << QStringList{"90", "150", "34", "31", "21", "25"}
            << QStringList{"90.00", "150.00", "34.00", "31.00", "21.00", "25.00"} << kForm6Initial;
        // Worked example: accepted, the inlet air saturated, the inlet-air column shows both bulbs.
        // Fault mended: the outlet air above saturation gets its wet bulb; digits pinned from an
        // earlier run.
        QTest::newRow("wet bulb equals dry bulb, outlet air above saturation")
            << QStringList{"90", "80", "34", "31", "21", "21"}
            << QStringList{"90.00", "80.00", "34.00", "31.00", "21.00", "21.00"}
            << QStringList{"l26=100.0", "l7=23.67", "l21=24.26", "l23=104.8", "l50=21.00", "l51=21.00"};
    }

    void form6Calculates() {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, fieldsAfter);
        QFETCH(QStringList, labels);
        QCOMPARE(form6().result("l1")->text(), QString("Label5"));
        QVERIFY(!QRect(0, 0, 940, 620).intersects(form6().result("l5")->geometry()));
        typeForm6(typed);
        form6().Command1->click();
        QCOMPARE(seams->messageTexts(), QStringList{});
        QCOMPARE(form6Fields(), fieldsAfter);
        compareLabels(form6(), labels);
        if (QTest::currentTestFailed()) return;
        QVERIFY(form6().Command3->isEnabled());
        QCOMPARE(statusText(), QString("Calculation has successfuly complited"));
        QCOMPARE(form11().Text2, QString("1.000"));
    }

    void form6Refuses_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("problem1");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QStringList>("fieldsAfter");
        QTest::addColumn<QString>("l4After");
        const int none = int(common::MsgIcon::None);
        const int critical = int(common::MsgIcon::Critical);
        const int exclamation = int(common::MsgIcon::Exclamation);
        const QString missing = "All fields require data";
        const QString water = "Outlet water temperature must be less then inlet water temperature";
        const QString air = "Ambient wet bulb temperature must be less then dry bulb temperature";
        const QString noSolution = "There is no solution";
        // Worked examples: missing data and the water order, messages and titles as specified.
        QTest::newRow("empty wet bulb")
            << QStringList{"90", "80", "34", "31", "", "25"} << QStringList{} << missing << "BRUMELA" << none
            << QStringList{"90", "80", "34", "31", "", "25"} << "31.69";
        QTest::newRow("inlet 9 below outlet 31 as numbers")
            << QStringList{"90", "80", "9", "31", "21", "25"} << QStringList{} << water << "BRUMELA" << none
            << QStringList{"90", "80", "", "", "21", "25"} << "31.69";
        QTest::newRow("equal water temperatures")
            << QStringList{"90", "80", "31", "31", "21", "25"} << QStringList{} << water << "BRUMELA" << none
            << QStringList{"90", "80", "", "", "21", "25"} << "31.69";
        QTest::newRow("wet bulb above dry bulb")
            << QStringList{"90", "80", "34", "31", "26", "25"} << QStringList{} << air << "Error" << critical
            << QStringList{"90", "80", "34", "31", "", ""} << "31.69";
        // Faults mended: water that cannot be cooled, no design flow, Problem 1 NTU without a number,
        // inlet air without a state, a deviation no label can show, a grid without water.
        QTest::newRow("wet bulb above water inlet")
            << QStringList{"90", "80", "32", "31", "33", "33"} << QStringList{} << noSolution << "Error"
            << critical << QStringList{"90", "80", "32", "31", "33", "33"} << "31.69";
        QTest::newRow("wet bulb equal to water inlet")
            << QStringList{"90", "80", "32", "31", "32", "32"} << QStringList{} << noSolution << "Error"
            << critical << QStringList{"90", "80", "32", "31", "32", "32"} << "31.69";
        QTest::newRow("design water flow zero")
            << QStringList{"0", "80", "34", "31", "21", "25"} << QStringList{} << noSolution << "Error"
            << critical << QStringList{"0", "80", "34", "31", "21", "25"} << "31.69";
        QTest::newRow("Problem 1 NTU without a number")
            << QStringList{"90", "80", "34", "31", "21", "25"} << QStringList{"lbl2="} << missing
            << "Missing Data" << exclamation << QStringList{"90", "80", "34", "31", "21", "25"} << "31.69";
        QTest::newRow("wet bulb 5 below what dry air allows at 25")
            << QStringList{"90", "80", "34", "31", "5", "25"} << QStringList{} << noSolution << "Error"
            << critical << QStringList{"90.00", "80.00", "34.00", "31.00", "5.00", "25.00"} << "";
        // A design heat capacity of 1.3e-299 kW: the deviation would be a 304-digit number.
        QTest::newRow("design water flow 1e-300")
            << QStringList{"1e-300", "80", "34", "31", "21", "25"} << QStringList{} << noSolution << "Error"
            << critical << QStringList{"0.00", "80.00", "34.00", "31.00", "21.00", "25.00"} << "";
        QTest::newRow("grid without water flow")
            << QStringList{"90", "80", "34", "31", "21", "25"} << QStringList{"Text1=0.00"} << noSolution
            << "Error" << critical << QStringList{"90.00", "80.00", "34.00", "31.00", "21.00", "25.00"} << "";
    }

    void form6Refuses() {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, problem1);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(int, icon);
        QFETCH(QStringList, fieldsAfter);
        QFETCH(QString, l4After);
        form6().Command1->click();
        QCOMPARE(form6().result("l4")->text(), QString("31.69"));
        showProblem1(problem1);
        typeForm6(typed);
        seams->messages.clear();
        form6().Command1->click();
        QCOMPARE(seams->messages.size(), 1);
        QCOMPARE(seams->messages[0].text, message);
        QCOMPARE(seams->messages[0].title, title);
        QCOMPARE(int(seams->messages[0].icon), icon);
        QCOMPARE(form6Fields(), fieldsAfter);
        QCOMPARE(form6().result("l4")->text(), l4After);
        if (l4After.isEmpty()) QCOMPARE(form6().result("l20")->text(), QString());
        QVERIFY(!form6().Command3->isEnabled());
    }

    void form9Calculates_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("initial texts") << QStringList{"35", "25"} << kForm9Blocks + kForm9Initial;
        // Worked examples: NTU3 is NTU1 as shown, and 2 x NTU1 for both flows doubled; t3 and Q3
        // pinned from an earlier run.
        QTest::newRow("Problem 1's flows")
            << QStringList{"90", "70"} << QStringList{"l21=17.970", "l23=34.00", "l22=1132.50"};
        QTest::newRow("both flows doubled")
            << QStringList{"180", "140"} << QStringList{"l21=35.940", "l22=2265.00"};
        // Worked example: the flows used as typed; digits pinned from an earlier run.
        QTest::newRow("three decimals as typed")
            << QStringList{"35.126", "25.004"} << QStringList{"l20=1.40", "l21=6.580", "l22=417.00"};
    }

    void form9Calculates() {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, labels);
        form9().Text18->setText(typed[0]);
        form9().Text19->setText(typed[1]);
        form9().Command1->click();
        QCOMPARE(seams->messageTexts(), QStringList{});
        QCOMPARE((QStringList{form9().Text18->text(), form9().Text19->text()}), typed);
        compareLabels(form9(), labels);
        QVERIFY(form9().Command2->isEnabled());
        QCOMPARE(statusText(), QString("Calculation has successfuly complited"));
        QCOMPARE(form11().Text2, QString("1"));
    }

    // Problem 1 edited after a calculation: the blocks change only with the next CALCULATE,
    // taking an edited field as typed under this window's pattern.
    void form9RefreshesOnlyOnCalculate() {
        form9().Command1->click();
        compareLabels(form9(), kForm9Blocks);
        showProblem1({"Text1=95", "lbl2=18.5", "Text4=33.9"});
        compareLabels(form9(), kForm9Blocks);
        form9().Command1->click();
        compareLabels(form9(), {"l1=95.00", "l2=18.50", "l4=33.9", "l8=70.00"});
        QVERIFY(form9().result("l22")->text() != QString("416.44"));
    }

    void form9Refuses_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("problem1");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        const QString noSolution = "There is no solution";
        const QString missing = "All fields require data";
        const int exclamation = int(common::MsgIcon::Exclamation);
        const int critical = int(common::MsgIcon::Critical);
        QTest::newRow("empty water flow")
            << QStringList{"", "25"} << QStringList{} << missing << "Missing Data" << exclamation;
        QTest::newRow("empty air flow")
            << QStringList{"35", ""} << QStringList{} << missing << "Missing Data" << exclamation;
        QTest::newRow("water flow zero")
            << QStringList{"0", "25"} << QStringList{} << noSolution << "Error" << critical;
        QTest::newRow("air flow zero")
            << QStringList{"35", "0"} << QStringList{} << noSolution << "Error" << critical;
        QTest::newRow("Problem 1 NTU without a number")
            << QStringList{"35", "25"} << QStringList{"lbl2="} << missing << "Missing Data" << exclamation;
        QTest::newRow("Problem 1 water flow zero")
            << QStringList{"35", "25"} << QStringList{"Text1=0"} << noSolution << "Error" << critical;
    }

    // Refusals change nothing: the blocks and results of the last calculation stay.
    void form9Refuses() {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, problem1);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(int, icon);
        form9().Command1->click();
        showProblem1(problem1);
        form9().Text18->setText(typed[0]);
        form9().Text19->setText(typed[1]);
        seams->messages.clear();
        form9().Command1->click();
        QCOMPARE(seams->messages.size(), 1);
        QCOMPARE(seams->messages[0].text, message);
        QCOMPARE(seams->messages[0].title, title);
        QCOMPARE(int(seams->messages[0].icon), icon);
        compareLabels(form9(), kForm9Blocks + kForm9Initial);
        QCOMPARE((QStringList{form9().Text18->text(), form9().Text19->text()}), typed);
        QVERIFY(!form9().Command2->isEnabled());
    }

    // The whole chain through the real Problem 1: its calculation, GoTo Problem 2, Problem 2,
    // GoTo Problem 3 and Problem 3 give the digits of the tables above.
    void realProblem1Chain() {
        openWindow(form8(), OpenOrder::ShowMoveFocus);
        form8().Command1->click();
        QCOMPARE(seams->messageTexts(), QStringList{});
        compareLabels(form8(), {"lbl2=17.97", "lbl10=1131.30"});
        form8().Command3->click();
        QCOMPARE(mainWindow().mdiArea()->activeSubWindow(), static_cast<QMdiSubWindow*>(&form6()));
        form6().Command1->click();
        compareLabels(form6(), kForm6Initial);
        form6().Command3->click();
        QCOMPARE(mainWindow().mdiArea()->activeSubWindow(), static_cast<QMdiSubWindow*>(&form9()));
        form9().Command1->click();
        compareLabels(form9(), kForm9Blocks + kForm9Initial);
        QCOMPARE(seams->messageTexts(), QStringList{});
        QVERIFY(form9().Command2->isEnabled());
    }

    // Both windows after a calculation: everything inside 940 x 620 px, no frames overlapping.
    void layoutFits() {
        form6().Command1->click();
        form9().Command1->click();
        for (ProblemWindow* w :
             {static_cast<ProblemWindow*>(&form6()), static_cast<ProblemWindow*>(&form9())}) {
            w->show();
            const QRect area(0, 0, 940, 620);
            QList<QWidget*> top;
            for (QWidget* child :
                 w->client()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                const QString name = child->objectName();
                if (w == &form6() && (name == "l1" || name == "l8" || name == "l5")) continue;
                QVERIFY2(area.contains(child->geometry()), qPrintable(name));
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

WINDOW_TEST_MAIN(Form6Form9Test)
#include "test_form6_form9.moc"
