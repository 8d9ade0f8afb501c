/*
 * Builds the hot and the cold fluid frames of the general flow-rate window from two declarative
 * Side tables, and their mass and volume flow rates from the operating point shown in the general
 * problem window. Each Side becomes a table of control rows, which buildSide turns into widgets
 * and adds to controls_, so the report can read the controls by name. A "Calculation" click reads
 * the side's entry boxes and the problem number. It takes the temperature and capacity-rate
 * captions of the general problem window, passes them to GeneralSideFlowTexts, and shows or hides
 * result labels by what came back. "EXCEL" checks both sides before running the report with the
 * Frame3 wait notice.
 */
#include "form2_general_flow_rates.h"

#include "orvane/flowrates/general_report.h"

#include "common/ui/leave_guard.h"
#include "common/ui/list_click.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/messages.h"
#include "common/ui/modal.h"
#include "orvane/flowrates/engine/flow_rate_boxes.h"
#include "orvane/flowrates/engine/flow_rates.h"
#include "orvane/flowrates/engine/fluid_properties.h"
#include "orvane/flowrates/engine/general_flow_columns.h"
#include "orvane/navigation.h"
#include "orvane/orvane_app.h"
#include "orvane/solver/form8_general_problem.h"

#include <QVBoxLayout>
#include <array>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <span>
#include <utility>
#include <variant>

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
// One row every 360 twips: with values 315 twips high, 1560 to 1920 leaves a 45-twip gap between
// rows.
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

// Point sizes: the window's font, the bold font of the buttons beside the frames, and the wait
// notice's text.
constexpr double kWindowFontPt = 9.75;
constexpr double kButtonFontPt = 12.0;
constexpr double kWaitFontPt = 14.25;
// Background of the sunken result labels, set through the ControlLook in buildSide.
const QColor kResultBackground(0xC0, 0xFF, 0xFF); // light cyan

// calculate casts the list's current index straight to FluidIndex, so each side's fluids array
// must follow FluidIndex order, with "Your Data" at this index.
constexpr int kYourDataIndex = static_cast<int>(FluidIndex::YourData);
// Compared exactly with the number read from the general problem window's Label1; any other value,
// including the 0 used when that window is missing, selects the single-solution sources.
constexpr double kProblem18 = 18.0;
constexpr double kProblem20 = 20.0;

// A result read from the general problem window: its label's caption as displayed; nothing
// when the window is missing, or the caption is blank (no result there).
std::optional<double> form8Value(const char* labelName) {
    // A null label name is a column with no temperature of its own, which then shares the first
    // column's properties.
    if (!labelName) return std::nullopt;
    const Form8* form = existingForm8();
    if (!form) return std::nullopt;
    // Reads the caption as shown rather than a stored value, so the numbers used are the ones the
    // user sees in that window.
    return common::toNumber(common::shownText(common::controlOf(form->controls(), labelName)));
}

} // namespace

// Every Kept entry pairs a pointer to a Form2 member with its control name; at() dereferences the
// member on the live window.
struct Form2::Side {
    template <class Widget> using Kept = common::Kept<Form2, Widget>;
    // One label per row: density, specific heat, mass flow rate, volume flow rate.
    struct Rows {
        // Order rho, cp, M, V: sideRows unpacks the columns in this order and places them on
        // kRowTops in the same order.
        Kept<QLabel> rho, cp, M, V;
    };
    // Where a column takes its temperature and capacity rate in the general problem window.
    struct ColumnSource {
        const char* temperature; // label of T [degC]; nullptr: the properties of the first column
        const char* capacity;    // label of W [kW/K]
    };
    // When twoColumns is false, calculate never reads `second`. When it is true and
    // second.temperature is null, the two columns share the first column's properties.
    struct ProblemSources {
        ColumnSource first;
        bool twoColumns;
        ColumnSource second;
    };

    // The frame's member pointer is given to every row of the side, so each control is placed
    // inside this group box.
    Kept<QGroupBox> frame;
    const char* title;
    QColor titleColor;
    int top; // twips
    Kept<QLabel> pressureCaption;
    const char* pressureCaptionText;
    Kept<common::NumericField> pressure; // bar
    Kept<QLabel> listCaption;
    const char* listCaptionText;
    Kept<QComboBox> list; // FluidIndex
    // Filled into the list in this order by buildSide.
    std::array<const char*, kFluidCount> fluids;
    Kept<QPushButton> calculation;
    Rows captions;
    std::array<Rows, 2> columns;        // results of the first and the second column
    // Placed on the same spot as the first column's rho label; calculate shows only one of the
    // two, by whether "Your Data" is chosen.
    Kept<common::NumericField> yourRho; // "Your Data" density over the first column's rho, kg/m3
    Kept<common::NumericField> yourCp;  // "Your Data" specific heat over its cp, J/(kg K)
    // Where the columns' results come from: single-solution problems, problem 18, problem 20.
    ProblemSources single;
    // Problem 18 gives the hot fluid a mean temperature per solution and one capacity rate;
    // problem 20 gives it one mean temperature and a capacity rate per solution.
    ProblemSources problem18;
    ProblemSources problem20;
};

namespace {

using Side = Form2::Side;

// clang-format off
const Side kHotSide{
    .frame = KEPT(Form2, Frame1), .title = "HOT FLUID", .titleColor = QColor(Qt::red), .top = kHotFrameTop,
    .pressureCaption = KEPT(Form2, Label7), .pressureCaptionText = "Mean Pressure [bar] =",
    .pressure = KEPT(Form2, Text24),
    .listCaption = KEPT(Form2, Label1), .listCaptionText = "Hot fluid:", .list = KEPT(Form2, Combo1),
    .fluids = {"Water", "Hydrogen", "Nitrogen-clean", "Oxygen", "Carbon Monoxide", "Carbon Dioxide",
               "Sulfur Dioxide", "Dry Air", "Ammonia-liquid", "R22-liquid", "Your Data"},
    .calculation = KEPT(Form2, Command2),
    .captions = {KEPT(Form2, Label13), KEPT(Form2, Label14), KEPT(Form2, Label9), KEPT(Form2, Label10)},
    .columns = {{{KEPT(Form2, Label4), KEPT(Form2, Label5), KEPT(Form2, Label2), KEPT(Form2, Label3)},
                 {KEPT(Form2, Label21), KEPT(Form2, Label22), KEPT(Form2, Label23), KEPT(Form2, Label24)}}},
    .yourRho = KEPT(Form2, Text30), .yourCp = KEPT(Form2, Text31),
    .single = {{"Label11", "Label10"}, false, {nullptr, nullptr}},    // Th,in; Wh
    .problem18 = {{"Label13", "Label10"}, true, {"Label34", "Label10"}}, // Th,ave of each solution; Wh given
    .problem20 = {{"Label13", "Label10"}, true, {nullptr, "Label32"}},   // Th,ave given; Wh of each solution
};

// Mirrors kHotSide with the roles swapped. In problem 18 the cold fluid's second column has no
// temperature, so it shares the properties found at Tc,ave (Label24) and differs only in Wc
// (Label21, then Label41). In problem 20 it has a temperature of its own (Label43) and one Wc.
const Side kColdSide{
    .frame = KEPT(Form2, Frame2), .title = "COLD FLUID", .titleColor = QColor(Qt::blue), .top = kColdFrameTop,
    .pressureCaption = KEPT(Form2, Label8), .pressureCaptionText = "Average Pressure [bar] =",
    .pressure = KEPT(Form2, Text25),
    .listCaption = KEPT(Form2, Label16), .listCaptionText = "Cold fluid:", .list = KEPT(Form2, Combo2),
    .fluids = {"Water", "Hydrogen", "Nitrogen-clear", "Oxygen", "Carbon Monoxide", "Carbon Dioxide",
               "Sulfur Dioxide", "Dry Air", "Ammonia-Liquid", "R22 - Liquid", "Your Data"},
    .calculation = KEPT(Form2, Command3),
    .captions = {KEPT(Form2, Label18), KEPT(Form2, Label17), KEPT(Form2, Label20), KEPT(Form2, Label19)},
    .columns = {{{KEPT(Form2, Label11), KEPT(Form2, Label6), KEPT(Form2, Label15), KEPT(Form2, Label12)},
                 {KEPT(Form2, Label25), KEPT(Form2, Label26), KEPT(Form2, Label27), KEPT(Form2, Label28)}}},
    .yourRho = KEPT(Form2, Text5), .yourCp = KEPT(Form2, Text4),
    .single = {{"Label22", "Label21"}, false, {nullptr, nullptr}},    // Tc,in; Wc
    .problem18 = {{"Label24", "Label21"}, true, {nullptr, "Label41"}},   // Tc,ave given; Wc of each solution
    .problem20 = {{"Label24", "Label21"}, true, {"Label43", "Label21"}}, // Tc,ave of each solution; Wc given
};
// clang-format on

constexpr const char* kDensityCaption = "Density, ro [kg/m3] =";
constexpr const char* kSpecificHeatCaption = "Specific Heat, cp [J/kgK] =";
constexpr const char* kMassFlowCaption = "Mass flow rate, Mh  [kg/s] =";
constexpr const char* kVolumeFlowCaption = "Volume flow rate, Vh [m3/s] =";

// Captions run from 60 to 3630 twips, 3570 wide; right-aligned, their text ends 90 twips before
// the first value column at 3720.
constexpr common::TwipsPlace captionPlace(int top) {
    return {kCaptionLeft, top, kCaptionRight - kCaptionLeft, kValueHeight};
}
// Value columns span 3720 to 5040 and 5160 to 6480 twips, both inside the 6720-wide frame that
// starts at 120.
constexpr common::TwipsPlace valuePlace(int left, int top) {
    return {left, top, kValueWidth, kValueHeight};
}
// The list caption is 1200 twips wide and ends where the list starts, at 1320.
constexpr common::TwipsPlace kListCaptionPlace{kListCaptionLeft, kListCaptionTop,
                                               kListLeft - kListCaptionLeft, kValueHeight};
constexpr common::TwipsPlace kListPlace{kListLeft, kListTop, kListWidth, kListHeight};
// The list spans 1320 to 3465, so the button starts 15 twips to its right.
constexpr common::TwipsPlace kCalculationPlace{kCalculationLeft, kCalculationTop, kCalculationWidth,
                                               kCalculationHeight};
// The right-hand buttons start at 7080, right of the frames, which end at 120 + 6720 = 6840 twips.
constexpr common::TwipsPlace buttonPlace(int top) {
    return {kButtonLeft, top, kButtonWidth, kButtonHeight};
}
// Captions are right-aligned against their values; the list captions are left-aligned.
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// An entry box's row data: the number of the boxes it holds and its check on leaving.
using BoxData = common::Entry<Form2, FlowRateBoxes>;
using Row = common::Control<Form2, BoxData>;
using common::heading;

// An entry box of a fluid frame holding `member`, positive numbers only.
Row entry(common::Kept<Form2, common::NumericField> box, double FlowRateBoxes::*member,
          common::TwipsPlace place, QGroupBox* Form2::*frame) {
    // The member pointer tells calculate which FlowRateBoxes field the box's text goes to;
    // positiveOnly is the check run when the box is left.
    return {.member = box.member,
            .kind = ControlKind::Entry,
            .name = box.name,
            .place = place,
            .frame = frame,
            .data = {member, common::positiveOnly()}};
}

// One fluid frame: pressure, fluid list and its button, the captions, two columns of results,
// and the "Your Data" boxes over the first column's rho and cp.
auto sideRows(const Side& s) {
    // Every row below gets this frame, which places it inside the side's group box.
    QGroupBox* Form2::*frame = s.frame.member;
    // Unpacks each column's Rows as rho, cp, M, V.
    const auto [rho1, cp1, M1, V1] = s.columns[0];
    const auto [rho2, cp2, M2, V2] = s.columns[1];
    // Row captions: right-aligned text placed by captionPlace at one of kRowTops.
    const auto caption = [frame](common::Kept<Form2, QLabel> label, const char* text, int top) {
        return heading(row(label, ControlKind::Caption, text, captionPlace(top), frame), kRight);
    };
    // Result labels start empty; calculate fills them.
    const auto result = [frame](common::Kept<Form2, QLabel> label, int left, int top) {
        return row(label, ControlKind::Result, "", valuePlace(left, top), frame);
    };
    // The "Your Data" entries come last, on the same places as the first column's rho and cp
    // results.
    return std::to_array<Row>({
        row(s.frame, ControlKind::Frame, s.title, {kFrameLeft, s.top, kFrameWidth, kFrameHeight}),
        caption(s.pressureCaption, s.pressureCaptionText, kPressureTop),
        entry(s.pressure, &FlowRateBoxes::p, valuePlace(kFirstColumnLeft, kPressureTop), frame),
        heading(row(s.listCaption, ControlKind::Label, s.listCaptionText, kListCaptionPlace, frame), kLeft),
        row(s.list, ControlKind::List, "", kListPlace, frame),
        row(s.calculation, ControlKind::Button, "Calculation", kCalculationPlace, frame),
        caption(s.captions.rho, kDensityCaption, kRowTops[0]),
        caption(s.captions.cp, kSpecificHeatCaption, kRowTops[1]),
        caption(s.captions.M, kMassFlowCaption, kRowTops[2]),
        caption(s.captions.V, kVolumeFlowCaption, kRowTops[3]),
        result(rho1, kFirstColumnLeft, kRowTops[0]),
        result(cp1, kFirstColumnLeft, kRowTops[1]),
        result(M1, kFirstColumnLeft, kRowTops[2]),
        result(V1, kFirstColumnLeft, kRowTops[3]),
        result(rho2, kSecondColumnLeft, kRowTops[0]),
        result(cp2, kSecondColumnLeft, kRowTops[1]),
        result(M2, kSecondColumnLeft, kRowTops[2]),
        result(V2, kSecondColumnLeft, kRowTops[3]),
        entry(s.yourRho, &FlowRateBoxes::rho, valuePlace(kFirstColumnLeft, kRowTops[0]), frame),
        entry(s.yourCp, &FlowRateBoxes::cp, valuePlace(kFirstColumnLeft, kRowTops[1]), frame),
    });
}

// Built during static initialisation, which keeps declaration order within this file, so these
// must stay below kHotSide and kColdSide.
const auto kHotRows = sideRows(kHotSide);
const auto kColdRows = sideRows(kColdSide);

// A side's table of controls.
std::span<const Row> rowsOf(const Side& side) {
    // Chooses by address, so any Side other than kHotSide gets the cold table.
    return &side == &kHotSide ? std::span<const Row>(kHotRows) : std::span<const Row>(kColdRows);
}

// Buttons beside the frames, the report's wait notice and the hidden parameter boxes.
const auto kWindowRows = std::to_array<Row>({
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
});

} // namespace

// Sides first, then the right-hand buttons: the tab order and the initial list handling below need
// all the widgets in place.
Form2::Form2(QWidget* parent) : common::Dialog(parent) {
    setObjectName("Form2");
    setWindowTitle("Volume and Mass Flow Rates Determination");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // 9180 x 6990 twips, fixed: the window cannot be resized.
    setFixedSize(common::twipsToPx(kWindowWidth), common::twipsToPx(kWindowHeight));
    setFont(common::verdana(kWindowFontPt, false));

    buildSide(kHotSide);
    buildSide(kColdSide);
    buildButtons();

    // Tab order: each frame from its pressure to its button, then the buttons beside the frames.
    QWidget* const order[] = {Text24, Combo1,   Text30,   Text31,   Command2, Text25,   Combo2,  Text5,
                              Text4,  Command3, Command1, Command6, Command5, Command7, Command4};
    // Chains each widget to the next in the array, so 15 widgets make 14 links.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Load: both lists on "Water", each setting handled as a list click.
    Combo1->setCurrentIndex(0);
    // Called directly because the list-click connections are made only afterwards; with "Water"
    // chosen it just hides the side's results.
    listClicked(kHotSide);
    Combo2->setCurrentIndex(0);
    listClicked(kColdSide);
    // Each lambda keeps a pointer to one of the two static Sides.
    for (const Side* side : {&kHotSide, &kColdSide})
        common::connectListClick(at(side->list), this, [this, side] { listClicked(*side); });
}

void Form2::setVisible(bool visible) {
    // Centres only when a hidden window is shown, so a setVisible(true) on a window already shown
    // does not move it.
    if (visible && !isVisible()) common::centreOnScreen(this);
    common::Dialog::setVisible(visible);
}

void Form2::buildSide(const Side& side) {
    // Buttons inside the frames use the window font in bold; result labels are sunken panels on
    // the light cyan background.
    QFont bold = font();
    bold.setBold(true);
    common::ControlLook look;
    look.font = font();
    look.frameFont = font();
    look.buttonFont = bold;
    look.result = {QFrame::Panel | QFrame::Sunken, kResultBackground};
    // The boxes with their checks on leaving.
    controls_.add(common::buildControls<Form2, BoxData>(*this, rowsOf(side), look));

    // The selectors name this group box's object name, so the border and coloured title (red for
    // hot, blue for cold) do not reach other group boxes.
    QGroupBox* frame = at(side.frame);
    frame->setStyleSheet(
        QStringLiteral(
            "QGroupBox#%1 { font-weight: bold; border: 1px solid #a0a0a0; margin-top: 8px; }"
            "QGroupBox#%1::title { color: %2; subcontrol-origin: margin; left: 8px; padding: 0 3px; }")
            .arg(frame->objectName(), side.titleColor.name()));
    // Items go in the order of the side's fluids array, so list index and FluidIndex stay equal.
    QComboBox* list = at(side.list);
    list->setEditable(false);
    for (const char* fluid : side.fluids)
        list->addItem(fluid);
    // The lambda keeps a reference to kHotSide or kColdSide, which outlive the window.
    connect(at(side.calculation), &QPushButton::clicked, this, [this, &side] { calculate(side); });
}

// Right-hand buttons use a 12 pt bold font; their rows hold no entries, so only the buttons are
// connected here.
void Form2::buildButtons() {
    common::ControlLook look;
    look.font = font();
    look.frameFont = font();
    look.buttonFont = common::fontWith(font(), kButtonFontPt, true);
    controls_.add(common::buildControls<Form2, BoxData>(*this, kWindowRows, look));
    connect(Command1, &QPushButton::clicked, this, &Form2::excel);
    connect(Command6, &QPushButton::clicked, this, &Form2::clear);
    connect(Command5, &QPushButton::clicked, this, &Form2::testData);
    connect(Command7, &QPushButton::clicked, this, &Form2::back);
    connect(Command4, &QPushButton::clicked, this, &Form2::closeWindow);

    // Frame3's label row has a placeholder place; this layout centres the wrapped 14.25 pt notice
    // in the frame with 2 px margins.
    QFont waitFont = font();
    waitFont.setPointSizeF(kWaitFontPt);
    Label68->setFont(waitFont);
    Label68->setWordWrap(true);
    auto* waitLayout = new QVBoxLayout(Frame3);
    waitLayout->setContentsMargins(2, 2, 2, 2);
    waitLayout->addWidget(Label68);
}

// Hides the side's captions, result labels and "Your Data" boxes, leaving pressure, list and
// button shown; the texts are kept.
void Form2::hideResults(const Side& side) {
    const auto& [first, second] = side.columns;
    for (QWidget* w : std::initializer_list<QWidget*>{
             at(first.M), at(first.V), at(side.captions.M), at(side.captions.V), at(side.captions.rho),
             at(side.captions.cp), at(side.yourRho), at(side.yourCp), at(first.rho), at(first.cp),
             at(second.rho), at(second.cp), at(second.M), at(second.V)})
        w->hide();
}

// The "Your Data" boxes with their captions shown.
void Form2::showYourData(const Side& side) {
    // Only the density and specific-heat captions come back: the flow-rate rows stay hidden until
    // a calculation.
    for (QWidget* w : std::initializer_list<QWidget*>{at(side.yourRho), at(side.yourCp),
                                                      at(side.captions.rho), at(side.captions.cp)})
        w->show();
}

// Every choice hides the side's results. Choosing "Your Data" also shows its empty boxes and puts
// the focus on the density box.
void Form2::listClicked(const Side& side) {
    hideResults(side);
    if (at(side.list)->currentIndex() != kYourDataIndex) return;
    showYourData(side);
    at(side.yourRho)->clear();
    at(side.yourCp)->clear();
    // Held for this scope, so the programmatic focus move is not handled as the user leaving a
    // box.
    common::LeaveGuard::Suspend programmatic;
    at(side.yourRho)->setFocus(Qt::OtherFocusReason);
}

// Boxes are listed bottom to top, and BlankFocus::Last picks the last blank one, which is the
// topmost: with pressure and cp blank, the focus goes to pressure.
bool Form2::inputsComplete(const Side& side) {
    return common::inputsComplete({at(side.yourCp), at(side.yourRho), at(side.pressure)},
                                  common::BlankFocus::Last);
}

// "EXCEL": both sides checked (two messages when both are incomplete), then the report.
void Form2::excel() {
    // Both checks run before the test, so an incomplete side on each side gives a message for
    // each, cold first.
    const bool cold = ColdInputsComplete();
    const bool hot = HotInputsComplete();
    if (!cold || !hot) return;
    // Frame3 is the wait notice shown while the report is built; the report window is not kept
    // afterwards.
    runReport(orvane::GeneralReportJob(), *this, Frame3, /*discardReportWindow=*/true);
}

bool Form2::HotInputsComplete() {
    return inputsComplete(kHotSide);
}
bool Form2::ColdInputsComplete() {
    return inputsComplete(kColdSide);
}

// Clears all eight result labels of both columns, then hides them as a list click does.
void Form2::failSide(const Side& side, const QString& message) {
    common::showMessage(message);
    for (const Side::Rows& column : side.columns)
        for (QLabel* l : {at(column.rho), at(column.cp), at(column.M), at(column.V)})
            l->clear();
    hideResults(side);
    // Under "Your Data" the boxes are shown again with the user's text.
    if (at(side.list)->currentIndex() == kYourDataIndex) {
        // The user's values stay in their boxes.
        showYourData(side);
    } else {
        // The hidden boxes carry the properties to the report: no stale values there.
        at(side.yourRho)->clear();
        at(side.yourCp)->clear();
    }
}

// Nothing is read or changed unless the side's shown boxes all hold text.
void Form2::calculate(const Side& side) {
    if (!inputsComplete(side)) return;

    // 0 without a general problem window, which selects the single-solution sources.
    const double problem = existingForm8() ? common::toNumberOr0(existingForm8()->Label1->text()) : 0.0;
    FlowRateBoxes boxes;
    // Each Entry row of the side (pressure, "Your Data" rho and cp) is read into FlowRateBoxes
    // through its field pointer; entry rows always hold a NumericField member, and a text that is
    // not a number counts as 0.
    for (const Row& row : rowsOf(side))
        if (row.kind == ControlKind::Entry)
            boxes.*row.data.member =
                common::toNumberOr0((this->*std::get<common::NumericField * Form2::*>(row.member))->text());
    const auto fluid = static_cast<FluidIndex>(at(side.list)->currentIndex());
    const bool yourDataChosen = at(side.list)->currentIndex() == kYourDataIndex;
    // Example: with the general problem window showing 20, the hot side reads Label13 and Label10
    // for its first column and Label32 for its second column's capacity rate.
    const Side::ProblemSources& sources = problem == kProblem18   ? side.problem18
                                          : problem == kProblem20 ? side.problem20
                                                                  : side.single;

    // A column has a solution when the general problem window shows its temperature and its
    // capacity rate; a blank caption there means that solution was not found.
    GeneralSideInputs in;
    in.fluid = fluid;
    in.p = boxes.p;
    in.yourData = {.rho = boxes.rho, .cp = boxes.cp};
    in.twoColumns = sources.twoColumns;
    // A second column without a temperature label has the same fluid state, so its rho and cp are
    // not shown separately.
    in.sharesProperties = sources.twoColumns && sources.second.temperature == nullptr;
    // A blank caption in the general problem window gives no value, which marks that solution as
    // not found.
    in.t1 = form8Value(sources.first.temperature);
    in.w1 = form8Value(sources.first.capacity);
    if (in.twoColumns) {
        in.t2 = form8Value(sources.second.temperature);
        in.w2 = form8Value(sources.second.capacity);
    }
    // Numbers are formatted with the locale's separators; a result that is not ok ends here with
    // the side emptied.
    const GeneralSideTexts texts = GeneralSideFlowTexts(in, common::localeSeparators());
    if (!texts.ok) return failSide(side, QString::fromStdString(texts.message));

    auto q = [](const std::string& t) { return QString::fromStdString(t); };
    const auto& [first, second] = side.columns;
    // With one column, the properties are also written to the "Your Data" boxes, where the report
    // reads them even while the boxes are hidden.
    if (!in.twoColumns) {
        at(side.yourRho)->setText(q(texts.first.rho));
        at(side.yourCp)->setText(q(texts.first.cp));
    }
    at(first.rho)->setText(q(texts.first.rho));
    at(first.cp)->setText(q(texts.first.cp));
    at(first.M)->setText(q(texts.first.M));
    at(first.V)->setText(q(texts.first.V));
    // With shared properties the second rho and cp keep their old text, but stay hidden.
    if (in.twoColumns) {
        if (!in.sharesProperties) {
            at(second.rho)->setText(q(texts.second.rho));
            at(second.cp)->setText(q(texts.second.cp));
        }
        at(second.M)->setText(q(texts.second.M));
        at(second.V)->setText(q(texts.second.V));
        // The fluid with one mean temperature shows its properties once, in the first column.
        at(second.rho)->setVisible(texts.has2 && !in.sharesProperties);
        at(second.cp)->setVisible(texts.has2 && !in.sharesProperties);
        at(second.M)->setVisible(texts.has2);
        at(second.V)->setVisible(texts.has2);
    }
    // has1 and has2 say whether each solution gave flow rates; a column without one keeps its
    // labels hidden.
    at(first.M)->setVisible(texts.has1);
    at(first.V)->setVisible(texts.has1);
    for (QLabel* c : {at(side.captions.M), at(side.captions.V), at(side.captions.rho), at(side.captions.cp)})
        c->show();
    // "Your Data" boxes replace the first column's rho and cp labels; those labels show only when
    // properties1 is set.
    at(side.yourRho)->setVisible(yourDataChosen);
    at(side.yourCp)->setVisible(yourDataChosen);
    at(first.rho)->setVisible(!yourDataChosen && texts.properties1);
    at(first.cp)->setVisible(!yourDataChosen && texts.properties1);
}

// Fills only the two pressures with 1; everything else comes from the lists and the general
// problem window.
void Form2::testData() {
    Text24->setText("1");
    Text25->setText("1");
}

// Empties the six entry boxes and the first-column result labels of both sides; second-column
// labels and visibility stay as they are.
void Form2::clear() {
    for (QLineEdit* box : {Text24, Text30, Text31, Text25, Text5, Text4})
        box->clear();
    for (QLabel* label : {Label2, Label3, Label4, Label5, Label11, Label6, Label12, Label15})
        label->clear();
}

// Both buttons hand the window to navigation functions: unloadWindow for "Back",
// closeGeneralFlowRates for "Close".
void Form2::back() {
    unloadWindow(*this);
}

void Form2::closeWindow() {
    closeGeneralFlowRates(*this);
}

} // namespace orvane
