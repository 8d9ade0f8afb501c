// Windows that exist once in a program: created at first use, created afresh after discard, and
// the base of the child windows that live in the program's frame.
#pragma once

#include <QMdiSubWindow>
#include <QPointer>
#include <functional>

namespace common {

class MdiFrame;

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

template <class W> W* newWindow() {
    return new W;
}

// The one instance of window `W` in the program, made by `create` at first use: a program's
// accessors `formN()`, `existingFormN()` and `discardFormN()` are get(), existing() and discard()
// of it.
template <class W, W* (*create)() = &newWindow<W>> SingleWindow<W>& singleWindow() {
    static SingleWindow<W> slot(create);
    return slot;
}

// The border of a frame child.
enum class ChildBorder {
    FixedSingle, // title, system menu, minimise and close buttons; closing unloads it
    None,        // no border or title bar, placed by the program; closing only hides it
};

// A child window of a program's frame: fixed single border with title, system menu, minimise and
// close buttons (no maximise); closing unloads it (deleted, so its next use starts afresh). A
// borderless child fills the place its program gives it in the area and lives until discarded.
class FrameChild : public QMdiSubWindow {
    Q_OBJECT
  public:
    FrameChild(const QString& objectName, const QString& title, QWidget* parent = nullptr,
               ChildBorder border = ChildBorder::FixedSingle);

    // Help context number that F1 opens while this window is active; 0: none of its own.
    int helpContext() const { return helpContext_; }

  protected:
    void setHelpContext(int context) { helpContext_ = context; }

    // Puts `client` (fixed in size) into the window and the window into `frame`'s area; the
    // border fits the client and cannot be resized.
    void placeIn(MdiFrame& frame, QWidget* client);

  private:
    int helpContext_ = 0;
};

} // namespace common
