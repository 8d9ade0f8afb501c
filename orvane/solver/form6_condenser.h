// Condenser window: one of five condenser problems (UA, Wc, Tcon, Tc,in or Tc,out sought) solved
// from the other four quantities; the whole operating point in the result labels.
#pragma once

#include "orvane/solver/phase_change_problem_window.h"

#include <QLabel>
#include <QPushButton>

namespace orvane {

// Label7 (PhaseChangeProblem "1".."5", a change prepares the window), the boxes Text2 (Wc),
// Text3 (Tcon), Text5 (Tc,in), Text6 (Tc,out), Text7 (UA), their overlays Label10, Label8,
// Label11, Label12, Label9, and the result labels Label13 .. Label23 are PhaseChangeWindow's.
class Form6 : public orvane::PhaseChangeWindow {
    Q_OBJECT
  public:
    explicit Form6(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;        // title "Condenser"
    QLabel* Label5 = nullptr;        // "Selected problem:"
    QPushButton* Command3 = nullptr; // "Next"

  public slots:
    void Command3_Click(); // "Next": the Calculation, then the condenser flow-rate window
};

} // namespace orvane
