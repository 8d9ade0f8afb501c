// Cross-flow Problem 2: acceptance test against name-plate data.
#pragma once

#include "brumel/problems/input_fields.h"
#include "brumel/problems/problem_rows.h"
#include "brumel/problems/problem_window.h"

#include <QLabel>

namespace brumel {

class Form6 : public ProblemWindow {
    Q_OBJECT
  public:
    explicit Form6(QWidget* parent = nullptr);
    // "CALCULATE": Qd, one grid run at Problem 1's NTU and flows, Qa and the air states.
    void Command1_Click();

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

    QGroupBox* CalculatedFrame = nullptr; // "To be Calculated"
    QGroupBox* DesignFrame = nullptr;     // "Design Air and Water Inlet Data"
    QGroupBox* AirFrame = nullptr;
    QGroupBox* AcceptanceFrame = nullptr;
    QLabel* l20 = nullptr; // Qd
    QLabel* l6 = nullptr;  // design tdb
    QLabel* l9 = nullptr;  // design twb
    QLabel* l3 = nullptr;  // design tw,in
    QLabel* l50 = nullptr; // inlet air
    QLabel* l51 = nullptr;
    QLabel* l25 = nullptr;
    QLabel* l26 = nullptr;
    QLabel* l27 = nullptr;
    QLabel* l7 = nullptr; // outlet air
    QLabel* l21 = nullptr;
    QLabel* l22 = nullptr;
    QLabel* l23 = nullptr;
    QLabel* l24 = nullptr;
    QLabel* l4 = nullptr;  // t2
    QLabel* l10 = nullptr; // Qa
    QLabel* l28 = nullptr; // deviation
    QLabel* l2 = nullptr;  // NTU
    QLabel* l11 = nullptr;
    QLabel* l12 = nullptr;
    QLabel* l13 = nullptr;
    // Carriers of Problem 1's L1, G1 and p, outside the visible area.
    QLabel* l1 = nullptr;
    QLabel* l8 = nullptr;
    QLabel* l5 = nullptr;
};

} // namespace brumel
