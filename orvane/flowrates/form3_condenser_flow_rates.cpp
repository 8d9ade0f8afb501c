/*
 * Sets up the condenser flow-rate window entirely through the shared PhaseChangeFlowWindow, which
 * builds and runs it from one table. kControls lists the cold-fluid frame (pressure, fluid list,
 * properties and flow rates, "Your Data" boxes), the condensing-fluid frame (enthalpies,
 * condensing pressure and temperature, mass flow rate, entry boxes for hv and hl), the right-hand
 * buttons, a hidden box and the wait notice. kTable adds the window size, title colours and fluid
 * names. It also holds the names of the labels read from the condenser results window, the display
 * kind, the report job, and how to reach that results window. Every entry row uses numbersOnly as
 * its check on leaving, and its FlowRateBoxes field pointer says where its number goes.
 */
#include "form3_condenser_flow_rates.h"

#include "orvane/flowrates/engine/flow_rates.h"
#include "orvane/flowrates/phase_change_reports.h"
#include "orvane/orvane_app.h"
#include "orvane/solver/form6_condenser.h"

#include <array>

namespace orvane {

namespace {

using W = PhaseChangeFlowWindow;
using common::ControlKind;
using common::heading;
using common::row;
using namespace flow_places;
using flowrates::FlowRateBoxes;

// Captions are right-aligned against their value boxes at value(top); the two fluid-list captions
// are left-aligned. Places in the table are twips, and rows with a frame member sit inside that
// frame.
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// Counterparts of the evaporator flow-rate window's rows; places in twips.
const auto kControls = std::to_array<FlowControl>({
    // "COLD FLUID"
    {&W::spFrame, ControlKind::Frame, "Frame2", "COLD FLUID", {120, 3120, 6135, 2895}},
    heading(
        FlowControl{
            {}, ControlKind::Caption, "Label8", "Mean Pressure [bar] =", rowCaption(360), &W::spFrame},
        kRight),
    {.member = &W::pressure,
     .kind = ControlKind::Entry,
     .name = "Text25",
     .place = value(360),
     .frame = &W::spFrame,
     .data = {&FlowRateBoxes::p, common::numbersOnly()}},
    heading(FlowControl{&W::spListCaption, ControlKind::Label, "Label3", "Cold Fluid",
                        listCaption(120, 780, 1320), &W::spFrame},
            kLeft),
    {.member = &W::spList,
     .kind = ControlKind::List,
     .name = "Combo2",
     .place = list(1320, 720, 3015),
     .frame = &W::spFrame,
     .bold = true},
    {&W::spCalculation, ControlKind::Button, "Command3", "Calculation", {4440, 720, 1560, 500}, &W::spFrame},
    heading(FlowControl{&W::rhoCaption, ControlKind::Caption, "Label16",
                        "Density, ro [kg/m3] =", rowCaption(1320), &W::spFrame},
            kRight),
    heading(FlowControl{&W::cpCaption, ControlKind::Caption, "Label15",
                        "Specific Heat, cp [J/kgK] =", rowCaption(1680), &W::spFrame},
            kRight),
    heading(FlowControl{&W::mCaption, ControlKind::Caption, "Label11",
                        "Mass flow rate, Mc  [kg/s] =", rowCaption(2040), &W::spFrame},
            kRight),
    heading(FlowControl{&W::vCaption, ControlKind::Caption, "Label12",
                        "Volume flow rate, Vh  [m3/s] =", rowCaption(2400), &W::spFrame},
            kRight),
    {&W::rho, ControlKind::Result, "Label18", "", value(1320), &W::spFrame},
    {&W::cp, ControlKind::Result, "Label19", "", value(1680), &W::spFrame},
    {&W::M, ControlKind::Result, "Label20", "", value(2040), &W::spFrame},
    {&W::V, ControlKind::Result, "Label21", "", value(2400), &W::spFrame},
    {.member = &W::rhoBox,
     .kind = ControlKind::Entry,
     .name = "Text32",
     .place = value(1320),
     .frame = &W::spFrame,
     .data = {&FlowRateBoxes::rho, common::numbersOnly()}},
    {.member = &W::cpBox,
     .kind = ControlKind::Entry,
     .name = "Text33",
     .place = value(1680),
     .frame = &W::spFrame,
     .data = {&FlowRateBoxes::cp, common::numbersOnly()}},

    // "CONDENSING FLUID"
    {&W::pcFrame, ControlKind::Frame, "Frame1", "CONDENSING FLUID", {120, 120, 6135, 2895}},
    heading(FlowControl{&W::pcListCaption, ControlKind::Label, "Label2", "Condensing Fluid",
                        listCaption(120, 525, 2280), &W::pcFrame},
            kLeft),
    {.member = &W::pcList,
     .kind = ControlKind::List,
     .name = "Combo1",
     .place = list(2280, 480, 1575),
     .frame = &W::pcFrame,
     .bold = true},
    {&W::pcCalculation, ControlKind::Button, "Command2", "Calculation", {4440, 360, 1560, 500}, &W::pcFrame},
    heading(FlowControl{&W::hvCaption, ControlKind::Caption, "Label13",
                        "Enthalpy (vapor), hv [kJ/kg]  =", rowCaption(960), &W::pcFrame},
            kRight),
    heading(FlowControl{&W::hlCaption, ControlKind::Caption, "Label14",
                        "Enthalpy (liquid), hl  [kJ/kg] =", rowCaption(1320), &W::pcFrame},
            kRight),
    heading(FlowControl{&W::pCaption, ControlKind::Caption, "Label7",
                        "Condensing Pressure [bar] =", rowCaption(1680), &W::pcFrame},
            kRight),
    heading(FlowControl{&W::tCaption, ControlKind::Caption, "Label1",
                        "Condensing Temperature [oC] =", rowCaption(2040), &W::pcFrame},
            kRight),
    heading(FlowControl{&W::pcMCaption, ControlKind::Caption, "Label9",
                        "Mass flow rate, Mh  [kg/s] =", rowCaption(2400), &W::pcFrame},
            kRight),
    {&W::hv, ControlKind::Result, "Label10", "", value(960), &W::pcFrame},
    {&W::hl, ControlKind::Result, "Label17", "", value(1320), &W::pcFrame},
    {&W::p, ControlKind::Result, "Label4", "", value(1680), &W::pcFrame},
    {&W::T, ControlKind::Result, "Label5", "", value(2040), &W::pcFrame},
    {&W::pcM, ControlKind::Result, "Label6", "", value(2400), &W::pcFrame},
    {.member = &W::hvBox,
     .kind = ControlKind::Entry,
     .name = "Text24",
     .place = value(960),
     .frame = &W::pcFrame,
     .data = {&FlowRateBoxes::hv, common::numbersOnly()}},
    {.member = &W::hlBox,
     .kind = ControlKind::Entry,
     .name = "Text1",
     .place = value(1320),
     .frame = &W::pcFrame,
     .data = {&FlowRateBoxes::hl, common::numbersOnly()}},

    {&W::excelButton, ControlKind::Button, "Command1", "EXCEL", {6480, 240, 1800, 500}},
    {&W::clearButton, ControlKind::Button, "Command6", "Clear", {6480, 840, 1800, 500}},
    {&W::testDataButton, ControlKind::Button, "Command5", "Test data", {6480, 1440, 1800, 500}},
    {&W::backButton, ControlKind::Button, "Command7", "Back", {6480, 4920, 1800, 500}},
    {&W::closeButton, ControlKind::Button, "Command4", "Close", {6480, 5520, 1800, 500}},
    common::hidden(row(KEPT(W, Text8), ControlKind::Box, "", {})),
    // The wait notice, shown while a report is written.
    common::hidden(
        common::made(FlowControl{&W::waitNotice, ControlKind::Made, "Frame3", "", {6360, 2400, 2055, 1815}},
                     W::makeWaitNotice)),
    common::aligned(FlowControl{&W::waitText,
                                ControlKind::Label,
                                "Label68",
                                "Please wait while report is been created ...",
                                {},
                                &W::waitNotice},
                    Qt::AlignCenter),
});

// Size 8475 x 6105 twips. The four label names are looked up in the window resultsWindow returns:
// Tc,ave and Wc for the cold fluid, Tcon for the condensing one, and Q for the duty. resultsWindow
// gives existingForm6() and so may be null when that window does not exist.
const PhaseChangeFlowWindowTable kTable{
    .width = 8475,
    .height = 6105,
    .controls = kControls,
    .singlePhaseTitle = 0xFF0000FF, // blue
    .phaseChangeTitle = 0xFF000000,
    .fluids = {"Water", "Hydrogen", "Nitrogen-clear", "Oxigen", "Carbon Monoxide", "Carbon Dioxide",
               "Sulfur Dioxide", "Dry Air", "R717 (Ammonia)-Liquid", "R22 - Liquid", "Your Data"},
    .singlePhaseTemperature = flowrates::kCondenserColdPropertyTemperatureLabel, // Tc,ave
    .singlePhaseCapacity = "Label20",                                            // Wc
    .phaseChangeTemperature = "Label13",                                         // Tcon
    .duty = "Label15",                                                           // Q
    .display = flowrates::PhaseChangeWindow::Condenser,
    .phaseChangeCheckedFirst = false,
    .reportJob = CondenserReportJob,
    .resultsWindow = []() -> const PhaseChangeWindow* { return existingForm6(); },
};

} // namespace

// All controls, connections and calculations come from the base built on kTable.
Form3::Form3(QWidget* parent) : PhaseChangeFlowWindow(kTable, parent) {
    // kTable holds no window name, so the object name is set here after the base has built the
    // controls.
    setObjectName("Form3");
}

} // namespace orvane
