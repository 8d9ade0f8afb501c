// Placement of the main frame and selection windows: positions given in twips, 15 to a pixel.
#pragma once

#include <QRect>

namespace orvane {

inline constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPx(int twips) {
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

constexpr QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twipsToPx(left), twipsToPx(top), twipsToPx(width), twipsToPx(height));
}

} // namespace orvane
