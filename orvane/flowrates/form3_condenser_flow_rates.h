// Condenser flow-rate window: the condensing fluid's saturation state and mass flow rate, the
// cold fluid's properties and flow rates, and the condenser report.
#pragma once

#include "orvane/flowrates/phase_change_flow_rate_window.h"

namespace orvane {

// Its controls by their roles are PhaseChangeFlowWindow's; its table names and places them.
class Form3 : public orvane::PhaseChangeFlowWindow {
    Q_OBJECT
  public:
    explicit Form3(QWidget* parent = nullptr);

    // True when the frame's shown boxes hold text; otherwise "Please input all values!" and the
    // focus in the frame's topmost blank box.
    bool CondensingInputsComplete() { return phaseChangeInputsComplete(); }
    bool ColdInputsComplete() { return singlePhaseInputsComplete(); }
};

} // namespace orvane
