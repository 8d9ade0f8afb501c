// Counter-flow Problem 1: performance indicators from measurements.
#pragma once

#include "brumel/problems/input_fields.h"
#include "brumel/problems/problem1_parts.h"

#include <QLabel>

namespace brumel {

class Form5 : public PerformanceWindow {
    Q_OBJECT
  public:
    explicit Form5(QWidget* parent = nullptr);
    void activated() override;
    // "CALCULATE": inlet air, Merkel sum, outlet air, indicators and a regime row.
    void Command1_Click();

    // "AMBIENT AIR PARAMETERS"
    QLabel* lbl13 = nullptr; // ta,out "##0.00"
    QLabel* lbl14 = nullptr; // twb,out "##0.00"
    QLabel* lbl15 = nullptr; // h,out "###0.00"
    QLabel* lbl16 = nullptr; // RH,out "##0.0"
    QLabel* lbl17 = nullptr; // x,out "0.00000"
    QLabel* lbl9 = nullptr;  // twb,in "###0.00"
    QLabel* lbl11 = nullptr; // h,in "###0.00"
    QLabel* lbl12 = nullptr; // x,in "0.00000"
    // "PERFORMANCE INDICATORS"
    QLabel* lbl2 = nullptr;  // NTU "##0.00"
    QLabel* lbl10 = nullptr; // Q "###0.00"
    QLabel* lbl18 = nullptr; // cooling degree "0.000"
    QLabel* lbl19 = nullptr; // range "#0.0"
    QLabel* lbl20 = nullptr; // approach "#0.0"
};

} // namespace brumel
