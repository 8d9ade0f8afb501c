#include "lisket/window_look.h"

#include "common/ui/window_kit.h"

namespace lisket {

QFont bodyFont(bool bold, double pointSize) {
    return common::verdana(pointSize, bold);
}

common::ControlLook windowLook() {
    common::ControlLook look;
    look.font = bodyFont();
    look.frameFont = bodyFont(true, kFramePoints);
    look.buttonFont = bodyFont(true);
    look.result = {QFrame::Box | QFrame::Plain, kResultBackground};
    look.captionColour = kCaptionColour;
    // A refused box keeps its text; one that holds no number turns red.
    look.entries = {common::kNumbersOnlyPluralMessage, common::Refusal::Mark, true, {}};
    return look;
}

} // namespace lisket
