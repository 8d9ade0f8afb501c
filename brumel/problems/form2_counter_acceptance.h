// Counter-flow Problem 2: acceptance test against name-plate data.
#pragma once

#include "brumel/problems/input_fields.h"
#include "brumel/problems/problem_window.h"

#include <QLabel>
#include <map>
#include <string>

namespace brumel {

class Form2 : public ProblemWindow {
    Q_OBJECT
  public:
    explicit Form2(QWidget* parent = nullptr);
    void activated() override;
    // "CALCULATE": Qd, the outlet water temperature at Problem 1's NTU, Qa and the air states.
    void Command1_Click();

    // A result label by its name ("l3").
    QLabel* result(const char* name) const { return results_.at(name); }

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

  private:
    std::map<std::string, QLabel*> results_;
};

} // namespace brumel
