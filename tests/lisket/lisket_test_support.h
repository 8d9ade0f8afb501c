// Fixture parts of Lisket's child-window tests: a window opened through the frame's menu, closed
// without the leave check, and its boxes set by name.
#pragma once

#include "common/ui/leave_guard.h"
#include "lisket/mdiform1_main_frame.h"
#include "tests/common/window_test_support.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QList>
#include <QLocale>
#include <QStringList>
#include <QtTest>
#include <memory>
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

// The fixture of a window test whose every function starts with the window `W` opened through the
// frame's menu command `Command`, as the user does, with the messages and dialogs recorded in the C
// locale, and ends with it closed by `Discard` without the leave check. The test class derives from
// QObject first and from this, and calls openWindow() in its init() and closeWindow() in its
// cleanup().
template <class W, QAction* MDIForm1::*Command, W* (*Existing)(), void (*Discard)()> class MenuWindowFixture {
  protected:
    std::unique_ptr<RecordedSeams> seams;
    W* w = nullptr;

    // False when the frame does not become active or the menu opened no window.
    [[nodiscard]] bool openWindow() {
        QLocale::setDefault(QLocale::c());
        seams = std::make_unique<RecordedSeams>();
        if (!openFromFrame(Command)) return false;
        w = Existing();
        return w != nullptr;
    }
    void closeWindow() {
        closeUnchecked(Discard);
        seams.reset();
        QLocale::setDefault(QLocale::c());
    }
};

} // namespace lisket::test
