// Placement of the main frame and selection windows: positions given in twips, 15 to a pixel.
#pragma once

#include <QRect>
#include <QScreen>
#include <QWidget>

namespace orvane {

inline constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPx(int twips) {
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

constexpr QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twipsToPx(left), twipsToPx(top), twipsToPx(width), twipsToPx(height));
}

// Places a top-level window in the middle of the screen of its owner (or its own screen).
inline void centreOnScreen(QWidget& window) {
    const QWidget* owner = window.parentWidget();
    if (const QScreen* screen = owner ? owner->screen() : window.screen())
        window.move(screen->availableGeometry().center() - window.rect().center());
}

} // namespace orvane
