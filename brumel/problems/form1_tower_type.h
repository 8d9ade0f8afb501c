// Tower-type window: counter or cross flow, and "CALCULATE" to open Problem 1 of that type.
#pragma once

#include "common/ui/single_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace brumel {

class Form1 : public common::FrameChild {
    Q_OBJECT
  public:
    explicit Form1(QWidget* parent = nullptr);

    QLabel* lblTitle = nullptr;
    QLabel* lblProblems = nullptr;   // "Problems to be solved with software:"
    QGroupBox* Frame1 = nullptr;     // "Cooling Tower Type Selection"
    QRadioButton* Option1 = nullptr; // "  Counter Flow"
    QRadioButton* Option2 = nullptr; // "  Cross Flow"
    QPushButton* Command1 = nullptr; // "CALCULATE"
};

} // namespace brumel
