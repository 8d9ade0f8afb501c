// Counter-flow Problem 2: acceptance test against name-plate data.
#pragma once

#include "brumel/problems/input_fields.h"
#include "brumel/problems/problem_window.h"

namespace brumel {

class Form2 : public ProblemWindow {
    Q_OBJECT
  public:
    explicit Form2(QWidget* parent = nullptr);
    void activated() override;
    QPushButton* Command1 = nullptr; // "CALCULATE"
    QPushButton* Command2 = nullptr; // "BACK"
    QPushButton* Command3 = nullptr; // "GoTo Problem 3"

    QGroupBox* InputFrame = nullptr;
    InputField* Text13 = nullptr;
    InputField* Text15 = nullptr;
    InputField* Text11 = nullptr;
    InputField* Text12 = nullptr;
    InputField* Text14 = nullptr;
    InputField* Text16 = nullptr;
};

} // namespace brumel
