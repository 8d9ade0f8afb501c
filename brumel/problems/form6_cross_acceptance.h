// Cross-flow Problem 2: acceptance test against name-plate data.
#pragma once

#include "brumel/problems/input_fields.h"
#include "brumel/problems/problem_window.h"

namespace brumel {

class Form6 : public ProblemWindow {
    Q_OBJECT
  public:
    explicit Form6(QWidget* parent = nullptr);

    QPushButton* Command1 = nullptr; // "CALCULATE"
    QPushButton* Command2 = nullptr; // "BACK"
    QPushButton* Command3 = nullptr; // "GoTo Problem 3"

    QGroupBox* InputFrame = nullptr;
    InputField* Text16 = nullptr;
    InputField* Text17 = nullptr;
    InputField* Text14 = nullptr;
    InputField* Text15 = nullptr;
    InputField* Text18 = nullptr;
    InputField* Text19 = nullptr;
};

} // namespace brumel
