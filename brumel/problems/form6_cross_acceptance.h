// Cross-flow Problem 2: acceptance test against name-plate data.
#pragma once

#include "brumel/problems/input_fields.h"
#include "brumel/problems/problem_window.h"

#include <QLabel>
#include <map>
#include <string>

namespace brumel {

class Form6 : public ProblemWindow {
    Q_OBJECT
  public:
    explicit Form6(QWidget* parent = nullptr);
    // "CALCULATE": Qd, one grid run at Problem 1's NTU and flows, Qa and the air states.
    void Command1_Click();

    // A label by its name ("l4"), results and the hidden carriers l1, l8, l5 alike.
    QLabel* result(const char* name) const { return labels_.at(name); }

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

  private:
    std::map<std::string, QLabel*> labels_;
};

} // namespace brumel
