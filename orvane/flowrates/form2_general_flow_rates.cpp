#include "form2_general_flow_rates.h"

#include "orvane/flowrates/general_report.h"

#include "common/ui/leave_guard.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/messages.h"
#include "common/ui/modal.h"
#include "orvane/flowrates/engine/flow_rates.h"
#include "orvane/flowrates/engine/fluid_properties.h"
#include "orvane/flowrates/engine/general_flow_columns.h"
#include "orvane/list_click.h"
#include "orvane/navigation.h"
#include "orvane/orvane_app.h"
#include "orvane/solver/form8_general_problem.h"
#include "orvane/window_lookup.h"

#include <QVBoxLayout>
#include <iterator>
#include <optional>
#include <utility>

namespace orvane {

using namespace orvane::flowrates;

namespace {

using common::twipsRect;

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
// when the window or the label is missing, or the caption is blank (no result there).
std::optional<double> form8Value(const char* labelName) {
    if (!labelName) return std::nullopt;
    // The label of the problem window itself, not a namesake of a window it owns.
    const auto* label = orvane::OwnChild<QLabel>(existingForm8(), QString::fromLatin1(labelName));
    if (!label) return std::nullopt;
    return common::toNumber(label->text());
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

    const char* frame;
    const char* title;
    QColor titleColor;
    const char* pressureCaptionName;
    const char* pressureCaption;
    const char* pressureBox;
    const char* listCaptionName;
    const char* listCaption;
    const char* list;
    const char* calculation;
    const char* rhoCaption;
    const char* cpCaption;
    const char* mCaption;
    const char* vCaption;
    std::array<std::array<const char*, 4>, 2> columns; // rho, cp, M, V of the first and second column
    const char* yourRho;
    const char* yourCp;
    std::array<const char*, kFluidCount> fluids;
    int frameTop;
    // Single-solution problems, problem 18, problem 20.
    ProblemSources single;
    ProblemSources problem18;
    ProblemSources problem20;
};

namespace {

const char* const kDensityCaption = "Density, ro [kg/m3] =";
const char* const kSpecificHeatCaption = "Specific Heat, cp [J/kgK] =";
const char* const kMassFlowCaption = "Mass flow rate, Mh  [kg/s] =";
const char* const kVolumeFlowCaption = "Volume flow rate, Vh [m3/s] =";

} // namespace

// The two fluid frames side by side: names, captions, lists and which results feed them.
// clang-format off
const Form2::SideLayout Form2::kHotSide{
    .frame = "Frame1", .title = "HOT FLUID", .titleColor = QColor(Qt::red),
    .pressureCaptionName = "Label7", .pressureCaption = "Mean Pressure [bar] =", .pressureBox = "Text24",
    .listCaptionName = "Label1", .listCaption = "Hot fluid:", .list = "Combo1", .calculation = "Command2",
    .rhoCaption = "Label13", .cpCaption = "Label14", .mCaption = "Label9", .vCaption = "Label10",
    .columns = {{{"Label4", "Label5", "Label2", "Label3"}, {"Label21", "Label22", "Label23", "Label24"}}},
    .yourRho = "Text30", .yourCp = "Text31",
    .fluids = {"Water", "Hydrogen", "Nitrogen-clean", "Oxygen", "Carbon Monoxide", "Carbon Dioxide",
               "Sulfur Dioxide", "Dry Air", "Ammonia-liquid", "R22-liquid", "Your Data"},
    .frameTop = kHotFrameTop,
    .single = {{"Label11", "Label10"}, false, {nullptr, nullptr}},    // Th,in; Wh
    .problem18 = {{"Label13", "Label10"}, true, {"Label34", "Label10"}}, // Th,ave of each solution; Wh given
    .problem20 = {{"Label13", "Label10"}, true, {nullptr, "Label32"}},   // Th,ave given; Wh of each solution
};

const Form2::SideLayout Form2::kColdSide{
    .frame = "Frame2", .title = "COLD FLUID", .titleColor = QColor(Qt::blue),
    .pressureCaptionName = "Label8", .pressureCaption = "Average Pressure [bar] =", .pressureBox = "Text25",
    .listCaptionName = "Label16", .listCaption = "Cold fluid:", .list = "Combo2", .calculation = "Command3",
    .rhoCaption = "Label18", .cpCaption = "Label17", .mCaption = "Label20", .vCaption = "Label19",
    .columns = {{{"Label11", "Label6", "Label15", "Label12"}, {"Label25", "Label26", "Label27", "Label28"}}},
    .yourRho = "Text5", .yourCp = "Text4",
    .fluids = {"Water", "Hydrogen", "Nitrogen-clear", "Oxygen", "Carbon Monoxide", "Carbon Dioxide",
               "Sulfur Dioxide", "Dry Air", "Ammonia-Liquid", "R22 - Liquid", "Your Data"},
    .frameTop = kColdFrameTop,
    .single = {{"Label22", "Label21"}, false, {nullptr, nullptr}},    // Tc,in; Wc
    .problem18 = {{"Label24", "Label21"}, true, {nullptr, "Label41"}},   // Tc,ave given; Wc of each solution
    .problem20 = {{"Label24", "Label21"}, true, {"Label43", "Label21"}}, // Tc,ave of each solution; Wc given
};
// clang-format on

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
    Label4 = hot_.columns[0].rho;
    Label5 = hot_.columns[0].cp;
    Label2 = hot_.columns[0].M;
    Label3 = hot_.columns[0].V;
    Label21 = hot_.columns[1].rho;
    Label22 = hot_.columns[1].cp;
    Label23 = hot_.columns[1].M;
    Label24 = hot_.columns[1].V;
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
    Label11 = cold_.columns[0].rho;
    Label6 = cold_.columns[0].cp;
    Label15 = cold_.columns[0].M;
    Label12 = cold_.columns[0].V;
    Label25 = cold_.columns[1].rho;
    Label26 = cold_.columns[1].cp;
    Label27 = cold_.columns[1].M;
    Label28 = cold_.columns[1].V;
    Text5 = cold_.yourRho;
    Text4 = cold_.yourCp;

    buildButtons();

    Text6 = new QLineEdit(this);
    Text6->setObjectName("Text6");
    Text6->hide();
    Text7 = new QLineEdit(this);
    Text7->setObjectName("Text7");
    Text7->hide();
    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1->hide();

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
        orvane::ConnectListClick(side->list, this, [this, side] { listClicked(*side); });
}

void Form2::setVisible(bool visible) {
    if (visible && !isVisible()) common::centreOnScreen(this);
    common::Dialog::setVisible(visible);
}

void Form2::buildSide(Side& side, const SideLayout& layout) {
    side.layout = &layout;
    side.frame = new QGroupBox(layout.title, this);
    side.frame->setObjectName(layout.frame);
    side.frame->setGeometry(twipsRect(kFrameLeft, layout.frameTop, kFrameWidth, kFrameHeight));
    side.frame->setStyleSheet(
        QStringLiteral(
            "QGroupBox#%1 { font-weight: bold; border: 1px solid #a0a0a0; margin-top: 8px; }"
            "QGroupBox#%1::title { color: %2; subcontrol-origin: margin; left: 8px; padding: 0 3px; }")
            .arg(layout.frame, layout.titleColor.name()));
    QFont plain = font();
    QFont bold = font();
    bold.setBold(true);

    auto caption = [&](const char* name, const QString& text, int top) {
        QLabel* label = common::makeCaption(
            side.frame, text, twipsRect(kCaptionLeft, top, kCaptionRight - kCaptionLeft, kValueHeight));
        label->setObjectName(name);
        label->setFont(bold);
        return label;
    };
    auto value = [&](const char* name, int left, int top) {
        QLabel* label =
            common::makeResultLabel(side.frame, name, twipsRect(left, top, kValueWidth, kValueHeight),
                                    {QFrame::Panel | QFrame::Sunken, kResultBackground});
        label->setFont(plain);
        return label;
    };
    auto box = [&](const char* name, int left, int top) {
        auto* field = new common::NumericField(name, side.frame);
        field->setFont(plain);
        field->setAlignment(Qt::AlignCenter); // as in the other windows
        field->setGeometry(twipsRect(left, top, kValueWidth, kValueHeight));
        common::watchPositiveOnly(field);
        return field;
    };

    side.pressureCaption = caption(layout.pressureCaptionName, layout.pressureCaption, kPressureTop);
    side.pressure = box(layout.pressureBox, kFirstColumnLeft, kPressureTop);

    side.listCaption = new QLabel(layout.listCaption, side.frame);
    side.listCaption->setObjectName(layout.listCaptionName);
    side.listCaption->setFont(bold);
    side.listCaption->setGeometry(
        twipsRect(kListCaptionLeft, kListCaptionTop, kListLeft - kListCaptionLeft, kValueHeight));
    side.list = new QComboBox(side.frame);
    side.list->setObjectName(layout.list);
    side.list->setFont(plain);
    side.list->setEditable(false);
    for (const char* fluid : layout.fluids)
        side.list->addItem(fluid);
    side.list->setGeometry(twipsRect(kListLeft, kListTop, kListWidth, kListHeight));

    side.calculation = new QPushButton("Calculation", side.frame);
    side.calculation->setObjectName(layout.calculation);
    side.calculation->setFont(bold);
    side.calculation->setAutoDefault(false);
    side.calculation->setGeometry(
        twipsRect(kCalculationLeft, kCalculationTop, kCalculationWidth, kCalculationHeight));
    connect(side.calculation, &QPushButton::clicked, this, [this, &side] { calculate(side); });

    side.rhoCaption = caption(layout.rhoCaption, kDensityCaption, kRowTops[0]);
    side.cpCaption = caption(layout.cpCaption, kSpecificHeatCaption, kRowTops[1]);
    side.mCaption = caption(layout.mCaption, kMassFlowCaption, kRowTops[2]);
    side.vCaption = caption(layout.vCaption, kVolumeFlowCaption, kRowTops[3]);

    const std::array<int, 2> columnLefts = {kFirstColumnLeft, kSecondColumnLeft};
    for (std::size_t c = 0; c < 2; ++c) {
        const auto& names = layout.columns[c];
        Column& column = side.columns[c];
        column.rho = value(names[0], columnLefts[c], kRowTops[0]);
        column.cp = value(names[1], columnLefts[c], kRowTops[1]);
        column.M = value(names[2], columnLefts[c], kRowTops[2]);
        column.V = value(names[3], columnLefts[c], kRowTops[3]);
    }
    // The "Your Data" boxes stand in the places of the first column's rho and cp.
    side.yourRho = box(layout.yourRho, kFirstColumnLeft, kRowTops[0]);
    side.yourCp = box(layout.yourCp, kFirstColumnLeft, kRowTops[1]);
}

void Form2::buildButtons() {
    const QFont buttonFont = common::fontWith(font(), kButtonFontPt, true);
    auto button = [&](const char* name, const char* text, int top) {
        QPushButton* b = common::makeButton(
            this, name, text, twipsRect(kButtonLeft, top, kButtonWidth, kButtonHeight), buttonFont);
        b->setAutoDefault(false);
        return b;
    };
    Command1 = button("Command1", "EXCEL", kExcelTop);
    Command6 = button("Command6", "Clear", kClearTop);
    Command5 = button("Command5", "Test data", kTestDataTop);
    Command7 = button("Command7", "Back", kBackTop);
    Command4 = button("Command4", "Close", kCloseTop);
    connect(Command1, &QPushButton::clicked, this, &Form2::excel);
    connect(Command6, &QPushButton::clicked, this, &Form2::clear);
    connect(Command5, &QPushButton::clicked, this, &Form2::testData);
    connect(Command7, &QPushButton::clicked, this, &Form2::back);
    connect(Command4, &QPushButton::clicked, this, &Form2::closeWindow);

    Frame3 = new QGroupBox(this);
    Frame3->setObjectName("Frame3");
    Frame3->setGeometry(twipsRect(kWaitLeft, kWaitTop, kWaitWidth, kWaitHeight));
    Label68 = new QLabel("Please wait while report is been created ...", Frame3);
    Label68->setObjectName("Label68");
    QFont waitFont = font();
    waitFont.setPointSizeF(kWaitFontPt);
    Label68->setFont(waitFont);
    Label68->setAlignment(Qt::AlignCenter);
    Label68->setWordWrap(true);
    auto* waitLayout = new QVBoxLayout(Frame3);
    waitLayout->setContentsMargins(2, 2, 2, 2);
    waitLayout->addWidget(Label68);
    Frame3->hide();
}

void Form2::hideResults(Side& side) {
    const Column& first = side.columns[0];
    const Column& second = side.columns[1];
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
    for (const Column& column : side.columns)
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
    const double p_bar = common::toNumberOr0(side.pressure->text());
    const auto fluid = static_cast<FluidIndex>(side.list->currentIndex());
    const bool yourDataChosen = side.list->currentIndex() == kYourDataIndex;
    const FluidPropertyValues yourData{common::toNumberOr0(side.yourRho->text()),
                                       common::toNumberOr0(side.yourCp->text())};
    const SideLayout::ProblemSources& sources = problem == kProblem18   ? side.layout->problem18
                                                : problem == kProblem20 ? side.layout->problem20
                                                                        : side.layout->single;

    // A column has a solution when the general problem window shows its temperature and its
    // capacity rate; a blank caption there means that solution was not found.
    GeneralSideInputs in;
    in.fluid = fluid;
    in.p_bar = p_bar;
    in.yourData = yourData;
    in.twoColumns = sources.twoColumns;
    in.sharesProperties = sources.twoColumns && sources.second.temperature == nullptr;
    in.T1_degC = form8Value(sources.first.temperature);
    in.W1_kW_K = form8Value(sources.first.capacity);
    if (in.twoColumns) {
        in.T2_degC = form8Value(sources.second.temperature);
        in.W2_kW_K = form8Value(sources.second.capacity);
    }
    const GeneralSideTexts texts = GeneralSideFlowTexts(in, common::localeSeparators());
    if (!texts.ok) return failSide(side, QString::fromStdString(texts.message));

    auto q = [](const std::string& t) { return QString::fromStdString(t); };
    Column& first = side.columns[0];
    Column& second = side.columns[1];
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
