/*
 * Provides the dialog shared by the condenser and evaporator flow-rate windows. A per-window table
 * decides which controls exist, where they sit and which results-window labels feed them. One
 * frame handles a single-phase fluid: from the results window's temperature and capacity it
 * computes density, heat capacity, mass flow and volume flow. The other frame handles a
 * phase-change fluid: from the results window's temperature and duty it computes enthalpies,
 * pressure, temperature and mass flow. Each calculation writes its values both to the visible
 * result labels and to the property boxes. The boxes are what boxes() collects and the report
 * reads. A list selection resets its frame's rows, and only "Your Data" exposes the boxes for
 * typing.
 */
#include "phase_change_flow_rate_window.h"

#include "common/core/shared_texts.h"
#include "common/ui/leave_guard.h"
#include "common/ui/list_click.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/messages.h"
#include "orvane/flowrates/engine/flow_rates.h"
#include "orvane/navigation.h"
#include "orvane/solver/phase_change_problem_window.h"

#include <QFontMetrics>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <ranges>
#include <variant>
#include <vector>

namespace orvane {

using namespace flowrates;

namespace {

// Only the single window font is set from this constant; the others are sizes applied on top of
// it.
constexpr double kWindowFontPt = 9.75;
constexpr double kFrameFontPt = 14.25;
constexpr double kButtonFontPt = 12.0;
constexpr double kWaitFontPt = 14.25;
// fitWaitNotice tries 14.25, 13.5, 12.75, 12, 11.25, 10.5 and 9.75 pt. All of these are exact in
// binary, so the loop reaches 9.75.
constexpr double kFontStepPt = 0.75;
constexpr int kWaitMargin = 4;                         // pixels
// Background of the result labels, applied through look().
const QColor kResultBackground(0xC0, 0xFF, 0xFF);      // light cyan
const QColor kCalculationBackground(0xFF, 0xC0, 0xC0); // light red

// List positions are compared against these values to detect the "Your Data" entry in either list.
constexpr int kYourDataFluid = static_cast<int>(FluidIndex::YourData);
constexpr int kYourDataPhaseChangeFluid = static_cast<int>(PhaseChangeFluid::YourData);

// Both phase-change lists hold the same entries, by PhaseChangeFluid.
constexpr std::array<std::string_view, kPhaseChangeFluidCount> kPhaseChangeFluids = {
    "Steam", "Ammonia", "R11", "R12", "R22", "R134a", "Your Data"};

QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// A calculated value into a property box. It bypasses the typing filter, which would turn a
// negative enthalpy (saturated liquid below the fit's reference state) into "0" and so put a
// wrong hl into the report.
void setCalculated(QLineEdit* box, const std::string& value) {
    const QSignalBlocker unfiltered(box);
    box->setText(QString::fromStdString(value));
}

void showAll(std::initializer_list<QWidget*> widgets) {
    for (QWidget* w : widgets)
        w->show();
}
void hideAll(std::initializer_list<QWidget*> widgets) {
    for (QWidget* w : widgets)
        w->hide();
}

} // namespace

// The order matters: controls must exist before styling, and lists must be filled before they are
// sized. The handlers are called once directly for the initial selection, and only afterwards
// connected to list clicks.
PhaseChangeFlowWindow::PhaseChangeFlowWindow(const PhaseChangeFlowWindowTable& table, QWidget* parent)
    : common::Dialog(parent), table_(table) {
    setWindowTitle("Volume and Mass Flow Rates Determination");
    // The dialog has a fixed size, a title bar and a close button only.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(common::twipsToPx(table.width), common::twipsToPx(table.height));
    setFont(common::verdana(kWindowFontPt, false));

    // The boxes with their checks on leaving.
    controls_ = common::buildControls<PhaseChangeFlowWindow, FlowEntry>(*this, table.controls, look());
    // Uses the frames and calculation buttons that buildControls has just created.
    styleControls();
    for (std::string_view fluid : table.fluids)
        spList->addItem(text(fluid));
    for (std::string_view fluid : kPhaseChangeFluids)
        pcList->addItem(text(fluid));
    // Measures the entries just added, so it must follow the filling of the lists.
    fitListToEntries(&PhaseChangeFlowWindow::spList, &PhaseChangeFlowWindow::spListCaption);
    fitListToEntries(&PhaseChangeFlowWindow::pcList, &PhaseChangeFlowWindow::pcListCaption);
    // Lays out waitText inside waitNotice; both come from the table's rows.
    fitWaitNotice();

    using W = PhaseChangeFlowWindow;
    connect(spCalculation, &QPushButton::clicked, this, &W::calculateSinglePhase);
    connect(pcCalculation, &QPushButton::clicked, this, &W::calculatePhaseChange);
    connect(excelButton, &QPushButton::clicked, this, &W::report);
    connect(clearButton, &QPushButton::clicked, this, &W::clear);
    connect(testDataButton, &QPushButton::clicked, this, &W::testData);
    connect(backButton, &QPushButton::clicked, this, &W::back);
    connect(closeButton, &QPushButton::clicked, this, &W::closeWindow);

    // Tab order: the upper frame, the lower frame, then the buttons beside them.
    QWidget* const singleOrder[] = {pressure, spList, rhoBox, cpBox, spCalculation};
    QWidget* const phaseOrder[] = {pcList, hvBox, hlBox, pcCalculation};
    std::vector<QWidget*> order;
    auto append = [&order](auto& widgets) {
        order.insert(order.end(), std::begin(widgets), std::end(widgets));
    };
    // Whichever frame stands higher is tabbed through first. In Form9 the hot-fluid frame is at
    // 120 twips and the evaporating frame at 3480, so the single-phase controls lead.
    if (spFrame->y() < pcFrame->y()) {
        append(singleOrder);
        append(phaseOrder);
    } else {
        append(phaseOrder);
        append(singleOrder);
    }
    // The buttons beside the frames, from the top down as the table places them.
    for (const FlowControl& row : table_.controls)
        if (row.kind == common::ControlKind::Button && !row.frame)
            order.push_back(this->*std::get<QPushButton * W::*>(row.member));
    // Chaining consecutive pairs fixes the whole sequence. For example, pressure→spList, …,
    // spCalculation→pcList.
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Load: the first entry of each list, handled as a selection.
    pcList->setCurrentIndex(0);
    phaseChangeListClicked();
    spList->setCurrentIndex(0);
    singlePhaseListClicked();
    common::connectListClick(pcList, this, [this] { phaseChangeListClicked(); });
    common::connectListClick(spList, this, [this] { singlePhaseListClicked(); });
}

// Factory for the table's Made row. The group box becomes the parent frame of waitText.
QWidget* PhaseChangeFlowWindow::makeWaitNotice(PhaseChangeFlowWindow&, const FlowEntry&, QWidget* parent) {
    return new QGroupBox(parent);
}

common::ControlLook PhaseChangeFlowWindow::look() const {
    common::ControlLook look;
    look.font = font();
    look.frameFont = common::fontWith(font(), kFrameFontPt, true);
    look.buttonFont = common::fontWith(font(), kButtonFontPt, true);
    look.result = {QFrame::Panel | QFrame::Sunken, kResultBackground};
    return look;
}

// The frame's top margin is half its font height, so the border line runs through the caption's
// middle. Example: a 24 px font height gives margin-top 12px. The first arg fills %1 and %2 with
// the name and colour, and the second fills the remaining %3.
void PhaseChangeFlowWindow::styleControls() {
    // The frame line runs through the middle of the caption, so the controls at the top of the
    // frame stand below it; the caption covers the line where they cross.
    for (const auto& [frame, colour] :
         {std::pair{spFrame, table_.singlePhaseTitle}, std::pair{pcFrame, table_.phaseChangeTitle}}) {
        const int lineY = QFontMetrics(frame->font()).height() / 2;
        frame->setStyleSheet(QStringLiteral("QGroupBox#%1 { border: 1px solid #a0a0a0; margin-top: %3px; }"
                                            "QGroupBox#%1::title { color: %2; subcontrol-origin: margin;"
                                            " left: 6px; padding: 0px 2px; }")
                                 .arg(frame->objectName(), QColor(colour).name())
                                 .arg(lineY));
    }
    // The frames' own buttons in the window's font, on a light red.
    for (QPushButton* button : {spCalculation, pcCalculation}) {
        // The same point size as the window, only bold.
        button->setFont(common::fontWith(font(), font().pointSizeF(), true));
        button->setStyleSheet(
            QStringLiteral("QPushButton { background-color: %1; }").arg(kCalculationBackground.name()));
    }
}

// The list as wide as its longest entry. Where it would then reach a control of its frame to its
// right, it moves left, no further than the end of its caption's text.
void PhaseChangeFlowWindow::fitListToEntries(QComboBox* PhaseChangeFlowWindow::*member,
                                             QLabel* PhaseChangeFlowWindow::*captionMember) {
    QComboBox* list = this->*member;
    QLabel* caption = this->*captionMember;
    QStyleOptionComboBox option;
    option.initFrom(list);
    const QRect field =
        list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    int longest = 0;
    for (int i = 0; i < list->count(); ++i)
        longest = std::max(longest, list->fontMetrics().horizontalAdvance(list->itemText(i)));
    // Example: a list 145 px wide with a 120 px edit field and a 150 px longest entry needs 145 +
    // 30 = 175 px. The list never shrinks, since any shortfall counts as 0.
    const int needed = list->width() + std::max(0, longest - field.width());
    // The entries already fit; the list and caption keep the places the table gave them.
    if (needed == list->width()) return;

    const auto own = std::ranges::find_if(
        table_.controls, [&](const FlowControl& row) { return row.member == decltype(row.member)(member); });
    Q_ASSERT(own != table_.controls.end());
    const QRect place = own->place.px();
    // The right limit starts at the frame's inner right edge. Controls on the same band to the
    // right pull it in by the caption gap.
    int right = list->parentWidget()->contentsRect().right() + 1;
    for (const FlowControl& row : table_.controls) {
        if (row.frame != own->frame || &row == &*own || row.member == decltype(row.member)(captionMember))
            continue;
        const QRect other = row.place.px();
        // Two rows share a band when their vertical spans overlap.
        const bool sameBand = other.y() < place.bottom() && place.y() < other.bottom();
        if (sameBand && other.x() >= place.x())
            right = std::min(right, other.x() - common::twipsToPx(flow_places::kListCaptionGap));
    }
    const int captionTextEnd = caption->x() + caption->fontMetrics().horizontalAdvance(caption->text());
    // Example: x=136, right=280, needed=175 gives min(136, 105)=105. If the caption's text ends at
    // 100 and the gap is 10, left becomes 110. The caption limit wins even when the list then
    // reaches past right.
    const int left = std::max(captionTextEnd + common::twipsToPx(flow_places::kListCaptionGap),
                              std::min(list->x(), right - needed));
    list->setGeometry(left, list->y(), needed, list->height());
    // The caption is cut back to end one gap before the list, and never to a negative width.
    caption->resize(std::max(0, left - common::twipsToPx(flow_places::kListCaptionGap) - caption->x()),
                    caption->height());
}

// The notice's text wraps in its frame, in a smaller size where it would not fit the frame.
void PhaseChangeFlowWindow::fitWaitNotice() {
    waitText->setWordWrap(true);
    auto* layout = new QVBoxLayout(waitNotice);
    layout->setContentsMargins(kWaitMargin, kWaitMargin, kWaitMargin, kWaitMargin);
    layout->addWidget(waitText);
    const QRect room = waitNotice->rect().adjusted(kWaitMargin, kWaitMargin, -kWaitMargin, -kWaitMargin);
    QFont waitFont = font();
    // The first size whose wrapped text fits the room is kept. If none fits, the loop ends with
    // 9.75 pt set, the smallest size.
    for (double pt = kWaitFontPt; pt >= kWindowFontPt; pt -= kFontStepPt) {
        waitFont.setPointSizeF(pt);
        const QRect needed =
            QFontMetrics(waitFont).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, waitText->text());
        if (needed.height() <= room.height() && needed.width() <= room.width()) break;
    }
    waitText->setFont(waitFont);
}

void PhaseChangeFlowWindow::hideSinglePhaseRows() {
    hideAll({mCaption, vCaption, cpCaption, rhoCaption, M, V, rho, cp, rhoBox, cpBox});
}

void PhaseChangeFlowWindow::hidePhaseChangeRows() {
    hideAll({tCaption, pCaption, pcMCaption, hvCaption, hlCaption, p, T, pcM, hlBox, hvBox, hv, hl});
}

// A built-in fluid leaves every row of the frame hidden until a calculation runs. Only "Your Data"
// reopens the boxes, empties them and puts the cursor in rhoBox.
void PhaseChangeFlowWindow::singlePhaseListClicked() {
    hideSinglePhaseRows();
    if (spList->currentIndex() != kYourDataFluid) return;
    showAll({rhoBox, cpBox, rhoCaption, cpCaption});
    rhoBox->clear();
    cpBox->clear();
    // Held until the end of the method, so the leave checks are suspended while focus is moved by
    // code.
    common::LeaveGuard::Suspend programmatic;
    rhoBox->setFocus(Qt::OtherFocusReason);
}

void PhaseChangeFlowWindow::phaseChangeListClicked() {
    hidePhaseChangeRows();
    if (pcList->currentIndex() != kYourDataPhaseChangeFluid) return;
    showAll({hvBox, hlBox, hvCaption, hlCaption});
    hvBox->clear();
    hlBox->clear();
    common::LeaveGuard::Suspend programmatic;
    hvBox->setFocus(Qt::OtherFocusReason);
}

bool PhaseChangeFlowWindow::singlePhaseInputsComplete() {
    // The boxes are listed from the bottom row up, so the last blank one in the list is the
    // topmost on screen.
    return common::inputsComplete({cpBox, rhoBox, pressure}, common::BlankFocus::Last);
}

bool PhaseChangeFlowWindow::phaseChangeInputsComplete() {
    return common::inputsComplete({hlBox, hvBox}, common::BlankFocus::Last);
}

// There is no value when the table names no results window, that window does not exist, or the
// label's text is not a number (a blank label, for instance).
std::optional<double> PhaseChangeFlowWindow::result(std::string_view label) const {
    const orvane::PhaseChangeWindow* window = table_.resultsWindow ? table_.resultsWindow() : nullptr;
    if (!window) return std::nullopt;
    return common::toNumber(common::shownText(common::controlOf(window->controls(), label)));
}

// Every Entry row is read, hidden boxes included, into the FlowRateBoxes field its row names. The
// parse goes through toNumberOr0.
FlowRateBoxes PhaseChangeFlowWindow::boxes() const {
    FlowRateBoxes boxes;
    for (const FlowControl& row : table_.controls)
        if (row.kind == common::ControlKind::Entry)
            boxes.*row.data.member = common::toNumberOr0(
                (this->*std::get<common::NumericField * PhaseChangeFlowWindow::*>(row.member))->text());
    return boxes;
}

// The result labels are emptied and the frame returns to the state a list click leaves it in.
void PhaseChangeFlowWindow::failSinglePhase(const QString& message) {
    common::showMessage(message);
    for (QLabel* l : {rho, cp, M, V})
        l->clear();
    hideSinglePhaseRows();
    if (spList->currentIndex() == kYourDataFluid) {
        // The user's values stay in their boxes.
        showAll({rhoBox, cpBox, rhoCaption, cpCaption});
    } else {
        // The hidden boxes carry the properties to the report: no stale values there.
        rhoBox->clear();
        cpBox->clear();
    }
}

void PhaseChangeFlowWindow::failPhaseChange(const QString& message) {
    common::showMessage(message);
    for (QLabel* l : {pcM, p, T, hv, hl})
        l->clear();
    hidePhaseChangeRows();
    if (pcList->currentIndex() == kYourDataPhaseChangeFluid) {
        showAll({hvBox, hlBox, hvCaption, hlCaption});
    } else {
        hvBox->clear();
        hlBox->clear();
    }
}

// Capacity is always required. Temperature is required only for built-in fluids; with "Your Data"
// it defaults to 0.0 and the typed rho and cp are used.
void PhaseChangeFlowWindow::calculateSinglePhase() {
    if (!singlePhaseInputsComplete()) return;
    const QString noSolution(common::kNoSolutionMessage);
    const auto fluid = static_cast<FluidIndex>(spList->currentIndex());
    const bool yourData = fluid == FluidIndex::YourData;

    // The built-in correlations need the property temperature; the user's values do not.
    const auto t = result(table_.singlePhaseTemperature);
    const auto w = result(table_.singlePhaseCapacity);
    if (!w || (!yourData && !t)) return failSinglePhase(noSolution);
    const FlowRateBoxes typed = boxes();

    const auto flow =
        SinglePhaseFlowRates(*w, t.value_or(0.0), typed.p, fluid, {.rho = typed.rho, .cp = typed.cp});
    if (!flow.outcome.solved()) return failSinglePhase(QString::fromStdString(flow.outcome.message));
    const SinglePhaseFlowTexts texts =
        FormatSinglePhaseFlow(*flow.flow, kPhaseChangeWindowPropertyPattern, common::localeSeparators());

    M->setText(QString::fromStdString(texts.M));
    V->setText(QString::fromStdString(texts.V));
    // The box gets the same text as the label even when hidden, so boxes() and the report see the
    // calculated value.
    setCalculated(rhoBox, texts.rho);
    rho->setText(QString::fromStdString(texts.rho));
    setCalculated(cpBox, texts.cp);
    cp->setText(QString::fromStdString(texts.cp));
    showAll({mCaption, vCaption, cpCaption, rhoCaption, M, V});
    // "Your Data" keeps its editable boxes in view, while built-in fluids show the read-only
    // labels instead.
    rhoBox->setVisible(yourData);
    cpBox->setVisible(yourData);
    rho->setVisible(!yourData);
    cp->setVisible(!yourData);
}

// Both the phase-change temperature and the duty must be readable, even with "Your Data".
void PhaseChangeFlowWindow::calculatePhaseChange() {
    if (!phaseChangeInputsComplete()) return;
    const QString noSolution(common::kNoSolutionMessage);
    // A blank result there: that window's calculation did not run or stopped.
    const auto t = result(table_.phaseChangeTemperature);
    const auto q = result(table_.duty);
    if (!t || !q) return failPhaseChange(noSolution);
    const auto fluid = static_cast<PhaseChangeFluid>(pcList->currentIndex());
    const bool yourData = fluid == PhaseChangeFluid::YourData;
    const FlowRateBoxes typed = boxes();

    const auto flow = PhaseChangeFlowRate(*t, *q, fluid, {.hv = typed.hv, .hl = typed.hl});
    if (!flow.outcome.solved()) return failPhaseChange(QString::fromStdString(flow.outcome.message));
    const PhaseChangeFlowTexts texts =
        FormatPhaseChangeFlow(*flow.flow, table_.display, common::localeSeparators());

    pcM->setText(QString::fromStdString(texts.mass));
    p->setText(QString::fromStdString(texts.pressure));
    T->setText(QString::fromStdString(texts.temperature));
    hv->setText(QString::fromStdString(texts.hv));
    setCalculated(hvBox, texts.hv);
    hl->setText(QString::fromStdString(texts.hl));
    // As with rho and cp, the hidden box carries the calculated enthalpy on to the report.
    setCalculated(hlBox, texts.hl);
    showAll({tCaption, pCaption, pcMCaption, hvCaption, hlCaption, pcM, p, T});
    hvBox->setVisible(yourData);
    hlBox->setVisible(yourData);
    hv->setVisible(!yourData);
    hl->setVisible(!yourData);
}

void PhaseChangeFlowWindow::report() {
    // Both checks run, each with its own message.
    bool complete = true;
    if (table_.phaseChangeCheckedFirst) {
        // Each check call sits to the left of &&, so it runs even after an earlier failure. The
        // table's flag decides which frame's message appears first.
        complete = phaseChangeInputsComplete() && complete;
        complete = singlePhaseInputsComplete() && complete;
    } else {
        complete = singlePhaseInputsComplete() && complete;
        complete = phaseChangeInputsComplete() && complete;
    }
    // Without a report job, a complete form still does nothing.
    if (!complete || !table_.reportJob) return;
    // The wait notice is handed over so it can be shown while the job is written.
    runReport(table_.reportJob(*this), *this, waitNotice, /*discardReportWindow=*/false);
}

void PhaseChangeFlowWindow::testData() {
    // Only the pressure box is filled; the fluid lists and property boxes are left as they are.
    pressure->setText("1");
}

// Only the texts are cleared; list selections and row visibility stay as they were.
void PhaseChangeFlowWindow::clear() {
    for (QLineEdit* box : {hlBox, hvBox, pressure, rhoBox, cpBox})
        box->clear();
    for (QLabel* label : {p, T, pcM, hv, hl, rho, cp, M, V})
        label->clear();
}

void PhaseChangeFlowWindow::back() {
    unloadWindow(*this);
}

void PhaseChangeFlowWindow::closeWindow() {
    // The window is hidden, not closed, and the hidden Text8 box is set to "1".
    hide();
    Text8->setText("1");
}

void PhaseChangeFlowWindow::setVisible(bool visible) {
    // Centred on the screen, not on the owner.
    if (visible && !isVisible()) common::centreOnScreen(this);
    common::Dialog::setVisible(visible);
}

} // namespace orvane
