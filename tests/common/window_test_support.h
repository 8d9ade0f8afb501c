// Shared support for window tests: recorded messages, beeps and replace questions, scripted modal
// windows, and the test main that runs offscreen unless a platform was chosen.
#pragma once

#include "common/ui/file_dialogs.h"
#include "common/ui/messages.h"
#include "common/ui/modal.h"

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QtGlobal>
#include <QtTest>
#include <functional>

struct RecordedSeams {
    QList<common::Message> messages;
    int beeps = 0;
    // Called with each window shown modally, instead of running its loop; the dialog counts as
    // closed when the script returns.
    std::function<void(QDialog&)> onModal;
    QList<QString> modalWindows;
    // Every replace question of a save dialog, by path, answered with `replace`.
    QStringList replaceQuestions;
    bool replace = true;

    RecordedSeams() {
        common::setMessageFunction([this](const common::Message& m) { messages.append(m); });
        common::setBeepFunction([this] { ++beeps; });
        common::setModalRunner([this](QDialog& d) {
            modalWindows.append(d.metaObject()->className());
            if (onModal) {
                auto script = onModal;
                script(d);
            }
            return 0;
        });
        common::setReplaceQuestionFunction([this](const common::SaveDialogOptions&, const QString& path) {
            replaceQuestions.append(path);
            return replace;
        });
    }
    ~RecordedSeams() {
        common::setMessageFunction({});
        common::setBeepFunction({});
        common::setModalRunner({});
        common::setReplaceQuestionFunction({});
    }
    QStringList messageTexts() const {
        QStringList t;
        for (const auto& m : messages)
            t << m.text;
        return t;
    }
};

// With the real message box in place (common::setMessageFunction({})): answers each box with Enter
// as soon as it is shown, keeping the texts shown.
struct MessageBoxAnswerer {
    QStringList shownTexts;
    QTimer poll;

    MessageBoxAnswerer() {
        QObject::connect(&poll, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shownTexts << box->text();
                QTest::keyClick(box, Qt::Key_Enter);
            }
        });
        poll.start(20);
    }
};

// The name of the control that has the focus, "<none>" when none has it.
inline QString focusedName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("<none>");
}

// Ctrl+F4, a real key press, in the control that has the focus, with the child windows' own close
// keys taken away first: the desktop binds its close key to each child window's system menu
// (Ctrl+F4 offscreen, Ctrl+W on an X11 desktop), so only the program's own Ctrl+F4 can close.
inline void pressCtrlF4WithoutDesktopCloseKeys(QMdiArea& area) {
    for (QMdiSubWindow* child : area.subWindowList())
        if (QMenu* menu = child->systemMenu())
            for (QAction* action : menu->actions())
                action->setShortcuts({});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
}

// A window test started by hand (without ctest's environment) runs offscreen instead of aborting
// for want of a display; an explicit QT_QPA_PLATFORM is kept.
inline bool defaultToOffscreenPlatform() {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}

// QTEST_MAIN with the offscreen default (chosen before main creates the application).
#define WINDOW_TEST_MAIN(TestObject)                                                                         \
    [[maybe_unused]] static const bool windowTestPlatformChosen = defaultToOffscreenPlatform();              \
    QTEST_MAIN(TestObject)
