// Cross-flow Problem 4: water flow rate for a desired heat capacity (the twin of Form3).
#pragma once

#include "brumel/problems/input_fields.h"
#include "brumel/problems/problem4_parts.h"

#include <QLabel>

namespace brumel {

class Form4 : public WaterFlowWindow {
    Q_OBJECT
  public:
    explicit Form4(QWidget* parent = nullptr);

    // "CALCULATE": the water flow at which one grid run rejects the desired heat capacity.
    void Command1_Click();

    QPushButton* Command1 = nullptr; // "CALCULATE"
    QPushButton* Command3 = nullptr; // "BACK"
    QPushButton* Command4 = nullptr; // "GoTo MENU"
    QLabel* Label1 = nullptr; // "Please wait while calculation is in progress ...", shown while calculating

    InputField* Text7 = nullptr;
    InputField* Text4 = nullptr;
    InputField* Text6 = nullptr;
    InputField* Text5 = nullptr;
    QLabel* Label11 = nullptr; // NTU (3)
};

} // namespace brumel
