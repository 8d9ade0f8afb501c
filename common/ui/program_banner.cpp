#include "common/ui/program_banner.h"

#include <QLinearGradient>
#include <QPainter>
#include <QStringList>
#include <utility>

namespace common {

ProgramBanner::ProgramBanner(BannerSpec spec, QWidget* parent) : QWidget(parent), spec_(std::move(spec)) {
    setObjectName(spec_.objectName);
    setFixedHeight(spec_.heightPx);
    setAccessibleName(spec_.title);
    setAccessibleDescription(
        QStringList{spec_.family, spec_.title, spec_.purpose, spec_.version, spec_.credits}.join('\n'));
}

void ProgramBanner::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient sky(0, 0, width(), 0);
    sky.setColorAt(0.0, spec_.skyLeft);
    sky.setColorAt(1.0, spec_.skyRight);
    p.fillRect(rect(), sky);
    p.fillRect(QRect(0, height() - 3, width(), 3), spec_.stripe);

    const int side = height() - spec_.pictureInset;
    const auto drawPicture = [&](const BannerPicture& picture, const QRectF& r) {
        if (spec_.picturePlate) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 40));
            p.drawRoundedRect(r, 10, 10);
        }
        picture(p, r);
    };
    const QRectF left(spec_.pictureLeft, spec_.pictureTop, side, side);
    if (spec_.leftPicture) drawPicture(spec_.leftPicture, left);
    if (spec_.rightPicture)
        drawPicture(spec_.rightPicture,
                    QRectF(width() - side - spec_.pictureLeft, spec_.pictureTop, side, side));

    const double textLeft = left.right() + spec_.textGap;
    const auto& [familyLine, titleLine, purposeLine, versionLine] = spec_.lines;
    QFont f = font();
    f.setPointSizeF(familyLine.pointSize);
    p.setFont(f);
    p.setPen(spec_.dimText);
    p.drawText(QPointF(textLeft, familyLine.baseline), spec_.family);
    f.setPointSizeF(titleLine.pointSize);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QPointF(textLeft, titleLine.baseline), spec_.title);
    f.setPointSizeF(purposeLine.pointSize);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QPointF(textLeft, purposeLine.baseline), spec_.purpose);
    f.setPointSizeF(versionLine.pointSize);
    p.setFont(f);
    p.setPen(spec_.dimText);
    p.drawText(QPointF(textLeft, versionLine.baseline),
               spec_.version + QStringLiteral("   \u00b7   ") + spec_.credits);
}

} // namespace common
