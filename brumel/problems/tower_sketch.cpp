#include "brumel/problems/tower_sketch.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace brumel {

namespace {

const QColor kCasing(70, 70, 70);
const QColor kFill(200, 200, 200);
const QColor kWater(30, 100, 200);
const QColor kAirIn(60, 160, 60);
const QColor kAirOut(200, 90, 40);

// An arrow from `from` to `to` with a filled head.
void arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour) {
    p.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    if (length <= 0) return;
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    constexpr double kHead = 7;
    QPolygonF head;
    head << to << to - u * kHead + n * kHead * 0.5 << to - u * kHead - n * kHead * 0.5;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(head);
    p.setBrush(Qt::NoBrush);
}

// Fill packing: a hatched block.
void fill(QPainter& p, const QRectF& r) {
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(kFill, Qt::SolidPattern));
    p.drawRect(r);
    p.setBrush(QBrush(QColor(150, 150, 150), Qt::BDiagPattern));
    p.drawRect(r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kCasing, 1));
    p.drawRect(r);
}

// Fan stack with its blades, centred on `x` above `top`.
void fanStack(QPainter& p, double x, double top, double width) {
    const QRectF stack(x - width / 2, top - width * 0.45, width, width * 0.45);
    p.setPen(QPen(kCasing, 2));
    p.drawRect(stack);
    p.drawLine(QPointF(stack.left() + 4, stack.bottom() - 5), QPointF(stack.right() - 4, stack.bottom() - 5));
    p.setBrush(kCasing);
    p.drawEllipse(QPointF(x, stack.bottom() - 5), 3, 3);
    p.setBrush(Qt::NoBrush);
}

void waterDrops(QPainter& p, double left, double right, double top, double bottom, int columns) {
    for (int i = 0; i < columns; ++i) {
        const double x = left + (right - left) * (i + 0.5) / columns;
        arrow(p, QPointF(x, top), QPointF(x, bottom), kWater);
    }
}

} // namespace

TowerSketch::TowerSketch(TowerType tower, QWidget* parent) : QWidget(parent), tower_(tower) {
    setObjectName("Image1");
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TowerSketch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    p.setPen(QPen(QColor(160, 160, 160), 1));
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));

    const double w = width();
    const double h = height();
    const double basin = h * 0.88; // water level of the cold-water basin

    if (tower_ == TowerType::CounterFlow) {
        // Casing with the fan stack on top; fill in the middle, air inlets below it.
        const QRectF casing(w * 0.2, h * 0.2, w * 0.6, basin - h * 0.2);
        fanStack(p, w / 2, casing.top(), casing.width() * 0.55);
        p.setPen(QPen(kCasing, 2));
        p.drawLine(casing.topLeft(), QPointF(casing.left(), casing.top() + casing.height() * 0.62));
        p.drawLine(casing.topRight(), QPointF(casing.right(), casing.top() + casing.height() * 0.62));
        p.drawLine(casing.topLeft(), casing.topRight());
        const QRectF packing(casing.left() + 3, casing.top() + casing.height() * 0.3, casing.width() - 6,
                             casing.height() * 0.3);
        fill(p, packing);
        // Water: distributed above the fill, raining down into the basin.
        arrow(p, QPointF(2, casing.top() + casing.height() * 0.15),
              QPointF(casing.left() + 10, casing.top() + casing.height() * 0.15), kWater);
        waterDrops(p, packing.left(), packing.right(), casing.top() + casing.height() * 0.17,
                   packing.top() - 2, 4);
        waterDrops(p, packing.left(), packing.right(), packing.bottom() + 2, basin - 4, 4);
        // Air: enters at both sides below the fill, rises against the water, leaves through the fan.
        const double airY = casing.top() + casing.height() * 0.8;
        arrow(p, QPointF(2, airY), QPointF(casing.left() + 14, airY), kAirIn);
        arrow(p, QPointF(w - 2, airY), QPointF(casing.right() - 14, airY), kAirIn);
        arrow(p, QPointF(w / 2, casing.top() - 2), QPointF(w / 2, 4), kAirOut);
    } else {
        // Fill on both sides of a central plenum, air drawn in across the fill, fan on top.
        const QRectF casing(w * 0.08, h * 0.25, w * 0.84, basin - h * 0.25);
        fanStack(p, w / 2, casing.top(), casing.width() * 0.35);
        p.setPen(QPen(kCasing, 2));
        p.drawLine(casing.topLeft(), casing.topRight());
        const double fillWidth = casing.width() * 0.32;
        const QRectF left(casing.left(), casing.top() + 12, fillWidth, casing.height() - 16);
        const QRectF right(casing.right() - fillWidth, casing.top() + 12, fillWidth, casing.height() - 16);
        fill(p, left);
        fill(p, right);
        // Water: hot-water decks on top of each fill, falling through it into the basin.
        waterDrops(p, left.left(), left.right(), casing.top() + 1, left.top() + 10, 3);
        waterDrops(p, right.left(), right.right(), casing.top() + 1, right.top() + 10, 3);
        // Air: horizontally through each fill into the plenum, then up through the fan.
        for (double f : {0.4, 0.7}) {
            const double y = left.top() + left.height() * f;
            arrow(p, QPointF(1, y), QPointF(left.right() + 8, y), kAirIn);
            arrow(p, QPointF(w - 1, y), QPointF(right.left() - 8, y), kAirIn);
        }
        arrow(p, QPointF(w / 2, casing.top() + casing.height() * 0.5), QPointF(w / 2, 4), kAirOut);
    }
    // Cold-water basin.
    p.setPen(QPen(kCasing, 2));
    p.setBrush(QColor(180, 210, 240));
    p.drawRect(QRectF(w * 0.06, basin, w * 0.88, h * 0.08));
    p.setBrush(Qt::NoBrush);
}

} // namespace brumel
