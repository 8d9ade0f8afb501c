// Orvane's main frame: banner, the menus Mode, Help and Exit, the status bar, and the area that
// holds the flow-arrangement window and the condenser/evaporator problem list.
#pragma once

#include "common/ui/main_frame.h"

class QAction;
class QMenu;

namespace orvane {

enum class PhaseChangeMode { Condenser = 1, Evaporator = 2 };

class MDIForm1 : public common::MdiFrame {
    Q_OBJECT
  public:
    explicit MDIForm1(QWidget* parent = nullptr);

    // Mode > General: the flow-arrangement window, restored or created afresh at the top left.
    void openGeneral();
    // Mode > Condenser / Evaporator: a fresh problem list in that mode.
    void openPhaseChangeList(PhaseChangeMode mode);
    // Help > Software description (and F1).
    void showSoftwareDescription();

    QWidget* Picture1 = nullptr; // banner
    QMenu* Mode = nullptr;
    QAction* General = nullptr;
    QAction* Condenser = nullptr;
    QAction* Evaporator = nullptr;
    QMenu* Help = nullptr;
    QAction* Softwaredescription = nullptr;
    QAction* Exit = nullptr;
};

} // namespace orvane
