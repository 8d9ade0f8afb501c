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

  private:
    void setResult(const char* name, const QString& text) { labels_.at(name)->setText(text); }

    std::map<std::string, QLabel*> labels_;
};

} // namespace brumel
