// Counter-flow Problem 4: water flow rate for a desired heat capacity.
#pragma once

#include "brumel/problems/input_fields.h"
#include "brumel/problems/problem_window.h"

namespace brumel {

class Form3 : public ProblemWindow {
    Q_OBJECT
  public:
    explicit Form3(QWidget* parent = nullptr);

    QPushButton* Command1 = nullptr; // "CALCULATE"
    QPushButton* Command2 = nullptr; // "BACK"
    QPushButton* Command3 = nullptr; // "GoTo MENU"

    QGroupBox* InputFrame = nullptr;
    InputField* Text1 = nullptr;
    InputField* Text29 = nullptr;
    InputField* Text2 = nullptr;
    InputField* Text3 = nullptr;
};

} // namespace brumel
