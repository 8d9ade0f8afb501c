// The problem windows from the keyboard: each opens with the focus in its first input field, and
// Tab walks the fields top to bottom, then the buttons left to right, then Problem 1's regime table,
// without leaving the window.
#include "brumel/brumel_app.h"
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
#include "tests/brumel/brumel_window_test.h"
#include "tests/common/window_test_support.h"

#include <QApplication>
#include <QMdiArea>
#include <QtTest>
#include <algorithm>
#include <array>

using namespace brumel;
using namespace brumel::test;

namespace {

// The focused widget's name, or "(nothing)".
QString focusName() {
    const QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString("(nothing)");
}

// Opens Problem `problem` of `tower` as a user does: the tower-type window's "CALCULATE", then
// each earlier problem calculated and its next-problem button clicked.
void openByTheButtons(TowerType tower, int problem) {
    mainWindow().menuButton->trigger();
    QRadioButton* option = tower == TowerType::CounterFlow ? form1().Option1 : form1().Option2;
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
    QVERIFY(option->isChecked());
    QTest::mouseClick(form1().Command1, Qt::LeftButton);
    for (int i = 0; i + 1 < problem; ++i) {
        ProblemWindow* w = chainWindows(tower)[i];
        QTest::mouseClick(w->calculateButton(), Qt::LeftButton);
        QVERIFY2(w->nextProblemButton()->isEnabled(), qPrintable(w->objectName()));
        QTest::mouseClick(w->nextProblemButton(), Qt::LeftButton);
    }
    QCOMPARE(mainWindow().mdiArea()->activeSubWindow(),
             static_cast<QMdiSubWindow*>(chainWindows(tower)[problem - 1]));
}

// Presses `key` `times` times on whatever has the focus; the names of the widgets focused after
// each press, all inside `window`.
QStringList walk(const ProblemWindow& window, Qt::Key key, int times) {
    QStringList names;
    for (int i = 0; i < times; ++i) {
        QWidget* focused = QApplication::focusWidget();
        if (!focused) return names << "(nothing)";
        QTest::keyClick(focused, key);
        if (!QTest::qWaitFor([] { return !common::LeaveGuard::instance().refusalPending(); }))
            return names << "(refused)";
        names << focusName();
        if (!window.isAncestorOf(QApplication::focusWidget())) return names << "(left the window)";
    }
    return names;
}

} // namespace

class ProblemTabOrderTest : public BrumelWindowTest {
    Q_OBJECT

  private slots:
    // The fields as each window's field list gives them, top to bottom, then the buttons as they
    // stand left to right ("CALCULATE" first), then the regime table of Problem 1; by hand from the
    // windows' designs.
    void tabWalksFieldsThenButtons_data() {
        QTest::addColumn<int>("tower");
        QTest::addColumn<int>("problem");
        QTest::addColumn<QStringList>("order");
        const int counter = int(TowerType::CounterFlow);
        const int cross = int(TowerType::CrossFlow);
        QTest::newRow("Form5 counter flow Problem 1")
            << counter << 1 << QStringList{"Text1", "Text8",    "Text3",    "Text4",    "Text5",  "Text6",
                                           "Text7", "Command1", "Command3", "Command2", "fgTable"};
        QTest::newRow("Form2 counter flow Problem 2")
            << counter << 2 << QStringList{"Text13", "Text15",   "Text11",   "Text12",  "Text14",
                                           "Text16", "Command1", "Command2", "Command3"};
        QTest::newRow("Form10 counter flow Problem 3")
            << counter << 3 << QStringList{"Text18", "Text19", "Command1", "Command2", "Command3"};
        QTest::newRow("Form3 counter flow Problem 4")
            << counter << 4
            << QStringList{"Text1", "Text29", "Text2", "Text3", "Command1", "Command2", "Command3"};
        QTest::newRow("Form8 cross flow Problem 1")
            << cross << 1 << QStringList{"Text1", "Text8",    "Text3",    "Text4",    "Text5",  "Text6",
                                         "Text7", "Command1", "Command2", "Command3", "fgTable"};
        QTest::newRow("Form6 cross flow Problem 2")
            << cross << 2 << QStringList{"Text16", "Text17",   "Text14",   "Text15",  "Text18",
                                         "Text19", "Command1", "Command2", "Command3"};
        QTest::newRow("Form9 cross flow Problem 3")
            << cross << 3 << QStringList{"Text18", "Text19", "Command1", "Command3", "Command2"};
        QTest::newRow("Form4 cross flow Problem 4")
            << cross << 4
            << QStringList{"Text7", "Text4", "Text6", "Text5", "Command1", "Command3", "Command4"};
    }
    void tabWalksFieldsThenButtons() {
        QFETCH(int, tower);
        QFETCH(int, problem);
        QFETCH(QStringList, order);
        openByTheButtons(TowerType(tower), problem);
        if (QTest::currentTestFailed()) return;
        ProblemWindow& w = *chainWindows(TowerType(tower))[problem - 1];

        // Opened: typing goes into the first field.
        QTRY_COMPARE(focusName(), order.first());
        QVERIFY(w.isAncestorOf(QApplication::focusWidget()));

        // Calculated without moving the focus, so that the next-problem button can be reached too.
        if (w.nextProblemButton()) {
            w.calculateButton()->click();
            QVERIFY(w.nextProblemButton()->isEnabled());
            QCOMPARE(focusName(), order.first());
        }
        QCOMPARE(seams->messageTexts(), QStringList());

        // Round the window once and back to the first field, then the other way round.
        QStringList forward = order.mid(1);
        forward << order.first();
        QCOMPARE(walk(w, Qt::Key_Tab, int(order.size())), forward);
        QStringList backward = order;
        std::reverse(backward.begin(), backward.end());
        QCOMPARE(walk(w, Qt::Key_Backtab, int(order.size())), backward);
        QCOMPARE(seams->messageTexts(), QStringList());
    }

    // Every problem window's buttons stand left to right as "CALCULATE", "BACK" and the way on,
    // the order Tab walks them in.
    void buttonsStandInOneOrder() {
        for (TowerType tower : {TowerType::CounterFlow, TowerType::CrossFlow}) {
            for (ProblemWindow* w : chainWindows(tower)) {
                QList<QPushButton*> buttons = w->findChildren<QPushButton*>();
                std::sort(buttons.begin(), buttons.end(),
                          [](const QPushButton* a, const QPushButton* b) { return a->x() < b->x(); });
                QStringList captions;
                for (const QPushButton* b : buttons)
                    captions << b->text();
                const QString next =
                    w->problem() == 4 ? "GoTo MENU" : QString("GoTo Problem %1").arg(w->problem() + 1);
                QCOMPARE(captions, QStringList({"CALCULATE", "BACK", next}));
            }
        }
    }

    // A new window's disabled next-problem button is skipped.
    void tabSkipsTheDisabledNextProblemButton() {
        openByTheButtons(TowerType::CounterFlow, 1);
        QTRY_COMPARE(focusName(), QString("Text1"));
        form5().Text7->setFocus();
        QCOMPARE(walk(form5(), Qt::Key_Tab, 4), QStringList({"Command1", "Command3", "fgTable", "Text1"}));
    }

    // A window opened again keeps the focus where it was left.
    void reopenedWindowKeepsItsFocus() {
        openByTheButtons(TowerType::CounterFlow, 1);
        QTRY_COMPARE(focusName(), QString("Text1"));
        QCOMPARE(walk(form5(), Qt::Key_Tab, 3), QStringList({"Text8", "Text3", "Text4"}));
        mainWindow().menuButton->trigger();
        QTest::mouseClick(form1().Command1, Qt::LeftButton);
        QCOMPARE(mainWindow().mdiArea()->activeSubWindow(), static_cast<QMdiSubWindow*>(&form5()));
        QTRY_COMPARE(focusName(), QString("Text4"));
    }

    // Where the button that had the focus has been disabled meanwhile (an earlier window of the
    // chain calculated again), the window opens with the focus in its first field.
    void reopenedWindowWhoseFocusedButtonIsDisabled() {
        openByTheButtons(TowerType::CrossFlow, 3);
        if (QTest::currentTestFailed()) return;
        form9().calculateButton()->click();
        form9().Text19->setFocus();
        QCOMPARE(walk(form9(), Qt::Key_Tab, 3), QStringList({"Command1", "Command3", "Command2"}));

        mainWindow().menuButton->trigger();
        form1().Command1->click();
        QCOMPARE(mainWindow().mdiArea()->activeSubWindow(), static_cast<QMdiSubWindow*>(&form8()));
        form8().calculateButton()->click();
        QVERIFY(!form9().Command2->isEnabled());
        form8().nextProblemButton()->click();
        form6().calculateButton()->click();
        form6().nextProblemButton()->click();
        QCOMPARE(mainWindow().mdiArea()->activeSubWindow(), static_cast<QMdiSubWindow*>(&form9()));
        QTRY_COMPARE(focusName(), QString("Text18"));
        QVERIFY(form9().isAncestorOf(QApplication::focusWidget()));
    }
};

WINDOW_TEST_MAIN(ProblemTabOrderTest)
#include "test_problem_tab_order.moc"
