// Orvane's main frame: banner, the menus Mode, Help and Exit, the status bar, and the area that
// holds the flow-arrangement window and the condenser/evaporator problem list.
#pragma once

#include <QMainWindow>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QStatusBar;

namespace orvane {

enum class PhaseChangeMode { Condenser = 1, Evaporator = 2 };

class MDIForm1 : public QMainWindow {
    Q_OBJECT
  public:
    explicit MDIForm1(QWidget* parent = nullptr);

    QMdiArea* mdiArea() const { return area_; }
    // Puts a child window into the frame's client area (as a window of the area).
    void addChild(QMdiSubWindow* child);

    // Mode > General: the flow-arrangement window, restored or created afresh at the top left.
    void openGeneral();
    // Mode > Condenser / Evaporator: a fresh problem list in that mode.
    void openPhaseChangeList(PhaseChangeMode mode);
    // Help > Software description (and F1).
    void showSoftwareDescription();
    // Exit: ends the program at once.
    void exitProgram();

    QWidget* Picture1 = nullptr; // banner
    QMenu* Mode = nullptr;
    QAction* General = nullptr;
    QAction* Condenser = nullptr;
    QAction* Evaporator = nullptr;
    QMenu* Help = nullptr;
    QAction* Softwaredescription = nullptr;
    QAction* Exit = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* Panel1 = nullptr; // StatusBar1.Panels(1): help hint
    QLabel* Panel2 = nullptr; // StatusBar1.Panels(2): decimal-separator note

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QMdiArea* area_ = nullptr;
};

} // namespace orvane
