// Fixture parts of Brumel's window tests: the main window started and active, every window closed
// without the leave check, and controls of a problem window set or compared by name.
#pragma once

#include "brumel/brumel_app.h"
#include "brumel/problems/problem_window.h"
#include "brumel/shell/frmmain_main_window.h"
#include "common/ui/leave_guard.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QtTest>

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

// A result label of `window` showing `text`, as its calculation leaves it (made when missing).
inline QLabel* showResult(ProblemWindow& window, const QString& name, const QString& text) {
    auto* label = window.findChild<QLabel*>(name);
    if (!label) {
        label = new QLabel(window.client());
        label->setObjectName(name);
    }
    label->setText(text);
    return label;
}

// Writes "name=text" pairs into the window's fields and result labels; labels it lacks are made
// out of sight.
inline void showControls(ProblemWindow& window, const QStringList& pairs) {
    for (const QString& pair : pairs) {
        const QString name = pair.section('=', 0, 0);
        const QString text = pair.section('=', 1);
        if (auto* field = window.findChild<QLineEdit*>(name)) {
            field->setText(text);
            continue;
        }
        auto* label = window.findChild<QLabel*>(name);
        if (!label) {
            label = new QLabel(window.client());
            label->setObjectName(name);
            label->setGeometry(-200, -200, 10, 10);
        }
        label->setText(text);
    }
}

// "l3=30.74" pairs against the window's labels.
inline void compareLabels(const ProblemWindow& window, const QStringList& expected) {
    for (const QString& pair : expected) {
        const QString name = pair.section('=', 0, 0);
        auto* label = window.findChild<QLabel*>(name);
        QVERIFY2(label, qPrintable(name));
        QCOMPARE(name + "=" + label->text(), pair);
    }
}

} // namespace brumel::test
