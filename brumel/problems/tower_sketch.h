// Image1 of the Problem 1 windows: a sketch of the tower with its water and air streams,
// counter flow (air rising against the falling water) or cross flow (air across the fill).
#pragma once

#include "brumel/problems/problem_window.h"

#include <QWidget>

namespace brumel {

class TowerSketch : public QWidget {
    Q_OBJECT
  public:
    TowerSketch(TowerType tower, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    TowerType tower_;
};

} // namespace brumel
