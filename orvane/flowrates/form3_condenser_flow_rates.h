// Condenser flow-rate window: the condensing fluid's saturation state and mass flow rate, the
// cold fluid's properties and flow rates, and the condenser report.
#pragma once

#include "orvane/flowrates/phase_change_flow_rate_window.h"

namespace orvane {

class Form3 : public orvane::PhaseChangeFlowWindow {
    Q_OBJECT
  public:
    explicit Form3(QWidget* parent = nullptr);

    // True when the frame's shown boxes hold text; otherwise "Please input all values!" and the
    // focus in the frame's topmost blank box.
    bool CondensingInputsComplete() { return phaseChangeInputsComplete(); }
    bool ColdInputsComplete() { return singlePhaseInputsComplete(); }

    // Frame "CONDENSING FLUID".
    QGroupBox* Frame1 = nullptr;
    QLabel* Label2 = nullptr;               // "Condensing Fluid"
    QComboBox* Combo1 = nullptr;            // PhaseChangeFluid
    QPushButton* Command2 = nullptr;        // "Calculation"
    QLabel* Label13 = nullptr;              // hv caption
    QLabel* Label10 = nullptr;              // hv, kJ/kg
    common::NumericField* Text24 = nullptr; // hv box ("Your Data"), kJ/kg
    QLabel* Label14 = nullptr;              // hl caption
    QLabel* Label17 = nullptr;              // hl, kJ/kg
    common::NumericField* Text1 = nullptr;  // hl box ("Your Data"), kJ/kg
    QLabel* Label7 = nullptr;               // pressure caption
    QLabel* Label4 = nullptr;               // saturation pressure, bar
    QLabel* Label1 = nullptr;               // temperature caption
    QLabel* Label5 = nullptr;               // condensing temperature, degC
    QLabel* Label9 = nullptr;               // mass-flow caption
    QLabel* Label6 = nullptr;               // mass flow rate of the condensing fluid, kg/s

    // Frame "COLD FLUID".
    QGroupBox* Frame2 = nullptr;
    QLabel* Label8 = nullptr;               // "Mean Pressure [bar] ="
    common::NumericField* Text25 = nullptr; // mean pressure of the cold fluid, bar
    QLabel* Label3 = nullptr;               // "Cold Fluid"
    QComboBox* Combo2 = nullptr;            // FluidIndex
    QPushButton* Command3 = nullptr;        // "Calculation"
    QLabel* Label16 = nullptr;              // density caption
    QLabel* Label18 = nullptr;              // density, kg/m3
    common::NumericField* Text32 = nullptr; // density box ("Your Data"), kg/m3
    QLabel* Label15 = nullptr;              // specific-heat caption
    QLabel* Label19 = nullptr;              // cp, J/(kg K)
    common::NumericField* Text33 = nullptr; // cp box ("Your Data"), J/(kg K)
    QLabel* Label11 = nullptr;              // mass-flow caption
    QLabel* Label20 = nullptr;              // mass flow rate of the cold fluid, kg/s
    QLabel* Label12 = nullptr;              // volume-flow caption
    QLabel* Label21 = nullptr;              // volume flow rate of the cold fluid, m3/s

    QPushButton* Command1 = nullptr; // "EXCEL"
    QPushButton* Command6 = nullptr; // "Clear"
    QPushButton* Command5 = nullptr; // "Test data"
    QPushButton* Command7 = nullptr; // "Back"
    QPushButton* Command4 = nullptr; // "Close"
    QGroupBox* Frame3 = nullptr;     // wait notice of the report (hidden)
    QLabel* Label68 = nullptr;
    // Text8, the CloseFlag ("1" after Close, hidden), is PhaseChangeFlowWindow's.
};

} // namespace orvane
