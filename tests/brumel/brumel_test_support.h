// Fixture parts of Brumel's window tests: the main window started and active, every window closed
// without the leave check, the problem windows by chain, Problem 1 of each chain as calculated at
// its initial texts, and controls of a problem window set or compared by name; a name the window
// has no control of fails the test.
#pragma once

#include "brumel/brumel_app.h"
#include "brumel/problems/engine/tower_type.h"
#include "brumel/problems/form10_counter_new_flows.h"
#include "brumel/problems/form2_counter_acceptance.h"
#include "brumel/problems/form3_counter_water_flow.h"
#include "brumel/problems/form4_cross_water_flow.h"
#include "brumel/problems/form5_counter_performance.h"
#include "brumel/problems/form6_cross_acceptance.h"
#include "brumel/problems/form8_cross_performance.h"
#include "brumel/problems/form9_cross_new_flows.h"
#include "brumel/problems/problem_window.h"
#include "brumel/shell/frmmain_main_window.h"
#include "common/ui/leave_guard.h"
#include "common/ui/shown_results.h"
#include "tests/common/window_shows.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QtTest>
#include <array>
#include <string_view>

namespace brumel::test {

inline void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The main window loaded, shown and made active; false when it does not become active.
[[nodiscard]] inline bool startMainWindow() {
    frmMain& frame = mainWindow();
    frame.load();
    frame.show();
    QApplication::setActiveWindow(&frame);
    return QTest::qWaitForWindowActive(&frame);
}

// Every window closed with no leave check run, whatever field has the focus.
inline void discardWindowsUnchecked() {
    common::LeaveGuard::Suspend noCheck;
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    discardAllWindows();
}

// Writes "name=text" pairs into the window's fields and labels, as a calculation or the user
// leaves them. A name the window has no field or label of fails the test.
inline void showControls(const ProblemWindow& window, const QStringList& pairs) {
    for (const QString& pair : pairs) {
        const QString name = pair.section('=', 0, 0);
        const QString text = pair.section('=', 1);
        QVERIFY2(common::setShownText(common::controlOf(window.controls(), name.toStdString()), text),
                 qPrintable(window.objectName() + " has no field or label " + name));
    }
}

// A result label of `window` showing `text`, as its calculation leaves it.
inline void showResult(const ProblemWindow& window, const QString& name, const QString& text) {
    showControls(window, {name + "=" + text});
}

// Problems 1 to 4 of a chain.
inline std::array<ProblemWindow*, 4> chainWindows(TowerType tower) {
    if (tower == TowerType::CounterFlow) return {&form5(), &form2(), &form10(), &form3()};
    return {&form8(), &form6(), &form9(), &form4()};
}

// Problem `problem` (1 to 4) of a chain; only that window is created.
inline ProblemWindow& problemWindow(TowerType tower, int problem) {
    const bool counter = tower == TowerType::CounterFlow;
    switch (problem) {
    case 1:
        return counter ? static_cast<ProblemWindow&>(form5()) : form8();
    case 2:
        return counter ? static_cast<ProblemWindow&>(form2()) : form6();
    case 3:
        return counter ? static_cast<ProblemWindow&>(form10()) : form9();
    default:
        return counter ? static_cast<ProblemWindow&>(form3()) : form4();
    }
}

// The problem windows by their class names, Problem 1 to 4 of each chain.
inline const QStringList kCounterWindows = {"Form5", "Form2", "Form10", "Form3"};
inline const QStringList kCrossWindows = {"Form8", "Form6", "Form9", "Form4"};

// Whether the problem window named `window` ("Form2") belongs to the counter-flow chain.
inline bool counterFlow(const QString& window) {
    return kCounterWindows.contains(window);
}

inline TowerType towerOf(const QString& window) {
    return counterFlow(window) ? TowerType::CounterFlow : TowerType::CrossFlow;
}

// Problem `problem` of the chain of the window named `window`.
inline ProblemWindow& problemWindow(const QString& window, int problem) {
    return problemWindow(towerOf(window), problem);
}

// The problem window named `window`.
inline ProblemWindow& problemWindow(const QString& window) {
    return problemWindow(window,
                         int((counterFlow(window) ? kCounterWindows : kCrossWindows).indexOf(window)) + 1);
}

// Problem 1 of each chain as its calculation leaves the initial texts: fields rewritten, results
// shown. Counter flow: Q and the range are the worked example, the rest pinned from an earlier run.
// Cross flow: Q by hand (4.19 x 90 x 3), the rest pinned from an earlier run.
inline const QStringList kCounterProblem1 = {
    "Text1=100.00", "Text3=38.00", "Text4=33.00",   "Text8=90.00", "Text5=1.000",   "Text6=25.00",
    "Text7=55.0",   "lbl2=30.58",  "lbl10=2095.00", "lbl11=53.18", "lbl12=0.01102", "lbl9=18.60",
    "lbl13=28.05",  "lbl14=24.89", "lbl15=76.46",   "lbl16=77.9",  "lbl17=0.01891",
};
inline const QStringList kCrossProblem1 = {
    "Text1=90.00", "Text8=70.00", "Text5=1.000", "Text6=28.00",   "Text7=55.0",
    "Text3=37.00", "Text4=34.00", "lbl2=17.97",  "lbl10=1131.30", "lbl11=29.68",
    "lbl12=25.26", "lbl13=78.00", "lbl14=70.6",  "lbl15=0.01885",
};

// Problem 1 of the chain of the window named `window` showing its texts as calculated at the
// initial texts.
inline void showInitialProblem1(const QString& window) {
    showControls(problemWindow(window, 1), counterFlow(window) ? kCounterProblem1 : kCrossProblem1);
}

// The text the window's own control `name` shows (common::shownText). A name the window has no
// control of fails the test and reads as "<no name>".
inline QString textOf(const QWidget& window, const QString& name) {
    const QWidget* control = ownControl(window, name);
    if (!control) {
        QTest::qFail(qPrintable(window.objectName() + " has no control " + name), __FILE__, __LINE__);
        return "<no " + name + ">";
    }
    return common::shownText(control);
}

// The controls `tables` (result tables of the window) name that the window's index keeps no label or
// box for; empty when every result has its place.
template <class W, class... Rows> QStringList missingResultControls(const W& window, const Rows&... tables) {
    QStringList missing;
    const auto add = [&](const auto& rows) {
        for (std::string_view name : common::missingResultControls(window.controls(), rows))
            missing << QString::fromUtf8(name.data(), qsizetype(name.size()));
    };
    (add(tables), ...);
    return missing;
}

// The calculated window's top-level controls stand inside its 940 x 620 px client and overlap
// none of the others (those in `outOfCheck` aside); BRUMEL_GRAB_DIR=folder saves a picture of it.
// A QVERIFY here returns from this function only: check QTest::currentTestFailed() after it.
inline void verifyLayoutFits(ProblemWindow& w, const QStringList& outOfCheck) {
    w.calculateButton()->click();
    w.show();
    const QRect area(0, 0, 940, 620);
    QList<QWidget*> top;
    for (QWidget* child : w.client()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (outOfCheck.contains(child->objectName())) continue;
        QVERIFY2(area.contains(child->geometry()), qPrintable(child->objectName()));
        top << child;
    }
    for (int i = 0; i < top.size(); ++i)
        for (int j = i + 1; j < top.size(); ++j)
            QVERIFY2(!top[i]->geometry().intersects(top[j]->geometry()),
                     qPrintable(top[i]->objectName() + " / " + top[j]->objectName()));
    const QString dir = qEnvironmentVariable("BRUMEL_GRAB_DIR");
    if (!dir.isEmpty()) w.grab().save(QDir(dir).filePath(w.objectName() + ".png"));
}

} // namespace brumel::test
