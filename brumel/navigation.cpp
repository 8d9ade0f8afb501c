/*
 * Wires the navigation buttons of the tower-type window and the problem windows, and makes each
 * calculation disable the next-problem buttons of later windows in the same chain. A static table
 * of rows pairs a button getter with a target-window accessor and an open order. connectNavigation
 * walks that table for every window as it is created and connects each row whose button exists on
 * that window. openWindow then shows the target and focuses and places it in the row's order.
 * Problem 2's Command3 also copies Problem 1's blocks into Form10.
 */
#include "brumel/navigation.h"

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
#include "common/ui/window_kit.h"

#include <QApplication>
#include <QMdiArea>
#include <functional>

namespace brumel {

namespace {

// Every target goes to the top left of its MDI area, sized from the twips constants through
// twipsToPx.
void place(QMdiSubWindow& window) {
    window.setGeometry(0, 0, common::twipsToPx(kChildWidthTwips), common::twipsToPx(kChildHeightTwips));
}

// Activates the window only when it sits in an MDI area, and sets focus only when the focused
// widget is outside it, so a child that already has focus keeps it.
void focus(QMdiSubWindow& window) {
    if (QMdiArea* area = window.mdiArea()) area->setActiveSubWindow(&window);
    if (!window.isAncestorOf(QApplication::focusWidget())) window.setFocus(Qt::OtherFocusReason);
}

// A button of one window class, or nullptr on a window of another class.
using ButtonOf = std::function<QPushButton*(ProblemWindow&)>;

// The dynamic_cast lets one table hold buttons of different window classes: a row applies only to
// windows of class W and yields nullptr on any other.
template <class W> ButtonOf on(QPushButton* W::*button) {
    return [button](ProblemWindow& window) -> QPushButton* {
        auto* w = dynamic_cast<W*>(&window);
        return w ? w->*button : nullptr;
    };
}

// One navigation button: the button on its window, the window it opens.
struct NavigationRow {
    ButtonOf button;
    // Called at click time, not when the row is connected, so the target window is reached through
    // its accessor only when the button is pressed.
    std::function<QMdiSubWindow&()> to;
    OpenOrder order;
};

// Adapts an accessor returning W& to one returning QMdiSubWindow&, which needs W to derive from
// QMdiSubWindow.
template <class W> std::function<QMdiSubWindow&()> window(W& (*accessor)()) {
    return [accessor]() -> QMdiSubWindow& { return accessor(); };
}

// The function-local static builds the table once, on the first connectNavigation call, and every
// later window reuses it.
const std::vector<NavigationRow>& navigationRows() {
    static const std::vector<NavigationRow> rows = {
        {on<Form5>(&Form5::Command3), window(form1), OpenOrder::ShowFocusMove},
        {on<Form5>(&Form5::Command2), window(form2), OpenOrder::ShowFocusMove},
        {on<Form2>(&Form2::Command2), window(form5), OpenOrder::ShowFocusMove},
        {on<Form2>(&Form2::Command3), window(form10), OpenOrder::ShowFocusMove},
        {on<Form10>(&Form10::Command2), window(form2), OpenOrder::ShowFocusMove},
        {on<Form10>(&Form10::Command3), window(form3), OpenOrder::ShowMoveFocus},
        {on<Form3>(&Form3::Command2), window(form10), OpenOrder::ShowMoveFocus},
        {on<Form3>(&Form3::Command3), window(form1), OpenOrder::ShowMoveFocus},
        {on<Form8>(&Form8::Command2), window(form1), OpenOrder::ShowFocusMove},
        {on<Form8>(&Form8::Command3), window(form6), OpenOrder::ShowFocusMove},
        {on<Form6>(&Form6::Command2), window(form8), OpenOrder::ShowMoveFocus},
        {on<Form6>(&Form6::Command3), window(form9), OpenOrder::ShowFocusMove},
        {on<Form9>(&Form9::Command3), window(form6), OpenOrder::ShowFocusMove},
        {on<Form9>(&Form9::Command2), window(form4), OpenOrder::ShowFocusMove},
        {on<Form4>(&Form4::Command3), window(form9), OpenOrder::ShowMoveFocus},
        {on<Form4>(&Form4::Command4), window(form1), OpenOrder::ShowMoveFocus},
    };
    return rows;
}

} // namespace

// Both orders show the window first; they differ only in whether focusing comes before or after
// placing.
void openWindow(QMdiSubWindow& window, OpenOrder order) {
    window.show();
    if (order == OpenOrder::ShowFocusMove) {
        focus(window);
        place(window);
    } else {
        place(window);
        focus(window);
    }
}

// Option1 opens Form5 and Option2 opens Form8; with neither checked, nothing opens.
void openProblem1() {
    Form1& f = form1();
    if (f.Option1->isChecked()) {
        openWindow(form5(), OpenOrder::ShowMoveFocus);
    } else if (f.Option2->isChecked()) {
        openWindow(form8(), OpenOrder::ShowMoveFocus);
    }
}

// Picks Form5, Form2 and Form10 for a counter-flow window, otherwise Form8, Form6 and Form9.
// Windows not yet created come back as nullptr and are skipped. Only windows whose problem() is
// higher lose their next button: with problem() 2, a window of problem() 3 is disabled, while
// problem() 1 and the window itself are not.
void outdateLaterProblems(const ProblemWindow& window) {
    const bool counter = window.tower() == TowerType::CounterFlow;
    const ProblemWindow* chain[] = {
        counter ? static_cast<const ProblemWindow*>(existingForm5()) : existingForm8(),
        counter ? static_cast<const ProblemWindow*>(existingForm2()) : existingForm6(),
        counter ? static_cast<const ProblemWindow*>(existingForm10()) : existingForm9(),
    };
    for (const ProblemWindow* later : chain) {
        if (!later || later->problem() <= window.problem()) continue;
        if (QPushButton* next = later->nextProblemButton()) next->setEnabled(false);
    }
}

void connectNavigation(Form1& window) {
    QObject::connect(window.Command1, &QPushButton::clicked, [] { openProblem1(); });
}

// The calculate connection uses the window as its context, so it is dropped when the window is
// destroyed; the navigation lambdas capture only the accessor and the order.
void connectNavigation(ProblemWindow& window) {
    // Whatever its outcome, a calculation changes what the later windows rest on.
    if (QPushButton* calculate = window.calculateButton()) {
        QObject::connect(calculate, &QPushButton::clicked, &window,
                         [&window] { outdateLaterProblems(window); });
    }
    for (const NavigationRow& row : navigationRows()) {
        if (QPushButton* button = row.button(window)) {
            QObject::connect(button, &QPushButton::clicked,
                             [to = row.to, order = row.order] { openWindow(to(), order); });
        }
    }
    // Problem 2's "GoTo Problem 3" hands Problem 1's data to Problem 3 once it is open.
    if (auto* problem2 = qobject_cast<Form2*>(&window)) {
        // Connected after the row loop, so Qt runs it after the row that opens Form10 on the same
        // click, and the copy reaches a window that already exists.
        QObject::connect(problem2->Command3, &QPushButton::clicked, [] { form10().copyProblem1Blocks(); });
    }
}

} // namespace brumel
