// Cross-flow Problem 1: performance indicators from measurements.
#pragma once

#include "brumel/problems/input_fields.h"
#include "brumel/problems/problem1_parts.h"

#include <QLabel>

namespace brumel {

class Form8 : public PerformanceWindow {
    Q_OBJECT
  public:
    explicit Form8(QWidget* parent = nullptr);
    void activated() override;
    // "CALCULATE": inlet air, NTU search on the cell grid, outlet air, indicators and a regime row.
    void Command1_Click();

    QLabel* Label8 = nullptr; // wait label, shown only while a calculation runs

    // "Air Parameters"
    QLabel* lbl11 = nullptr; // ta,out "##0.00"
    QLabel* lbl12 = nullptr; // twb,out "##0.00"
    QLabel* lbl13 = nullptr; // h,out "###0.00"
    QLabel* lbl14 = nullptr; // RH,out "##0.0"
    QLabel* lbl15 = nullptr; // x,out "0.00000"
    QLabel* lbl9 = nullptr;  // twb,in "###0.00"
    QLabel* lbl19 = nullptr; // h,in "###0.00"
    QLabel* lbl20 = nullptr; // x,in "0.00000"
    // "Perfromance Indicators"
    QLabel* lbl2 = nullptr;  // NTU "###0.00"
    QLabel* lbl10 = nullptr; // Q "###0.00"
    QLabel* lbl16 = nullptr; // cooling degree "0.000"
    QLabel* lbl17 = nullptr; // range "#0.0"
    QLabel* lbl18 = nullptr; // approach "#0.0"
};

} // namespace brumel
