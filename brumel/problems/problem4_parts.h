// What the two Problem 4 windows share: the frames and labels they keep under the same names, their
// layout in twips, the checks before a calculation, Problem 3's and Problem 1's texts it takes, and
// the calculation shown in the window.
#pragma once

#include "brumel/problems/engine/problem4.h"
#include "brumel/problems/input_fields.h"
#include "brumel/problems/problem_rows.h"
#include "brumel/problems/problem_window.h"
#include "brumel/problems/result_tables.h"

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace brumel {

// What differs between the two Problem 4 windows besides their result tables: captions, the
// patterns of the redisplayed and transferred values, and the texts the calculator keeps.
struct WaterFlowWindowTable {
    const char* patternQ; // redisplay of the heat capacity
    // Transferred data.
    const char* transferFrameTitle;
    const char* ntu3Label;    // "l4" / "Label11"
    const char* ntu3Pattern;  // nullptr: Problem 3's text unchanged
    const char* l5Pattern;    // L(3)
    bool pressureTextAsShown; // the calculator keeps Problem 1's text, otherwise a number's text
    const char* inletColumn;  // "Inlet air (4)"
    const char* outletColumn;
    const char* airRows[5];     // tdb, twb, h, RH, x captions
    const char* completionText; // status line after a success, or nullptr
    const Problem4Tables& results;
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

// The controls the two windows name differently.
struct WaterFlowFields {
    QLineEdit* Q;
    QLineEdit* twIn;
    QLineEdit* tdb;
    QLineEdit* twb;
    QLineEdit* focusOnOrderError; // the field that gets the focus after the order message
    QLabel* ntu3;                 // NTU (3)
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
void addValueRow(std::vector<ProblemRow<W>>& rows, QGroupBox* W::*frame, QLabel* W::*label, const char* name,
                 const char* caption, int index, int captionWidth) {
    rows.push_back({{},
                    common::ControlKind::Caption,
                    "",
                    caption,
                    {kCaptionLeftTwips, rowTop(index), captionWidth, kRowHeightTwips},
                    frame});
    rows.push_back({label,
                    common::ControlKind::Result,
                    name,
                    "",
                    {kCaptionLeftTwips + captionWidth + 60, rowTop(index), kValueWidthTwips, kRowHeightTwips},
                    frame});
}
} // namespace water_flow

// The input frame of a Problem 4 window.
inline const QRect kWaterFlowInputTwips{water_flow::kLeftColumnTwips, water_flow::kTopFramesTwips,
                                        water_flow::kLeftWidthTwips, water_flow::kInputHeightTwips};

// The frames of a Problem 4 window beside its input frame, `ntu3` kept as the first transferred
// value.
template <class W> std::vector<ProblemRow<W>> waterFlowRows(const WaterFlowWindowTable& t, QLabel* W::*ntu3) {
    using namespace water_flow;
    using common::ControlKind;
    using Row = ProblemRow<W>;
    std::vector<Row> rows{{&W::TransferFrame,
                           ControlKind::Frame,
                           "TransferFrame",
                           t.transferFrameTitle,
                           {kLeftColumnTwips, kTransferTopTwips, kLeftWidthTwips, rowTop(7) + 60}}};
    const std::pair<QLabel * W::*, const char*> transfer[] = {
        {ntu3, t.ntu3Label}, {&W::l5, "l5"}, {&W::l6, "l6"}, {&W::l7, "l7"},
        {&W::l20, "l20"},    {&W::l8, "l8"}, {&W::l9, "l9"},
    };
    const char* const transferCaptions[] = {
        "Number of transfer units (3), [kW/(kJ/kg)]",
        "Water mass flow rate (3), [kg/s]",
        " L / G  (3), [-]",
        "Water temperature IN (3), [oC]",
        "Water temperature OUT (3), [oC]",
        "Heat capacity (3), [kW]",
        "Ambient air pressure (3), [bar]",
    };
    for (int i = 0; i < 7; ++i)
        addValueRow<W>(rows, &W::TransferFrame, transfer[i].first, transfer[i].second, transferCaptions[i], i,
                       4320);

    rows.push_back({&W::IndicatorFrame,
                    ControlKind::Frame,
                    "IndicatorFrame",
                    "PERFORMANCE INDICATORS",
                    {kRightColumnTwips, kTopFramesTwips, kRightWidthTwips, rowTop(8) + 60}});
    const ResultRowOf<W> indicators[] = {
        {&W::l21, "l21", "", "Water mass flow rate (4), [kg/s]", 0, 0},
        {&W::l22, "l22", "", "Air mass flow rate (4), [kg/s]", 0, 1},
        {&W::l23, "l23", "", "L / G, (4)  [-]", 0, 2},
        {&W::l24, "l24", "", " Water temperature OUT (4), [oC]", 0, 3},
        {&W::l28, "l28", "", "Number of transfer units (4), [kW/(kJ/kg)]", 0, 4},
        {&W::l25, "l25", "", "Cooling degree [-]", 0, 5},
        {&W::l26, "l26", "", "Range  [oC]", 0, 6},
        {&W::l27, "l27", "", "Approach [oC]", 0, 7},
    };
    for (const ResultRowOf<W>& r : indicators)
        addValueRow<W>(rows, &W::IndicatorFrame, r.member, r.name, r.caption, r.row, 4620);

    // Air states: a header row, then one row per quantity with the inlet and outlet columns.
    constexpr int inletLeft = kCaptionLeftTwips + kAirColumnPitchTwips;
    constexpr int outletLeft = inletLeft + kAirColumnPitchTwips;
    rows.push_back({&W::AirFrame,
                    ControlKind::Frame,
                    "AirFrame",
                    "AMBIENT AIR PARAMETERS",
                    {kRightColumnTwips, kAirTopTwips, kRightWidthTwips, rowTop(6) + 60}});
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
    const std::pair<QLabel * W::*, const char*> inlet[] = {
        {&W::l10, "l10"}, {&W::l11, "l11"}, {&W::l12, "l12"}, {&W::l13, "l13"}, {&W::l14, "l14"}};
    const std::pair<QLabel * W::*, const char*> outlet[] = {
        {&W::l15, "l15"}, {&W::l16, "l16"}, {&W::l17, "l17"}, {&W::l18, "l18"}, {&W::l19, "l19"}};
    for (int i = 0; i < 5; ++i) {
        rows.push_back({{},
                        ControlKind::Caption,
                        "",
                        t.airRows[i],
                        {kCaptionLeftTwips, rowTop(i + 1), kAirCaptionWidthTwips, kRowHeightTwips},
                        &W::AirFrame});
        rows.push_back({inlet[i].first,
                        ControlKind::Result,
                        inlet[i].second,
                        "",
                        {inletLeft, rowTop(i + 1), kValueWidthTwips, kRowHeightTwips},
                        &W::AirFrame});
        rows.push_back({outlet[i].first,
                        ControlKind::Result,
                        outlet[i].second,
                        "",
                        {outletLeft, rowTop(i + 1), kValueWidthTwips, kRowHeightTwips},
                        &W::AirFrame});
    }
    return rows;
}

// Problem 3's and Problem 1's texts a Problem 4 calculation takes.
struct Problem3Shown {
    QString NTU3, L3, G3, twIn3, Q3, twOut3, p;
};
template <class P3, class P1> Problem3Shown problem3Shown(const P3& p3, const P1& p1) {
    return {p3.l21->text(), p3.Text18->text(), p3.Text19->text(), p3.l3->text(),
            p3.l22->text(), p3.l23->text(),    p1.Text5->text()};
}

// Steps 1 and 2 of "CALCULATE": every field holds text, and the wet bulb is not above the dry
// bulb as numbers (equal values pass). False after the refusal's box.
bool waterFlowAccepted(const WaterFlowWindow& window, const WaterFlowFields& f);

// The typed values and `shown`; nothing when one is not a number.
std::optional<Problem4Inputs> problem4Inputs(const WaterFlowFields& f, const Problem3Shown& shown);

// Shows a calculation that was not refused: Problem 3's data, the inputs redisplayed, and every
// result, or none when it failed. A solved one leaves the calculator holding the outlet air and
// writes the window's completion text. True when solved; a refusal changes nothing.
bool showWaterFlow(WaterFlowWindow& window, const WaterFlowWindowTable& table, const WaterFlowFields& f,
                   const Problem3Shown& shown, const Problem4Inputs& in, const Problem4Result& r);

} // namespace brumel
