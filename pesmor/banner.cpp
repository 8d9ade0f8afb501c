/*
 * Builds the main window's banner: it fills a common::BannerLayout with the program's texts,
 * colours, line sizes and baselines, together with drawLogo as the picture on the left, and hands
 * the layout to ProgramBanner. drawLogo paints only inside the rectangle it is given: a rounded
 * white plate, a grid inset from the plate's edges, two axes and three curves.
 */
#include "banner.h"

#include "pesmor/pesmor_app.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <utility>

namespace pesmor {
namespace {

const QString kFamily = QStringLiteral("Thermal audit calculators");
const QString kPurpose = QStringLiteral("State and thermophysical properties of moist air, 0.1 to 10 bar");
const QString kVersion = QStringLiteral("Version 1.0");
const QString kCredits = QStringLiteral("The Pesmor development group");

// A saturation curve rising over a grid, with lines of constant relative humidity below it.
void drawLogo(QPainter& p, const QRectF& r) {
    // Saving here and restoring at the end keeps the pens set below from reaching whatever the
    // banner draws afterwards.
    p.save();
    QPainterPath plate;
    // The corner radius is 12 % of the plate's width.
    plate.addRoundedRect(r, r.width() * 0.12, r.width() * 0.12);
    p.fillPath(plate, Qt::white);
    // The chart is inset by 14 % of the plate's size on each side.
    const QRectF chart =
        r.adjusted(r.width() * 0.14, r.height() * 0.14, -r.width() * 0.14, -r.height() * 0.14);
    p.setPen(QPen(QColor(200, 208, 220), 1));
    // Three inner lines each way divide the chart into quarters.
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
    } curves[] = {{.phi = 1.0, .colour = QColor(28, 76, 200), .width = 2.2},
                  {.phi = 0.5, .colour = QColor(120, 140, 170), .width = 1.2},
                  {.phi = 0.25, .colour = QColor(120, 140, 170), .width = 1.2}};
    for (const auto& c : curves) {
        QPainterPath path;
        // 25 points, that is 24 straight segments, approximate each curve.
        for (int i = 0; i <= 24; ++i) {
            const double s = i / 24.0;
            // The curve is normalised so that y runs from 0 at s = 0 to phi at s = 1. Example: phi
            // 0.5 ends halfway up the chart, while saturation ends at the top.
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

common::ProgramBanner* makeBanner(QWidget* parent) {
    common::BannerLayout look;
    look.objectName = QStringLiteral("Banner");
    look.heightPx = kBannerHeightPx;
    look.family = kFamily;
    look.title = kProgramTitle;
    look.purpose = kPurpose;
    look.version = kVersion;
    look.credits = kCredits;
    look.skyLeft = QColor(18, 66, 88);
    look.skyRight = QColor(60, 130, 150);
    look.stripe = QColor(28, 76, 200);
    look.dimText = QColor(200, 228, 236);
    // The banner calls this painter itself with the rectangle it reserves for the picture.
    look.leftPicture = drawLogo;
    look.pictureTop = 9;
    look.textGap = 16;
    // Baselines leave the version line clear of the stripe along the bottom edge.
    look.lines = {{{.pointSize = 8.5, .baseline = 19},
                   {.pointSize = 20, .baseline = 47},
                   {.pointSize = 9.5, .baseline = 65},
                   {.pointSize = 8, .baseline = 80}}};
    // The layout is moved into the banner, which keeps it.
    return new common::ProgramBanner(std::move(look), parent);
}

} // namespace pesmor
