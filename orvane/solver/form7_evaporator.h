// Evaporator window: one of five evaporator problems (UA, Wh, Teva, Th,in or Th,out sought) solved
// from the other four quantities; the whole operating point in the result labels.
#pragma once

#include "orvane/solver/phase_change_problem_window.h"

#include <QLabel>
#include <QPushButton>

namespace orvane {

// Label7 (PhaseChangeProblem "1".."5", a change prepares the window), the boxes Text2 (Wh),
// Text3 (Teva), Text5 (Th,in), Text6 (Th,out), Text7 (UA), their overlays Label8, Label12,
// Label9, Label10, Label11, and the result labels Label13 .. Label23 are PhaseChangeWindow's.
class Form7 : public orvane::PhaseChangeWindow {
    Q_OBJECT
  public:
    explicit Form7(QWidget* parent = nullptr);

    QLabel* Label5 = nullptr;        // title "Evaporator"
    QLabel* Label1 = nullptr;        // "Selected problem:"
    QPushButton* Command2 = nullptr; // "Next"

  public slots:
    void Command2_Click(); // "Next": the Calculation, then the evaporator flow-rate window
};

} // namespace orvane
