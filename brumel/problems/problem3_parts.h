// What the two Problem 3 windows share: their layout, and the results of the new flow rates shown
// through the window's result tables with the ending of a calculation.
#pragma once

#include "brumel/problems/engine/problem3.h"
#include "brumel/problems/input_fields.h"
#include "brumel/problems/problem_rows.h"
#include "brumel/problems/problem_window.h"
#include "brumel/problems/result_tables.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <vector>

namespace brumel {

// The controls both Problem 3 windows keep under the same names.
class NewFlowWindow : public ProblemWindow {
    Q_OBJECT
  public:
    using ProblemWindow::ProblemWindow;

    QPushButton* Command1 = nullptr; // "CALCULATE"
    // "BACK" and "GoTo Problem 4" in the counter-flow window, the other way round in the cross-flow one.
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;

    QGroupBox* InputFrame = nullptr;
    InputField* Text18 = nullptr;
    InputField* Text19 = nullptr;

    QGroupBox* MeasuredFrame = nullptr;   // Problem 1's measured values
    QGroupBox* CalculatedFrame = nullptr; // Problem 1's calculated values
    QGroupBox* AirFrame = nullptr;
    QGroupBox* IndicatorFrame = nullptr; // "Performance Indicators"
    // Problem 1's blocks
    QLabel* l1 = nullptr; // L1
    QLabel* l3 = nullptr; // tw,in
    QLabel* l4 = nullptr; // tw,out
    QLabel* l8 = nullptr; // G1
    QLabel* l5 = nullptr; // p
    QLabel* l6 = nullptr; // tdb
    QLabel* l7 = nullptr; // RH
    QLabel* l2 = nullptr; // NTU1
    QLabel* l10 = nullptr;
    QLabel* l11 = nullptr;
    QLabel* l12 = nullptr;
    QLabel* l9 = nullptr;
    QLabel* l29 = nullptr; // outlet air (1)
    QLabel* l30 = nullptr;
    QLabel* l31 = nullptr;
    QLabel* l32 = nullptr;
    QLabel* l33 = nullptr;
    // results
    QLabel* l24 = nullptr; // outlet air (3)
    QLabel* l25 = nullptr;
    QLabel* l26 = nullptr;
    QLabel* l28 = nullptr;
    QLabel* l27 = nullptr;
    QLabel* l20 = nullptr; // L/G
    QLabel* l21 = nullptr; // NTU3
    QLabel* l22 = nullptr; // Q3
    QLabel* l23 = nullptr; // t3
    QLabel* l13 = nullptr;
    QLabel* l14 = nullptr;
    QLabel* l15 = nullptr;
};

// The two new-flow fields of a Problem 3 window, top to bottom (brumel/problems/field_tables.h).
template <class W> using NewFlowFields = Fields<W, Problem3Inputs>;

// What differs between the tables of the two Problem 3 windows.
template <class W> struct NewFlowTexts {
    const char* inputTitle;
    Kept<W, QPushButton> buttons[3]; // "CALCULATE", "BACK", "GoTo Problem 4"
    const char* measuredTitle;
    const char* calculatedTitle;
    const char* airTitle;
    const char* outlet1;
    const char* outlet3;
};

// The rows of a Problem 3 window; places in twips.
template <class W> std::vector<ProblemRow<W>> newFlowRows(const NewFlowTexts<W>& t, NewFlowFields<W> fields) {
    using common::ControlKind;
    using Row = ProblemRow<W>;
    constexpr int kRowTop = 330;
    constexpr int kRowHeight = 300;
    constexpr int kRowPitch = 345;
    std::vector<ProblemRow<W>> rows{
        common::row(t.buttons[0], ControlKind::Button, "CALCULATE", problemButtonPlace(7800)),
        common::row(t.buttons[1], ControlKind::Button, "BACK", problemButtonPlace(9800)),
        common::row(t.buttons[2], ControlKind::Button, "GoTo Problem 4", problemButtonPlace(11800)),
        {&W::MeasuredFrame, ControlKind::Frame, "", t.measuredTitle, {240, 870, 6600, 2790}},
    };
    append(rows, labelRows<W>(&W::MeasuredFrame,
                              {{KEPT(W, l1), "Water mass flow rate (1), [kg/s]"},
                               {KEPT(W, l3), "Water temperature IN (1), [oC]"},
                               {KEPT(W, l4), "Water temperature OUT (1), [oC]"},
                               {KEPT(W, l8), "Air mass flow rate (1), [kg/s]"},
                               {KEPT(W, l5), "Ambient air pressure (1), [bar]"},
                               {KEPT(W, l6), "Ambient dry bulb temperature IN (1), [oC]"},
                               {KEPT(W, l7), "Ambient air relative humidity IN (1), [%]"}},
                              120, 4650, 1500, kRowTop, kRowHeight, kRowPitch));
    rows.push_back({&W::CalculatedFrame, ControlKind::Frame, "", t.calculatedTitle, {240, 3750, 6600, 2100}});
    append(rows, labelRows<W>(&W::CalculatedFrame,
                              {{KEPT(W, l2), "Number of transfer units (1), [kW/(kJ/kg)]"},
                               {KEPT(W, l10), "Heat capacity (1), [kW]"},
                               {KEPT(W, l11), "Enthalpy of air IN (1), [kJ/kg]"},
                               {KEPT(W, l12), "Absolut humidity IN (1),  [-]"},
                               {KEPT(W, l9), "Wet bulb temperature IN (1), [oC]"}},
                              120, 4650, 1500, kRowTop, kRowHeight, kRowPitch));
    append(rows, {
                     {&W::AirFrame, ControlKind::Frame, "", t.airTitle, {240, 5940, 6600, 2400}},
                     common::aligned(
                         Row{{}, ControlKind::Caption, "", t.outlet1, {2940, 270, 1500, 270}, &W::AirFrame},
                         Qt::AlignCenter),
                     common::aligned(
                         Row{{}, ControlKind::Caption, "", t.outlet3, {4650, 270, 1500, 270}, &W::AirFrame},
                         Qt::AlignCenter),
                 });
    append(rows, labelRows<W>(&W::AirFrame,
                              {{KEPT(W, l29), " tdb,out  [oC]"},
                               {KEPT(W, l30), " twb,out  [oC]"},
                               {KEPT(W, l31), "h,out  [kJ/kg]"},
                               {KEPT(W, l32), " RH,out  [%]"},
                               {KEPT(W, l33), "x,out  [-]"}},
                              120, 2760, 1500, 600, kRowHeight, kRowPitch));
    append(rows, labelColumn<W>(&W::AirFrame,
                                {KEPT(W, l24), KEPT(W, l25), KEPT(W, l26), KEPT(W, l28), KEPT(W, l27)}, 4650,
                                1500, 600, kRowHeight, kRowPitch));
    append(rows, inputRows<W, Problem3Inputs>(t.inputTitle, {7080, 870, 5400, 1320}, fields));
    rows.push_back(
        {&W::IndicatorFrame, ControlKind::Frame, "", "Performance Indicators", {7080, 2340, 6780, 2850}});
    append(rows, labelRows<W>(&W::IndicatorFrame,
                              {{KEPT(W, l20), "Ratio  L(3) / G(3),  [-]"},
                               {KEPT(W, l21), "Number of transfer units (3), [kW/(kJ/kg)]"},
                               {KEPT(W, l22), "Heat capacity (3), [kW]"},
                               {KEPT(W, l23), "Water temperature OUT, [oC]"},
                               {KEPT(W, l13), "Cooling degree [-]"},
                               {KEPT(W, l14), "Range  [oC]"},
                               {KEPT(W, l15), "Approach [oC]"}},
                              120, 4800, 1500, kRowTop, kRowHeight, kRowPitch));
    return rows;
}

// Shows a calculation of `in` that was not refused through the window's `tables`: the fields
// rounded where the window rewrites them, every result, or nothing when it failed, with its box. A
// solved one leaves the calculator holding the outlet air at `pressureText`, writes `completion`
// (when given) and enables "GoTo Problem 4". True when solved.
bool showNewFlowRates(ProblemWindow& window, const ProblemTables<Problem3Inputs, Problem3Result>& tables,
                      const Problem3Inputs& in, const Problem3Result& r, const QString& pressureText,
                      const char* completion);

} // namespace brumel
