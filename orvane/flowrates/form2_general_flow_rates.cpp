#include "form2_general_flow_rates.h"

#include "orvane/flowrates/general_report.h"

#include "common/ui/leave_guard.h"
#include "common/ui/list_click.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/messages.h"
#include "common/ui/modal.h"
#include "orvane/flowrates/engine/flow_rates.h"
#include "orvane/flowrates/engine/fluid_properties.h"
#include "orvane/flowrates/engine/general_flow_columns.h"
#include "orvane/navigation.h"
#include "orvane/orvane_app.h"
#include "orvane/solver/form8_general_problem.h"

#include <QVBoxLayout>
#include <iterator>
#include <optional>
#include <span>
#include <utility>

namespace orvane {

using namespace orvane::flowrates;

namespace {

using common::ControlKind;
using common::row;

// Window and places, twips.
constexpr int kWindowWidth = 9180;
constexpr int kWindowHeight = 6990;
constexpr int kFrameLeft = 120;
constexpr int kHotFrameTop = 120;
constexpr int kColdFrameTop = 3420;
constexpr int kFrameWidth = 6720;
constexpr int kFrameHeight = 3180;
constexpr int kCaptionLeft = 60;
constexpr int kCaptionRight = 3630; // right edge of the right-aligned captions
constexpr int kPressureTop = 480;
constexpr int kListCaptionLeft = 120;
constexpr int kListCaptionTop = 1020;
constexpr int kListLeft = 1320;
constexpr int kListTop = 960;
constexpr int kListWidth = 2145;
constexpr int kListHeight = 360;
constexpr int kCalculationLeft = 3480;
constexpr int kCalculationTop = 840;
constexpr int kCalculationWidth = 1560;
constexpr int kCalculationHeight = 500;
constexpr int kFirstColumnLeft = 3720;
constexpr int kSecondColumnLeft = 5160;
constexpr int kValueWidth = 1320;
constexpr int kValueHeight = 315;
constexpr std::array<int, 4> kRowTops = {1560, 1920, 2280, 2640}; // rho, cp, M, V
constexpr int kButtonLeft = 7080;
constexpr int kButtonWidth = 1800;
constexpr int kButtonHeight = 500;
constexpr int kExcelTop = 360;
constexpr int kClearTop = 960;
constexpr int kTestDataTop = 1560;
constexpr int kBackTop = 5640;
constexpr int kCloseTop = 6240;
constexpr int kWaitLeft = 6960;
constexpr int kWaitTop = 2760;
constexpr int kWaitWidth = 2055;
constexpr int kWaitHeight = 1815;

constexpr double kWindowFontPt = 9.75;
constexpr double kButtonFontPt = 12.0;
constexpr double kWaitFontPt = 14.25;
const QColor kResultBackground(0xC0, 0xFF, 0xFF); // light cyan

constexpr int kYourDataIndex = static_cast<int>(FluidIndex::YourData);
constexpr double kProblem18 = 18.0;
constexpr double kProblem20 = 20.0;

// A result read from the general problem window: its label's caption as displayed; nothing
// when the window is missing, or the caption is blank (no result there).
std::optional<double> form8Value(const char* labelName) {
    if (!labelName) return std::nullopt;
    const Form8* form = existingForm8();
    if (!form) return std::nullopt;
    return common::toNumber(common::shownText(common::controlOf(form->controls(), labelName)));
}

} // namespace

struct Form2::SideLayout {
    // Where a column takes its temperature and capacity rate in the general problem window.
    struct ColumnSource {
        const char* temperature; // label of T [degC]; nullptr: the properties of the first column
        const char* capacity;    // label of W [kW/K]
    };
    struct ProblemSources {
        ColumnSource first;
        bool twoColumns;
        ColumnSource second;
    };

    std::span<const SideRow> rows; // the frame first
    QColor titleColor;
    std::array<const char*, kFluidCount> fluids;
    // Single-solution problems, problem 18, problem 20.
    ProblemSources single;
    ProblemSources problem18;
    ProblemSources problem20;
};

namespace {

constexpr const char* kDensityCaption = "Density, ro [kg/m3] =";
constexpr const char* kSpecificHeatCaption = "Specific Heat, cp [J/kgK] =";
constexpr const char* kMassFlowCaption = "Mass flow rate, Mh  [kg/s] =";
constexpr const char* kVolumeFlowCaption = "Volume flow rate, Vh [m3/s] =";

constexpr common::TwipsPlace captionPlace(int top) {
    return {kCaptionLeft, top, kCaptionRight - kCaptionLeft, kValueHeight};
}
constexpr common::TwipsPlace valuePlace(int left, int top) {
    return {left, top, kValueWidth, kValueHeight};
}
constexpr common::TwipsPlace kListCaptionPlace{kListCaptionLeft, kListCaptionTop,
                                               kListLeft - kListCaptionLeft, kValueHeight};
constexpr common::TwipsPlace kListPlace{kListLeft, kListTop, kListWidth, kListHeight};
constexpr common::TwipsPlace kCalculationPlace{kCalculationLeft, kCalculationTop, kCalculationWidth,
                                               kCalculationHeight};
constexpr common::TwipsPlace buttonPlace(int top) {
    return {kButtonLeft, top, kButtonWidth, kButtonHeight};
}
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;

} // namespace

namespace {

// What tells the two fluid frames apart: their control names, titles, captions and top.
struct SideNames {
    const char* frame;
    const char* title;
    int top;
    const char* pressureCaption;
    const char* pressureCaptionText;
    const char* pressure;
    const char* listCaption;
    const char* listCaptionText;
    const char* list;
    const char* calculation;
    std::array<const char*, 4> captions; // rho, cp, M, V
    std::array<const char*, 4> first;    // results of the first column
    std::array<const char*, 4> second;   // results of the second column
    std::array<const char*, 2> yourData; // rho and cp boxes over the first column
};

using Side = Form2::Side;
using SideRow = Form2::SideRow;

constexpr SideRow boldCaption(QLabel* Side::*member, const char* name, const char* caption,
                              common::TwipsPlace place) {
    return {.member = member,
            .kind = ControlKind::Caption,
            .name = name,
            .caption = caption,
            .place = place,
            .frame = &Side::frame,
            .bold = true};
}

// One fluid frame: pressure, fluid list and its button, the captions, two columns of results,
// and the "Your Data" boxes over the first column's rho and cp.
constexpr std::array<SideRow, 20> sideRows(const SideNames& n) {
    constexpr std::array<QLabel * Side::*, 4> captions = {&Side::rhoCaption, &Side::cpCaption,
                                                          &Side::mCaption, &Side::vCaption};
    constexpr std::array<const char*, 4> captionTexts = {kDensityCaption, kSpecificHeatCaption,
                                                         kMassFlowCaption, kVolumeFlowCaption};
    constexpr std::array<QLabel * Side::*, 4> first = {&Side::rho1, &Side::cp1, &Side::M1, &Side::V1};
    constexpr std::array<QLabel * Side::*, 4> second = {&Side::rho2, &Side::cp2, &Side::M2, &Side::V2};
    std::array<SideRow, 20> rows{{
        {&Side::frame, ControlKind::Frame, n.frame, n.title, {kFrameLeft, n.top, kFrameWidth, kFrameHeight}},
        boldCaption(&Side::pressureCaption, n.pressureCaption, n.pressureCaptionText,
                    captionPlace(kPressureTop)),
        {&Side::pressure, ControlKind::Entry, n.pressure, "", valuePlace(kFirstColumnLeft, kPressureTop),
         &Side::frame},
        {.member = &Side::listCaption,
         .kind = ControlKind::Label,
         .name = n.listCaption,
         .caption = n.listCaptionText,
         .place = kListCaptionPlace,
         .frame = &Side::frame,
         .alignment = kLeft,
         .bold = true},
        {&Side::list, ControlKind::List, n.list, "", kListPlace, &Side::frame},
        {&Side::calculation, ControlKind::Button, n.calculation, "Calculation", kCalculationPlace,
         &Side::frame},
    }};
    std::size_t i = 6;
    for (std::size_t r = 0; r < 4; ++r)
        rows[i++] = boldCaption(captions[r], n.captions[r], captionTexts[r], captionPlace(kRowTops[r]));
    for (std::size_t r = 0; r < 4; ++r)
        rows[i++] = {
            first[r],    ControlKind::Result, n.first[r], "", valuePlace(kFirstColumnLeft, kRowTops[r]),
            &Side::frame};
    for (std::size_t r = 0; r < 4; ++r)
        rows[i++] = {
            second[r],   ControlKind::Result, n.second[r], "", valuePlace(kSecondColumnLeft, kRowTops[r]),
            &Side::frame};
    rows[i++] = {
        &Side::yourRho, ControlKind::Entry, n.yourData[0], "", valuePlace(kFirstColumnLeft, kRowTops[0]),
        &Side::frame};
    rows[i++] = {
        &Side::yourCp, ControlKind::Entry, n.yourData[1], "", valuePlace(kFirstColumnLeft, kRowTops[1]),
        &Side::frame};
    return rows;
}

// clang-format off
const std::array<SideRow, 20> kHotRows = sideRows({
    .frame = "Frame1", .title = "HOT FLUID", .top = kHotFrameTop,
    .pressureCaption = "Label7", .pressureCaptionText = "Mean Pressure [bar] =", .pressure = "Text24",
    .listCaption = "Label1", .listCaptionText = "Hot fluid:", .list = "Combo1", .calculation = "Command2",
    .captions = {"Label13", "Label14", "Label9", "Label10"},
    .first = {"Label4", "Label5", "Label2", "Label3"},
    .second = {"Label21", "Label22", "Label23", "Label24"},
    .yourData = {"Text30", "Text31"},
});
const std::array<SideRow, 20> kColdRows = sideRows({
    .frame = "Frame2", .title = "COLD FLUID", .top = kColdFrameTop,
    .pressureCaption = "Label8", .pressureCaptionText = "Average Pressure [bar] =", .pressure = "Text25",
    .listCaption = "Label16", .listCaptionText = "Cold fluid:", .list = "Combo2", .calculation = "Command3",
    .captions = {"Label18", "Label17", "Label20", "Label19"},
    .first = {"Label11", "Label6", "Label15", "Label12"},
    .second = {"Label25", "Label26", "Label27", "Label28"},
    .yourData = {"Text5", "Text4"},
});
// clang-format on

} // namespace

// Which results feed each frame, its title colour and its list.
// clang-format off
const Form2::SideLayout Form2::kHotSide{
    .rows = kHotRows, .titleColor = QColor(Qt::red),
    .fluids = {"Water", "Hydrogen", "Nitrogen-clean", "Oxygen", "Carbon Monoxide", "Carbon Dioxide",
               "Sulfur Dioxide", "Dry Air", "Ammonia-liquid", "R22-liquid", "Your Data"},
    .single = {{"Label11", "Label10"}, false, {nullptr, nullptr}},    // Th,in; Wh
    .problem18 = {{"Label13", "Label10"}, true, {"Label34", "Label10"}}, // Th,ave of each solution; Wh given
    .problem20 = {{"Label13", "Label10"}, true, {nullptr, "Label32"}},   // Th,ave given; Wh of each solution
};

const Form2::SideLayout Form2::kColdSide{
    .rows = kColdRows, .titleColor = QColor(Qt::blue),
    .fluids = {"Water", "Hydrogen", "Nitrogen-clear", "Oxygen", "Carbon Monoxide", "Carbon Dioxide",
               "Sulfur Dioxide", "Dry Air", "Ammonia-Liquid", "R22 - Liquid", "Your Data"},
    .single = {{"Label22", "Label21"}, false, {nullptr, nullptr}},    // Tc,in; Wc
    .problem18 = {{"Label24", "Label21"}, true, {nullptr, "Label41"}},   // Tc,ave given; Wc of each solution
    .problem20 = {{"Label24", "Label21"}, true, {"Label43", "Label21"}}, // Tc,ave of each solution; Wc given
};
// clang-format on

namespace {

// Buttons beside the frames, the report's wait notice and the hidden parameter boxes.
using WindowRow = common::Control<Form2>;
const WindowRow kWindowRows[] = {
    row(KEPT(Form2, Command1), ControlKind::Button, "EXCEL", buttonPlace(kExcelTop)),
    row(KEPT(Form2, Command6), ControlKind::Button, "Clear", buttonPlace(kClearTop)),
    row(KEPT(Form2, Command5), ControlKind::Button, "Test data", buttonPlace(kTestDataTop)),
    row(KEPT(Form2, Command7), ControlKind::Button, "Back", buttonPlace(kBackTop)),
    row(KEPT(Form2, Command4), ControlKind::Button, "Close", buttonPlace(kCloseTop)),
    common::hidden(
        row(KEPT(Form2, Frame3), ControlKind::Frame, "", {kWaitLeft, kWaitTop, kWaitWidth, kWaitHeight})),
    // Placed by the frame's layout.
    common::aligned(row(KEPT(Form2, Label68), ControlKind::Label,
                        "Please wait while report is been created ...", {0, 0, kWaitWidth, kWaitHeight},
                        &Form2::Frame3),
                    Qt::AlignCenter),
    common::hidden(row(KEPT(Form2, Text6), ControlKind::Box, "", {})),
    common::hidden(row(KEPT(Form2, Text7), ControlKind::Box, "", {})),
    common::hidden(row(KEPT(Form2, Text1), ControlKind::Box, "", {})),
};

} // namespace

Form2::Form2(QWidget* parent) : common::Dialog(parent) {
    setObjectName("Form2");
    setWindowTitle("Volume and Mass Flow Rates Determination");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(common::twipsToPx(kWindowWidth), common::twipsToPx(kWindowHeight));
    setFont(common::verdana(kWindowFontPt, false));

    buildSide(hot_, kHotSide);
    Frame1 = hot_.frame;
    Label7 = hot_.pressureCaption;
    Text24 = hot_.pressure;
    Label1 = hot_.listCaption;
    Combo1 = hot_.list;
    Command2 = hot_.calculation;
    Label13 = hot_.rhoCaption;
    Label14 = hot_.cpCaption;
    Label9 = hot_.mCaption;
    Label10 = hot_.vCaption;
    Label4 = hot_.rho1;
    Label5 = hot_.cp1;
    Label2 = hot_.M1;
    Label3 = hot_.V1;
    Label21 = hot_.rho2;
    Label22 = hot_.cp2;
    Label23 = hot_.M2;
    Label24 = hot_.V2;
    Text30 = hot_.yourRho;
    Text31 = hot_.yourCp;

    buildSide(cold_, kColdSide);
    Frame2 = cold_.frame;
    Label8 = cold_.pressureCaption;
    Text25 = cold_.pressure;
    Label16 = cold_.listCaption;
    Combo2 = cold_.list;
    Command3 = cold_.calculation;
    Label18 = cold_.rhoCaption;
    Label17 = cold_.cpCaption;
    Label20 = cold_.mCaption;
    Label19 = cold_.vCaption;
    Label11 = cold_.rho1;
    Label6 = cold_.cp1;
    Label15 = cold_.M1;
    Label12 = cold_.V1;
    Label25 = cold_.rho2;
    Label26 = cold_.cp2;
    Label27 = cold_.M2;
    Label28 = cold_.V2;
    Text5 = cold_.yourRho;
    Text4 = cold_.yourCp;

    buildButtons();

    // Tab order: each frame from its pressure to its button, then the buttons beside the frames.
    QWidget* const order[] = {Text24, Combo1,   Text30,   Text31,   Command2, Text25,   Combo2,  Text5,
                              Text4,  Command3, Command1, Command6, Command5, Command7, Command4};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Load: both lists on "Water", each setting handled as a list click.
    Combo1->setCurrentIndex(0);
    listClicked(hot_);
    Combo2->setCurrentIndex(0);
    listClicked(cold_);
    for (Side* side : {&hot_, &cold_})
        common::connectListClick(side->list, this, [this, side] { listClicked(*side); });
}

void Form2::setVisible(bool visible) {
    if (visible && !isVisible()) common::centreOnScreen(this);
    common::Dialog::setVisible(visible);
}

void Form2::buildSide(Side& side, const SideLayout& layout) {
    side.layout = &layout;
    QFont bold = font();
    bold.setBold(true);
    common::ControlLook look;
    look.font = font();
    look.frameFont = font();
    look.buttonFont = bold;
    look.result = {QFrame::Panel | QFrame::Sunken, kResultBackground};
    controls_.add(common::buildControlsIn<Side, common::NoData>(side, *this, layout.rows, look));

    side.frame->setStyleSheet(
        QStringLiteral(
            "QGroupBox#%1 { font-weight: bold; border: 1px solid #a0a0a0; margin-top: 8px; }"
            "QGroupBox#%1::title { color: %2; subcontrol-origin: margin; left: 8px; padding: 0 3px; }")
            .arg(side.frame->objectName(), layout.titleColor.name()));
    for (common::NumericField* box : {side.pressure, side.yourRho, side.yourCp})
        common::watchPositiveOnly(box);
    side.list->setEditable(false);
    for (const char* fluid : layout.fluids)
        side.list->addItem(fluid);
    connect(side.calculation, &QPushButton::clicked, this, [this, &side] { calculate(side); });
}

void Form2::buildButtons() {
    common::ControlLook look;
    look.font = font();
    look.frameFont = font();
    look.buttonFont = common::fontWith(font(), kButtonFontPt, true);
    controls_.add(common::buildControls<Form2, common::NoData>(*this, kWindowRows, look));
    connect(Command1, &QPushButton::clicked, this, &Form2::excel);
    connect(Command6, &QPushButton::clicked, this, &Form2::clear);
    connect(Command5, &QPushButton::clicked, this, &Form2::testData);
    connect(Command7, &QPushButton::clicked, this, &Form2::back);
    connect(Command4, &QPushButton::clicked, this, &Form2::closeWindow);

    QFont waitFont = font();
    waitFont.setPointSizeF(kWaitFontPt);
    Label68->setFont(waitFont);
    Label68->setWordWrap(true);
    auto* waitLayout = new QVBoxLayout(Frame3);
    waitLayout->setContentsMargins(2, 2, 2, 2);
    waitLayout->addWidget(Label68);
}

void Form2::hideResults(Side& side) {
    const auto columns = side.columns();
    const Column& first = columns[0];
    const Column& second = columns[1];
    for (QWidget* w : std::initializer_list<QWidget*>{
             first.M, first.V, side.mCaption, side.vCaption, side.rhoCaption, side.cpCaption, side.yourRho,
             side.yourCp, first.rho, first.cp, second.rho, second.cp, second.M, second.V})
        w->hide();
}

void Form2::listClicked(Side& side) {
    hideResults(side);
    if (side.list->currentIndex() != kYourDataIndex) return;
    side.yourRho->show();
    side.yourCp->show();
    side.rhoCaption->show();
    side.cpCaption->show();
    side.yourRho->clear();
    side.yourCp->clear();
    common::LeaveGuard::Suspend programmatic;
    side.yourRho->setFocus(Qt::OtherFocusReason);
}

bool Form2::inputsComplete(const Side& side) {
    return common::inputsComplete({side.yourCp, side.yourRho, side.pressure}, common::BlankFocus::Last);
}

// "EXCEL": both sides checked (two messages when both are incomplete), then the report.
void Form2::excel() {
    const bool cold = ColdInputsComplete();
    const bool hot = HotInputsComplete();
    if (!cold || !hot) return;
    runReport(orvane::GeneralReportJob(), *this, Frame3, /*discardReportWindow=*/true);
}

bool Form2::HotInputsComplete() {
    return inputsComplete(hot_);
}
bool Form2::ColdInputsComplete() {
    return inputsComplete(cold_);
}

void Form2::failSide(Side& side, const QString& message) {
    common::showMessage(message);
    for (const Column& column : side.columns())
        for (QLabel* l : {column.rho, column.cp, column.M, column.V})
            l->clear();
    hideResults(side);
    if (side.list->currentIndex() == kYourDataIndex) {
        // The user's values stay in their boxes.
        side.yourRho->show();
        side.yourCp->show();
        side.rhoCaption->show();
        side.cpCaption->show();
    } else {
        // The hidden boxes carry the properties to the report: no stale values there.
        side.yourRho->clear();
        side.yourCp->clear();
    }
}

void Form2::calculate(Side& side) {
    if (!inputsComplete(side)) return;

    const double problem = existingForm8() ? common::toNumberOr0(existingForm8()->Label1->text()) : 0.0;
    const double p = common::toNumberOr0(side.pressure->text()); // bar
    const auto fluid = static_cast<FluidIndex>(side.list->currentIndex());
    const bool yourDataChosen = side.list->currentIndex() == kYourDataIndex;
    const FluidPropertyValues yourData{.rho = common::toNumberOr0(side.yourRho->text()),
                                       .cp = common::toNumberOr0(side.yourCp->text())};
    const SideLayout::ProblemSources& sources = problem == kProblem18   ? side.layout->problem18
                                                : problem == kProblem20 ? side.layout->problem20
                                                                        : side.layout->single;

    // A column has a solution when the general problem window shows its temperature and its
    // capacity rate; a blank caption there means that solution was not found.
    GeneralSideInputs in;
    in.fluid = fluid;
    in.p = p;
    in.yourData = yourData;
    in.twoColumns = sources.twoColumns;
    in.sharesProperties = sources.twoColumns && sources.second.temperature == nullptr;
    in.t1 = form8Value(sources.first.temperature);
    in.w1 = form8Value(sources.first.capacity);
    if (in.twoColumns) {
        in.t2 = form8Value(sources.second.temperature);
        in.w2 = form8Value(sources.second.capacity);
    }
    const GeneralSideTexts texts = GeneralSideFlowTexts(in, common::localeSeparators());
    if (!texts.ok) return failSide(side, QString::fromStdString(texts.message));

    auto q = [](const std::string& t) { return QString::fromStdString(t); };
    const auto columns = side.columns();
    const Column& first = columns[0];
    const Column& second = columns[1];
    if (!in.twoColumns) {
        side.yourRho->setText(q(texts.first.rho));
        side.yourCp->setText(q(texts.first.cp));
    }
    first.rho->setText(q(texts.first.rho));
    first.cp->setText(q(texts.first.cp));
    first.M->setText(q(texts.first.M));
    first.V->setText(q(texts.first.V));
    if (in.twoColumns) {
        if (!in.sharesProperties) {
            second.rho->setText(q(texts.second.rho));
            second.cp->setText(q(texts.second.cp));
        }
        second.M->setText(q(texts.second.M));
        second.V->setText(q(texts.second.V));
        // The fluid with one mean temperature shows its properties once, in the first column.
        second.rho->setVisible(texts.has2 && !in.sharesProperties);
        second.cp->setVisible(texts.has2 && !in.sharesProperties);
        second.M->setVisible(texts.has2);
        second.V->setVisible(texts.has2);
    }
    first.M->setVisible(texts.has1);
    first.V->setVisible(texts.has1);
    for (QLabel* c : {side.mCaption, side.vCaption, side.rhoCaption, side.cpCaption})
        c->show();
    side.yourRho->setVisible(yourDataChosen);
    side.yourCp->setVisible(yourDataChosen);
    first.rho->setVisible(!yourDataChosen && texts.properties1);
    first.cp->setVisible(!yourDataChosen && texts.properties1);
}

void Form2::testData() {
    Text24->setText("1");
    Text25->setText("1");
}

void Form2::clear() {
    for (QLineEdit* box : {Text24, Text30, Text31, Text25, Text5, Text4})
        box->clear();
    for (QLabel* label : {Label2, Label3, Label4, Label5, Label11, Label6, Label12, Label15})
        label->clear();
}

void Form2::back() {
    unloadWindow(*this);
}

void Form2::closeWindow() {
    closeGeneralFlowRates(*this);
}

} // namespace orvane
