// Counter-flow Problem 3: performance at new air and water flow rates.
#pragma once

#include "brumel/problems/input_fields.h"
#include "brumel/problems/problem_window.h"

namespace brumel {

class Form10 : public ProblemWindow {
    Q_OBJECT
  public:
    explicit Form10(QWidget* parent = nullptr);
    void activated() override;
    QPushButton* Command1 = nullptr; // "CALCULATE"
    QPushButton* Command2 = nullptr; // "BACK"
    QPushButton* Command3 = nullptr; // "GoTo Problem 4"

    QGroupBox* InputFrame = nullptr;
    InputField* Text18 = nullptr;
    InputField* Text19 = nullptr;
};

} // namespace brumel
