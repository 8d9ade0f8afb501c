// Shared body of the condenser and evaporator flow-rate windows: a frame for the phase-changing
// fluid (saturation pressure, hv, hl, M = Q/(hv - hl)) and a frame for the single-phase fluid
// (density, cp, mass and volume flow rates), both driven by each window's own table.
#pragma once

#include "common/ui/entry_field.h"
#include "orvane/flowrates/engine/fluid_properties.h"
#include "orvane/flowrates/engine/phase_change_properties.h"
#include "orvane/flowrates/report_job.h"

#include "common/ui/window_kit.h"
#include <QColor>
#include <QComboBox>

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <optional>
#include <string_view>

namespace orvane {

// Left, top, width, height in twips.
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A result row: right-aligned caption, then its value label (and, for a property the user may
// type, an entry box in the same place).
struct FlowRow {
    std::string_view caption;     // control name of the row caption
    std::string_view captionText; // "Density, ro [kg/m3] ="
    std::string_view value;       // value label
    std::string_view box;         // "Your Data" box in the value's place; empty when none
    int top = 0;                  // twips, in the frame
};

struct ListLayout {
    std::string_view caption;     // control name of the list caption
    std::string_view captionText; // "Cold Fluid"
    int captionLeft = 0;
    int captionTop = 0;
    std::string_view list; // control name of the drop-down list
    int left = 0;
    int top = 0;
    int width = 0;
};

struct ButtonRow {
    std::string_view name;
    std::string_view text;
    TwipsRect place;
};

struct FrameLayout {
    std::string_view name;
    std::string_view title;
    QRgb titleColour;
    TwipsRect place;
};

// The frame of the single-phase fluid and where it reads the operating point.
struct SinglePhaseFrameLayout {
    FrameLayout frame;
    std::string_view pressureCaption;
    std::string_view pressureCaptionText;
    std::string_view pressureBox;
    int pressureTop = 0;
    ListLayout list;
    std::array<std::string_view, flowrates::kFluidCount> fluids; // list texts by FluidIndex
    ButtonRow calculation;
    FlowRow rho;                       // kg/m3
    FlowRow cp;                        // J/(kg K)
    FlowRow M;                         // kg/s
    FlowRow V;                         // m3/s
    std::string_view temperatureLabel; // result label of the property temperature, degC
    std::string_view capacityLabel;    // result label of the capacity rate W, kW/K
};

// The frame of the condensing or evaporating fluid and where it reads the operating point.
struct PhaseChangeFrameLayout {
    FrameLayout frame;
    ListLayout list;
    ButtonRow calculation;
    FlowRow hv;                           // kJ/kg
    FlowRow hl;                           // kJ/kg
    FlowRow pressure;                     // bar
    FlowRow temperature;                  // degC
    FlowRow M;                            // kg/s
    std::string_view temperatureLabel;    // result label of Tcon or Teva, degC
    std::string_view dutyLabel;           // result label of Q, kW
    flowrates::PhaseChangeWindow display; // digits of p and T
};

struct PhaseChangeFlowWindowTable {
    int width = 0; // twips
    int height = 0;
    SinglePhaseFrameLayout single;
    PhaseChangeFrameLayout phase;
    ButtonRow excel;
    ButtonRow clear;
    ButtonRow testData;
    ButtonRow back;
    ButtonRow close;
    std::string_view waitNotice; // hidden frame holding Label68
    TwipsRect waitPlace;
    bool phaseChangeCheckedFirst = false; // order of the completeness checks of "EXCEL"
    ReportJob (*reportJob)(QWidget& window) = nullptr;
    QWidget* (*resultsWindow)() = nullptr; // the condenser or evaporator window, if loaded
};

class PhaseChangeFlowWindow : public common::Dialog {
    Q_OBJECT
  public:
    PhaseChangeFlowWindow(const PhaseChangeFlowWindowTable& table, QWidget* parent);

    QLineEdit* Text8 = nullptr; // CloseFlag, "1" after Close (hidden)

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
    template <class W> W* control(std::string_view name) const {
        return findChild<W*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }
    void setVisible(bool visible) override;

  private:
    // Controls of the single-phase frame.
    struct SinglePhase {
        QGroupBox* frame = nullptr;
        common::NumericField* pressure = nullptr;
        QComboBox* list = nullptr;
        QLabel* rhoCaption = nullptr;
        QLabel* cpCaption = nullptr;
        QLabel* mCaption = nullptr;
        QLabel* vCaption = nullptr;
        QLabel* rho = nullptr;
        QLabel* cp = nullptr;
        QLabel* M = nullptr;
        QLabel* V = nullptr;
        common::NumericField* yourRho = nullptr;
        common::NumericField* yourCp = nullptr;
    };
    // Controls of the phase-change frame.
    struct PhaseChange {
        QGroupBox* frame = nullptr;
        QComboBox* list = nullptr;
        QLabel* hvCaption = nullptr;
        QLabel* hlCaption = nullptr;
        QLabel* pCaption = nullptr;
        QLabel* tCaption = nullptr;
        QLabel* mCaption = nullptr;
        QLabel* hv = nullptr;
        QLabel* hl = nullptr;
        QLabel* p = nullptr;
        QLabel* T = nullptr;
        QLabel* M = nullptr;
        common::NumericField* yourHv = nullptr;
        common::NumericField* yourHl = nullptr;
    };

    QGroupBox* buildFrame(const FrameLayout& part);
    QLabel* buildCaption(QWidget* frame, const FlowRow& row);
    QLabel* buildValue(QWidget* frame, const FlowRow& row);
    common::NumericField* buildBox(QWidget* frame, std::string_view name, int top);
    QComboBox* buildList(QWidget* frame, const ListLayout& part);
    QPushButton* buildCalculation(QWidget* frame, const ButtonRow& part);
    QPushButton* buildButton(const ButtonRow& part);
    void buildSinglePhase();
    void buildPhaseChange();
    void buildButtons();

    void singlePhaseListClicked();
    void phaseChangeListClicked();
    void hideSinglePhaseRows();
    void hidePhaseChangeRows();
    // A calculation without finite results: one message, that frame's results emptied and hidden.
    void failSinglePhase(const QString& message);
    void failPhaseChange(const QString& message);
    // A number shown by the condenser or evaporator window; nothing when blank or absent.
    std::optional<double> result(std::string_view label) const;

    const PhaseChangeFlowWindowTable& table_;
    SinglePhase single_;
    PhaseChange phase_;
    QGroupBox* waitNotice_ = nullptr;
};

} // namespace orvane
