// Pieces of a program's main frame: the client area between banner and status strip, named menus
// and commands, the status panels, the drawn program icon and F1 anywhere in the program.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QIcon;
class QLabel;
class QMainWindow;
class QMdiArea;
class QMenu;
class QPainter;
class QRectF;
class QWidget;

namespace common {

// The frame's central widget: `top` (if any), the MDI area "MDIClient" taking the rest, `bottom`
// (if any), stacked without margins. Returns the area.
QMdiArea* setMdiClient(QMainWindow& frame, QWidget* top, QWidget* bottom = nullptr);

// A menu of the frame's menu bar and a command in it; objectName is the control name.
QMenu* addNamedMenu(QMainWindow& frame, const char* name, const QString& caption);
QAction* addNamedCommand(QMenu& menu, const char* name, const QString& caption);
// A command directly on the menu bar ("Exit").
QAction* addNamedCommand(QMainWindow& frame, const char* name, const QString& caption);

// A sunken status-bar panel holding `text`.
QLabel* makeStatusPanel(QWidget* parent, const QString& objectName, const QString& text);

// The program icon in the usual sizes, drawn by `draw` into a transparent square.
QIcon drawnIcon(const std::function<void(QPainter&, const QRectF&)>& draw);

// F1 anywhere in the application runs `handler` once per press (not on auto-repeat); installed on
// the application while this object lives.
class HelpKey : public QObject {
  public:
    HelpKey(std::function<void()> handler, QObject* parent);
    ~HelpKey() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void()> handler_;
};

} // namespace common
