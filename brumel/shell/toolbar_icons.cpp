/*
 * Draws each toolbar picture at run time into a transparent 24-pixel square pixmap with
 * antialiasing, then wraps it in a QIcon. Each case draws its own shapes; Report and Exit replace
 * the default blue pen with their own colour.
 */
#include "brumel/shell/toolbar_icons.h"

#include <QPainter>
#include <QPixmap>

namespace brumel {

namespace {

constexpr int kIconPx = 24;

} // namespace

QIcon toolbarIcon(ToolbarIcon which) {
    QPixmap pixmap(kIconPx, kIconPx);
    // The fill leaves everything outside the drawn shapes see-through.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 60, 120), 2));
    switch (which) {
    case ToolbarIcon::Menu: // a list of problems
        for (int y : {6, 12, 18}) {
            p.drawEllipse(QPointF(5, y), 1.5, 1.5);
            p.drawLine(9, y, 20, y);
        }
        break;
    case ToolbarIcon::Report: // a sheet with a grid
        p.setBrush(QColor(230, 245, 230));
        p.setPen(QPen(QColor(20, 110, 50), 1.5));
        // The lines at 9 and 15 split the 3..21 square into three 6-pixel bands each way.
        p.drawRect(3, 3, 18, 18);
        for (int v : {9, 15}) {
            p.drawLine(3, v, 21, v);
            p.drawLine(v, 3, v, 21);
        }
        break;
    case ToolbarIcon::Exit: // a door with an arrow leaving it
        p.setPen(QPen(QColor(120, 40, 30), 2));
        p.drawRect(4, 3, 10, 18);
        p.drawLine(12, 12, 21, 12);
        // The two short strokes meet the shaft's end at (21, 12) to form the arrow head.
        p.drawLine(18, 9, 21, 12);
        p.drawLine(18, 15, 21, 12);
        break;
    }
    return QIcon(pixmap);
}

} // namespace brumel
