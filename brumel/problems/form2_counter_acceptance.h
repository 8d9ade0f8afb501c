// Counter-flow Problem 2: acceptance test against name-plate data.
#pragma once

#include "brumel/problems/input_fields.h"
#include "brumel/problems/problem_rows.h"
#include "brumel/problems/problem_window.h"

#include <QLabel>

namespace brumel {

class Form2 : public ProblemWindow {
    Q_OBJECT
  public:
    explicit Form2(QWidget* parent = nullptr);
    void activated() override;
    // "CALCULATE": Qd, the outlet water temperature at Problem 1's NTU, Qa and the air states.
    void Command1_Click();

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

    QLabel* Note = nullptr;
    QGroupBox* CalculatedFrame = nullptr; // "To be Calculated"
    QGroupBox* DesignFrame = nullptr;     // "Design Air and Water Inlet Data"
    QGroupBox* AirFrame = nullptr;
    QGroupBox* AcceptanceFrame = nullptr;
    QLabel* l5 = nullptr;  // Qd
    QLabel* l25 = nullptr; // design tdb
    QLabel* l26 = nullptr; // design twb
    QLabel* l27 = nullptr; // design tw,in
    QLabel* l17 = nullptr; // inlet air
    QLabel* l18 = nullptr;
    QLabel* l19 = nullptr;
    QLabel* l20 = nullptr;
    QLabel* l21 = nullptr;
    QLabel* l6 = nullptr; // outlet air
    QLabel* l7 = nullptr;
    QLabel* l8 = nullptr;
    QLabel* l9 = nullptr;
    QLabel* l10 = nullptr;
    QLabel* l3 = nullptr; // t2
    QLabel* l4 = nullptr; // Qa
    QLabel* l1 = nullptr; // deviation
    QLabel* l2 = nullptr; // NTU
    QLabel* l22 = nullptr;
    QLabel* l23 = nullptr;
    QLabel* l24 = nullptr;
};

} // namespace brumel
