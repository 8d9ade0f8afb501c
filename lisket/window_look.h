// The look Lisket's windows share: Verdana 8.25 points, bold frame titles of 9.75 points (the
// "Results" titles 12), dark-blue captions and light-cyan result labels.
#pragma once

#include "common/ui/window_table.h"

#include <QColor>
#include <QFont>

namespace lisket {

inline constexpr double kBodyPoints = 8.25;
inline constexpr double kFramePoints = 9.75;
inline constexpr double kResultsTitlePoints = 12;
inline const QColor kCaptionColour(0, 0, 128);           // dark blue
inline const QColor kResultBackground(0xC0, 0xFF, 0xFF); // light cyan

// Verdana at `pointSize`.
QFont bodyFont(bool bold = false, double pointSize = kBodyPoints);

// The body font for every control, bold buttons and frame titles, dark-blue captions, boxed
// light-cyan results, framed entry boxes, and Lisket's way of refusing a box (its text kept, red
// while it holds no number).
common::ControlLook windowLook();

} // namespace lisket
