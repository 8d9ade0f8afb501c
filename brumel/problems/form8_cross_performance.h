// Cross-flow Problem 1: performance indicators from measurements.
#pragma once

#include "brumel/problems/input_fields.h"
#include "brumel/problems/problem_window.h"

namespace brumel {

class Form8 : public ProblemWindow {
    Q_OBJECT
  public:
    explicit Form8(QWidget* parent = nullptr);
    void activated() override;
    QPushButton* Command1 = nullptr; // "CALCULATE"
    QPushButton* Command2 = nullptr; // "BACK"
    QPushButton* Command3 = nullptr; // "GoTo Problem 2"

    QGroupBox* InputFrame = nullptr;
    InputField* Text1 = nullptr;
    InputField* Text8 = nullptr;
    InputField* Text3 = nullptr;
    InputField* Text4 = nullptr;
    InputField* Text5 = nullptr;
    InputField* Text6 = nullptr;
    InputField* Text7 = nullptr;
};

} // namespace brumel
