// Cross-flow Problem 3: performance at new air and water flow rates.
#pragma once

#include "brumel/problems/input_fields.h"
#include "brumel/problems/problem3_parts.h"

#include <QLabel>

namespace brumel {

class Form9 : public NewFlowWindow {
    Q_OBJECT
  public:
    explicit Form9(QWidget* parent = nullptr);
    // "CALCULATE": Problem 1's blocks refreshed, NTU scaled to the new flows, one grid run.
    void Command1_Click();
};

} // namespace brumel
