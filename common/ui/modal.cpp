/*
 * Runs dialogs modally through a replaceable runner whose default is exec wrapped in FocusReturn.
 * setModalRunner returns the previous runner, and an empty one reinstates the default.
 */
#include "modal.h"

#include "common/ui/leave_guard.h"

#include <QApplication>

namespace common {
namespace {
int execDialog(QDialog& dialog) {
    const FocusReturn back;
    return dialog.exec();
}

ModalRunner& runner() {
    static ModalRunner r = execDialog;
    return r;
}
} // namespace

FocusReturn::FocusReturn() : window_(QApplication::activeWindow()), focus_(QApplication::focusWidget()) {}

FocusReturn::~FocusReturn() {
    const LeaveGuard::Suspend unchecked; // giving the focus back is not leaving a field
    // The QPointer members become null if their widgets were deleted meanwhile, so these checks
    // skip them.
    if (window_ && window_->isVisible() && QApplication::activeWindow() != window_) window_->activateWindow();
    if (focus_ && focus_->isVisible() && focus_->isEnabled() && QApplication::focusWidget() != focus_)
        focus_->setFocus(Qt::OtherFocusReason);
}

int runModal(QDialog& dialog) {
    return runner()(dialog);
}

int runModal(QDialog& dialog, QWidget* owner) {
    // Dialog is kept in the flags; without it setParent would embed the dialog as a child widget
    // inside the owner.
    if (owner && dialog.parentWidget() != owner) dialog.setParent(owner, dialog.windowFlags() | Qt::Dialog);
    return runModal(dialog);
}

ModalRunner setModalRunner(ModalRunner r) {
    ModalRunner old = std::move(runner());
    runner() = r ? std::move(r) : ModalRunner(execDialog);
    return old;
}

} // namespace common
