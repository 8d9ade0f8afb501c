// Both problem chains through the real windows: a later problem opens only from results that
// belong to their inputs, also after an earlier window was changed or calculated again.
#include "brumel/brumel_app.h"
#include "brumel/navigation.h"
#include "brumel/problems/form10_counter_new_flows.h"
#include "brumel/problems/form1_tower_type.h"
#include "brumel/problems/form2_counter_acceptance.h"
#include "brumel/problems/form3_counter_water_flow.h"
#include "brumel/problems/form4_cross_water_flow.h"
#include "brumel/problems/form5_counter_performance.h"
#include "brumel/problems/form6_cross_acceptance.h"
#include "brumel/problems/form8_cross_performance.h"
#include "brumel/problems/form9_cross_new_flows.h"
#include "brumel/shell/frmmain_main_window.h"
#include "common/ui/leave_guard.h"
#include "tests/brumel/brumel_window_test.h"
#include "tests/common/window_test_support.h"

#include <QApplication>
#include <QKeyCombination>
#include <QLineEdit>
#include <QMdiArea>
#include <QtTest>
#include <array>
#include <memory>

using namespace brumel;
using namespace brumel::test;

namespace {

// Problems 1 to 3 of a chain, the windows with a next-problem button.
std::array<ProblemWindow*, 3> chain(TowerType tower) {
    return {&problemWindow(tower, 1), &problemWindow(tower, 2), &problemWindow(tower, 3)};
}

void click(QPushButton* button) {
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
}

// Which next-problem buttons of Problems 1 to 3 are enabled, e.g. "+ - -".
QString enabledButtons(TowerType tower) {
    QStringList states;
    for (ProblemWindow* w : chain(tower))
        states << (w->nextProblemButton()->isEnabled() ? "+" : "-");
    return states.join(' ');
}

} // namespace

class ProblemChainsTest : public BrumelWindowTest {
    Q_OBJECT

  private slots:
    // The whole chain calculated and walked to Problem 4; then one window of it changed. Every
    // later window needs a new calculation before its next problem opens again.
    void changeOutdatesLaterWindows_data() {
        QTest::addColumn<int>("tower");
        QTest::addColumn<int>("problem"); // the window changed, 1 or 2
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text"); // empty: the field keeps its text
        QTest::addColumn<bool>("calculate");
        QTest::addColumn<QString>("buttonsAfter");
        const int counter = int(TowerType::CounterFlow);
        const int cross = int(TowerType::CrossFlow);
        QTest::newRow("counter flow, Problem 1 water flow changed and calculated")
            << counter << 1 << "Text1"
            << "120" << true << "+ - -";
        QTest::newRow("counter flow, Problem 1 calculated again unchanged") << counter << 1 << "Text1"
                                                                            << "" << true << "+ - -";
        QTest::newRow("counter flow, Problem 1 water flow typed") << counter << 1 << "Text1"
                                                                  << "120" << false << "- - -";
        QTest::newRow("counter flow, Problem 2 calculated again") << counter << 2 << "Text13"
                                                                  << "" << true << "+ + -";
        QTest::newRow("counter flow, Problem 2 design flow typed") << counter << 2 << "Text13"
                                                                   << "95" << false << "+ - -";
        QTest::newRow("cross flow, Problem 1 water flow changed and calculated") << cross << 1 << "Text1"
                                                                                 << "80" << true << "+ - -";
        QTest::newRow("cross flow, Problem 1 calculated again unchanged") << cross << 1 << "Text1"
                                                                          << "" << true << "+ - -";
        QTest::newRow("cross flow, Problem 1 water flow typed") << cross << 1 << "Text1"
                                                                << "80" << false << "- - -";
        QTest::newRow("cross flow, Problem 2 calculated again") << cross << 2 << "Text16"
                                                                << "" << true << "+ + -";
        QTest::newRow("cross flow, Problem 2 design flow typed") << cross << 2 << "Text16"
                                                                 << "95" << false << "+ - -";
    }
    void changeOutdatesLaterWindows() {
        QFETCH(int, tower);
        QFETCH(int, problem);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, calculate);
        QFETCH(QString, buttonsAfter);
        const TowerType type = TowerType(tower);
        const std::array<ProblemWindow*, 3> windows = chain(type);

        openWindow(*windows[0], OpenOrder::ShowMoveFocus);
        for (ProblemWindow* w : windows) {
            click(w->calculateButton());
            click(w->nextProblemButton());
        }
        QCOMPARE(seams->messageTexts(), QStringList());
        QCOMPARE(enabledButtons(type), QString("+ + +"));
        QVERIFY(problemWindow(type, 4).isVisible());

        ProblemWindow& changed = *windows[problem - 1];
        openWindow(changed, OpenOrder::ShowMoveFocus);
        if (!text.isEmpty()) {
            common::LeaveGuard::Suspend noCheck;
            changed.findChild<QLineEdit*>(field)->setText(text);
        }
        if (calculate) click(changed.calculateButton());
        QCOMPARE(seams->messageTexts(), QStringList());
        QCOMPARE(enabledButtons(type), buttonsAfter);

        // Each window opens its next problem again once it is calculated, in the chain's order.
        for (int i = problem - 1; i < 3; ++i) {
            ProblemWindow* w = windows[i];
            click(w->calculateButton());
            QVERIFY2(w->nextProblemButton()->isEnabled(), qPrintable(w->objectName()));
            for (int later = i + 1; later < 3; ++later)
                QVERIFY2(!windows[later]->nextProblemButton()->isEnabled(),
                         qPrintable(windows[later]->objectName()));
            click(w->nextProblemButton());
        }
        QCOMPARE(seams->messageTexts(), QStringList());
        QCOMPARE(enabledButtons(type), QString("+ + +"));
    }

    // Problems 1 and 2 calculated, back in Problem 1, its water flow typed anew: no key reaches
    // Problem 2, whose "CALCULATE" would pair the new flow with the old characteristic. Neither from
    // the tower-type window that the toolbar's "Menu" shows.
    void keysDoNotSwitchProblemWindows_data() {
        QTest::addColumn<int>("tower");
        QTest::addColumn<bool>("fromMenu");
        QTest::addColumn<QKeyCombination>("key");
        const int counter = int(TowerType::CounterFlow);
        const int cross = int(TowerType::CrossFlow);
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        QTest::newRow("counter flow, Ctrl+Tab") << counter << false << (ctrl | Qt::Key_Tab);
        QTest::newRow("counter flow, Ctrl+Shift+Tab") << counter << false << (ctrlShift | Qt::Key_Backtab);
        QTest::newRow("counter flow, Ctrl+Shift+Tab as Tab") << counter << false << (ctrlShift | Qt::Key_Tab);
        QTest::newRow("counter flow, Ctrl+F6") << counter << false << (ctrl | Qt::Key_F6);
        QTest::newRow("cross flow, Ctrl+Tab") << cross << false << (ctrl | Qt::Key_Tab);
        QTest::newRow("cross flow, Ctrl+Shift+Tab") << cross << false << (ctrlShift | Qt::Key_Backtab);
        QTest::newRow("tower-type window, Ctrl+Tab") << counter << true << (ctrl | Qt::Key_Tab);
        QTest::newRow("tower-type window, Ctrl+Shift+Tab") << cross << true << (ctrlShift | Qt::Key_Backtab);
    }
    void keysDoNotSwitchProblemWindows() {
        QFETCH(int, tower);
        QFETCH(bool, fromMenu);
        QFETCH(QKeyCombination, key);
        const TowerType type = TowerType(tower);
        const std::array<ProblemWindow*, 3> windows = chain(type);
        QMdiArea& area = *mainWindow().mdiArea();

        openWindow(*windows[0], OpenOrder::ShowMoveFocus);
        click(windows[0]->calculateButton());
        click(windows[0]->nextProblemButton());
        click(windows[1]->calculateButton());
        QCOMPARE(enabledButtons(type), QString("+ + -"));
        const QString ntuBefore = textOf(*windows[1], "l2");

        // "BACK" and a new water flow typed into Problem 1.
        QTest::mouseClick(type == TowerType::CounterFlow ? form2().Command2 : form6().Command2,
                          Qt::LeftButton);
        QCOMPARE(area.activeSubWindow(), static_cast<QMdiSubWindow*>(windows[0]));
        auto* flow = windows[0]->findChild<QLineEdit*>("Text1");
        QTest::mouseClick(flow, Qt::LeftButton); // empties it
        QTest::keyClicks(flow, "150");
        QCOMPARE(flow->text(), QString("150"));
        QCOMPARE(enabledButtons(type), QString("- - -"));

        QMdiSubWindow* active = windows[0];
        if (fromMenu) {
            mainWindow().menuButton->trigger();
            active = &form1();
            QCOMPARE(area.activeSubWindow(), active);
        }
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused && active->isAncestorOf(focused));
        QTest::keyPress(focused, Qt::Key_Control, Qt::ControlModifier);
        QTest::keyClick(focused, key.key(), key.keyboardModifiers());
        QTest::keyRelease(focused, Qt::Key_Control);
        QTest::qWait(0);

        QCOMPARE(area.activeSubWindow(), active);
        QCOMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(flow->text(), QString("150"));
        QCOMPARE(enabledButtons(type), QString("- - -"));
        QCOMPARE(textOf(*windows[1], "l2"), ntuBefore);
        QCOMPARE(seams->messageTexts(), QStringList());
    }

    // Problem 2 with name-plate data equal to Problem 1's values as its window shows them: t2 within
    // the displayed decimals of Problem 1's outlet. Cross flow at NTU 1805.00 and wet bulb 22.97
    // (the reviewers' example; fault mended): the design wet bulb's enthalpy, shown with four
    // decimals, belongs to a wet bulb a little below 22.97, which the first column's water nears.
    void problem2AtProblem1sOwnValues_data() {
        QTest::addColumn<int>("tower");
        QTest::addColumn<QStringList>("measured"); // Problem 1's fields
        QTest::addColumn<QString>("ntu");          // Problem 1's lbl2, pinned from an earlier run
        QTest::addColumn<QString>("t2");           // within 0.01 K of tw,out; pinned from this run
        QTest::newRow("cross flow near the wet bulb")
            << int(TowerType::CrossFlow)
            << QStringList{"Text1=100.08", "Text8=177.34", "Text3=42.02", "Text4=23.14",
                           "Text5=0.944",  "Text6=26.82",  "Text7=73.1"}
            << "1805.00"
            << "23.13";
    }
    void problem2AtProblem1sOwnValues() {
        QFETCH(int, tower);
        QFETCH(QStringList, measured);
        QFETCH(QString, ntu);
        QFETCH(QString, t2);
        const TowerType type = TowerType(tower);
        ProblemWindow& problem1 = problemWindow(type, 1);
        openWindow(problem1, OpenOrder::ShowMoveFocus);
        showControls(problem1, measured);
        click(problem1.calculateButton());
        QCOMPARE(seams->messageTexts(), QStringList());
        QCOMPARE(textOf(problem1, "lbl2"), ntu);
        click(problem1.nextProblemButton());

        // Ld, Gd, tw,in, tw,out, twb and tdb from Problem 1's fields and its inlet wet bulb.
        ProblemWindow& problem2 = problemWindow(type, 2);
        const bool counter = type == TowerType::CounterFlow;
        const QStringList namePlate =
            counter ? QStringList{"Text13", "Text15", "Text11", "Text12", "Text14", "Text16"}
                    : QStringList{"Text16", "Text17", "Text14", "Text15", "Text18", "Text19"};
        const QStringList fromProblem1 = {"Text1", "Text8", "Text3", "Text4", "lbl9", "Text6"};
        for (int i = 0; i < namePlate.size(); ++i)
            showControls(problem2, {namePlate[i] + "=" + textOf(problem1, fromProblem1[i])});
        click(problem2.calculateButton());
        QCOMPARE(seams->messageTexts(), QStringList());
        QCOMPARE(textOf(problem2, counter ? "l3" : "l4"), t2);
        QVERIFY(problem2.nextProblemButton()->isEnabled());
    }

    // The other chain is left alone.
    void otherChainUntouched() {
        for (TowerType type : {TowerType::CounterFlow, TowerType::CrossFlow}) {
            openWindow(*chain(type)[0], OpenOrder::ShowMoveFocus);
            for (ProblemWindow* w : chain(type)) {
                click(w->calculateButton());
                click(w->nextProblemButton());
            }
        }
        click(form5().calculateButton());
        QCOMPARE(enabledButtons(TowerType::CounterFlow), QString("+ - -"));
        QCOMPARE(enabledButtons(TowerType::CrossFlow), QString("+ + +"));
    }
};

WINDOW_TEST_MAIN(ProblemChainsTest)
#include "test_problem_chains.moc"
