#include "phase_change_flow_rate_window.h"

#include "common/ui/leave_guard.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/messages.h"
#include "orvane/flowrates/engine/flow_rates.h"
#include "orvane/list_click.h"
#include "orvane/navigation.h"
#include "orvane/window_lookup.h"

#include <QFontMetrics>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <vector>

namespace orvane {

using namespace flowrates;

namespace {

QRect pixels(const TwipsRect& r) {
    return common::twipsRect(r.left, r.top, r.width, r.height);
}

// Places shared by both windows, twips.
constexpr int kRowCaptionLeft = 60;
constexpr int kValueLeft = 4560;
constexpr int kValueWidth = 1320;
constexpr int kValueHeight = 300;
constexpr int kRowCaptionRight = kValueLeft - 90; // captions end just before their value
constexpr int kListHeight = 360;
constexpr int kListCaptionGap = 60; // between a list caption and its list

constexpr double kWindowFontPt = 9.75;
constexpr double kFrameFontPt = 14.25;
constexpr double kButtonFontPt = 12.0;
constexpr double kWaitFontPt = 14.25;
constexpr double kFontStepPt = 0.75;
constexpr int kWaitMargin = 4;                         // pixels
const QColor kResultBackground(0xC0, 0xFF, 0xFF);      // light cyan
const QColor kCalculationBackground(0xFF, 0xC0, 0xC0); // light red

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

PhaseChangeFlowWindow::PhaseChangeFlowWindow(const PhaseChangeFlowWindowTable& table, QWidget* parent)
    : common::Dialog(parent), table_(table) {
    setWindowTitle("Volume and Mass Flow Rates Determination");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(common::twipsToPx(table.width), common::twipsToPx(table.height));
    setFont(common::verdana(kWindowFontPt, false));

    buildSinglePhase();
    buildPhaseChange();
    buildButtons();

    // Tab order: the upper frame, the lower frame, then the buttons beside them.
    QWidget* const singleOrder[] = {single_.pressure, single_.list, single_.yourRho, single_.yourCp,
                                    control<QPushButton>(table.single.calculation.name)};
    QWidget* const phaseOrder[] = {phase_.list, phase_.yourHv, phase_.yourHl,
                                   control<QPushButton>(table.phase.calculation.name)};
    const bool singleOnTop = table.single.frame.place.top < table.phase.frame.place.top;
    std::vector<QWidget*> order;
    auto append = [&order](auto& widgets) {
        order.insert(order.end(), std::begin(widgets), std::end(widgets));
    };
    if (singleOnTop) {
        append(singleOrder);
        append(phaseOrder);
    } else {
        append(phaseOrder);
        append(singleOrder);
    }
    for (const ButtonRow* b : {&table.excel, &table.clear, &table.testData, &table.back, &table.close})
        order.push_back(control<QPushButton>(b->name));
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Load: the first entry of each list, handled as a selection.
    phase_.list->setCurrentIndex(0);
    phaseChangeListClicked();
    single_.list->setCurrentIndex(0);
    singlePhaseListClicked();
    ConnectListClick(phase_.list, this, [this] { phaseChangeListClicked(); });
    ConnectListClick(single_.list, this, [this] { singlePhaseListClicked(); });
}

QGroupBox* PhaseChangeFlowWindow::buildFrame(const FrameLayout& part) {
    auto* frame = new QGroupBox(text(part.title), this);
    frame->setObjectName(text(part.name));
    frame->setGeometry(pixels(part.place));
    frame->setFont(common::fontWith(font(), kFrameFontPt, true));
    // The frame line runs through the middle of the caption, so the controls at the top of the
    // frame stand below it; the caption covers the line where they cross.
    const int lineY = QFontMetrics(frame->font()).height() / 2;
    frame->setStyleSheet(QStringLiteral("QGroupBox#%1 { border: 1px solid #a0a0a0; margin-top: %3px; }"
                                        "QGroupBox#%1::title { color: %2; subcontrol-origin: margin;"
                                        " left: 6px; padding: 0px 2px; }")
                             .arg(frame->objectName(), QColor(part.titleColour).name())
                             .arg(lineY));
    return frame;
}

QLabel* PhaseChangeFlowWindow::buildCaption(QWidget* frame, const FlowRow& row) {
    QLabel* label = common::makeCaption(
        frame, text(row.captionText),
        pixels({kRowCaptionLeft, row.top, kRowCaptionRight - kRowCaptionLeft, kValueHeight}));
    label->setObjectName(text(row.caption));
    label->setFont(common::fontWith(font(), font().pointSizeF(), true));
    return label;
}

QLabel* PhaseChangeFlowWindow::buildValue(QWidget* frame, const FlowRow& row) {
    QLabel* label = common::makeResultLabel(frame, text(row.value),
                                            pixels({kValueLeft, row.top, kValueWidth, kValueHeight}),
                                            {QFrame::Panel | QFrame::Sunken, kResultBackground});
    label->setFont(font());
    return label;
}

common::NumericField* PhaseChangeFlowWindow::buildBox(QWidget* frame, std::string_view name, int top) {
    // Typing filter only: these boxes have no leave check.
    auto* box = new common::NumericField(text(name), frame);
    box->setFont(font());
    box->setAlignment(Qt::AlignCenter);
    box->setGeometry(pixels({kValueLeft, top, kValueWidth, kValueHeight}));
    return box;
}

QComboBox* PhaseChangeFlowWindow::buildList(QWidget* frame, const ListLayout& part) {
    QFont bold = font();
    bold.setBold(true);
    auto* caption = new QLabel(text(part.captionText), frame);
    caption->setObjectName(text(part.caption));
    caption->setFont(bold);
    caption->setGeometry(pixels(
        {part.captionLeft, part.captionTop, part.left - kListCaptionGap - part.captionLeft, kValueHeight}));
    auto* list = new QComboBox(frame);
    list->setObjectName(text(part.list));
    list->setFont(bold);
    list->setEditable(false);
    list->setGeometry(pixels({part.left, part.top, part.width, kListHeight}));
    return list;
}

QPushButton* PhaseChangeFlowWindow::buildCalculation(QWidget* frame, const ButtonRow& part) {
    QPushButton* button = common::makeButton(frame, text(part.name), text(part.text), pixels(part.place),
                                             common::fontWith(font(), font().pointSizeF(), true));
    button->setAutoDefault(false);
    button->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; }").arg(kCalculationBackground.name()));
    return button;
}

QPushButton* PhaseChangeFlowWindow::buildButton(const ButtonRow& part) {
    QPushButton* button = common::makeButton(this, text(part.name), text(part.text), pixels(part.place),
                                             common::fontWith(font(), kButtonFontPt, true));
    button->setAutoDefault(false);
    return button;
}

// The list as wide as its longest entry. Where it would then reach a control to its right, it
// moves left, no further than the end of its caption's text.
void fitListToEntries(QComboBox* list, QLabel* caption) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    const QRect field =
        list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    int longest = 0;
    for (int i = 0; i < list->count(); ++i)
        longest = std::max(longest, list->fontMetrics().horizontalAdvance(list->itemText(i)));
    const int needed = list->width() + std::max(0, longest - field.width());
    if (needed == list->width()) return;
    int right = list->parentWidget()->contentsRect().right() + 1;
    for (const QWidget* other : list->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const bool sameBand =
            other->y() < list->geometry().bottom() && list->y() < other->geometry().bottom();
        if (other != list && other != caption && sameBand && other->x() >= list->x())
            right = std::min(right, other->x() - common::twipsToPx(kListCaptionGap));
    }
    const int captionTextEnd = caption->x() + caption->fontMetrics().horizontalAdvance(caption->text());
    const int left =
        std::max(captionTextEnd + common::twipsToPx(kListCaptionGap), std::min(list->x(), right - needed));
    list->setGeometry(left, list->y(), needed, list->height());
    caption->resize(std::max(0, left - common::twipsToPx(kListCaptionGap) - caption->x()), caption->height());
}

void PhaseChangeFlowWindow::buildSinglePhase() {
    const SinglePhaseFrameLayout& part = table_.single;
    QGroupBox* frame = buildFrame(part.frame);
    single_.frame = frame;

    buildCaption(frame, {part.pressureCaption, part.pressureCaptionText, {}, {}, part.pressureTop});
    single_.pressure = buildBox(frame, part.pressureBox, part.pressureTop);

    single_.list = buildList(frame, part.list);
    for (std::string_view fluid : part.fluids)
        single_.list->addItem(text(fluid));
    auto* calculation = buildCalculation(frame, part.calculation);
    connect(calculation, &QPushButton::clicked, this, &PhaseChangeFlowWindow::calculateSinglePhase);
    fitListToEntries(single_.list, control<QLabel>(part.list.caption));

    single_.rhoCaption = buildCaption(frame, part.rho);
    single_.cpCaption = buildCaption(frame, part.cp);
    single_.mCaption = buildCaption(frame, part.M);
    single_.vCaption = buildCaption(frame, part.V);
    single_.rho = buildValue(frame, part.rho);
    single_.cp = buildValue(frame, part.cp);
    single_.M = buildValue(frame, part.M);
    single_.V = buildValue(frame, part.V);
    single_.yourRho = buildBox(frame, part.rho.box, part.rho.top);
    single_.yourCp = buildBox(frame, part.cp.box, part.cp.top);
}

void PhaseChangeFlowWindow::buildPhaseChange() {
    const PhaseChangeFrameLayout& part = table_.phase;
    QGroupBox* frame = buildFrame(part.frame);
    phase_.frame = frame;

    phase_.list = buildList(frame, part.list);
    for (std::string_view fluid : kPhaseChangeFluids)
        phase_.list->addItem(text(fluid));
    auto* calculation = buildCalculation(frame, part.calculation);
    connect(calculation, &QPushButton::clicked, this, &PhaseChangeFlowWindow::calculatePhaseChange);
    fitListToEntries(phase_.list, control<QLabel>(part.list.caption));

    phase_.hvCaption = buildCaption(frame, part.hv);
    phase_.hlCaption = buildCaption(frame, part.hl);
    phase_.pCaption = buildCaption(frame, part.pressure);
    phase_.tCaption = buildCaption(frame, part.temperature);
    phase_.mCaption = buildCaption(frame, part.M);
    phase_.hv = buildValue(frame, part.hv);
    phase_.hl = buildValue(frame, part.hl);
    phase_.p = buildValue(frame, part.pressure);
    phase_.T = buildValue(frame, part.temperature);
    phase_.M = buildValue(frame, part.M);
    phase_.yourHv = buildBox(frame, part.hv.box, part.hv.top);
    phase_.yourHl = buildBox(frame, part.hl.box, part.hl.top);
}

void PhaseChangeFlowWindow::buildButtons() {
    connect(buildButton(table_.excel), &QPushButton::clicked, this, &PhaseChangeFlowWindow::report);
    connect(buildButton(table_.clear), &QPushButton::clicked, this, &PhaseChangeFlowWindow::clear);
    connect(buildButton(table_.testData), &QPushButton::clicked, this, &PhaseChangeFlowWindow::testData);
    connect(buildButton(table_.back), &QPushButton::clicked, this, &PhaseChangeFlowWindow::back);
    connect(buildButton(table_.close), &QPushButton::clicked, this, &PhaseChangeFlowWindow::closeWindow);

    Text8 = new QLineEdit(this);
    Text8->setObjectName("Text8");
    Text8->hide();

    waitNotice_ = new QGroupBox(this);
    waitNotice_->setObjectName(text(table_.waitNotice));
    waitNotice_->setGeometry(pixels(table_.waitPlace));
    auto* notice = new QLabel("Please wait while report is been created ...", waitNotice_);
    notice->setObjectName("Label68");
    notice->setAlignment(Qt::AlignCenter);
    notice->setWordWrap(true);
    auto* layout = new QVBoxLayout(waitNotice_);
    layout->setContentsMargins(kWaitMargin, kWaitMargin, kWaitMargin, kWaitMargin);
    layout->addWidget(notice);
    // The notice's size, smaller where the wrapped text would not fit the frame in this font.
    const QRect room = waitNotice_->rect().adjusted(kWaitMargin, kWaitMargin, -kWaitMargin, -kWaitMargin);
    QFont waitFont = font();
    for (double pt = kWaitFontPt; pt >= kWindowFontPt; pt -= kFontStepPt) {
        waitFont.setPointSizeF(pt);
        const QRect needed =
            QFontMetrics(waitFont).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, notice->text());
        if (needed.height() <= room.height() && needed.width() <= room.width()) break;
    }
    notice->setFont(waitFont);
    waitNotice_->hide();
}

void PhaseChangeFlowWindow::hideSinglePhaseRows() {
    hideAll({single_.mCaption, single_.vCaption, single_.cpCaption, single_.rhoCaption, single_.M, single_.V,
             single_.rho, single_.cp, single_.yourRho, single_.yourCp});
}

void PhaseChangeFlowWindow::hidePhaseChangeRows() {
    hideAll({phase_.tCaption, phase_.pCaption, phase_.mCaption, phase_.hvCaption, phase_.hlCaption, phase_.p,
             phase_.T, phase_.M, phase_.yourHl, phase_.yourHv, phase_.hv, phase_.hl});
}

void PhaseChangeFlowWindow::singlePhaseListClicked() {
    hideSinglePhaseRows();
    if (single_.list->currentIndex() != kYourDataFluid) return;
    showAll({single_.yourRho, single_.yourCp, single_.rhoCaption, single_.cpCaption});
    single_.yourRho->clear();
    single_.yourCp->clear();
    common::LeaveGuard::Suspend programmatic;
    single_.yourRho->setFocus(Qt::OtherFocusReason);
}

void PhaseChangeFlowWindow::phaseChangeListClicked() {
    hidePhaseChangeRows();
    if (phase_.list->currentIndex() != kYourDataPhaseChangeFluid) return;
    showAll({phase_.yourHv, phase_.yourHl, phase_.hvCaption, phase_.hlCaption});
    phase_.yourHv->clear();
    phase_.yourHl->clear();
    common::LeaveGuard::Suspend programmatic;
    phase_.yourHv->setFocus(Qt::OtherFocusReason);
}

bool PhaseChangeFlowWindow::singlePhaseInputsComplete() {
    return common::inputsComplete({single_.yourCp, single_.yourRho, single_.pressure},
                                  common::BlankFocus::Last);
}

bool PhaseChangeFlowWindow::phaseChangeInputsComplete() {
    return common::inputsComplete({phase_.yourHl, phase_.yourHv}, common::BlankFocus::Last);
}

std::optional<double> PhaseChangeFlowWindow::result(std::string_view label) const {
    QWidget* window = table_.resultsWindow ? table_.resultsWindow() : nullptr;
    if (!window) return std::nullopt;
    // That window owns this one while it is shown; both have labels of the same names.
    const auto* shown = OwnChild<QLabel>(window, text(label));
    if (!shown) return std::nullopt;
    return common::toNumber(shown->text());
}

void PhaseChangeFlowWindow::failSinglePhase(const QString& message) {
    common::showMessage(message);
    for (QLabel* l : {single_.rho, single_.cp, single_.M, single_.V})
        l->clear();
    hideSinglePhaseRows();
    if (single_.list->currentIndex() == kYourDataFluid) {
        // The user's values stay in their boxes.
        showAll({single_.yourRho, single_.yourCp, single_.rhoCaption, single_.cpCaption});
    } else {
        // The hidden boxes carry the properties to the report: no stale values there.
        single_.yourRho->clear();
        single_.yourCp->clear();
    }
}

void PhaseChangeFlowWindow::failPhaseChange(const QString& message) {
    common::showMessage(message);
    for (QLabel* l : {phase_.M, phase_.p, phase_.T, phase_.hv, phase_.hl})
        l->clear();
    hidePhaseChangeRows();
    if (phase_.list->currentIndex() == kYourDataPhaseChangeFluid) {
        showAll({phase_.yourHv, phase_.yourHl, phase_.hvCaption, phase_.hlCaption});
    } else {
        phase_.yourHv->clear();
        phase_.yourHl->clear();
    }
}

void PhaseChangeFlowWindow::calculateSinglePhase() {
    if (!singlePhaseInputsComplete()) return;
    const QString noSolution = text(kNoSolutionMessage);
    const auto fluid = static_cast<FluidIndex>(single_.list->currentIndex());
    const bool yourData = fluid == FluidIndex::YourData;

    // The built-in correlations need the property temperature; the user's values do not.
    const auto T_degC = result(table_.single.temperatureLabel);
    const auto W_kW_K = result(table_.single.capacityLabel);
    if (!W_kW_K || (!yourData && !T_degC)) return failSinglePhase(noSolution);
    const double p_bar = common::toNumberOr0(single_.pressure->text());
    const FluidPropertyValues typed{common::toNumberOr0(single_.yourRho->text()),
                                    common::toNumberOr0(single_.yourCp->text())};

    const auto flow = SinglePhaseFlowRates(*W_kW_K, T_degC.value_or(0.0), p_bar, fluid, typed);
    if (!flow.ok()) return failSinglePhase(QString::fromStdString(flow.message));
    const SinglePhaseFlowTexts texts =
        FormatSinglePhaseFlow(*flow.flow, kPhaseChangeWindowPropertyPattern, common::localeSeparators());

    single_.M->setText(QString::fromStdString(texts.M));
    single_.V->setText(QString::fromStdString(texts.V));
    setCalculated(single_.yourRho, texts.rho);
    single_.rho->setText(QString::fromStdString(texts.rho));
    setCalculated(single_.yourCp, texts.cp);
    single_.cp->setText(QString::fromStdString(texts.cp));
    showAll(
        {single_.mCaption, single_.vCaption, single_.cpCaption, single_.rhoCaption, single_.M, single_.V});
    single_.yourRho->setVisible(yourData);
    single_.yourCp->setVisible(yourData);
    single_.rho->setVisible(!yourData);
    single_.cp->setVisible(!yourData);
}

void PhaseChangeFlowWindow::calculatePhaseChange() {
    if (!phaseChangeInputsComplete()) return;
    const QString noSolution = text(kNoSolutionMessage);
    // A blank result there: that window's calculation did not run or stopped.
    const auto T_degC = result(table_.phase.temperatureLabel);
    const auto Q_kW = result(table_.phase.dutyLabel);
    if (!T_degC || !Q_kW) return failPhaseChange(noSolution);
    const auto fluid = static_cast<PhaseChangeFluid>(phase_.list->currentIndex());
    const bool yourData = fluid == PhaseChangeFluid::YourData;
    const Enthalpies typed{common::toNumberOr0(phase_.yourHv->text()),
                           common::toNumberOr0(phase_.yourHl->text())};

    const auto flow = PhaseChangeFlowRate(*T_degC, *Q_kW, fluid, typed);
    if (!flow.ok()) return failPhaseChange(QString::fromStdString(flow.message));
    const PhaseChangeFlowTexts texts =
        FormatPhaseChangeFlow(*flow.flow, table_.phase.display, common::localeSeparators());

    phase_.M->setText(QString::fromStdString(texts.mass));
    phase_.p->setText(QString::fromStdString(texts.pressure));
    phase_.T->setText(QString::fromStdString(texts.temperature));
    phase_.hv->setText(QString::fromStdString(texts.hv));
    setCalculated(phase_.yourHv, texts.hv);
    phase_.hl->setText(QString::fromStdString(texts.hl));
    setCalculated(phase_.yourHl, texts.hl);
    showAll({phase_.tCaption, phase_.pCaption, phase_.mCaption, phase_.hvCaption, phase_.hlCaption, phase_.M,
             phase_.p, phase_.T});
    phase_.yourHv->setVisible(yourData);
    phase_.yourHl->setVisible(yourData);
    phase_.hv->setVisible(!yourData);
    phase_.hl->setVisible(!yourData);
}

void PhaseChangeFlowWindow::report() {
    // Both checks run, each with its own message.
    bool complete = true;
    if (table_.phaseChangeCheckedFirst) {
        complete = phaseChangeInputsComplete() && complete;
        complete = singlePhaseInputsComplete() && complete;
    } else {
        complete = singlePhaseInputsComplete() && complete;
        complete = phaseChangeInputsComplete() && complete;
    }
    if (!complete || !table_.reportJob) return;
    runReport(table_.reportJob(*this), *this, waitNotice_, /*discardReportWindow=*/false);
}

void PhaseChangeFlowWindow::testData() {
    single_.pressure->setText("1");
}

void PhaseChangeFlowWindow::clear() {
    for (QLineEdit* box : {phase_.yourHl, phase_.yourHv, single_.pressure, single_.yourRho, single_.yourCp})
        box->clear();
    for (QLabel* label :
         {phase_.p, phase_.T, phase_.M, phase_.hv, phase_.hl, single_.rho, single_.cp, single_.M, single_.V})
        label->clear();
}

void PhaseChangeFlowWindow::back() {
    unloadWindow(*this);
}

void PhaseChangeFlowWindow::closeWindow() {
    hide();
    Text8->setText("1");
}

void PhaseChangeFlowWindow::setVisible(bool visible) {
    // Centred on the screen, not on the owner.
    if (visible && !isVisible()) common::centreOnScreen(this);
    common::Dialog::setVisible(visible);
}

} // namespace orvane
