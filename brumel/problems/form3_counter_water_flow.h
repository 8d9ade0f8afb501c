// Counter-flow Problem 4: water flow rate for a desired heat capacity.
#pragma once

#include "brumel/problems/input_fields.h"
#include "brumel/problems/problem4_parts.h"

#include <QLabel>

namespace brumel {

class Form3 : public WaterFlowWindow {
    Q_OBJECT
  public:
    explicit Form3(QWidget* parent = nullptr);

    // "CALCULATE": the water flow at which the Merkel sum meets the characteristic scaled from Problem 3.
    void Command1_Click();

    QPushButton* Command1 = nullptr; // "CALCULATE"
    QPushButton* Command2 = nullptr; // "BACK"
    QPushButton* Command3 = nullptr; // "GoTo MENU"

    InputField* Text1 = nullptr;
    InputField* Text29 = nullptr;
    InputField* Text2 = nullptr;
    InputField* Text3 = nullptr;
    QLabel* l4 = nullptr; // NTU (3)
};

} // namespace brumel
