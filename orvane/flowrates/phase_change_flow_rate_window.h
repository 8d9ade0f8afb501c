// Shared body of the condenser and evaporator flow-rate windows: a frame for the phase-changing
// fluid (saturation pressure, hv, hl, M = Q/(hv - hl)) and a frame for the single-phase fluid
// (density, cp, mass and volume flow rates). Each window's table of controls gives the controls
// their names, captions and places; the twins differ only in their tables.
#pragma once

#include "common/ui/entry_field.h"
#include "common/ui/window_table.h"
#include "orvane/flowrates/engine/flow_rate_boxes.h"
#include "orvane/flowrates/engine/fluid_properties.h"
#include "orvane/flowrates/engine/phase_change_properties.h"
#include "orvane/flowrates/report_job.h"

#include <QColor>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace orvane {

class PhaseChangeFlowWindow;
class PhaseChangeWindow;

// An entry box's row data: the number of the boxes it holds and its check on leaving. The typing
// filter keeps these boxes numeric, so their numbers-only check never refuses.
using FlowEntry = common::Entry<PhaseChangeFlowWindow, flowrates::FlowRateBoxes>;
using FlowControl = common::Control<PhaseChangeFlowWindow, FlowEntry>;

// Places shared by both windows' tables, twips: a result row's caption and its value (a result
// label, or an entry box in the same place), a list and its caption ending just before it.
namespace flow_places {
constexpr int kRowCaptionLeft = 60;
constexpr int kValueLeft = 4560;
constexpr int kValueWidth = 1320;
constexpr int kValueHeight = 300;
constexpr int kRowCaptionRight = kValueLeft - 90;
constexpr int kListHeight = 360;
constexpr int kListCaptionGap = 60;

constexpr common::TwipsPlace rowCaption(int top) {
    return {kRowCaptionLeft, top, kRowCaptionRight - kRowCaptionLeft, kValueHeight};
}
constexpr common::TwipsPlace value(int top) {
    return {kValueLeft, top, kValueWidth, kValueHeight};
}
constexpr common::TwipsPlace listCaption(int left, int top, int listLeft) {
    return {left, top, listLeft - kListCaptionGap - left, kValueHeight};
}
constexpr common::TwipsPlace list(int left, int top, int width) {
    return {left, top, width, kListHeight};
}
} // namespace flow_places

struct PhaseChangeFlowWindowTable {
    int width = 0; // twips
    int height = 0;
    std::span<const FlowControl> controls; // frames before the rows in them
    QRgb singlePhaseTitle = 0;             // caption colours of the two frames
    QRgb phaseChangeTitle = 0;
    std::array<std::string_view, flowrates::kFluidCount> fluids; // single-phase list texts by FluidIndex
    // Result labels of the condenser or evaporator window read by the two calculations.
    std::string_view singlePhaseTemperature; // property temperature, degC
    std::string_view singlePhaseCapacity;    // capacity rate W, kW/K
    std::string_view phaseChangeTemperature; // Tcon or Teva, degC
    std::string_view duty;                   // Q, kW
    flowrates::PhaseChangeWindow display;    // digits of p and T
    bool phaseChangeCheckedFirst = false;    // order of the completeness checks of "EXCEL"
    ReportJob (*reportJob)(const PhaseChangeFlowWindow& window) = nullptr;
    const PhaseChangeWindow* (*resultsWindow)() = nullptr; // the condenser or evaporator window, if loaded
};

class PhaseChangeFlowWindow : public common::Dialog {
    Q_OBJECT
  public:
    PhaseChangeFlowWindow(const PhaseChangeFlowWindowTable& table, QWidget* parent);

    // The frame of the condensing or evaporating fluid.
    QGroupBox* pcFrame = nullptr;
    QLabel* pcListCaption = nullptr;
    QComboBox* pcList = nullptr; // PhaseChangeFluid
    QPushButton* pcCalculation = nullptr;
    QLabel* hvCaption = nullptr;
    QLabel* hlCaption = nullptr;
    QLabel* pCaption = nullptr;
    QLabel* tCaption = nullptr;
    QLabel* pcMCaption = nullptr;
    QLabel* hv = nullptr;                  // kJ/kg
    QLabel* hl = nullptr;                  // kJ/kg
    QLabel* p = nullptr;                   // saturation pressure, bar
    QLabel* T = nullptr;                   // saturation temperature, degC
    QLabel* pcM = nullptr;                 // kg/s
    common::NumericField* hvBox = nullptr; // "Your Data", kJ/kg
    common::NumericField* hlBox = nullptr;

    // The frame of the single-phase fluid.
    QGroupBox* spFrame = nullptr;
    common::NumericField* pressure = nullptr; // mean pressure, bar
    QLabel* spListCaption = nullptr;
    QComboBox* spList = nullptr; // FluidIndex
    QPushButton* spCalculation = nullptr;
    QLabel* rhoCaption = nullptr;
    QLabel* cpCaption = nullptr;
    QLabel* mCaption = nullptr;
    QLabel* vCaption = nullptr;
    QLabel* rho = nullptr;                  // kg/m3
    QLabel* cp = nullptr;                   // J/(kg K)
    QLabel* M = nullptr;                    // kg/s
    QLabel* V = nullptr;                    // m3/s
    common::NumericField* rhoBox = nullptr; // "Your Data", kg/m3
    common::NumericField* cpBox = nullptr;  // "Your Data", J/(kg K)

    QPushButton* excelButton = nullptr;
    QPushButton* clearButton = nullptr;
    QPushButton* testDataButton = nullptr;
    QPushButton* backButton = nullptr;
    QPushButton* closeButton = nullptr;
    QLineEdit* Text8 = nullptr;      // CloseFlag, "1" after Close (hidden)
    QGroupBox* waitNotice = nullptr; // shown while a report is made
    QLabel* waitText = nullptr;

    // The wait notice's frame, made by the row that places it (its font is the window's).
    static QWidget* makeWaitNotice(PhaseChangeFlowWindow& window, const FlowEntry& data, QWidget* parent);

    // The controls the window's table keeps, by name: the report reads them.
    const common::ControlIndex& controls() const { return controls_; }

    // True when the frame's shown boxes hold text; otherwise "Please input all values!" and the
    // focus in the topmost blank box of the frame.
    bool singlePhaseInputsComplete();
    bool phaseChangeInputsComplete();

    // "Calculation" of each frame, "EXCEL", "Test data", "Clear", "Back", "Close".
    void calculateSinglePhase();
    void calculatePhaseChange();
    void report();
    void testData();
    void clear();
    void back();
    void closeWindow();

  protected:
    void setVisible(bool visible) override;

  private:
    common::ControlLook look() const;
    void styleControls();
    void fitWaitNotice();
    // The list as wide as its longest entry, moved left where it would reach a control of its
    // frame to its right.
    void fitListToEntries(QComboBox* PhaseChangeFlowWindow::*list, QLabel* PhaseChangeFlowWindow::*caption);

    void singlePhaseListClicked();
    void phaseChangeListClicked();
    void hideSinglePhaseRows();
    void hidePhaseChangeRows();
    // A calculation without finite results: one message, that frame's results emptied and hidden.
    void failSinglePhase(const QString& message);
    void failPhaseChange(const QString& message);
    // A number shown by the condenser or evaporator window; nothing when blank or absent.
    std::optional<double> result(std::string_view label) const;
    // The numbers of the boxes, as the calculations read them (a blank box reads 0).
    flowrates::FlowRateBoxes boxes() const;

    const PhaseChangeFlowWindowTable& table_;
    common::ControlIndex controls_;
};

} // namespace orvane
