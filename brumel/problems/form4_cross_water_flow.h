// Cross-flow Problem 4: water flow rate for a desired heat capacity (the twin of Form3).
#pragma once

#include "brumel/problems/input_fields.h"
#include "brumel/problems/problem_window.h"

#include <QLabel>

namespace brumel {

class Form4 : public ProblemWindow {
    Q_OBJECT
  public:
    explicit Form4(QWidget* parent = nullptr);

    void Command1_Click();

    QPushButton* Command1 = nullptr; // "CALCULATE"
    QPushButton* Command3 = nullptr; // "BACK"
    QPushButton* Command4 = nullptr; // "GoTo MENU"
    QLabel* Label1 = nullptr; // "Please wait while calculation is in progress ...", shown while calculating

    QGroupBox* InputFrame = nullptr;
    InputField* Text7 = nullptr;
    InputField* Text4 = nullptr;
    InputField* Text6 = nullptr;
    InputField* Text5 = nullptr;
};

} // namespace brumel
