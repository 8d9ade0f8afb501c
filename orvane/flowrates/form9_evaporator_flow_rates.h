// Evaporator flow-rate window: the hot fluid's properties and flow rates, the evaporating
// fluid's saturation state and mass flow rate, and the evaporator report.
#pragma once

#include "orvane/flowrates/phase_change_flow_rate_window.h"

namespace orvane {

// Its controls by their roles are PhaseChangeFlowWindow's; its table names and places them.
class Form9 : public orvane::PhaseChangeFlowWindow {
    Q_OBJECT
  public:
    explicit Form9(QWidget* parent = nullptr);

    // True when the frame's shown boxes hold text; otherwise "Please input all values!" and the
    // focus in the frame's topmost blank box.
    bool EvaporatingInputsComplete() { return phaseChangeInputsComplete(); }
    bool HotInputsComplete() { return singlePhaseInputsComplete(); }
};

} // namespace orvane
