// Counter-flow Problem 3: performance at new air and water flow rates.
#pragma once

#include "brumel/problems/input_fields.h"
#include "brumel/problems/problem3_parts.h"

#include <QLabel>

namespace brumel {

class Form10 : public NewFlowWindow {
    Q_OBJECT
  public:
    explicit Form10(QWidget* parent = nullptr);
    void activated() override;
    // Problem 2's "GoTo Problem 3": the Problem 1 blocks receive Form5's texts as shown.
    void copyProblem1Blocks();
    // "CALCULATE": NTU scaled to the new flows and the outlet water temperature that meets it.
    void Command1_Click();
};

} // namespace brumel
