#include "form9_evaporator_flow_rates.h"

#include "common/ui/modal.h"
#include "orvane/flowrates/phase_change_reports.h"
#include "orvane/orvane_app.h"
#include "orvane/solver/form7_evaporator.h"

namespace orvane {

namespace {

using namespace orvane;

constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kBlack = 0xFF000000;

// Counterparts of the condenser flow-rate window's table, frames exchanged; places in twips.
const PhaseChangeFlowWindowTable kTable{
    .width = 8520,
    .height = 6645,
    .single =
        {
            .frame = {"Frame2", "HOT FLUID", kRed, {120, 120, 6135, 3015}},
            .pressureCaption = "Label20",
            .pressureCaptionText = "Mean Pressure [bar] =",
            .pressureBox = "Text2",
            .pressureTop = 480,
            .list = {"Label6", "Hot fluid:", 840, 1020, "Combo3", 2040, 960, 2175},
            .fluids = {"Water", "Hydrogen", "Nitrogen-clean", "Oxigen", "Carbon Monoxide", "Carbon Dioxide",
                       "Sufur Dioxide", "Dry Air", "Amonia-liquid", "R22-liquid", "Your Data"},
            .calculation = {"Command4", "Calculation", {4320, 840, 1680, 500}},
            .rho = {"Label17", "Density, ro [kg/m3] =", "Label4", "Text30", 1440},
            .cp = {"Label10", "Specific Heat, cp [J/kgK] =", "Label5", "Text31", 1800},
            .M = {"Label19", "Mass flow rate, Mh  [kg/s] =", "Label2", {}, 2160},
            .V = {"Label18", "Volume flow rate, Vh [m3/s] =", "Label3", {}, 2520},
            .temperatureLabel = "Label23", // Teva: the hot fluid is evaluated there
            .capacityLabel = "Label13",    // Wh
        },
    .phase =
        {
            .frame = {"Frame4", "EVAPORATING FLUID", kBlack, {120, 3480, 6135, 2895}},
            .list = {"Label26", "Evaporating Fluid:", 120, 525, "Combo4", 2280, 480, 1935},
            .calculation = {"Command5", "Calculation", {4440, 360, 1560, 500}},
            .hv = {"Label29", "Enthalpy (vapor), hv [kJ/kg]  =", "Label22", "Text4", 960},
            .hl = {"Label30", "Enthalpy (liquid), hl  [kJ/kg] =", "Label21", "Text3", 1320},
            .pressure = {"Label27", "Condensing Pressure [bar] =", "Label25", {}, 1680},
            .temperature = {"Label31", "Condensing Temperature [oC] =", "Label24", {}, 2040},
            .M = {"Label28", "Mass flow rate, Mh  [kg/s] =", "Label23", {}, 2400},
            .temperatureLabel = "Label23", // Teva
            .dutyLabel = "Label18",        // Q
            .display = flowrates::PhaseChangeWindow::Evaporator,
        },
    .excel = {"Command1", "EXCEL", {6480, 360, 1800, 500}},
    .clear = {"Command6", "Clear", {6480, 960, 1800, 500}},
    .testData = {"Command3", "Test data", {6480, 1560, 1800, 500}},
    .back = {"Command7", "Back", {6480, 5280, 1800, 500}},
    .close = {"Command2", "Close", {6480, 5880, 1800, 500}},
    .waitNotice = "Frame1",
    .waitPlace = {6360, 2760, 2055, 1815},
    .phaseChangeCheckedFirst = true,
    .reportJob = EvaporatorReportJob,
    .resultsWindow = [] { return static_cast<QWidget*>(existingForm7()); },
};

} // namespace

Form9::Form9(QWidget* parent) : PhaseChangeFlowWindow(kTable, parent) {
    setObjectName("Form9");
    Frame2 = control<QGroupBox>("Frame2");
    Label20 = control<QLabel>("Label20");
    Text2 = control<common::NumericField>("Text2");
    Label6 = control<QLabel>("Label6");
    Combo3 = control<QComboBox>("Combo3");
    Command4 = control<QPushButton>("Command4");
    Label17 = control<QLabel>("Label17");
    Label4 = control<QLabel>("Label4");
    Text30 = control<common::NumericField>("Text30");
    Label10 = control<QLabel>("Label10");
    Label5 = control<QLabel>("Label5");
    Text31 = control<common::NumericField>("Text31");
    Label19 = control<QLabel>("Label19");
    Label2 = control<QLabel>("Label2");
    Label18 = control<QLabel>("Label18");
    Label3 = control<QLabel>("Label3");

    Frame4 = control<QGroupBox>("Frame4");
    Label26 = control<QLabel>("Label26");
    Combo4 = control<QComboBox>("Combo4");
    Command5 = control<QPushButton>("Command5");
    Label29 = control<QLabel>("Label29");
    Label22 = control<QLabel>("Label22");
    Text4 = control<common::NumericField>("Text4");
    Label30 = control<QLabel>("Label30");
    Label21 = control<QLabel>("Label21");
    Text3 = control<common::NumericField>("Text3");
    Label27 = control<QLabel>("Label27");
    Label25 = control<QLabel>("Label25");
    Label31 = control<QLabel>("Label31");
    Label24 = control<QLabel>("Label24");
    Label28 = control<QLabel>("Label28");
    Label23 = control<QLabel>("Label23");

    Command1 = control<QPushButton>("Command1");
    Command6 = control<QPushButton>("Command6");
    Command3 = control<QPushButton>("Command3");
    Command7 = control<QPushButton>("Command7");
    Command2 = control<QPushButton>("Command2");
    Frame1 = control<QGroupBox>("Frame1");
    Label68 = control<QLabel>("Label68");
}

} // namespace orvane
