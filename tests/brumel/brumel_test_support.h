// Fixture parts of Brumel's window tests: the main window started and active, every window closed
// without the leave check, and controls of a problem window set or compared by name; a name the
// window has no control of fails the test.
#pragma once

#include "brumel/brumel_app.h"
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
        QVERIFY2(common::setShownText(window.control(name.toStdString()), text),
                 qPrintable(window.objectName() + " has no field or label " + name));
    }
}

// A result label of `window` showing `text`, as its calculation leaves it.
inline void showResult(const ProblemWindow& window, const QString& name, const QString& text) {
    showControls(window, {name + "=" + text});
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
