// What the two Problem 2 windows share: the checks of the name-plate fields, Problem 1's values
// as its window shows them, and the acceptance test shown in labels named by each window.
#pragma once

#include "brumel/problems/engine/problem2.h"
#include "brumel/problems/problem_rows.h"

#include <QLabel>
#include <QLineEdit>
#include <array>

namespace brumel {

class ProblemWindow;

struct AcceptanceLabels {
    ShownCell Qd, tdbDesign, twbDesign, twInDesign; // "Design Air and Water Inlet Data"
    ShownCell tdbIn, twbIn, hIn, RHIn, xIn;         // inlet air
    ShownCell taOut, twbOut, hOut, RHOut, xOut;     // outlet air
    ShownCell t2, Qa, deviation, NTU;               // acceptance test
    ShownCell coolingDegree, range, approach;       // at t2
    std::array<QLabel*, 3> problem1Carriers;        // labels that carry L1, G1, p, or none
};

// Problem 1's characteristic, flows and pressure as its window shows them.
struct Problem1Shown {
    const QLabel* NTU;
    const QLineEdit* L;
    const QLineEdit* G;
    const QLineEdit* p;
};

struct AcceptanceWindow {
    QLineEdit* Ld;
    QLineEdit* Gd;
    QLineEdit* twIn;
    QLineEdit* twOut;
    QLineEdit* twb;
    QLineEdit* tdb;
    Problem1Shown problem1;
    AcceptanceLabels labels;
    Problem2Result (*calculation)(const Problem2Inputs&);
};

// "CALCULATE" of a Problem 2 window, every step from the completeness check to the completion.
void calculateAcceptanceTest(ProblemWindow& window, const AcceptanceWindow& w);

} // namespace brumel
