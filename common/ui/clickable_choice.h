// A picture or tile that opens a window, clicked as the old pictures and labels were: a left press
// and release on it, or Enter, Return or Space while it holds the focus, runs click(). It is a
// keyboard choice of the window kit (Tab and the arrow keys reach it) with the pointing-hand
// pointer; the widget it is drawn as is Base, its painting is its own.
//
//   class ProblemTile : public common::ClickableChoice<QLabel> {
//       Q_OBJECT
//     signals:
//       void clicked();
//     protected:
//       void click() override { emit clicked(); }
//   };
#pragma once

#include "common/ui/window_kit.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace common {

template <class Base> class ClickableChoice : public Base {
  public:
    explicit ClickableChoice(QWidget* parent) : Base(parent) {
        this->setCursor(Qt::PointingHandCursor);
        makeKeyboardChoice(this);
    }

  protected:
    virtual void click() = 0;

    void mousePressEvent(QMouseEvent* event) override {
        pressed_ = event->button() == Qt::LeftButton;
        event->accept();
    }

    // A click ends inside: a release dragged off the choice does nothing.
    void mouseReleaseEvent(QMouseEvent* event) override {
        const bool clicked = pressed_ && event->button() == Qt::LeftButton &&
                             this->rect().contains(event->position().toPoint());
        pressed_ = false;
        event->accept();
        if (clicked) click();
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (!choiceKeyPress(this, event, [this] { click(); })) Base::keyPressEvent(event);
    }

  private:
    bool pressed_ = false;
};

} // namespace common
