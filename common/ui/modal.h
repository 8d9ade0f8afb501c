// Modal windows (single-instance windows: single_window.h, included for their users).
#pragma once

#include "common/ui/single_window.h"

#include <QDialog>
#include <functional>

namespace common {

// Shows `dialog` modally and returns when it is hidden; replaceable so tests can drive it.
using ModalRunner = std::function<int(QDialog& dialog)>;
int runModal(QDialog& dialog);
// The same with `owner` as the dialog's owner window (stacked above it, centred on it).
int runModal(QDialog& dialog, QWidget* owner);
ModalRunner setModalRunner(ModalRunner runner);

} // namespace common
