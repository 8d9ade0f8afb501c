// The banner across the top of a program's main window: one or two pictures on a horizontal
// gradient with a coloured stripe below, and the text lines family, title, purpose and
// "version · credits". It takes part in no behaviour; the lines are also its accessible
// description.
#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

class QPainter;

namespace common {

// Draws a picture into the given square.
using BannerPicture = std::function<void(QPainter&, const QRectF&)>;

struct BannerLine {
    double pointSize;
    double baseline; // px from the top
};

struct BannerLayout {
    QString objectName;
    int heightPx = 0;
    QString family;
    QString title;
    QString purpose;
    QString version;
    QString credits;
    QColor skyLeft;
    QColor skyRight;
    QColor stripe;  // kStripeHeightPx along the bottom edge
    QColor dimText; // family and version lines; the others are white
    BannerPicture leftPicture;
    BannerPicture rightPicture; // optional, at the right edge
    bool picturePlate = false;  // a translucent rounded plate behind each picture
    double pictureLeft = 12;    // px
    double pictureTop = 8;      // px
    int pictureInset = 20;      // picture side = height - inset
    double textGap = 20;        // px between the left picture and the text
    // Family, title (bold), purpose, and version with credits.
    std::array<BannerLine, 4> lines{{{.pointSize = 9, .baseline = 26},
                                     {.pointSize = 22, .baseline = 58},
                                     {.pointSize = 10, .baseline = 79},
                                     {.pointSize = 8.5, .baseline = 96}}};
};

class ProgramBanner : public QWidget {
  public:
    ProgramBanner(BannerLayout bannerLayout, QWidget* parent);

    static constexpr int kStripeHeightPx = 3; // along the bottom edge

    // Where the four text lines are drawn: each line's advance by its font's ascent and descent.
    std::array<QRectF, 4> textLineRects() const;

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    struct TextLine {
        QString text;
        QFont font;
        QColor pen;
        QPointF origin; // left end of the baseline
    };
    std::array<TextLine, 4> textLines() const;

    BannerLayout layout_;
};

} // namespace common
