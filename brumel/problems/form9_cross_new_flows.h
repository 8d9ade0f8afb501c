// Cross-flow Problem 3: performance at new air and water flow rates.
#pragma once

#include "brumel/problems/input_fields.h"
#include "brumel/problems/problem_window.h"

#include <QLabel>
#include <map>
#include <string>

namespace brumel {

class Form9 : public ProblemWindow {
    Q_OBJECT
  public:
    explicit Form9(QWidget* parent = nullptr);
    // "CALCULATE": Problem 1's blocks refreshed, NTU scaled to the new flows, one grid run.
    void Command1_Click();

    // A label by its name ("l21"), Problem 1 blocks and results alike.
    QLabel* result(const char* name) const { return labels_.at(name); }

    QPushButton* Command1 = nullptr; // "CALCULATE"
    QPushButton* Command3 = nullptr; // "BACK"
    QPushButton* Command2 = nullptr; // "GoTo Problem 4"

    QGroupBox* InputFrame = nullptr;
    InputField* Text18 = nullptr;
    InputField* Text19 = nullptr;

  private:
    void setResult(const char* name, const QString& text) { labels_.at(name)->setText(text); }

    std::map<std::string, QLabel*> labels_;
};

} // namespace brumel
