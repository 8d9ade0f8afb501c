/*
 * Routes message boxes and beeps through replaceable function objects, each held in a
 * function-local static that starts out as the real Qt behaviour, and adds a guard that shows the
 * wait pointer. Each setter installs a replacement and returns the previous one; an empty function
 * restores the default, so a caller can put back exactly what it received.
 */
#include "messages.h"

#include "common/ui/modal.h"

#include <QApplication>
#include <QMessageBox>

namespace common {
namespace {

void boxMessage(const Message& m) {
    // Built before the box exists, so it records the window and control that had the focus and
    // gives them back when this function returns.
    const FocusReturn back;
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(m.title);
    box.setText(m.text);
    switch (m.icon) {
    case MsgIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MsgIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    box.setStandardButtons(QMessageBox::Ok);
    // The wait pointer of a running calculation must not hide the box's button.
    const bool waiting = QApplication::overrideCursor() != nullptr;
    if (waiting) QApplication::setOverrideCursor(Qt::ArrowCursor);
    box.exec();
    if (waiting) QApplication::restoreOverrideCursor();
}

MessageFunction& messageFunction() {
    // Initialised on first use, so a test may replace it before any message is shown.
    static MessageFunction f = boxMessage;
    return f;
}

BeepFunction& beepFunction() {
    static BeepFunction f = [] { QApplication::beep(); };
    return f;
}

} // namespace

void showMessage(const QString& text, const QString& title, MsgIcon icon) {
    showMessage(Message{text, title, icon});
}

void showMessage(const Message& message) {
    messageFunction()(message);
}

MessageFunction setMessageFunction(MessageFunction f) {
    MessageFunction old = std::move(messageFunction());
    messageFunction() = f ? std::move(f) : MessageFunction(boxMessage);
    return old;
}

void beep() {
    beepFunction()();
}

BeepFunction setBeepFunction(BeepFunction f) {
    BeepFunction old = std::move(beepFunction());
    beepFunction() = f ? std::move(f) : BeepFunction([] { QApplication::beep(); });
    return old;
}

WaitCursor::WaitCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}
WaitCursor::~WaitCursor() {
    QApplication::restoreOverrideCursor();
}

} // namespace common
