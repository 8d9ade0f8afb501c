// Evaporator flow-rate window: the hot fluid's properties and flow rates, the evaporating
// fluid's saturation state and mass flow rate, and the evaporator report.
#pragma once

#include "orvane/flowrates/phase_change_flow_rate_window.h"

namespace orvane {

class Form9 : public orvane::PhaseChangeFlowWindow {
    Q_OBJECT
  public:
    explicit Form9(QWidget* parent = nullptr);

    // True when the frame's shown boxes hold text; otherwise "Please input all values!" and the
    // focus in the frame's topmost blank box.
    bool EvaporatingInputsComplete() { return phaseChangeInputsComplete(); }
    bool HotInputsComplete() { return singlePhaseInputsComplete(); }

    // Frame "HOT FLUID".
    QGroupBox* Frame2 = nullptr;
    QLabel* Label20 = nullptr;              // "Mean Pressure [bar] ="
    common::NumericField* Text2 = nullptr;  // mean pressure of the hot fluid, bar
    QLabel* Label6 = nullptr;               // "Hot fluid:"
    QComboBox* Combo3 = nullptr;            // FluidIndex
    QPushButton* Command4 = nullptr;        // "Calculation"
    QLabel* Label17 = nullptr;              // density caption
    QLabel* Label4 = nullptr;               // density, kg/m3
    common::NumericField* Text30 = nullptr; // density box ("Your Data"), kg/m3
    QLabel* Label10 = nullptr;              // specific-heat caption
    QLabel* Label5 = nullptr;               // cp, J/(kg K)
    common::NumericField* Text31 = nullptr; // cp box ("Your Data"), J/(kg K)
    QLabel* Label19 = nullptr;              // mass-flow caption
    QLabel* Label2 = nullptr;               // mass flow rate of the hot fluid, kg/s
    QLabel* Label18 = nullptr;              // volume-flow caption
    QLabel* Label3 = nullptr;               // volume flow rate of the hot fluid, m3/s

    // Frame "EVAPORATING FLUID".
    QGroupBox* Frame4 = nullptr;
    QLabel* Label26 = nullptr;             // "Evaporating Fluid:"
    QComboBox* Combo4 = nullptr;           // PhaseChangeFluid
    QPushButton* Command5 = nullptr;       // "Calculation"
    QLabel* Label29 = nullptr;             // hv caption
    QLabel* Label22 = nullptr;             // hv, kJ/kg
    common::NumericField* Text4 = nullptr; // hv box ("Your Data"), kJ/kg
    QLabel* Label30 = nullptr;             // hl caption
    QLabel* Label21 = nullptr;             // hl, kJ/kg
    common::NumericField* Text3 = nullptr; // hl box ("Your Data"), kJ/kg
    QLabel* Label27 = nullptr;             // pressure caption
    QLabel* Label25 = nullptr;             // saturation pressure, bar
    QLabel* Label31 = nullptr;             // temperature caption
    QLabel* Label24 = nullptr;             // evaporating temperature, degC
    QLabel* Label28 = nullptr;             // mass-flow caption
    QLabel* Label23 = nullptr;             // mass flow rate of the evaporating fluid, kg/s

    QPushButton* Command1 = nullptr; // "EXCEL"
    QPushButton* Command6 = nullptr; // "Clear"
    QPushButton* Command3 = nullptr; // "Test data"
    QPushButton* Command7 = nullptr; // "Back"
    QPushButton* Command2 = nullptr; // "Close"
    QGroupBox* Frame1 = nullptr;     // wait notice of the report (hidden)
    QLabel* Label68 = nullptr;
    // Text8, the CloseFlag ("1" after Close, hidden), is PhaseChangeFlowWindow's.
};

} // namespace orvane
