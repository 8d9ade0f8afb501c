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
    QLabel* lbl13 = nullptr; // ta,out
    QLabel* lbl14 = nullptr; // twb,out
    QLabel* lbl15 = nullptr; // h,out
    QLabel* lbl16 = nullptr; // RH,out
    QLabel* lbl17 = nullptr; // x,out
    QLabel* lbl9 = nullptr;  // twb,in
    QLabel* lbl11 = nullptr; // h,in
    QLabel* lbl12 = nullptr; // x,in
    // "PERFORMANCE INDICATORS"
    QLabel* lbl2 = nullptr;  // NTU
    QLabel* lbl10 = nullptr; // Q
    QLabel* lbl18 = nullptr; // cooling degree
    QLabel* lbl19 = nullptr; // range
    QLabel* lbl20 = nullptr; // approach
};

} // namespace brumel
