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

// What differs between the tables of the two Problem 3 windows.
struct NewFlowTexts {
    struct Button {
        QPushButton* NewFlowWindow::*member;
        const char* name;
    };
    const char* window;
    Button buttons[3]; // "CALCULATE", "BACK", "GoTo Problem 4"
    const char* measuredTitle;
    const char* calculatedTitle;
    const char* airTitle;
    const char* outlet1;
    const char* outlet3;
};

template <class W> std::vector<ProblemRow<W>> newFlowRows(const NewFlowTexts& t) {
    using common::ControlKind;
    using Row = ProblemRow<W>;
    constexpr int kRowTopPx = 22;
    constexpr int kRowHeightPx = 20;
    constexpr int kRowPitchPx = 23;
    std::vector<ProblemRow<W>> rows{
        {t.buttons[0].member, ControlKind::Button, t.buttons[0].name, "CALCULATE", problemButtonPlace(7800)},
        {t.buttons[1].member, ControlKind::Button, t.buttons[1].name, "BACK", problemButtonPlace(9800)},
        {t.buttons[2].member, ControlKind::Button, t.buttons[2].name, "GoTo Problem 4",
         problemButtonPlace(11800)},
        {&W::MeasuredFrame, ControlKind::Frame, "", t.measuredTitle, pxPlace(16, 58, 440, 186)},
    };
    append(rows, labelRows<W>(&W::MeasuredFrame,
                              {{&W::l1, "l1", "Water mass flow rate (1), [kg/s]"},
                               {&W::l3, "l3", "Water temperature IN (1), [oC]"},
                               {&W::l4, "l4", "Water temperature OUT (1), [oC]"},
                               {&W::l8, "l8", "Air mass flow rate (1), [kg/s]"},
                               {&W::l5, "l5", "Ambient air pressure (1), [bar]"},
                               {&W::l6, "l6", "Ambient dry bulb temperature IN (1), [oC]"},
                               {&W::l7, "l7", "Ambient air relative humidity IN (1), [%]"}},
                              8, 310, 100, kRowTopPx, kRowHeightPx, kRowPitchPx));
    rows.push_back(
        {&W::CalculatedFrame, ControlKind::Frame, "", t.calculatedTitle, pxPlace(16, 250, 440, 140)});
    append(rows, labelRows<W>(&W::CalculatedFrame,
                              {{&W::l2, "l2", "Number of transfer units (1), [kW/(kJ/kg)]"},
                               {&W::l10, "l10", "Heat capacity (1), [kW]"},
                               {&W::l11, "l11", "Enthalpy of air IN (1), [kJ/kg]"},
                               {&W::l12, "l12", "Absolut humidity IN (1),  [-]"},
                               {&W::l9, "l9", "Wet bulb temperature IN (1), [oC]"}},
                              8, 310, 100, kRowTopPx, kRowHeightPx, kRowPitchPx));
    append(rows,
           {
               {&W::AirFrame, ControlKind::Frame, "", t.airTitle, pxPlace(16, 396, 440, 160)},
               common::aligned(
                   Row{{}, ControlKind::Caption, "", t.outlet1, pxPlace(196, 18, 100, 18), &W::AirFrame},
                   Qt::AlignCenter),
               common::aligned(
                   Row{{}, ControlKind::Caption, "", t.outlet3, pxPlace(310, 18, 100, 18), &W::AirFrame},
                   Qt::AlignCenter),
           });
    append(rows, labelRows<W>(&W::AirFrame,
                              {{&W::l29, "l29", " tdb,out  [oC]"},
                               {&W::l30, "l30", " twb,out  [oC]"},
                               {&W::l31, "l31", "h,out  [kJ/kg]"},
                               {&W::l32, "l32", " RH,out  [%]"},
                               {&W::l33, "l33", "x,out  [-]"}},
                              8, 184, 100, 40, kRowHeightPx, kRowPitchPx));
    append(rows, labelColumn<W>(&W::AirFrame,
                                {{&W::l24, "l24", ""},
                                 {&W::l25, "l25", ""},
                                 {&W::l26, "l26", ""},
                                 {&W::l28, "l28", ""},
                                 {&W::l27, "l27", ""}},
                                310, 100, 40, kRowHeightPx, kRowPitchPx));
    append(rows, inputRows<W>(t.window, &W::InputFrame, QRect(7080, 870, 5400, 1320),
                              {{&W::Text18, "Text18"}, {&W::Text19, "Text19"}}));
    rows.push_back(
        {&W::IndicatorFrame, ControlKind::Frame, "", "Performance Indicators", pxPlace(472, 156, 452, 190)});
    append(rows, labelRows<W>(&W::IndicatorFrame,
                              {{&W::l20, "l20", "Ratio  L(3) / G(3),  [-]"},
                               {&W::l21, "l21", "Number of transfer units (3), [kW/(kJ/kg)]"},
                               {&W::l22, "l22", "Heat capacity (3), [kW]"},
                               {&W::l23, "l23", "Water temperature OUT, [oC]"},
                               {&W::l13, "l13", "Cooling degree [-]"},
                               {&W::l14, "l14", "Range  [oC]"},
                               {&W::l15, "l15", "Approach [oC]"}},
                              8, 320, 100, kRowTopPx, kRowHeightPx, kRowPitchPx));
    return rows;
}

// Shows a calculation that was not refused in the labels of `results`: every result, or nothing
// when it failed, with its box. A solved one leaves the calculator holding the outlet air at
// `pressureText`, writes `completion` (when given) and enables "GoTo Problem 4". True when solved.
bool showNewFlowRates(ProblemWindow& window, const Problem3Tables& results, const Problem3Result& r,
                      const QString& pressureText, const char* completion);

} // namespace brumel
