// What the two Problem 2 windows share: the checks of the name-plate fields, Problem 1's values
// as its window shows them, and the acceptance test shown in labels named by each window.
#pragma once

#include "brumel/problems/engine/problem2.h"
#include "brumel/problems/label_rows.h"

class QLineEdit;

namespace brumel {

class ProblemWindow;

struct AcceptanceLabels {
    ResultCell Qd, tdbDesign, twbDesign, twInDesign; // "Design Air and Water Inlet Data"
    ResultCell tdbIn, twbIn, hIn, RHIn, xIn;         // inlet air
    ResultCell taOut, twbOut, hOut, RHOut, xOut;     // outlet air
    ResultCell t2, Qa, deviation, NTU;               // acceptance test
    ResultCell coolingDegree, range, approach;       // at t2
    const char* const* problem1Carriers;             // labels that carry L1, G1, p, or nullptr
};

struct AcceptanceWindow {
    QLineEdit* Ld;
    QLineEdit* Gd;
    QLineEdit* twIn;
    QLineEdit* twOut;
    QLineEdit* twb;
    QLineEdit* tdb;
    ProblemWindow* problem1;
    const AcceptanceLabels* labels;
    Problem2Result (*calculation)(const Problem2Inputs&);
};

// "CALCULATE" of a Problem 2 window, every step from the completeness check to the completion.
void calculateAcceptanceTest(ProblemWindow& window, const AcceptanceWindow& w);

} // namespace brumel
