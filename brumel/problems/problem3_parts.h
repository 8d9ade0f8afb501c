// What the two Problem 3 windows share: the results of the new flow rates shown in labels named
// by each window, and the ending of a calculation.
#pragma once

#include "brumel/problems/engine/problem3.h"
#include "brumel/problems/problem_rows.h"

#include <QString>

namespace brumel {

class ProblemWindow;

struct NewFlowLabels {
    ShownCell LoverG, NTU3, Q3, t3, coolingDegree, range, approach; // "Performance Indicators"
    ShownCell taOut, twbOut, hOut, RHOut, xOut;                     // outlet air (3)
    ShownCell twbIn, hIn, xIn; // Problem 1's inlet air computed again; no label where not shown
};

// The message of a Problem 3 calculation that reads no number where it needs one.
void refuseMissingData(ProblemWindow& window);
// A refusal: the message, nothing else changes.
void refuseNewFlowRates(ProblemWindow& window);

// Shows a calculation that was not refused: every result, or none with the message when it
// failed. A solved one leaves the calculator holding the outlet air at `pressureText`, writes
// `completion` (when given) and enables "GoTo Problem 4". True when solved.
bool showNewFlowRates(ProblemWindow& window, const NewFlowLabels& labels, const Problem3Result& r,
                      const QString& pressureText, const char* completion);

} // namespace brumel
