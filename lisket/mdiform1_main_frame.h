// Lisket's main frame: banner, the menus Pipes, Vessel, Help and Exit, the status bar with the
// decimal-separator note, and the client area that holds every child window.
#pragma once

#include "common/ui/main_frame.h"

class QAction;
class QMdiSubWindow;
class QMenu;

namespace lisket {

// Help context numbers of the windows.
inline constexpr int kHelpMainFrame = 1;
inline constexpr int kHelpChartWindow = 2;
inline constexpr int kHelpSinglePipe = 3;
inline constexpr int kHelpMultiplePipes = 4;
inline constexpr int kHelpVessel = 5;

// Help context a child window carries; the frame's own for any other.
int helpContextOf(const QMdiSubWindow* child);
// Opens Lisket's help window at `context`.
void showLisketHelp(int context);
// File name of the help page of `context`.
QString lisketHelpPage(int context);

class MDIForm1 : public common::MdiFrame {
    Q_OBJECT
  public:
    explicit MDIForm1(QWidget* parent = nullptr);

    // Restores a child window to its normal state, activates and shows it.
    void openChild(QMdiSubWindow& child);

    // Pipes > Single pipe.
    void openSinglePipe();
    // Help > Software description.
    void showSoftwareDescription();
    // F1: the help of the active child window, or the frame's.
    void showContextHelp();

    QWidget* Frame1 = nullptr; // banner
    QMenu* Pipes = nullptr;
    QAction* Single_pipe = nullptr;
    QAction* More_pipes = nullptr;
    QMenu* Vessel = nullptr;
    QAction* Single_vessel = nullptr;
    QMenu* Help = nullptr;
    QAction* Software_description = nullptr;
    QAction* Exit = nullptr;
};

} // namespace lisket
