/*
 * Builds the start window where the user picks a counter-flow or cross-flow tower. The window
 * lists the four problem titles, a frame with two radio options and a CALCULATE button. Every
 * control comes from the kControls table, placed in twips and created by buildControlsIn. The
 * constructor then enlarges and bolds the title, bolds the problems caption and checks the
 * counter-flow option.
 */
#include "brumel/problems/form1_tower_type.h"

#include "brumel/navigation.h"
#include "common/ui/window_kit.h"
#include "common/ui/window_table.h"

#include <QFont>
#include <span>

namespace brumel {

namespace {

constexpr int kLeftTwips = 600;
constexpr int kTextWidthTwips = 12600;
constexpr int kLineTwips = 360;
// Problem titles are indented 240 twips from the other text and narrowed by the same amount, so
// their right edge stays at 600 + 12600 = 13200.
constexpr int kProblemLeftTwips = kLeftTwips + 240;
constexpr int kProblemWidthTwips = kTextWidthTwips - 240;
// Each problem line takes a 360-twip line plus 120 twips of gap, giving a 480-twip pitch.
constexpr int kProblemPitchTwips = kLineTwips + 120;

// Index 0 is at 2040, 1 at 2520, 2 at 3000 and 3 at 3480.
constexpr int problemTop(int index) {
    return 2040 + index * kProblemPitchTwips;
}

using Row = common::Control<Form1, common::NoData, QRadioButton*>;
using common::ControlKind;

// The caption is a template argument, so it must be a character array with static storage; that is
// why the two captions below are namespace-scope constexpr arrays.
template <const char* text> QWidget* makeOption(Form1&, const common::NoData&, QWidget* parent) {
    return new QRadioButton(text, parent);
}
constexpr char kCounterFlow[] = "  Counter Flow";
constexpr char kCrossFlow[] = "  Cross Flow";

// The option rows name Frame1 as their parent, so their places, such as {600, 480}, are measured
// inside the frame rather than in the window.
const Row kControls[] = {
    common::aligned(common::row(KEPT(Form1, lblTitle), ControlKind::Label, "BRUMELA",
                                {kLeftTwips, 360, kTextWidthTwips, 720}),
                    Qt::AlignCenter),
    common::row(KEPT(Form1, lblProblems), ControlKind::Label,
                "Problems to be solved with software:", {kLeftTwips, 1560, kTextWidthTwips, kLineTwips}),
    {{},
     ControlKind::Label,
     "lblProblem1",
     "1. DETERMINATION OF PERFORMANCE INDICATORS",
     {kProblemLeftTwips, problemTop(0), kProblemWidthTwips, kLineTwips}},
    {{},
     ControlKind::Label,
     "lblProblem2",
     "2. COMPARISON THE COOLING TOWER PERFORMANCE INDICATORS WITH DESIGN DATA (ACCEPTANCE TEST)",
     {kProblemLeftTwips, problemTop(1), kProblemWidthTwips, kLineTwips}},
    {{},
     ControlKind::Label,
     "lblProblem3",
     "3. INFLUENCE OF MASS FLOW RATES OF AIR AND WATER VARIATION ON PERFORMANCE INDICATORS",
     {kProblemLeftTwips, problemTop(2), kProblemWidthTwips, kLineTwips}},
    {{},
     ControlKind::Label,
     "lblProblem4",
     "4. CALCULATION THE WATER MASS FLOW RATE FOR GIVEN LOAD AND WET BULB TEMPERATURE",
     {kProblemLeftTwips, problemTop(3), kProblemWidthTwips, kLineTwips}},
    common::row(KEPT(Form1, Frame1), ControlKind::Frame, "Cooling Tower Type Selection",
                {4200, 4440, 5400, 1800}),
    common::made(
        common::row(KEPT(Form1, Option1), ControlKind::Made, "", {600, 480, 4200, 360}, &Form1::Frame1),
        &makeOption<kCounterFlow>),
    common::made(
        common::row(KEPT(Form1, Option2), ControlKind::Made, "", {600, 1080, 4200, 360}, &Form1::Frame1),
        &makeOption<kCrossFlow>),
    common::row(KEPT(Form1, Command1), ControlKind::Button, "CALCULATE", {5700, 6720, 2400, 495}),
};

} // namespace

Form1::Form1(QWidget* parent)
    : common::FrameChild("Form1", "Cooling tower arrangements", parent, common::ChildBorder::None) {
    auto* client = new QWidget(this);
    setWidget(client);

    // All three fonts are taken from the client widget, so labels, frame titles and buttons share
    // the window's base font before the two overrides below.
    common::ControlLook look;
    look.font = client->font();
    look.frameFont = client->font();
    look.buttonFont = client->font();
    look.captionAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    common::buildControlsIn(*this, *client, std::span<const Row>(kControls), look);

    // The title is set to twice the base point size and bold; lblProblems is only bolded.
    QFont titleFont = client->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 2);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    QFont bold = client->font();
    bold.setBold(true);
    lblProblems->setFont(bold);
    // Counter flow is the default choice when the window opens.
    Option1->setChecked(true);
    resize(common::twipsToPx(kChildWidthTwips), common::twipsToPx(kChildHeightTwips));
}

} // namespace brumel
