/*
 * Holds the problem rows' plain helpers: the look every problem control is built with, the twips
 * places of a captioned result cell from its column and row, and a focus move made without the
 * leave check.
 */
#include "brumel/problems/problem_rows.h"

#include "common/ui/leave_guard.h"

namespace brumel {

namespace {

constexpr int kResultLeftTwips = 120;
constexpr int kResultFirstRowTopTwips = 360;
constexpr int kResultRowPitchTwips = 420;
constexpr int kResultRowHeightTwips = 315;
constexpr int kResultLabelWidthTwips = 1080;

} // namespace

common::ControlLook problemLook(const QWidget& client) {
    common::ControlLook look;
    look.font = client.font();
    look.frameFont = client.font();
    look.buttonFont = client.font();
    look.captionAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    return look;
}

// Example: column 1, row 2, caption 2000, pitch 4000 gives left 120 + 4000 = 4120 and top 360 +
// 840 = 1200. The label starts kLabelGapTwips after the caption ends.
ResultPlace resultPlace(int column, int row, int captionWidthTwips, int columnPitchTwips) {
    const int left = kResultLeftTwips + column * columnPitchTwips;
    const int top = kResultFirstRowTopTwips + row * kResultRowPitchTwips;
    return {{left, top, captionWidthTwips, kResultRowHeightTwips},
            {left + captionWidthTwips + kLabelGapTwips, top, kResultLabelWidthTwips, kResultRowHeightTwips}};
}

void focusField(QWidget* field) {
    // The guard suspends the leave check only while it lives, so setFocus must run inside its
    // scope.
    common::LeaveGuard::Suspend noCheck;
    field->setFocus(Qt::OtherFocusReason);
}

} // namespace brumel
