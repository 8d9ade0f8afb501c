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
    QLabel* Label11 = nullptr; // NTU (3)

    QGroupBox* TransferFrame = nullptr;
    QGroupBox* IndicatorFrame = nullptr;
    QGroupBox* AirFrame = nullptr;
    // Data transferred from Problem 3
    QLabel* l5 = nullptr;  // L(3)
    QLabel* l6 = nullptr;  // L/G (3)
    QLabel* l7 = nullptr;  // tw,in (3)
    QLabel* l20 = nullptr; // tw,out (3)
    QLabel* l8 = nullptr;  // Q (3)
    QLabel* l9 = nullptr;  // p
    // Performance indicators
    QLabel* l21 = nullptr; // L (4)
    QLabel* l22 = nullptr; // G (4)
    QLabel* l23 = nullptr; // L/G (4)
    QLabel* l24 = nullptr; // tw,out (4)
    QLabel* l28 = nullptr; // NTU (4)
    QLabel* l25 = nullptr; // cooling degree
    QLabel* l26 = nullptr; // range
    QLabel* l27 = nullptr; // approach
    // Inlet and outlet air: tdb, twb, h, RH, x
    QLabel* l10 = nullptr;
    QLabel* l11 = nullptr;
    QLabel* l12 = nullptr;
    QLabel* l13 = nullptr;
    QLabel* l14 = nullptr;
    QLabel* l15 = nullptr;
    QLabel* l16 = nullptr;
    QLabel* l17 = nullptr;
    QLabel* l18 = nullptr;
    QLabel* l19 = nullptr;
};

} // namespace brumel
