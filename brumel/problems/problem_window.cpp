/*
 * Builds the part every problem window shares. A client widget becomes the frame child's content,
 * bold heading and tower-type labels are placed on it in twips, and the window gets a fixed size.
 * The window then keeps its calculate and next-problem buttons, switches next-problem on and off,
 * and links the Tab order from the fields through the buttons. It also remembers the first field
 * and the fields as line edits. The refuse functions disable next-problem before the message is
 * shown.
 */
#include "brumel/problems/problem_window.h"

#include "brumel/navigation.h"
#include "common/core/shared_texts.h"
#include "common/ui/messages.h"
#include "common/ui/window_kit.h"

#include <array>

namespace brumel {

namespace {

constexpr int kHeadingLeftTwips = 240;
constexpr int kHeadingTopTwips = 120;
constexpr int kHeadingWidthTwips = 11000;
constexpr int kTowerHeadingLeftTwips = 11400;
constexpr int kTowerHeadingWidthTwips = 2400;
constexpr int kHeadingHeightTwips = 330;
constexpr int kButtonTopTwips = 8520;
constexpr int kButtonWidthTwips = 1815;
constexpr int kButtonHeightTwips = 495;

} // namespace

// Every button shares the bottom row's top, width and height; only the left edge differs per
// button.
common::TwipsPlace problemButtonPlace(int leftTwips) {
    return {leftTwips, kButtonTopTwips, kButtonWidthTwips, kButtonHeightTwips};
}

ProblemWindow::ProblemWindow(const ProblemWindowLayout& layout, QWidget* parent)
    : common::FrameChild(layout.windowName, QString(), parent, common::ChildBorder::None), layout_(layout) {
    client_ = new QWidget(this);
    // The client is named after the window, e.g. "Form5" gives "Form5Client".
    client_->setObjectName(QString(layout_.windowName) + "Client");
    setWidget(client_);

    // The problem's heading, up to two lines, and the tower type on its right; both bold.
    using HeadingRow = common::Control<ProblemWindow>;
    using common::ControlKind;
    // The heading is two heading-heights tall (660 twips) and word-wrapped, so a long heading
    // takes a second line; the tower label beside it is one height (330 twips).
    const auto headings = std::to_array<HeadingRow>({
        {.member = {},
         .kind = ControlKind::Caption,
         .name = layout_.headingName,
         .caption = layout_.heading,
         .place = {kHeadingLeftTwips, kHeadingTopTwips, kHeadingWidthTwips, kHeadingHeightTwips * 2},
         .alignment = Qt::AlignLeft | Qt::AlignTop,
         .bold = true},
        {.member = {},
         .kind = ControlKind::Label,
         .name = layout_.towerHeadingName,
         .caption = layout_.tower == TowerType::CounterFlow ? "COUNTER FLOW" : "CROSS FLOW",
         .place = {kTowerHeadingLeftTwips, kHeadingTopTwips, kTowerHeadingWidthTwips, kHeadingHeightTwips},
         .bold = true},
    });
    common::ControlLook look;
    look.font = client_->font();
    look.captionAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    look.captionWordWrap = true;
    common::buildControlsIn(*this, *client_, std::span<const HeadingRow>(headings), look);

    resize(common::twipsToPx(kChildWidthTwips), common::twipsToPx(kChildHeightTwips));
}

void ProblemWindow::keepButtons(QPushButton* calculate, QPushButton* nextProblem) {
    calculate_ = calculate;
    nextProblem_ = nextProblem;
    // Next-problem starts disabled until a calculation succeeds; a null button, as for Problem 4,
    // is skipped.
    if (nextProblem_) nextProblem_->setEnabled(false);
}

QPushButton* ProblemWindow::nextProblemButton() const {
    return nextProblem_;
}

void ProblemWindow::enableNextProblem() {
    if (QPushButton* next = nextProblemButton()) next->setEnabled(true);
}

void ProblemWindow::disableNextProblem() {
    if (QPushButton* next = nextProblemButton()) next->setEnabled(false);
    // Whenever next-problem is disabled, the window is also resized back to the standard child
    // size.
    resize(common::twipsToPx(kChildWidthTwips), common::twipsToPx(kChildHeightTwips));
}

void ProblemWindow::activated() {}

void ProblemWindow::keepKeyboardOrder(const std::vector<QWidget*>& fields,
                                      const std::vector<QWidget*>& buttons) {
    std::vector<QWidget*> order = fields;
    order.insert(order.end(), buttons.begin(), buttons.end());
    // Linking each neighbouring pair makes one chain: with fields A, B and button C this sets A→B,
    // then B→C. An empty or one-widget list sets nothing.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    // With no fields, firstField_ keeps its earlier value, nullptr at first.
    if (!fields.empty()) firstField_ = fields.front();
    for (QWidget* field : fields)
        inputFields_.push_back(qobject_cast<QLineEdit*>(field));
}

void refuseNoSolution(ProblemWindow& window) {
    // The button is turned off before the message appears, so a refused calculation never leaves
    // it enabled.
    window.disableNextProblem();
    common::showMessage(common::kNoSolutionMessage, common::kErrorTitle, common::MsgIcon::Critical);
}

void showMissingData() {
    common::showMessage(common::kAllFieldsRequireDataMessage, kMissingDataTitle,
                        common::MsgIcon::Exclamation);
}

void refuseMissingData(ProblemWindow& window) {
    window.disableNextProblem();
    showMissingData();
}

} // namespace brumel
