// Fixture parts of Lisket's child-window tests: a window opened through the frame's menu, closed
// without the leave check, and its boxes set by name.
#pragma once

#include "common/ui/leave_guard.h"
#include "lisket/mdiform1_main_frame.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QList>
#include <QStringList>
#include <QtTest>
#include <string_view>
#include <utility>
#include <vector>

namespace lisket::test {

// Box texts by name ("Text12", "Text3(15)"); an empty text empties the box.
using Texts = QList<std::pair<QString, QString>>;

inline QLineEdit* box(QWidget& w, const QString& name) {
    return w.findChild<QLineEdit*>(name);
}

inline void setTexts(QWidget& w, const Texts& texts) {
    for (const auto& [name, value] : texts) {
        QLineEdit* b = box(w, name);
        QVERIFY2(b, qPrintable(name));
        b->setText(value);
    }
}

// Shows the frame and triggers its menu command `command`, as the user does; false when the frame
// does not become active.
[[nodiscard]] inline bool openFromFrame(QAction* MDIForm1::*command) {
    MDIForm1& frame = mdiForm1();
    frame.show();
    (frame.*command)->trigger();
    QApplication::setActiveWindow(&frame);
    return QTest::qWaitForWindowActive(&frame);
}

// The names of the controls that Tab gives the focus to in turn, `count` real key presses from
// `start` (focused first, without a leave check).
inline QStringList tabWalk(QWidget* start, int count) {
    {
        const common::LeaveGuard::Suspend unchecked;
        start->setFocus(Qt::TabFocusReason);
    }
    QStringList names;
    for (int i = 0; i < count; ++i) {
        QWidget* focused = QApplication::focusWidget();
        if (!focused) break;
        QTest::keyClick(focused, Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        names << (next ? next->objectName() : QStringLiteral("<none>"));
    }
    return names;
}

// Control names as a list that a failed comparison prints.
inline QStringList controlNames(const std::vector<std::string_view>& names) {
    QStringList list;
    for (std::string_view name : names)
        list << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    return list;
}

// Closes a child window by its discard function, running no leave check, and deletes it.
inline void closeUnchecked(void (*discard)()) {
    {
        const common::LeaveGuard::Suspend closing; // closing a window runs no leave check
        discard();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace lisket::test
