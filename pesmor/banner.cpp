#include "banner.h"

#include "pesmor/pesmor_app.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace pesmor {
namespace {

const QString kFamily = QStringLiteral("Thermal audit calculators");
const QString kPurpose = QStringLiteral("State and thermophysical properties of moist air, 0.1 to 10 bar");
const QString kVersion = QStringLiteral("Version 1.0");
const QString kCredits = QStringLiteral("The Pesmor development group");

// A saturation curve rising over a grid, with lines of constant relative humidity below it.
void drawLogo(QPainter& p, const QRectF& r) {
    p.save();
    QPainterPath plate;
    plate.addRoundedRect(r, r.width() * 0.12, r.width() * 0.12);
    p.fillPath(plate, Qt::white);
    const QRectF chart =
        r.adjusted(r.width() * 0.14, r.height() * 0.14, -r.width() * 0.14, -r.height() * 0.14);
    p.setPen(QPen(QColor(200, 208, 220), 1));
    for (int i = 1; i < 4; ++i) {
        const double x = chart.left() + chart.width() * i / 4.0;
        const double y = chart.top() + chart.height() * i / 4.0;
        p.drawLine(QPointF(x, chart.top()), QPointF(x, chart.bottom()));
        p.drawLine(QPointF(chart.left(), y), QPointF(chart.right(), y));
    }
    p.setPen(QPen(QColor(64, 64, 64), 1.2));
    p.drawLine(chart.bottomLeft(), chart.bottomRight());
    p.drawLine(chart.bottomLeft(), chart.topLeft());
    // Curves x ~ phi * exp(a t): saturation in blue, 50 % and 25 % in grey.
    const struct {
        double phi;
        QColor colour;
        double width;
    } curves[] = {{1.0, QColor(28, 76, 200), 2.2},
                  {0.5, QColor(120, 140, 170), 1.2},
                  {0.25, QColor(120, 140, 170), 1.2}};
    for (const auto& c : curves) {
        QPainterPath path;
        for (int i = 0; i <= 24; ++i) {
            const double s = i / 24.0;
            const double y = c.phi * (std::exp(2.4 * s) - 1.0) / (std::exp(2.4) - 1.0);
            const QPointF pt(chart.left() + s * chart.width(), chart.bottom() - y * chart.height());
            if (i == 0)
                path.moveTo(pt);
            else
                path.lineTo(pt);
        }
        p.setPen(QPen(c.colour, c.width));
        p.drawPath(path);
    }
    p.restore();
}

} // namespace

Banner::Banner(QWidget* parent) : QWidget(parent) {
    setObjectName("Banner");
    setFixedHeight(kHeight);
    setAccessibleName(kProgramTitle);
    setAccessibleDescription(QStringList{kFamily, kProgramTitle, kPurpose, kVersion, kCredits}.join('\n'));
}

void Banner::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient sky(0, 0, width(), 0);
    sky.setColorAt(0.0, QColor(18, 66, 88));
    sky.setColorAt(1.0, QColor(60, 130, 150));
    p.fillRect(rect(), sky);
    p.fillRect(QRect(0, height() - 3, width(), 3), QColor(28, 76, 200));

    const int logoSide = height() - 20;
    const QRectF logo(12, 9, logoSide, logoSide);
    drawLogo(p, logo);

    const double textLeft = logo.right() + 16;
    QFont f = font();
    f.setPointSizeF(8.5);
    p.setFont(f);
    p.setPen(QColor(200, 228, 236));
    p.drawText(QPointF(textLeft, 23), kFamily);
    f.setPointSizeF(20);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QPointF(textLeft, 51), kProgramTitle);
    f.setPointSizeF(9.5);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QPointF(textLeft, 69), kPurpose);
    f.setPointSizeF(8);
    p.setFont(f);
    p.setPen(QColor(200, 228, 236));
    p.drawText(QPointF(textLeft, 84), kVersion + QStringLiteral("   \u00b7   ") + kCredits);
}

} // namespace pesmor
