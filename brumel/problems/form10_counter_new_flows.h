// Counter-flow Problem 3: performance at new air and water flow rates.
#pragma once

#include "brumel/problems/input_fields.h"
#include "brumel/problems/problem_window.h"

#include <QLabel>
#include <map>
#include <string>

namespace brumel {

class Form10 : public ProblemWindow {
    Q_OBJECT
  public:
    explicit Form10(QWidget* parent = nullptr);
    void activated() override;
    // Problem 2's "GoTo Problem 3": the Problem 1 blocks receive Form5's texts as shown.
    void copyProblem1Blocks();
    // "CALCULATE": NTU scaled to the new flows and the outlet water temperature that meets it.
    void Command1_Click();

    // A label by its name ("l21"), Problem 1 blocks and results alike.
    QLabel* result(const char* name) const { return labels_.at(name); }

    QPushButton* Command1 = nullptr; // "CALCULATE"
    QPushButton* Command2 = nullptr; // "BACK"
    QPushButton* Command3 = nullptr; // "GoTo Problem 4"

    QGroupBox* InputFrame = nullptr;
    InputField* Text18 = nullptr;
    InputField* Text19 = nullptr;

    QGroupBox* MeasuredFrame = nullptr;   // Problem 1's measured values
    QGroupBox* CalculatedFrame = nullptr; // Problem 1's calculated values
    QGroupBox* AirFrame = nullptr;
    QGroupBox* IndicatorFrame = nullptr; // "Performance Indicators"
    // Problem 1's blocks
    QLabel* l1 = nullptr; // L1
    QLabel* l3 = nullptr; // tw,in
    QLabel* l4 = nullptr; // tw,out
    QLabel* l8 = nullptr; // G1
    QLabel* l5 = nullptr; // p
    QLabel* l6 = nullptr; // tdb
    QLabel* l7 = nullptr; // RH
    QLabel* l2 = nullptr; // NTU1
    QLabel* l10 = nullptr;
    QLabel* l11 = nullptr;
    QLabel* l12 = nullptr;
    QLabel* l9 = nullptr;
    QLabel* l29 = nullptr; // outlet air (1)
    QLabel* l30 = nullptr;
    QLabel* l31 = nullptr;
    QLabel* l32 = nullptr;
    QLabel* l33 = nullptr;
    // results
    QLabel* l24 = nullptr; // outlet air (3)
    QLabel* l25 = nullptr;
    QLabel* l26 = nullptr;
    QLabel* l28 = nullptr;
    QLabel* l27 = nullptr;
    QLabel* l20 = nullptr; // L/G
    QLabel* l21 = nullptr; // NTU3
    QLabel* l22 = nullptr; // Q3
    QLabel* l23 = nullptr; // t3
    QLabel* l13 = nullptr;
    QLabel* l14 = nullptr;
    QLabel* l15 = nullptr;

  private:
    std::map<std::string, QLabel*> labels_;
};

} // namespace brumel
