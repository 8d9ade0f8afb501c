// Chart window "PIPE HEAT LOSS": the heat-loss diagram read back from the saved working copy,
// with the single-pipe inputs repeated beside it.
#pragma once

#include "common/ui/single_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMdiSubWindow>
#include <QPointer>
#include <QString>
#include <array>
#include <optional>

QT_BEGIN_NAMESPACE
class QChartView;
QT_END_NAMESPACE

namespace lisket {

// One curve of the diagram: (heat loss W/m, diameter mm) points.
struct DiagramCurve {
    QString name;
    QList<QPointF> points;
};

class Form7 : public common::FrameChild {
    Q_OBJECT
  public:
    // Created inside the main frame at its top left corner.
    explicit Form7(QWidget* parent = nullptr);

    // Draws the curves (points <= 0 left out).
    void showDiagram(const QList<DiagramCurve>& curves);
    // Activation: copies the ten texts of the single-pipe window, or empties the boxes when it
    // is closed.
    void Form_Activate();

    QChartView* OLE1 = nullptr;
    std::array<QLabel*, 10> Label1{}; // Label1(0)..Label1(9)
    QLineEdit* Text1 = nullptr;       // tins1
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;  // tins5
    QLineEdit* Text6 = nullptr;  // T1
    QLineEdit* Text7 = nullptr;  // Tout
    QLineEdit* Text8 = nullptr;  // k
    QLineEdit* Text9 = nullptr;  // e
    QLineEdit* Text10 = nullptr; // WC

    // Text1..Text10, the input column top to bottom.
    QList<QLineEdit*> boxes() const;

    // The control that opened the chart: closing the chart activates its window and gives it the
    // focus back (while it still exists).
    void setOpener(QWidget* opener) { opener_ = opener; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QPointer<QWidget> opener_;
};

// Reads the six curves back from a saved diagram workbook (B4:H22 of its first worksheet).
// Nothing, with the cause in `error`, when the file cannot be read.
std::optional<QList<DiagramCurve>> readDiagram(const QString& path, QString* error);

} // namespace lisket
