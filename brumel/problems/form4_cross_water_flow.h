// Cross-flow Problem 4: water flow rate for a desired heat capacity.
#pragma once

#include "brumel/problems/input_fields.h"
#include "brumel/problems/problem_window.h"

namespace brumel {

class Form4 : public ProblemWindow {
    Q_OBJECT
  public:
    explicit Form4(QWidget* parent = nullptr);

    QPushButton* Command1 = nullptr; // "CALCULATE"
    QPushButton* Command3 = nullptr; // "BACK"
    QPushButton* Command4 = nullptr; // "GoTo MENU"

    QGroupBox* InputFrame = nullptr;
    InputField* Text7 = nullptr;
    InputField* Text4 = nullptr;
    InputField* Text6 = nullptr;
    InputField* Text5 = nullptr;
};

} // namespace brumel
