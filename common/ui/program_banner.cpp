/*
 * Paints the banner from its BannerLayout: a horizontal gradient, a stripe along the bottom, up to
 * two pictures, then four text lines. textLines computes each line's text, font, colour and
 * baseline origin; paintEvent draws those lines and textLineRects measures the same ones, so
 * drawing and measuring agree as long as both go through textLines. The constructor fixes the
 * height, because the baselines and the picture side are derived from it.
 */
#include "common/ui/program_banner.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QStringList>
#include <optional>
#include <utility>

namespace common {

ProgramBanner::ProgramBanner(BannerLayout bannerLayout, QWidget* parent)
    : QWidget(parent), layout_(std::move(bannerLayout)) {
    setObjectName(layout_.objectName);
    // With heightPx 100 and the default pictureInset 20, each picture is an 80 px square.
    setFixedHeight(layout_.heightPx);
    setAccessibleName(layout_.title);
    setAccessibleDescription(
        QStringList{layout_.family, layout_.title, layout_.purpose, layout_.version, layout_.credits}.join(
            '\n'));
}

void ProgramBanner::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient sky(0, 0, width(), 0);
    sky.setColorAt(0.0, layout_.skyLeft);
    sky.setColorAt(1.0, layout_.skyRight);
    p.fillRect(rect(), sky);
    // The stripe occupies the last kStripeHeightPx rows, painted over the gradient.
    p.fillRect(QRect(0, height() - kStripeHeightPx, width(), kStripeHeightPx), layout_.stripe);

    const int side = height() - layout_.pictureInset;
    const auto drawPicture = [&](const BannerPicture& picture, const QRectF& r) {
        // The plate is painted first so the picture lies on top of it.
        if (layout_.picturePlate) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 40));
            p.drawRoundedRect(r, 10, 10);
        }
        picture(p, r);
    };
    const QRectF left(layout_.pictureLeft, layout_.pictureTop, side, side);
    if (layout_.leftPicture) drawPicture(layout_.leftPicture, left);
    // The right picture mirrors the left: its right edge is pictureLeft from the widget's right
    // edge.
    if (layout_.rightPicture)
        drawPicture(layout_.rightPicture,
                    QRectF(width() - side - layout_.pictureLeft, layout_.pictureTop, side, side));

    for (const TextLine& line : textLines()) {
        p.setFont(line.font);
        p.setPen(line.pen);
        p.drawText(line.origin, line.text);
    }
}

std::array<ProgramBanner::TextLine, 4> ProgramBanner::textLines() const {
    // The text starts after the left picture's square even when no left picture is set:
    // pictureLeft 12, height 100, inset 20 and gap 20 give textLeft 12 + 80 + 20 = 112.
    const double side = height() - layout_.pictureInset;
    const double textLeft = layout_.pictureLeft + side + layout_.textGap;
    const auto& [familyLine, titleLine, purposeLine, versionLine] = layout_.lines;
    // The family line keeps the widget font's weight; the title is bold, the others are not.
    const auto fontOf = [this](const BannerLine& line, std::optional<bool> bold) {
        QFont f = font();
        f.setPointSizeF(line.pointSize);
        // std::nullopt leaves the weight of the widget font unchanged.
        if (bold) f.setBold(*bold);
        return f;
    };
    return {{
        {layout_.family, fontOf(familyLine, std::nullopt), layout_.dimText,
         QPointF(textLeft, familyLine.baseline)},
        {layout_.title, fontOf(titleLine, true), Qt::white, QPointF(textLeft, titleLine.baseline)},
        {layout_.purpose, fontOf(purposeLine, false), Qt::white, QPointF(textLeft, purposeLine.baseline)},
        {layout_.version + QStringLiteral("   \u00b7   ") + layout_.credits, fontOf(versionLine, false),
         layout_.dimText, QPointF(textLeft, versionLine.baseline)},
    }};
}

std::array<QRectF, 4> ProgramBanner::textLineRects() const {
    std::array<QRectF, 4> rects;
    const std::array<TextLine, 4> lines = textLines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QFontMetricsF metrics(lines[i].font);
        // Top is the baseline minus the ascent, height is ascent plus descent, and width is the
        // text's horizontal advance in that font.
        rects[i] = QRectF(lines[i].origin.x(), lines[i].origin.y() - metrics.ascent(),
                          metrics.horizontalAdvance(lines[i].text), metrics.ascent() + metrics.descent());
    }
    return rects;
}

} // namespace common
