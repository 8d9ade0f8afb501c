/*
 * Builds and runs the modal, fixed-size general problem dialog: its input frame, result frame and
 * buttons are created from the form8_fields tables, with geometry measured here from the font.
 * Setting Label1's caption to a problem number fires prepare, which puts "Unknown" overlays over
 * the sought boxes and blanks the others; Label9 shows the flow arrangement. Calculation requires
 * every box in the entry list to be filled, reads only the shown boxes into GeneralInputs by each
 * row's member, and solves for the arrangement read from Form5's hidden box. It then shows the
 * solver's texts, which can reveal second-solution labels or hide unused ones. On failure it
 * reports the message, then clears and focuses the box the solver names.
 */
#include "form8_general_problem.h"

#include "common/ui/leave_guard.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/messages.h"
#include "common/ui/modal.h"
#include "common/ui/shown_results.h"
#include "common/ui/window_kit.h"
#include "orvane/navigation.h"
#include "orvane/orvane_app.h"
#include "orvane/solver/engine/arrangement_test_data.h"
#include "orvane/solver/engine/general_solver.h"
#include "orvane/solver/form5_flow_arrangement.h"
#include "orvane/solver/form8_fields.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <algorithm>
#include <span>
#include <utility>
#include <variant>

namespace orvane {

namespace {

// Client area 14370 x 6240 twips.
constexpr int kWindowWidthPx = 958;
constexpr int kWindowHeightPx = 416;
constexpr int kFrameLeftPx = 8;
constexpr int kFrameWidthPx = 800;
constexpr int kFrame2TopPx = 172;
constexpr int kFrame2HeightPx = 236;

// Derived from the same twips as the entry fields, so a result label is at least as wide and
// exactly as tall as an entry box.
constexpr int kFieldWidthPx = common::twipsToPx(form8_fields::kFieldWidthTwips);
constexpr int kFieldHeightPx = common::twipsToPx(form8_fields::kFieldHeightTwips);
constexpr int kCaptionWidthPx = 112;
constexpr int kCaptionGapPx = 6;

// Result labels stand in the columns of the entry fields: hot, exchanger (UA), cold (moved left
// where their second-solution labels need the room).
constexpr int kResultXPx[] = {common::twipsToPx(1800), common::twipsToPx(5880), common::twipsToPx(9840)};
// Result row r stands at 24 + 28 * r px inside the output frame; the LMTD row (6) is at 192.
constexpr int kResultTopPx = 24;
constexpr int kResultRowStepPx = 28;
constexpr int kSecondGapPx = 4;
constexpr int kResultPaddingPx = 6; // sunken panel lines and a little air

// Hot red, cold blue, problem number green; the arrangement number also takes the hot colour.
const QColor kHotColour(0xC0, 0x00, 0x00);
const QColor kColdColour(0x00, 0x00, 0xC0);
const QColor kProblemColour(0x00, 0x80, 0x00);

const QString kUnknown = QStringLiteral("Unknown");

// Only the WindowText role of a copy of the palette changes, so the widget's other colours stay as
// they were.
void setTextColour(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

// A pointSize of 0 or less keeps the font's own size.
QFont bold(QFont f, int pointSize = 0) {
    f.setBold(true);
    if (pointSize > 0) f.setPointSize(pointSize);
    return f;
}

// Explicitly not bold, so that children of the bold-titled frames do not inherit the weight.
QFont regular(QFont f) {
    f.setBold(false);
    return f;
}

// The entry rows of the input frame, in table order (the boxes' order on screen).
std::vector<const form8_fields::Row*> entryRows() {
    std::vector<const form8_fields::Row*> rows;
    for (const form8_fields::Row& row : form8_fields::kInputs)
        if (row.kind == common::ControlKind::Entry) rows.push_back(&row);
    return rows;
}

// The problem number's label, whose caption change prepares the window.
QWidget* makeProblemNumber(Form8&, const common::NoData&, QWidget* parent) {
    // Created as a CaptionLabel so the constructor can connect its captionChanged signal to
    // prepare.
    return new common::CaptionLabel(parent);
}

// std::get throws std::bad_variant_access if the row's member is not a NumericField pointer; rows
// made by entry() always hold one.
common::NumericField* Form8::*boxOf(const form8_fields::Row& row) {
    return std::get<common::NumericField * Form8::*>(row.member);
}

} // namespace

// The order matters: buildInputs creates Label1 and the fields whose geometry the titles are
// measured from, and the connect and the tab order below need those widgets.
Form8::Form8(QWidget* parent) : common::Dialog(parent) {
    setObjectName("Form8");
    setWindowTitle("Problem Definition");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    setFixedSize(kWindowWidthPx, kWindowHeightPx);

    buildInputs();
    buildOutputs();
    buildButtons();

    // Writing a problem number into Label1 is what prepares the window; nothing else calls prepare
    // here.
    connect(Label1, &common::CaptionLabel::captionChanged, this, &Form8::prepare);

    // Tab order follows the tables: the entry boxes by columns (hot, UA, cold), then the buttons.
    QList<QWidget*> order;
    // The chain runs boxes in table order, then buttons in kBesideFrames order. Each setTabOrder
    // links one pair, so n widgets need n - 1 calls.
    for (const form8_fields::Row* row : entryRows())
        order << this->*boxOf(*row);
    for (const form8_fields::PlainRow& row : form8_fields::kBesideFrames)
        if (row.kind == common::ControlKind::Button)
            order << this->*std::get<QPushButton * Form8::*>(row.member);
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void Form8::buildInputs() {
    const QFont plain = regular(font());
    common::ControlLook look;
    look.font = plain;
    look.frameFont = bold(font());
    // The overlays that show "Unknown" in place of a sought box are white panels with a plain box
    // line.
    look.overlay = {QFrame::Box | QFrame::Plain, Qt::white};
    // Each box with its check on leaving, from its row.
    controls_.add(common::buildControls<Form8, form8_fields::Given>(*this, form8_fields::kInputs, look));
    // Must follow buildControls: the titles are placed relative to the geometry of Text1, Text2,
    // Text4, Text6 and Text7.
    buildInputTitles();
}

void Form8::buildInputTitles() {
    using common::ControlKind;
    const QFont plain = regular(font());
    titles_.clear();

    // Headings over the column spans (caption start to field end), hints under the outlet fields.
    const auto span = [](const QWidget* field) {
        return std::pair{field->x() - kCaptionGapPx - kCaptionWidthPx, field->geometry().right() + 1};
    };
    const auto [hotLeft, hotRight] = span(Text1);
    const auto [coldLeft, coldRight] = span(Text2);
    constexpr int kHeadingY = 22;
    constexpr int kHeadingHeight = 18;
    titles_.push_back(common::heading(
        TitleRow{&Form8::hotHeading_, ControlKind::Label, "HotHeading", "HOT FLUID",
                 common::pxPlace({hotLeft, kHeadingY, hotRight - hotLeft, kHeadingHeight}), &Form8::Frame1},
        Qt::AlignCenter));
    titles_.push_back(
        common::heading(TitleRow{&Form8::coldHeading_, ControlKind::Label, "ColdHeading", "COLD FLUID",
                                 common::pxPlace({coldLeft, kHeadingY, coldRight - coldLeft, kHeadingHeight}),
                                 &Form8::Frame1},
                        Qt::AlignCenter));
    // One y serves both hints; Text4 and Text6 share a top of 1560 twips, so both outlet fields
    // end on the same line.
    const int hintY = Text4->geometry().bottom() + 6;
    const std::pair<const QWidget*, std::string_view> hints[] = {{Text4, "(Th,out<Th,in)"},
                                                                 {Text6, "(Tc,out>Tc,in)"}};
    for (const auto& [field, hint] : hints)
        titles_.push_back(common::aligned(
            TitleRow{{},
                     ControlKind::Caption,
                     "",
                     hint,
                     common::pxPlace({field->x() - 30, hintY, kFieldWidthPx + 60, kHeadingHeight}),
                     &Form8::Frame1},
            Qt::AlignCenter));

    common::ControlLook look;
    look.font = plain;
    const auto firstTitle = titles_.size();
    // Headings and hints are built first in the plain font; the title pieces are appended after
    // firstTitle and built later in the larger title font.
    buildTitleRows(look, 0, firstTitle);

    // "PROBLEM No. 7      Flow Arr. No. 2" centred over the UA column.
    const QFont titleFont = bold(plain, plain.pointSize() + 1);
    const QFontMetrics fm(titleFont);
    constexpr std::string_view problemText = "PROBLEM No. ";
    constexpr std::string_view arrangementText = "Flow Arr. No. ";
    const auto advance = [&fm](std::string_view s) { return fm.horizontalAdvance(QString::fromUtf8(s)); };
    constexpr int kValueWidthPx = 26;
    constexpr int kTitleGapPx = 36;
    // The title's total width is the two measured texts, two 26 px value slots and the 36 px gap
    // between the halves, so it can be centred before any piece is placed.
    const int titleWidth =
        advance(problemText) + kValueWidthPx + kTitleGapPx + advance(arrangementText) + kValueWidthPx;
    // The centre of the UA column's span, from its caption's start to one past its field's end.
    const int uaCentre = (Text7->x() - kCaptionGapPx - kCaptionWidthPx + Text7->geometry().right() + 1) / 2;
    int x = uaCentre - titleWidth / 2;
    constexpr int kTitleY = 20;
    constexpr int kTitleHeight = 22;
    // Each call returns the rectangle at the current x and advances x by its width, so the pieces
    // line up left to right with no gaps.
    const auto next = [&x](int width) {
        const QRect at(x, kTitleY, width, kTitleHeight);
        x += width;
        return at;
    };
    titles_.push_back(TitleRow{{},
                               ControlKind::Caption,
                               "",
                               problemText,
                               common::pxPlace(next(advance(problemText))),
                               &Form8::Frame1});
    // Made through makeProblemNumber, so Label1 is a CaptionLabel and reports its caption changes.
    titles_.push_back(common::made(
        TitleRow(common::aligned(common::row(KEPT(Form8, Label1), ControlKind::Made, "",
                                             common::pxPlace(next(kValueWidthPx)), &Form8::Frame1),
                                 Qt::AlignLeft | Qt::AlignVCenter)),
        &makeProblemNumber));
    // Opens the 36 px gap between "PROBLEM No. n" and "Flow Arr. No. m" that titleWidth already
    // counted.
    x += kTitleGapPx;
    titles_.push_back(TitleRow{{},
                               ControlKind::Caption,
                               "",
                               arrangementText,
                               common::pxPlace(next(advance(arrangementText))),
                               &Form8::Frame1});
    titles_.push_back(common::row(KEPT(Form8, Label9), ControlKind::Label, "",
                                  common::pxPlace(next(kValueWidthPx)), &Form8::Frame1));
    look.font = titleFont;
    look.captionAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    buildTitleRows(look, firstTitle, titles_.size());

    // Set after building, since the heading labels, Label1 and Label9 exist only once their rows
    // are built.
    const std::pair<QLabel*, QColor> colours[] = {{hotHeading_, kHotColour},
                                                  {coldHeading_, kColdColour},
                                                  {Label1, kProblemColour},
                                                  {Label9, kHotColour}};
    for (const auto& [label, colour] : colours)
        setTextColour(label, colour);
}

// Builds the half-open range [from, to) of titles_, so each group of rows is built once with its
// own look.
void Form8::buildTitleRows(const common::ControlLook& look, std::size_t from, std::size_t to) {
    controls_.add(common::buildControlsIn<Form8, common::NoData, common::CaptionLabel*>(
        *this, *this, std::span<const TitleRow>(titles_).subspan(from, to - from), look));
}

void Form8::buildOutputs() {
    using common::ControlKind;
    const QFont plain = regular(font());
    const QColor secondBackground(0xFF, 0xFB, 0xE8);
    // Measured places in whole pixels, kept in the rows as twips.

    // A result label holds ten characters uncut (the duty of a large exchanger); it grows to the
    // right of its column, where only its second-solution neighbour lies.
    const QFontMetrics metrics(plain);
    // At least an entry field's width, and wide enough for ten digits plus the panel padding.
    const int resultWidthPx =
        std::max(kFieldWidthPx, metrics.horizontalAdvance(QStringLiteral("8888888888")) + kResultPaddingPx);
    // A caption is as wide as its text, so the grown results of the column to the left keep clear
    // of it.
    const auto captionWidth = [&metrics](const form8_fields::ResultLabelPlace& r) {
        return std::min(kCaptionWidthPx,
                        metrics.horizontalAdvance(QString::fromUtf8(r.caption)) + kResultPaddingPx);
    };
    // Each group's results stand under its entry fields unless its second-solution labels, as wide
    // as the first, need room: the group then moves left until they end a gap before the captions
    // of the group to their right (the frame's edge for the cold group).
    constexpr int kGroups = static_cast<int>(std::size(kResultXPx));
    const auto groupOf = [](const form8_fields::ResultLabelPlace& r) { return static_cast<int>(r.group); };
    int groupX[kGroups];
    // Groups are placed right to left, so the group to the right already has its x when a group's
    // right limit is measured. The cold group's limit is the frame edge: 800 - 4 = 796 px. With
    // resultWidthPx 90, the cold group then starts no later than 796 - 180 - 4 = 612.
    for (int g = kGroups - 1; g >= 0; --g) {
        groupX[g] = kResultXPx[g];
        for (const form8_fields::ResultLabelPlace& r : form8_fields::kResults) {
            if (groupOf(r) != g || !r.second.member) continue;
            int right = kFrameWidthPx - kSecondGapPx;
            for (const form8_fields::ResultLabelPlace& beside : form8_fields::kResults)
                if (groupOf(beside) > g && beside.row == r.row)
                    right = std::min(right, groupX[groupOf(beside)] - kCaptionGapPx - captionWidth(beside) -
                                                kSecondGapPx);
            // The first and second labels plus the gap between them end at the limit; the group
            // only ever moves left of its column.
            groupX[g] = std::min(groupX[g], right - 2 * resultWidthPx - kSecondGapPx);
        }
    }

    // Both lists are rebuilt from scratch; the frame row comes first so frameWidthPx below can
    // read it from the front.
    outputs_.clear();
    secondOutputs_.clear();
    outputs_.push_back(
        common::row(KEPT(Form8, Frame2), ControlKind::Frame, "OUTPUT DATA",
                    common::pxPlace(kFrameLeftPx, kFrame2TopPx, kFrameWidthPx, kFrame2HeightPx)));
    for (const form8_fields::ResultLabelPlace& r : form8_fields::kResults) {
        const int x = groupX[groupOf(r)];
        const int y = kResultTopPx + r.row * kResultRowStepPx;
        outputs_.push_back(common::row(r.label, ControlKind::Result, "",
                                       common::pxPlace(x, y, resultWidthPx, kFieldHeightPx), &Form8::Frame2));
        outputs_.push_back(
            {{},
             ControlKind::Caption,
             r.label.captionName,
             r.caption,
             common::pxPlace(x - kCaptionGapPx - captionWidth(r), y, captionWidth(r), kFieldHeightPx),
             &Form8::Frame2});
        // Second-solution labels start hidden; showResults shows the ones the solver's texts name.
        if (r.second.member)
            secondOutputs_.push_back(common::hidden(common::row(
                r.second, ControlKind::Result, "",
                common::pxPlace(x + resultWidthPx + kSecondGapPx, y, resultWidthPx, kFieldHeightPx),
                &Form8::Frame2)));
    }
    // A second-solution label ends before the control to its right and inside the frame, also where
    // a large font leaves the groups too little room.
    const int frameWidthPx = outputs_.front().place.px().width();
    // Each second label is cut to end a gap before the nearest control to its right on the same
    // row of the output frame, or before the frame's edge. A label with room keeps its width,
    // because std::min never widens it.
    for (OutputRow& second : secondOutputs_) {
        const QRect own = second.place.px();
        int right = frameWidthPx - kSecondGapPx;
        for (const std::vector<OutputRow>* rows : {&outputs_, &secondOutputs_})
            for (const OutputRow& other : *rows) {
                const QRect at = other.place.px();
                if (other.frame == &Form8::Frame2 && at.y() == own.y() && at.x() > own.x())
                    right = std::min(right, at.x() - kSecondGapPx);
            }
        second.place.width = common::pxToTwips(std::min(own.width(), right - own.x()));
    }

    common::ControlLook look;
    look.font = plain;
    look.frameFont = bold(font());
    look.result = {QFrame::Panel | QFrame::Sunken, Qt::white};
    controls_.add(common::buildControls<Form8, common::NoData>(*this, outputs_, look));
    // Only the second-solution labels take the pale background, so two solutions can be told
    // apart.
    look.result.background = secondBackground;
    controls_.add(common::buildControls<Form8, common::NoData>(*this, secondOutputs_, look));
}

void Form8::buildButtons() {
    common::ControlLook look;
    look.font = font();
    look.buttonFont = font();
    controls_.add(common::buildControls<Form8, common::NoData>(*this, form8_fields::kBesideFrames, look));
    // Each button is paired with its handler; the loop connects every pair the same way.
    const std::pair<QPushButton * Form8::*, void (Form8::*)()> clicks[] = {
        {&Form8::Command1, &Form8::Command1_Click}, {&Form8::Command5, &Form8::Command5_Click},
        {&Form8::Command2, &Form8::Command2_Click}, {&Form8::Command3, &Form8::Command3_Click},
        {&Form8::Command7, &Form8::Command7_Click}, {&Form8::Command4, &Form8::Command4_Click},
    };
    for (const auto& [button, click] : clicks)
        connect(this->*button, &QPushButton::clicked, this, click);
}

// Boxes in table order: hot column, UA, cold column.
QList<QLineEdit*> Form8::entryFields() const {
    QList<QLineEdit*> fields;
    for (const form8_fields::Row* row : entryRows())
        fields << this->*boxOf(*row);
    return fields;
}

QList<QLabel*> Form8::firstResultColumn() const {
    QList<QLabel*> labels;
    for (const form8_fields::ResultLabelPlace& r : form8_fields::kResults)
        labels << this->*r.label.member;
    return labels;
}

QList<QLabel*> Form8::secondResultColumn() const {
    QList<QLabel*> labels;
    for (const form8_fields::ResultLabelPlace& r : form8_fields::kResults)
        if (r.second.member) labels << this->*r.second.member;
    return labels;
}

// Problem numbers start at kFirstGeneralProblem, one per entry of kSoughtQuantities. An unmatched
// caption changes nothing. On a match, every box not sought is emptied, and the two sought boxes
// are hidden behind overlays reading "Unknown".
void Form8::prepare(const QString& problem) {
    for (std::size_t i = 0; i < orvane::kSoughtQuantities.size(); ++i) {
        if (problem != QString::number(i + orvane::kFirstGeneralProblem)) continue;
        const auto& sought = orvane::kSoughtQuantities[i];
        for (const form8_fields::Row* row : entryRows()) {
            common::NumericField* field = this->*boxOf(*row);
            if (row->data.member != sought[0] && row->data.member != sought[1]) {
                field->setText(QString());
                continue;
            }
            QLabel* overlay = this->*row->data.overlay;
            field->hide();
            overlay->show();
            overlay->setText(kUnknown);
        }
        return;
    }
}

// The first blank box in the boxes' order on screen gets the focus.
bool Form8::InputsComplete() {
    // The list runs from the last box on screen to the first, so the last blank in this order, the
    // one BlankFocus::Last names, is the first blank on screen.
    QList<QLineEdit*> lastFirst = entryFields();
    std::reverse(lastFirst.begin(), lastFirst.end());
    return common::inputsComplete(lastFirst, common::BlankFocus::Last);
}

// The return value is not needed here; a failure has already been reported.
void Form8::Command1_Click() {
    calculate();
}

// The outcome is ignored, so the flow-rate window opens after a failure too.
void Form8::Command5_Click() {
    calculate(); // "Next" goes on whatever the outcome
    openGeneralFlowRates(*this);
}

// Hidden sought boxes are emptied as well; second-solution labels are left as they are.
void Form8::Command2_Click() {
    for (QLineEdit* field : entryFields())
        field->setText(QString());
    for (QLabel* label : firstResultColumn())
        label->setText(QString());
}

// Label9 picks the test-data row: arrangement n takes row n - 1. A blank, non-numeric, non-integer
// or out-of-range number changes nothing.
void Form8::Command3_Click() {
    const std::optional<double> arrangement = common::toNumber(Label9->text());
    if (!arrangement) return;
    for (std::size_t i = 0; i < orvane::kArrangementTestData.size(); ++i) {
        if (*arrangement != static_cast<double>(i + 1)) continue;
        const orvane::ExchangerQuantities& t = orvane::kArrangementTestData[i];
        for (const form8_fields::Row* row : entryRows())
            (this->*boxOf(*row))->setText(common::plainText(t.*orvane::valueOf(row->data.member)));
        return;
    }
}

void Form8::Command7_Click() {
    unloadWindow(*this);
}

// Hides rather than unloads, and writes "1" into the hidden CloseFlag box.
void Form8::Command4_Click() {
    hide();
    Text8->setText("1");
}

// Centres only on the change from hidden to shown, so showing an already visible window does not
// move it.
void Form8::setVisible(bool visible) {
    if (visible && !isVisible()) common::centreOnScreen(this);
    common::Dialog::setVisible(visible);
}

void Form8::closeEvent(QCloseEvent* event) {
    // The close box unloads the window.
    event->accept();
    unloadWindow(*this);
}

// QDialog calls reject for the Escape key; leaving it empty keeps the dialog open.
void Form8::reject() {
    // Escape does nothing: the window has no cancel button.
}

float Form8::arrangementNumber() const {
    // The value of record is the arrangement window's hidden box; the shown copy stands in when
    // that window is not there (or holds nothing).
    if (Form5* arrangementWindow = existingForm5()) {
        // Falls through to Label9 when the box is missing, blank or not a number.
        if (arrangementWindow->Text1)
            if (auto number = common::toNumber(arrangementWindow->Text1->text()))
                return static_cast<float>(*number);
    }
    // A blank Label9 gives 0.
    return static_cast<float>(common::toNumberOr0(Label9->text()));
}

// Shown texts are written and their controls made visible. Each hidden name is emptied and hidden,
// but only if it is a QLabel.
void Form8::showResults(const orvane::GeneralResultTexts& texts) {
    common::showResultTexts(controls_, texts.shown);
    for (const common::ResultText& shown : texts.shown)
        if (QWidget* label = common::controlOf(controls_, shown.control)) label->show();
    for (std::string_view name : texts.hidden) {
        if (auto* label = qobject_cast<QLabel*>(common::controlOf(controls_, name))) {
            label->clear();
            label->hide();
        }
    }
}

bool Form8::calculate() {
    // Nothing is solved or reported while a box is blank.
    if (!InputsComplete()) return false;

    // A blank or non-numeric Label1 reads as 0.
    const auto problem =
        orvane::GeneralProblemFromNumber(static_cast<float>(common::toNumberOr0(Label1->text())));
    if (!problem) return false; // the problem list never writes another number
    // May be empty; the default result then stays failed and its message is shown below.
    const auto arrangement = orvane::FlowArrangementFromNumber(arrangementNumber());

    // Only the shown boxes are givens; the covered ones may hold test data.
    auto given = [](const QLineEdit* box) -> std::optional<double> {
        if (!common::isShown(box)) return std::nullopt;
        return common::toNumber(box->text());
    };
    orvane::GeneralInputs inputs;
    for (const form8_fields::Row* row : entryRows())
        inputs.*row->data.member = given(this->*boxOf(*row));

    orvane::GeneralResult result; // failed without an arrangement
    if (arrangement) {
        // The wait cursor lasts until the end of this block, covering only the solve.
        common::WaitCursor wait;
        result = orvane::SolveGeneralProblem(*arrangement, *problem, inputs);
    }
    if (result.outcome.solved()) {
        showResults(orvane::GeneralResults(*result.solution, common::localeSeparators()));
        return true;
    }

    common::showMessage(QString::fromStdString(result.outcome.message), QString(common::kErrorTitle),
                        common::MsgIcon::Critical);
    // The solver may name the box that caused the failure. If that control is an entry box, it is
    // emptied and given the focus while the LeaveGuard's Suspend object lives.
    if (const std::string& name = result.outcome.detail.name; !name.empty()) {
        if (auto* box = qobject_cast<QLineEdit*>(common::controlOf(controls_, name))) {
            box->setText(QString());
            common::LeaveGuard::Suspend unchecked;
            box->setFocus(Qt::OtherFocusReason);
        }
    }
    // After a failure, the result labels take the failure texts for this problem.
    showResults(orvane::GeneralFailureTexts(*problem));
    return false;
}

} // namespace orvane
