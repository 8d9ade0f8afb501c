// Modal windows and single-instance windows addressed by name.
#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>

namespace common {

// Shows `dialog` modally and returns when it is hidden; replaceable so tests can drive it.
using ModalRunner = std::function<int(QDialog& dialog)>;
int runModal(QDialog& dialog);
// The same with `owner` as the dialog's owner window (stacked above it, centred on it).
int runModal(QDialog& dialog, QWidget* owner);
ModalRunner setModalRunner(ModalRunner runner);

// A window created on first use and created afresh after it was discarded.
template <class W> class SingleWindow {
  public:
    using Factory = std::function<W*()>;
    explicit SingleWindow(Factory factory = [] { return new W; }) : factory_(std::move(factory)) {}

    W& get() {
        if (!window_) window_ = factory_();
        return *window_;
    }
    W* existing() const { return window_.data(); }
    // Hides the window and releases it once control is back in the event loop.
    void discard() {
        if (!window_) return;
        W* w = window_.data();
        window_.clear();
        w->hide();
        w->deleteLater();
    }

  private:
    Factory factory_;
    QPointer<W> window_;
};

} // namespace common
