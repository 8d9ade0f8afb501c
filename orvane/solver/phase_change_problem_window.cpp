/*
 * Builds a fixed-size dialog for one phase-change mode from a PhaseChangeWindowTable that supplies
 * captions, entry boxes, result places, test values and flags. The constructor first makes the
 * problem-number label, then the input frame, the output frame and the buttons, and records every
 * control in controls_. When the problem list changes Label7's caption, prepare hides the sought
 * box behind an "Unknown" overlay and empties the other givens. "Calculation" checks the entries
 * and the problem number, then hands the work to the table's calculate function. boxes_ keeps the
 * entry fields in table order for Clear.
 */
#include "phase_change_problem_window.h"

#include "common/ui/locale_numbers.h"
#include "common/ui/messages.h"
#include "common/ui/shown_results.h"
#include "orvane/navigation.h"

#include <QFont>
#include <QPalette>
#include <cmath>

namespace orvane {
namespace {

// Geometry in pixels (15 twips each).
constexpr int kWindowWidth = 640;
constexpr int kWindowHeight = 552;
constexpr int kMargin = 12;
// With 12 px margins the frames are 616 px wide, so the right column starts at 616/2+8 = 316.
constexpr int kFrameWidth = kWindowWidth - 2 * kMargin;
constexpr int kColumnWidth = 270;
constexpr int kColumnX[2] = {14, kFrameWidth / 2 + 8};
constexpr int kCaptionWidth = 172;
constexpr int kGap = 6;
constexpr int kValueWidth = 88;
constexpr int kRowHeight = 22;

constexpr int kTitleY = 8;
constexpr int kProblemY = 44;
constexpr int kInputFrameY = 72;
constexpr int kInputFrameHeight = 166;
constexpr int kInputFirstRowY = 64; // inside Frame5
constexpr int kInputRowStep = 32;
// The output frame starts 10 px below the input frame, at 72+166+10 = 248.
constexpr int kOutputFrameY = kInputFrameY + kInputFrameHeight + 10;
constexpr int kOutputFrameHeight = 252;
constexpr int kOutputFirstRowY = 46; // inside Frame1
constexpr int kOutputRowStep = 28;
constexpr int kHeadingY = 22;
constexpr int kHintY = 40;
// Buttons sit at 248+252+12 = 512, and their bottom at 540 stays inside the 552 px window.
constexpr int kButtonY = kOutputFrameY + kOutputFrameHeight + 12;
constexpr int kButtonWidth = 104;
constexpr int kButtonHeight = 28;
constexpr int kButtonGap = 14;
constexpr int kButtons = 5;

constexpr int kBodyPointSize = 8;
constexpr int kTitlePointSize = 14;
const QColor kResultBackground(0xC0, 0xFF, 0xFF); // light cyan

const QString kUnknown = QStringLiteral("Unknown");

using common::ControlKind;
using common::row;

QString text(std::string_view s) {
    // The size is passed explicitly because a string_view need not end in a null character.
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QFont withSize(QFont font, int pointSize, bool bold) {
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

// A bold column heading over a frame's column.
template <class Row = common::Control<PhaseChangeWindow>>
Row columnHeading(std::string_view caption, int column, QGroupBox* PhaseChangeWindow::*frame) {
    // The member pointer names the group box that parents the heading, and the heading spans its
    // column's full 270 px.
    return common::heading(Row{{},
                               ControlKind::Caption,
                               "",
                               caption,
                               common::pxPlace({kColumnX[column], kHeadingY, kColumnWidth, 18}),
                               frame},
                           Qt::AlignCenter);
}

// The PhaseChangeProblem's label, whose caption change prepares the window.
QWidget* makeProblemLabel(PhaseChangeWindow&, const common::NoData&, QWidget* area) {
    return new common::CaptionLabel(area);
}

// Caption at the left of a value cell (an entry box or a result label) of one row.
QRect captionRect(Place place, int y) {
    // Captions start at the column's left edge; valueRect places the value cell 172+6 px further
    // right, e.g. 316+178 = 494 in the right column, ending at 582 inside the 616 px frame.
    return {kColumnX[place.column], y, kCaptionWidth, kRowHeight};
}
QRect valueRect(Place place, int y) {
    return {kColumnX[place.column] + kCaptionWidth + kGap, y, kValueWidth, kRowHeight};
}

} // namespace

PhaseChangeWindow::PhaseChangeWindow(const PhaseChangeWindowTable& table, QWidget* parent)
    : common::Dialog(parent), table_(table) {
    setWindowTitle(text(table_.windowCaption));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(withSize(font(), kBodyPointSize, false));
    setFixedSize(kWindowWidth, kWindowHeight);

    // The problem number above the frames, beside the twin's "Selected problem:".
    using TopRow = common::Control<PhaseChangeWindow, common::NoData, common::CaptionLabel*>;
    // Label7 comes from makeProblemLabel, so it is a CaptionLabel with a captionChanged signal,
    // placed at x = 320 just right of the problem caption.
    const TopRow top[] = {
        common::made(
            TopRow(common::aligned(row(KEPT(PhaseChangeWindow, Label7), ControlKind::Made, "",
                                       common::pxPlace({kWindowWidth / 2, kProblemY, 40, kRowHeight})),
                                   Qt::AlignLeft | Qt::AlignVCenter)),
            &makeProblemLabel),
    };
    controls_.add(common::buildControlsIn<PhaseChangeWindow, common::NoData, common::CaptionLabel*>(
        *this, *this, std::span<const TopRow>(top), look()));
    Label7->setFont(withSize(font(), kBodyPointSize + 2, true));
    // Any caption change on Label7 runs prepare, so the problem list only has to write the number.
    connect(Label7, &common::CaptionLabel::captionChanged, this, &PhaseChangeWindow::prepare);

    buildInputs();
    buildOutputs();
    buildButtons();
}

void PhaseChangeWindow::buildInputs() {
    // An entry box's row data is its row of the window's table, whose check the kit installs.
    using InputRow = common::Control<PhaseChangeWindow, const PhaseChangeBox*>;
    std::vector<InputRow> rows;
    // The frame row comes first, and every later row names Frame5 as its parent.
    rows.push_back(row(KEPT(PhaseChangeWindow, Frame5), ControlKind::Frame, "INPUT DATA",
                       common::pxPlace({kMargin, kInputFrameY, kFrameWidth, kInputFrameHeight})));
    for (int column = 0; column < 2; ++column) {
        rows.push_back(
            columnHeading<InputRow>(table_.inputHeadings[column], column, &PhaseChangeWindow::Frame5));
        rows.push_back(common::aligned(InputRow{{},
                                                ControlKind::Caption,
                                                "",
                                                table_.hints[column],
                                                common::pxPlace({kColumnX[column], kHintY, kColumnWidth, 16}),
                                                &PhaseChangeWindow::Frame5},
                                       Qt::AlignCenter));
    }
    // Per box its caption, the box and the overlay in its place, as the window's table sets them.
    for (const PhaseChangeBox& field : table_.boxes) {
        // Rows step 32 px from 64, e.g. row 2 lands at y = 128 inside Frame5.
        const int y = kInputFirstRowY + field.place.row * kInputRowStep;
        rows.push_back({{},
                        ControlKind::Caption,
                        "",
                        field.caption,
                        common::pxPlace(captionRect(field.place, y)),
                        &PhaseChangeWindow::Frame5});
        // The entry's data is a pointer to its own table row, which lets the kit install that
        // row's check on the box.
        rows.push_back({.member = field.box.member,
                        .kind = ControlKind::Entry,
                        .name = field.box.name,
                        .place = common::pxPlace(valueRect(field.place, y)),
                        .frame = &PhaseChangeWindow::Frame5,
                        .data = &field});
        // The overlay uses the same rectangle as the box, so when prepare shows it, it covers the
        // box exactly.
        rows.push_back(row(field.overlay, ControlKind::Overlay, "",
                           common::pxPlace(valueRect(field.place, y)), &PhaseChangeWindow::Frame5));
    }
    controls_.add(common::buildControls<PhaseChangeWindow, const PhaseChangeBox*>(*this, rows, look()));
    // boxes_ keeps the fields in table order, which is the order Clear walks.
    for (const PhaseChangeBox& field : table_.boxes)
        boxes_.append(this->*field.box.member);
}

void PhaseChangeWindow::buildOutputs() {
    std::vector<common::Control<PhaseChangeWindow>> rows;
    rows.push_back(row(KEPT(PhaseChangeWindow, Frame1), ControlKind::Frame, "OUTPUT DATA",
                       common::pxPlace({kMargin, kOutputFrameY, kFrameWidth, kOutputFrameHeight})));
    for (int column = 0; column < 2; ++column)
        rows.push_back(columnHeading(table_.outputHeadings[column], column, &PhaseChangeWindow::Frame1));
    for (const PhaseChangeResultPlace& result : table_.results) {
        // Result rows step 28 px from 46, e.g. row 3 lands at y = 130 inside Frame1.
        const int y = kOutputFirstRowY + result.place.row * kOutputRowStep;
        rows.push_back({{},
                        ControlKind::Caption,
                        "",
                        result.caption,
                        common::pxPlace(captionRect(result.place, y)),
                        &PhaseChangeWindow::Frame1});
        rows.push_back(row(result.label, ControlKind::Result, "", common::pxPlace(valueRect(result.place, y)),
                           &PhaseChangeWindow::Frame1));
    }
    controls_.add(common::buildControls<PhaseChangeWindow, common::NoData>(*this, rows, look()));
}

// In one row, centred under the frames.
common::TwipsPlace PhaseChangeWindow::buttonPlace(int index) {
    // left = (640 − 5·104 − 4·14)/2 = 32, giving slots at x = 32, 150, 268, 386 and 504; slot 1 is
    // left for the twin's "Next".
    const int left = (kWindowWidth - kButtons * kButtonWidth - (kButtons - 1) * kButtonGap) / 2;
    return common::pxPlace(
        {left + index * (kButtonWidth + kButtonGap), kButtonY, kButtonWidth, kButtonHeight});
}

common::TwipsPlace PhaseChangeWindow::titlePlace() {
    return common::pxPlace({0, kTitleY, kWindowWidth, 30});
}

common::TwipsPlace PhaseChangeWindow::problemCaptionPlace() {
    // The caption ends at 320−130+124 = 314, 6 px left of Label7 at 320.
    return common::pxPlace({kWindowWidth / 2 - 130, kProblemY, 124, kRowHeight});
}

void PhaseChangeWindow::keepTwinControls(QLabel* title, QPushButton* next) {
    title->setFont(withSize(font(), kTitlePointSize, true));
    // Tab moves from "Calculation" to the twin's "Next" before reaching the other buttons.
    setTabOrder(Command1, next);
}

void PhaseChangeWindow::buildButtons() {
    // "Next" (the second) is the twin's.
    const common::Control<PhaseChangeWindow> rows[] = {
        row(KEPT(PhaseChangeWindow, Command1), ControlKind::Button, "Calculation", buttonPlace(0)),
        row(KEPT(PhaseChangeWindow, Command6), ControlKind::Button, "Clear", buttonPlace(2)),
        row(KEPT(PhaseChangeWindow, Command5), ControlKind::Button, "Test data", buttonPlace(3)),
        row(KEPT(PhaseChangeWindow, Command7), ControlKind::Button, "Back", buttonPlace(4)),
    };
    controls_.add(common::buildControls<PhaseChangeWindow, common::NoData>(*this, rows, look()));
    // Command5 is "Test data" and Command6 is "Clear", as the button rows above set their
    // captions.
    connect(Command1, &QPushButton::clicked, this, &PhaseChangeWindow::Command1_Click);
    connect(Command5, &QPushButton::clicked, this, &PhaseChangeWindow::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &PhaseChangeWindow::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &PhaseChangeWindow::Command7_Click);
}

double PhaseChangeWindow::given(common::NumericField* PhaseChangeWindow::*box) const {
    const common::NumericField* field = this->*box;
    // A hidden box, one that is sought, counts as 0 whatever text it holds.
    return common::isShown(field) ? common::toNumberOr0(field->text()) : 0.0;
}

common::ControlLook PhaseChangeWindow::look() const {
    common::ControlLook look;
    look.font = font();
    look.frameFont = font();
    look.buttonFont = font();
    // Result labels are boxed on light cyan and overlays on white, both through the shared look.
    look.result = {QFrame::Box | QFrame::Plain, kResultBackground};
    look.overlay = {QFrame::Box | QFrame::Plain, Qt::white, false};
    return look;
}

void PhaseChangeWindow::prepare(const QString& problem) {
    // Only captions "1".."5" prepare the window; any other caption leaves it unchanged. The index
    // is 0-based, so problem "3" gives index 2 and hides the boxes whose soughtIn is 3.
    static const QStringList kProblems{"1", "2", "3", "4", "5"};
    const qsizetype index = kProblems.indexOf(problem);
    if (index < 0) return;
    for (const PhaseChangeBox& row : table_.boxes) {
        common::NumericField* field = this->*row.box.member;
        if (row.soughtIn != index + 1) {
            field->setText(QString());
            continue;
        }
        field->hide();
        (this->*row.overlay.member)->show();
        (this->*row.overlay.member)->setText(kUnknown);
    }
}

bool PhaseChangeWindow::InputsComplete() {
    // visited is each box's 1-based place in the check order, so a box with visited 1 goes to slot
    // 0.
    QList<QLineEdit*> order(static_cast<qsizetype>(table_.boxes.size()));
    for (const PhaseChangeBox& row : table_.boxes)
        order[row.visited - 1] = this->*row.box.member;
    return common::inputsComplete(order, common::BlankFocus::Last);
}

void PhaseChangeWindow::Command1_Click() {
    if (!InputsComplete()) return;
    const std::optional<double> number = common::toNumber(Label7->text());
    // The number must be a whole value from 1 to 5: "2.5" fails the floor test, and "0" or "6"
    // fails the range test.
    const bool known = number && *number >= 1.0 && *number <= 5.0 && std::floor(*number) == *number;
    if (!known) return; // no problem prepared: nothing to compute
    const common::Outcome<> outcome = table_.calculate(*this, static_cast<int>(*number));
    // A solved outcome returns quietly. Any other outcome shows its message, and only a failed one
    // also clears the results.
    if (outcome.solved()) return;
    if (outcome.failed()) emptyResults(); // no stale operating point for the flow-rate window
    common::showMessage(QString::fromStdString(outcome.message), QString(common::kErrorTitle),
                        common::MsgIcon::Critical);
}

void PhaseChangeWindow::Command5_Click() {
    for (const PhaseChangeBox& row : table_.boxes)
        (this->*row.box.member)->setText(common::plainText(row.testValue));
    // Whether test data or Clear also empties the results is decided by the table's flags, not by
    // this window.
    if (table_.testDataEmptiesResults) emptyResults();
}

void PhaseChangeWindow::Command6_Click() {
    for (common::NumericField* field : boxes_)
        field->setText(QString());
    if (table_.clearEmptiesResults) emptyResults();
}

void PhaseChangeWindow::Command7_Click() {
    unloadWindow(*this);
}

void PhaseChangeWindow::emptyResults() {
    for (const PhaseChangeResultPlace& row : table_.results)
        (this->*row.label.member)->clear();
}

void PhaseChangeWindow::setVisible(bool visible) {
    // The window is centred only when it goes from hidden to shown and the table asks for it, so a
    // visible window is not moved again.
    if (visible && table_.centredOnScreen && !isVisible()) common::centreOnScreen(this);
    common::Dialog::setVisible(visible);
}

// The close box unloads the window, like "Back".
void PhaseChangeWindow::reject() {
    // Routing the close box through "Back" gives both the same unload path.
    Command7_Click();
}

} // namespace orvane
