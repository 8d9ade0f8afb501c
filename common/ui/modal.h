// Modal windows (single-instance windows: single_window.h, included for their users).
#pragma once

#include "common/ui/single_window.h"

#include <QDialog>
#include <QPointer>
#include <functional>

namespace common {

// Keeps the focused control and the active window while a modal box or window is shown, and
// gives both back when it ends, also where no window manager reactivates the window. A control
// or window hidden meanwhile is left alone.
class FocusReturn {
  public:
    FocusReturn();
    ~FocusReturn();
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

  private:
    QPointer<QWidget> window_;
    QPointer<QWidget> focus_;
};

// Shows `dialog` modally and returns when it is hidden, the focus back where it was;
// replaceable so tests can drive it.
using ModalRunner = std::function<int(QDialog& dialog)>;
int runModal(QDialog& dialog);
// The same with `owner` as the dialog's owner window (stacked above it, centred on it).
int runModal(QDialog& dialog, QWidget* owner);
ModalRunner setModalRunner(ModalRunner runner);

} // namespace common
