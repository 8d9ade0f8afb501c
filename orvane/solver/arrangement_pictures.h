// The eight flow-arrangement schematics, drawn by the program, and the clickable pictures that
// show them: hot stream (Wh, th,in to th,out) red, cold stream (Wc, tc,in to tc,out) blue.
#pragma once

#include "common/ui/clickable_choice.h"

#include <QRectF>
#include <QString>
#include <QWidget>

class QPainter;

namespace orvane {

inline constexpr int kFlowArrangementCount = 8;

// Name of a FlowArrangement 1..8 ("ParallelFlow" ... "CrossFlowHotMixed"); empty outside.
QString arrangementName(int arrangement);
// One-line description of the exchanger type ("single-pass parallel flow" ...); empty outside.
QString arrangementDescription(int arrangement);

// Draws the titled schematic of `arrangement` scaled into `frame`.
void drawArrangement(QPainter& painter, const QRectF& frame, int arrangement);

// A picture of one arrangement, stretched to its frame; a click, or Enter, Return or Space while
// it holds the focus, raises clicked(). A frame shows that it holds the focus.
class ArrangementPicture : public common::ClickableChoice<QWidget> {
    Q_OBJECT
  public:
    ArrangementPicture(int arrangement, const QString& objectName, QWidget* parent);
    int arrangement() const { return arrangement_; }

  signals:
    void clicked();

  protected:
    void click() override { emit clicked(); }
    void paintEvent(QPaintEvent* event) override;

  private:
    int arrangement_;
};

} // namespace orvane
