#include "form3_condenser_flow_rates.h"

#include "common/ui/modal.h"
#include "orvane/flowrates/engine/flow_rates.h"
#include "orvane/flowrates/phase_change_reports.h"
#include "orvane/orvane_app.h"
#include "orvane/solver/form6_condenser.h"

namespace orvane {

namespace {

using namespace orvane;

constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kBlack = 0xFF000000;

// Counterparts of the evaporator flow-rate window's table; places in twips.
const PhaseChangeFlowWindowTable kTable{
    .width = 8475,
    .height = 6105,
    .single =
        {
            .frame = {"Frame2", "COLD FLUID", kBlue, {120, 3120, 6135, 2895}},
            .pressureCaption = "Label8",
            .pressureCaptionText = "Mean Pressure [bar] =",
            .pressureBox = "Text25",
            .pressureTop = 360,
            .list = {"Label3", "Cold Fluid", 120, 780, "Combo2", 1320, 720, 3015},
            .fluids = {"Water", "Hydrogen", "Nitrogen-clear", "Oxigen", "Carbon Monoxide", "Carbon Dioxide",
                       "Sulfur Dioxide", "Dry Air", "R717 (Ammonia)-Liquid", "R22 - Liquid", "Your Data"},
            .calculation = {"Command3", "Calculation", {4440, 720, 1560, 500}},
            .rho = {"Label16", "Density, ro [kg/m3] =", "Label18", "Text32", 1320},
            .cp = {"Label15", "Specific Heat, cp [J/kgK] =", "Label19", "Text33", 1680},
            .M = {"Label11", "Mass flow rate, Mc  [kg/s] =", "Label20", {}, 2040},
            .V = {"Label12", "Volume flow rate, Vh  [m3/s] =", "Label21", {}, 2400},
            .temperatureLabel = flowrates::kCondenserColdPropertyTemperatureLabel, // Tc,ave
            .capacityLabel = "Label20",                                            // Wc
        },
    .phase =
        {
            .frame = {"Frame1", "CONDENSING FLUID", kBlack, {120, 120, 6135, 2895}},
            .list = {"Label2", "Condensing Fluid", 120, 525, "Combo1", 2280, 480, 1575},
            .calculation = {"Command2", "Calculation", {4440, 360, 1560, 500}},
            .hv = {"Label13", "Enthalpy (vapor), hv [kJ/kg]  =", "Label10", "Text24", 960},
            .hl = {"Label14", "Enthalpy (liquid), hl  [kJ/kg] =", "Label17", "Text1", 1320},
            .pressure = {"Label7", "Condensing Pressure [bar] =", "Label4", {}, 1680},
            .temperature = {"Label1", "Condensing Temperature [oC] =", "Label5", {}, 2040},
            .M = {"Label9", "Mass flow rate, Mh  [kg/s] =", "Label6", {}, 2400},
            .temperatureLabel = "Label13", // Tcon
            .dutyLabel = "Label15",        // Q
            .display = flowrates::PhaseChangeWindow::Condenser,
        },
    .excel = {"Command1", "EXCEL", {6480, 240, 1800, 500}},
    .clear = {"Command6", "Clear", {6480, 840, 1800, 500}},
    .testData = {"Command5", "Test data", {6480, 1440, 1800, 500}},
    .back = {"Command7", "Back", {6480, 4920, 1800, 500}},
    .close = {"Command4", "Close", {6480, 5520, 1800, 500}},
    .waitNotice = "Frame3",
    .waitPlace = {6360, 2400, 2055, 1815},
    .phaseChangeCheckedFirst = false,
    .reportJob = CondenserReportJob,
    .resultsWindow = [] { return static_cast<QWidget*>(existingForm6()); },
};

} // namespace

Form3::Form3(QWidget* parent) : PhaseChangeFlowWindow(kTable, parent) {
    setObjectName("Form3");
    Frame1 = control<QGroupBox>("Frame1");
    Label2 = control<QLabel>("Label2");
    Combo1 = control<QComboBox>("Combo1");
    Command2 = control<QPushButton>("Command2");
    Label13 = control<QLabel>("Label13");
    Label10 = control<QLabel>("Label10");
    Text24 = control<common::NumericField>("Text24");
    Label14 = control<QLabel>("Label14");
    Label17 = control<QLabel>("Label17");
    Text1 = control<common::NumericField>("Text1");
    Label7 = control<QLabel>("Label7");
    Label4 = control<QLabel>("Label4");
    Label1 = control<QLabel>("Label1");
    Label5 = control<QLabel>("Label5");
    Label9 = control<QLabel>("Label9");
    Label6 = control<QLabel>("Label6");

    Frame2 = control<QGroupBox>("Frame2");
    Label8 = control<QLabel>("Label8");
    Text25 = control<common::NumericField>("Text25");
    Label3 = control<QLabel>("Label3");
    Combo2 = control<QComboBox>("Combo2");
    Command3 = control<QPushButton>("Command3");
    Label16 = control<QLabel>("Label16");
    Label18 = control<QLabel>("Label18");
    Text32 = control<common::NumericField>("Text32");
    Label15 = control<QLabel>("Label15");
    Label19 = control<QLabel>("Label19");
    Text33 = control<common::NumericField>("Text33");
    Label11 = control<QLabel>("Label11");
    Label20 = control<QLabel>("Label20");
    Label12 = control<QLabel>("Label12");
    Label21 = control<QLabel>("Label21");

    Command1 = control<QPushButton>("Command1");
    Command6 = control<QPushButton>("Command6");
    Command5 = control<QPushButton>("Command5");
    Command7 = control<QPushButton>("Command7");
    Command4 = control<QPushButton>("Command4");
    Frame3 = control<QGroupBox>("Frame3");
    Label68 = control<QLabel>("Label68");
}

} // namespace orvane
