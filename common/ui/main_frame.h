// Pieces of a program's main frame: the client area between banner and status strip, named menus
// and commands, the status panels, the drawn program icon and F1 anywhere in the program.
#pragma once

#include <QMainWindow>
#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QIcon;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPainter;
class QRectF;
class QStatusBar;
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

// Widths of the two status panels; 0: the panel shares the frame's width.
struct StatusLayout {
    int panel1WidthPx = 0;
    int panel2WidthPx = 0;
    bool sizeGrip = true;
};

// An MDI main frame: a banner over the client area and a status bar with the help hint and the
// decimal-separator note. Ctrl+F4 closes the active child window, as its close box does, whatever
// key the desktop binds to closing. Closing the frame ends the program at once: nothing is saved
// or asked.
class MdiFrame : public QMainWindow {
    Q_OBJECT
  public:
    QMdiArea* mdiArea() const { return area_; }
    // Puts a child window into the client area (as a window of the area), once.
    void addChild(QMdiSubWindow* child);
    // Exit: ends the program at once.
    void exitProgram();

    QStatusBar* StatusBar1 = nullptr;
    QLabel* Panel1 = nullptr; // StatusBar1.Panels(1): help hint
    QLabel* Panel2 = nullptr; // StatusBar1.Panels(2): decimal-separator note

  protected:
    using QMainWindow::QMainWindow;
    // The banner over the client area, and the status bar whose note names the locale's separator.
    void buildFrame(QWidget* banner, const StatusLayout& status);
    void closeEvent(QCloseEvent* event) override;

  private:
    QMdiArea* area_ = nullptr;
};

} // namespace common
