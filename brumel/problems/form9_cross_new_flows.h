// Cross-flow Problem 3: performance at new air and water flow rates.
#pragma once

#include "brumel/problems/input_fields.h"
#include "brumel/problems/problem3_parts.h"

#include <QLabel>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace brumel {

class Form9 : public NewFlowWindow {
    Q_OBJECT
  public:
    explicit Form9(QWidget* parent = nullptr);
    // "CALCULATE": Problem 1's blocks refreshed, NTU scaled to the new flows, one grid run.
    void Command1_Click();
    // The window's controls as built: the table its results and reports go through.
    std::span<const ProblemRow<Form9>> controlTable() const { return table_; }

  private:
    std::vector<ProblemRow<Form9>> table_;
};

} // namespace brumel
