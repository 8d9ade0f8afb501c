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
    QLabel* lbl11 = nullptr; // ta,out
    QLabel* lbl12 = nullptr; // twb,out
    QLabel* lbl13 = nullptr; // h,out
    QLabel* lbl14 = nullptr; // RH,out
    QLabel* lbl15 = nullptr; // x,out
    QLabel* lbl9 = nullptr;  // twb,in
    QLabel* lbl19 = nullptr; // h,in
    QLabel* lbl20 = nullptr; // x,in
    // "Perfromance Indicators"
    QLabel* lbl2 = nullptr;  // NTU
    QLabel* lbl10 = nullptr; // Q
    QLabel* lbl16 = nullptr; // cooling degree
    QLabel* lbl17 = nullptr; // range
    QLabel* lbl18 = nullptr; // approach
};

} // namespace brumel
