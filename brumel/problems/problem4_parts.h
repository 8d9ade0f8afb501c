// What the two Problem 4 windows share: the frames and labels they keep under the same names, their
// layout in twips, the checks before a calculation, Problem 3's and Problem 1's texts it takes, and
// the calculation shown in the window.
#pragma once

#include "brumel/problems/engine/problem4.h"
#include "brumel/problems/input_fields.h"
#include "brumel/problems/problem1_parts.h"
#include "brumel/problems/problem3_parts.h"
#include "brumel/problems/problem_rows.h"
#include "brumel/problems/problem_window.h"
#include "brumel/problems/result_tables.h"

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace brumel {

// The four fields of a Problem 4 window, top to bottom (brumel/problems/field_tables.h).
template <class W> using WaterFlowGivens = Fields<W, Problem4Inputs>;

// What differs between the two Problem 4 windows besides their fields: captions, the field that takes
// the focus after the air order's message, the patterns of the transferred values, the texts the
// calculator keeps, and the result tables.
struct WaterFlowWindowTable {
    double Problem4Inputs::*airOrderFocus;
    // Transferred data.
    const char* transferFrameTitle;
    const char* ntu3Pattern;  // nullptr: Problem 3's text unchanged
    const char* l5Pattern;    // L(3)
    bool pressureTextAsShown; // the calculator keeps Problem 1's text, otherwise a number's text
    const char* inletColumn;  // "Inlet air (4)"
    const char* outletColumn;
    const char* airRows[5];     // tdb, twb, h, RH, x captions
    const char* completionText; // status line after a success, or nullptr
    const ProblemTables<Problem4Inputs, Problem4Result>& results;
};

// The frames and labels both Problem 4 windows keep under the same names.
class WaterFlowWindow : public ProblemWindow {
    Q_OBJECT
  public:
    using ProblemWindow::ProblemWindow;

    QGroupBox* InputFrame = nullptr;
    QGroupBox* TransferFrame = nullptr;
    QGroupBox* IndicatorFrame = nullptr;
    QGroupBox* AirFrame = nullptr;
    // Data transferred from Problem 3
    QLabel* l5 = nullptr;  // L(3)
    QLabel* l6 = nullptr;  // L/G (3)
    QLabel* l7 = nullptr;  // tw,in (3)
    QLabel* l20 = nullptr; // tw,out (3)
    QLabel* l8 = nullptr;  // Q (3)
    QLabel* l9 = nullptr;  // p
    // Performance indicators
    QLabel* l21 = nullptr; // L (4)
    QLabel* l22 = nullptr; // G (4)
    QLabel* l23 = nullptr; // L/G (4)
    QLabel* l24 = nullptr; // tw,out (4)
    QLabel* l28 = nullptr; // NTU (4)
    QLabel* l25 = nullptr; // cooling degree
    QLabel* l26 = nullptr; // range
    QLabel* l27 = nullptr; // approach
    // Inlet and outlet air: tdb, twb, h, RH, x
    QLabel* l10 = nullptr;
    QLabel* l11 = nullptr;
    QLabel* l12 = nullptr;
    QLabel* l13 = nullptr;
    QLabel* l14 = nullptr;
    QLabel* l15 = nullptr;
    QLabel* l16 = nullptr;
    QLabel* l17 = nullptr;
    QLabel* l18 = nullptr;
    QLabel* l19 = nullptr;
};

// Places of a Problem 4 window in twips inside the client area (14100 x 9300).
namespace water_flow {
inline constexpr int kLeftColumnTwips = 240;
inline constexpr int kLeftWidthTwips = 6600;
inline constexpr int kRightColumnTwips = 7080;
inline constexpr int kRightWidthTwips = 6780;
inline constexpr int kTopFramesTwips = 1200;
inline constexpr int kInputHeightTwips = 2160;
inline constexpr int kTransferTopTwips = 3480;
inline constexpr int kAirTopTwips = 4800;
inline constexpr int kFirstRowTwips = 360;
inline constexpr int kRowPitchTwips = 390;
inline constexpr int kRowHeightTwips = 315;
inline constexpr int kCaptionLeftTwips = 120;
inline constexpr int kValueWidthTwips = 1500;
inline constexpr int kAirCaptionWidthTwips = 1500;
inline constexpr int kAirColumnPitchTwips = 1800;

constexpr int rowTop(int index) {
    return kFirstRowTwips + index * kRowPitchTwips;
}
// A caption and its value label on row `index` of a frame.
template <class W>
void addValueRow(std::vector<ProblemRow<W>>& rows, QGroupBox* W::*frame, const CaptionedLabel<W>& label,
                 int index, int captionWidth) {
    rows.push_back({{},
                    common::ControlKind::Caption,
                    "",
                    label.caption,
                    {kCaptionLeftTwips, rowTop(index), captionWidth, kRowHeightTwips},
                    frame});
    rows.push_back(common::row(
        label.label, common::ControlKind::Result, "",
        {kCaptionLeftTwips + captionWidth + kLabelGapTwips, rowTop(index), kValueWidthTwips, kRowHeightTwips},
        frame));
}
} // namespace water_flow

// The input frame of a Problem 4 window.
inline constexpr common::TwipsPlace kWaterFlowInputTwips{
    water_flow::kLeftColumnTwips, water_flow::kTopFramesTwips, water_flow::kLeftWidthTwips,
    water_flow::kInputHeightTwips};

// The frames of a Problem 4 window beside its input frame, `ntu3` kept as the first transferred
// value.
template <class W>
std::vector<ProblemRow<W>> waterFlowRows(const WaterFlowWindowTable& t, const Kept<W, QLabel>& ntu3) {
    using namespace water_flow;
    using common::ControlKind;
    using Row = ProblemRow<W>;
    std::vector<Row> rows{
        common::row(KEPT(W, TransferFrame), ControlKind::Frame, t.transferFrameTitle,
                    {kLeftColumnTwips, kTransferTopTwips, kLeftWidthTwips, rowTop(7) + 60})};
    const CaptionedLabel<W> transfer[] = {
        {ntu3, "Number of transfer units (3), [kW/(kJ/kg)]"},
        {KEPT(W, l5), "Water mass flow rate (3), [kg/s]"},
        {KEPT(W, l6), " L / G  (3), [-]"},
        {KEPT(W, l7), "Water temperature IN (3), [oC]"},
        {KEPT(W, l20), "Water temperature OUT (3), [oC]"},
        {KEPT(W, l8), "Heat capacity (3), [kW]"},
        {KEPT(W, l9), "Ambient air pressure (3), [bar]"},
    };
    for (int i = 0; i < std::ssize(transfer); ++i)
        addValueRow<W>(rows, &W::TransferFrame, transfer[i], i, 4320);

    rows.push_back(common::row(KEPT(W, IndicatorFrame), ControlKind::Frame, "PERFORMANCE INDICATORS",
                               {kRightColumnTwips, kTopFramesTwips, kRightWidthTwips, rowTop(8) + 60}));
    const CaptionedLabel<W> indicators[] = {
        {KEPT(W, l21), "Water mass flow rate (4), [kg/s]"},
        {KEPT(W, l22), "Air mass flow rate (4), [kg/s]"},
        {KEPT(W, l23), "L / G, (4)  [-]"},
        {KEPT(W, l24), " Water temperature OUT (4), [oC]"},
        {KEPT(W, l28), "Number of transfer units (4), [kW/(kJ/kg)]"},
        {KEPT(W, l25), "Cooling degree [-]"},
        {KEPT(W, l26), "Range  [oC]"},
        {KEPT(W, l27), "Approach [oC]"},
    };
    for (int i = 0; i < std::ssize(indicators); ++i)
        addValueRow<W>(rows, &W::IndicatorFrame, indicators[i], i, 4620);

    // Air states: a header row, then one row per quantity with the inlet and outlet columns.
    constexpr int inletLeft = kCaptionLeftTwips + kAirColumnPitchTwips;
    constexpr int outletLeft = inletLeft + kAirColumnPitchTwips;
    rows.push_back(common::row(KEPT(W, AirFrame), ControlKind::Frame, "AMBIENT AIR PARAMETERS",
                               {kRightColumnTwips, kAirTopTwips, kRightWidthTwips, rowTop(6) + 60}));
    rows.push_back(common::aligned(Row{{},
                                       ControlKind::Caption,
                                       "",
                                       t.inletColumn,
                                       {inletLeft, rowTop(0), kValueWidthTwips, kRowHeightTwips},
                                       &W::AirFrame},
                                   Qt::AlignCenter));
    rows.push_back(common::aligned(Row{{},
                                       ControlKind::Caption,
                                       "",
                                       t.outletColumn,
                                       {outletLeft, rowTop(0), kValueWidthTwips, kRowHeightTwips},
                                       &W::AirFrame},
                                   Qt::AlignCenter));
    QGroupBox* W::*air = &W::AirFrame;
    const Kept<W, QLabel> inlet[] = {KEPT(W, l10), KEPT(W, l11), KEPT(W, l12), KEPT(W, l13), KEPT(W, l14)};
    const Kept<W, QLabel> outlet[] = {KEPT(W, l15), KEPT(W, l16), KEPT(W, l17), KEPT(W, l18), KEPT(W, l19)};
    for (int i = 0; i < std::ssize(t.airRows); ++i) {
        rows.push_back({{},
                        ControlKind::Caption,
                        "",
                        t.airRows[i],
                        {kCaptionLeftTwips, rowTop(i + 1), kAirCaptionWidthTwips, kRowHeightTwips},
                        air});
        rows.push_back(common::row(inlet[i], ControlKind::Result, "",
                                   {inletLeft, rowTop(i + 1), kValueWidthTwips, kRowHeightTwips}, air));
        rows.push_back(common::row(outlet[i], ControlKind::Result, "",
                                   {outletLeft, rowTop(i + 1), kValueWidthTwips, kRowHeightTwips}, air));
    }
    return rows;
}

// Problem 3's and Problem 1's texts a Problem 4 calculation takes.
struct Problem3Shown {
    QString NTU3, L3, G3, twIn3, Q3, twOut3, p;
};
// The new flows and Problem 1's pressure are read through the fields' rows.
template <class P3, class P1>
Problem3Shown problem3Shown(const P3& p3, NewFlowFields<P3> newFlows, const P1& p1,
                            Problem1Fields<P1> measured) {
    return {.NTU3 = p3.l21->text(),
            .L3 = fieldBox(p3, newFlows, &Problem3Inputs::L3_kg_s)->text(),
            .G3 = fieldBox(p3, newFlows, &Problem3Inputs::G3_kg_s)->text(),
            .twIn3 = p3.l3->text(),
            .Q3 = p3.l22->text(),
            .twOut3 = p3.l23->text(),
            .p = fieldBox(p1, measured, &Problem1Inputs::p_bar)->text()};
}

// Steps 1 and 2 of "CALCULATE": every field holds text, and the wet bulb is not above the dry
// bulb as numbers (equal values pass), the fields found by the input each holds. False after the
// refusal's box.
bool waterFlowAccepted(const WaterFlowWindow& window, const WaterFlowWindowTable& table,
                       const FieldBoxes<Problem4Inputs>& box);

// Problem 3's and Problem 1's values as shown into `in`; false when one is not a number.
bool takeProblem3(const Problem3Shown& shown, Problem4Inputs& in);

// The typed values and `shown`; nothing when one is not a number.
template <class W>
std::optional<Problem4Inputs> problem4Inputs(const W& window, WaterFlowGivens<W> fields,
                                             const Problem3Shown& shown) {
    Problem4Inputs in;
    if (!readFields(window, fields, in) || !takeProblem3(shown, in)) return std::nullopt;
    return in;
}

// Shows a calculation that was not refused: Problem 3's data (its NTU in `ntu3`), the inputs
// redisplayed, and every result, or none when it failed. A solved one leaves the calculator holding
// the outlet air and writes the window's completion text. True when solved; a refusal changes
// nothing.
bool showWaterFlow(WaterFlowWindow& window, const WaterFlowWindowTable& table, QLabel* ntu3,
                   const Problem3Shown& shown, const Problem4Inputs& in, const Problem4Result& r);

} // namespace brumel
