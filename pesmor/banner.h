// The banner across the top of the main window: a psychrometric-chart logo, the program's title,
// purpose, version and credits. It takes part in no behaviour.
#pragma once

#include <QWidget>

namespace pesmor {

class Banner : public QWidget {
  public:
    static constexpr int kHeight = 90; // px
    explicit Banner(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace pesmor
