/*
 * Builds the evaporator's flow-rate window from data alone. One table lists every control with its
 * member pointer, kind, name, caption text and place in twips, and the frame it sits in. A second
 * table gives the window's size, the frame title colours and the hot-fluid list. It also names the
 * labels of the evaporator results window that supply temperatures and duty, and sets the report
 * job and display mode. The PhaseChangeFlowWindow constructor reads both tables: it builds and
 * styles the controls, fills and sizes the lists, wires the buttons and sets the tab order. Form9
 * itself only hands over the table and names the window.
 */
#include "form9_evaporator_flow_rates.h"

#include "orvane/flowrates/phase_change_reports.h"
#include "orvane/orvane_app.h"
#include "orvane/solver/form7_evaporator.h"

#include <array>

namespace orvane {

namespace {

using W = PhaseChangeFlowWindow;
using common::ControlKind;
using common::heading;
using common::row;
using namespace flow_places;
using flowrates::FlowRateBoxes;

// List captions such as "Hot fluid:" read from their left edge.
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
// Row captions end at their right edge, so each "=" sits next to the value column that follows.
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// Counterparts of the condenser flow-rate window's rows, frames exchanged; places in twips.
const auto kControls = std::to_array<FlowControl>({
    // "HOT FLUID"
    {&W::spFrame, ControlKind::Frame, "Frame2", "HOT FLUID", {120, 120, 6135, 3015}},
    heading(
        FlowControl{
            {}, ControlKind::Caption, "Label20", "Mean Pressure [bar] =", rowCaption(480), &W::spFrame},
        kRight),
    {.member = &W::pressure,
     .kind = ControlKind::Entry,
     .name = "Text2",
     .place = value(480),
     .frame = &W::spFrame,
     .data = {&FlowRateBoxes::p, common::numbersOnly()}},
    heading(FlowControl{&W::spListCaption, ControlKind::Label, "Label6",
                        "Hot fluid:", listCaption(840, 1020, 2040), &W::spFrame},
            kLeft),
    {.member = &W::spList,
     .kind = ControlKind::List,
     .name = "Combo3",
     .place = list(2040, 960, 2175),
     .frame = &W::spFrame,
     .bold = true},
    {&W::spCalculation, ControlKind::Button, "Command4", "Calculation", {4320, 840, 1680, 500}, &W::spFrame},
    heading(FlowControl{&W::rhoCaption, ControlKind::Caption, "Label17",
                        "Density, ro [kg/m3] =", rowCaption(1440), &W::spFrame},
            kRight),
    heading(FlowControl{&W::cpCaption, ControlKind::Caption, "Label10",
                        "Specific Heat, cp [J/kgK] =", rowCaption(1800), &W::spFrame},
            kRight),
    heading(FlowControl{&W::mCaption, ControlKind::Caption, "Label19",
                        "Mass flow rate, Mh  [kg/s] =", rowCaption(2160), &W::spFrame},
            kRight),
    heading(FlowControl{&W::vCaption, ControlKind::Caption, "Label18",
                        "Volume flow rate, Vh [m3/s] =", rowCaption(2520), &W::spFrame},
            kRight),
    {&W::rho, ControlKind::Result, "Label4", "", value(1440), &W::spFrame},
    {&W::cp, ControlKind::Result, "Label5", "", value(1800), &W::spFrame},
    {&W::M, ControlKind::Result, "Label2", "", value(2160), &W::spFrame},
    {&W::V, ControlKind::Result, "Label3", "", value(2520), &W::spFrame},
    {.member = &W::rhoBox,
     .kind = ControlKind::Entry,
     .name = "Text30",
     .place = value(1440),
     .frame = &W::spFrame,
     .data = {&FlowRateBoxes::rho, common::numbersOnly()}},
    {.member = &W::cpBox,
     .kind = ControlKind::Entry,
     .name = "Text31",
     .place = value(1800),
     .frame = &W::spFrame,
     .data = {&FlowRateBoxes::cp, common::numbersOnly()}},

    // "EVAPORATING FLUID"
    {&W::pcFrame, ControlKind::Frame, "Frame4", "EVAPORATING FLUID", {120, 3480, 6135, 2895}},
    heading(FlowControl{&W::pcListCaption, ControlKind::Label, "Label26",
                        "Evaporating Fluid:", listCaption(120, 525, 2280), &W::pcFrame},
            kLeft),
    {.member = &W::pcList,
     .kind = ControlKind::List,
     .name = "Combo4",
     .place = list(2280, 480, 1935),
     .frame = &W::pcFrame,
     .bold = true},
    {&W::pcCalculation, ControlKind::Button, "Command5", "Calculation", {4440, 360, 1560, 500}, &W::pcFrame},
    heading(FlowControl{&W::hvCaption, ControlKind::Caption, "Label29",
                        "Enthalpy (vapor), hv [kJ/kg]  =", rowCaption(960), &W::pcFrame},
            kRight),
    heading(FlowControl{&W::hlCaption, ControlKind::Caption, "Label30",
                        "Enthalpy (liquid), hl  [kJ/kg] =", rowCaption(1320), &W::pcFrame},
            kRight),
    heading(FlowControl{&W::pCaption, ControlKind::Caption, "Label27",
                        "Condensing Pressure [bar] =", rowCaption(1680), &W::pcFrame},
            kRight),
    heading(FlowControl{&W::tCaption, ControlKind::Caption, "Label31",
                        "Condensing Temperature [oC] =", rowCaption(2040), &W::pcFrame},
            kRight),
    heading(FlowControl{&W::pcMCaption, ControlKind::Caption, "Label28",
                        "Mass flow rate, Mh  [kg/s] =", rowCaption(2400), &W::pcFrame},
            kRight),
    {&W::hv, ControlKind::Result, "Label22", "", value(960), &W::pcFrame},
    {&W::hl, ControlKind::Result, "Label21", "", value(1320), &W::pcFrame},
    {&W::p, ControlKind::Result, "Label25", "", value(1680), &W::pcFrame},
    {&W::T, ControlKind::Result, "Label24", "", value(2040), &W::pcFrame},
    {&W::pcM, ControlKind::Result, "Label23", "", value(2400), &W::pcFrame},
    {.member = &W::hvBox,
     .kind = ControlKind::Entry,
     .name = "Text4",
     .place = value(960),
     .frame = &W::pcFrame,
     .data = {&FlowRateBoxes::hv, common::numbersOnly()}},
    {.member = &W::hlBox,
     .kind = ControlKind::Entry,
     .name = "Text3",
     .place = value(1320),
     .frame = &W::pcFrame,
     .data = {&FlowRateBoxes::hl, common::numbersOnly()}},

    {&W::excelButton, ControlKind::Button, "Command1", "EXCEL", {6480, 360, 1800, 500}},
    {&W::clearButton, ControlKind::Button, "Command6", "Clear", {6480, 960, 1800, 500}},
    {&W::testDataButton, ControlKind::Button, "Command3", "Test data", {6480, 1560, 1800, 500}},
    {&W::backButton, ControlKind::Button, "Command7", "Back", {6480, 5280, 1800, 500}},
    {&W::closeButton, ControlKind::Button, "Command2", "Close", {6480, 5880, 1800, 500}},
    common::hidden(row(KEPT(W, Text8), ControlKind::Box, "", {})),
    // The wait notice, shown while a report is written.
    common::hidden(
        common::made(FlowControl{&W::waitNotice, ControlKind::Made, "Frame1", "", {6360, 2760, 2055, 1815}},
                     W::makeWaitNotice)),
    common::aligned(FlowControl{&W::waitText,
                                ControlKind::Label,
                                "Label68",
                                "Please wait while report is been created ...",
                                {},
                                &W::waitNotice},
                    Qt::AlignCenter),
});

// The window is fixed at 8520 by 6645 twips, converted to pixels by the base constructor. The
// title colours are ARGB values turned into style-sheet colour names by styleControls. The
// hot-fluid list position is cast straight to FluidIndex, so the order of these entries is what
// identifies a fluid. "Your Data" is the entry that opens the density and heat-capacity boxes.
// Both temperature reads use the same label of the evaporator results window. When existingForm7
// returns nothing, every calculation ends with the no-solution message.
const PhaseChangeFlowWindowTable kTable{
    .width = 8520,
    .height = 6645,
    .controls = kControls,
    .singlePhaseTitle = 0xFFFF0000, // red
    .phaseChangeTitle = 0xFF000000,
    .fluids = {"Water", "Hydrogen", "Nitrogen-clean", "Oxigen", "Carbon Monoxide", "Carbon Dioxide",
               "Sufur Dioxide", "Dry Air", "Amonia-liquid", "R22-liquid", "Your Data"},
    .singlePhaseTemperature = "Label23", // Teva: the hot fluid is evaluated there
    .singlePhaseCapacity = "Label13",    // Wh
    .phaseChangeTemperature = "Label23", // Teva
    .duty = "Label18",                   // Q
    .display = flowrates::PhaseChangeWindow::Evaporator,
    .phaseChangeCheckedFirst = true,
    .reportJob = EvaporatorReportJob,
    .resultsWindow = []() -> const PhaseChangeWindow* { return existingForm7(); },
};

} // namespace

// All building, wiring and initial list selection happen in the base constructor, before this body
// runs.
Form9::Form9(QWidget* parent) : PhaseChangeFlowWindow(kTable, parent) {
    // Only the object name is set here.
    setObjectName("Form9");
}

} // namespace orvane
