#include "common/ui/program_banner.h"

#include <QLinearGradient>
#include <QPainter>
#include <QStringList>
#include <utility>

namespace common {

ProgramBanner::ProgramBanner(BannerLayout bannerLayout, QWidget* parent)
    : QWidget(parent), layout_(std::move(bannerLayout)) {
    setObjectName(layout_.objectName);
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
    p.fillRect(QRect(0, height() - 3, width(), 3), layout_.stripe);

    const int side = height() - layout_.pictureInset;
    const auto drawPicture = [&](const BannerPicture& picture, const QRectF& r) {
        if (layout_.picturePlate) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 40));
            p.drawRoundedRect(r, 10, 10);
        }
        picture(p, r);
    };
    const QRectF left(layout_.pictureLeft, layout_.pictureTop, side, side);
    if (layout_.leftPicture) drawPicture(layout_.leftPicture, left);
    if (layout_.rightPicture)
        drawPicture(layout_.rightPicture,
                    QRectF(width() - side - layout_.pictureLeft, layout_.pictureTop, side, side));

    const double textLeft = left.right() + layout_.textGap;
    const auto& [familyLine, titleLine, purposeLine, versionLine] = layout_.lines;
    QFont f = font();
    f.setPointSizeF(familyLine.pointSize);
    p.setFont(f);
    p.setPen(layout_.dimText);
    p.drawText(QPointF(textLeft, familyLine.baseline), layout_.family);
    f.setPointSizeF(titleLine.pointSize);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QPointF(textLeft, titleLine.baseline), layout_.title);
    f.setPointSizeF(purposeLine.pointSize);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QPointF(textLeft, purposeLine.baseline), layout_.purpose);
    f.setPointSizeF(versionLine.pointSize);
    p.setFont(f);
    p.setPen(layout_.dimText);
    p.drawText(QPointF(textLeft, versionLine.baseline),
               layout_.version + QStringLiteral("   \u00b7   ") + layout_.credits);
}

} // namespace common
