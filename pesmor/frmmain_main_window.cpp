/*
 * Runs the main window: it builds every control from tables of twips places, lets the list pick
 * one of five input pairs, checks each entry box when it is left, and shows the pair's boundary
 * values in the "Boundary values" frame. "Calculate" runs the checks of Text3 and Text4 again on
 * their current texts and then tests for empty boxes. It then reads the three boxes into
 * StateInputs, calls computeState and writes the state and mixture rows into the output frame.
 * "Excel" fills a copy of the report template from the shown texts and opens it in Form2. Three
 * members tie the handlers together: eventFilter records combo1FocusReason_ for the focusChanged
 * handler, focusPlaced_ lets a handler that places the focus cancel a deferred move from
 * moveFocusLater, and rechecking_ stops checkText3 from moving the focus during "Calculate".
 */
#include "frmmain_main_window.h"

#include "common/core/shared_texts.h"
#include "common/ui/desktop.h"
#include "common/ui/list_click.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/main_frame.h"
#include "common/ui/messages.h"
#include "common/ui/program_folder.h"
#include "common/ui/report_fill.h"
#include "common/ui/shown_results.h"
#include "common/ui/window_placement.h"
#include "common/ui/window_table.h"
#include "pesmor/banner.h"
#include "pesmor/engine/boundary_values.h"
#include "pesmor/form2_excel_report.h"
#include "pesmor/pesmor_app.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

namespace pesmor {
namespace {

// Window size in pixels; the controls' places are in the table below, in twips.
constexpr QSize kWindowSize(780, 566);

// Looked up in the program folder; writeReport tests that the file exists before it asks
// fillReport to fill a copy.
const QString kReportTemplate = QStringLiteral("Pesmor.xlsx");
const QString kReportWorksheet = QStringLiteral("Moist Air");
// Opened from the program folder by the "Properties" command.
const QString kDescriptionDocument = QStringLiteral("For Soft.html");

// Base colour of the entry boxes, set when the window is built and given to the entry look for
// accepted or empty boxes.
const QColor kBoxWhite(0xFF, 0xFF, 0xFF);
// Background of the result labels, through the look's result style.
const QColor kValueBackground(0xFB, 0xFB, 0xF4);
// Fill of the wait notice's frame while a report is created.
const QColor kWaitBackground(0xFF, 0xF6, 0xC8);

// One entry per list item; the list index is both the index into kOptions and the SelectionOption
// value, so the order of kOptions must match the enum's order 0..4.
struct OptionCaptions {
    const char* entry;
    const char* first;  // Label7, caption of Text3
    const char* second; // Label8, caption of Text4
};

const auto kOptions = std::to_array<OptionCaptions>({
    {"Dry Bulb Temperature & Relative Humidity", "Dry bulb temperature [oC] ", "Relative humidity [%] "},
    {"Dry & Wet Bulb Temperature", "Dry bulb temperature [oC] ", "Wet bulb temperature [oC] "},
    {"Dry Bulb Temperature & Enthalpy", "Dry bulb temperature [oC] ", "Enthalpy [kJ/kg] "},
    {"Absolute Humidity & Enthalpy", "Absolute humidity [-] ", "Enthalpy [kJ/kg] "},
    {"Dry Bulb Temperature & Absolute Humidity", "Dry Bulb Temperature [oC] ", "Absolute Humidity [-] "},
});

using common::ControlKind;
using common::row;
using common::TwipsPlace;
// An entry box's row data: the input it holds and its check on leaving.
using Row = common::Control<frmMain, common::Entry<frmMain, StateInputs>>;
using common::heading;
using common::hidden;
using common::made;

// The pressure within the engine's range, then its boundary row; the two inputs are numbers, then
// the window's own checks against the boundary values.
const common::EntryCheck<frmMain> kPressureCheck{
    common::within(kPressureMin_bar, kPressureMax_bar, "Invalid entries, pressure must be less than 10 bar",
                   "Invalid entries, ambient air pressure must be greater than 0.1 bar"),
    [](frmMain& w, double p) { return w.checkText2(p); }};
// Runs numbersOnly first, then checkText3, which only sees a value once the text has been accepted
// as a number.
const common::EntryCheck<frmMain> kFirstInputCheck{common::numbersOnly(),
                                                   [](frmMain& w, double v) { return w.checkText3(v); }};
const common::EntryCheck<frmMain> kSecondInputCheck{common::numbersOnly(),
                                                    [](frmMain& w, double v) { return w.checkText4(v); }};

// The entry box of `row` holding `member`, with its check.
Row holding(Row row, double StateInputs::*member, const common::EntryCheck<frmMain>& check) {
    // Sets the row's data: the StateInputs member that calculate fills from this box's text, and
    // the check run when the box is left.
    row.data = {member, check};
    return row;
}

// Rows of the input frame: caption, then its box; rows of the boundary frame and of the output
// frame: caption, then its value label (a boundary value 15 twips below its caption's top).
constexpr TwipsPlace inputCaption(int top) {
    return {180, top, 3480, 360};
}
constexpr TwipsPlace inputBox(int top) {
    return {3750, top, 1650, 360};
}
constexpr TwipsPlace boundCaption(int top) {
    return {180, top, 3690, 360};
}
// Starts 15 twips lower and is 30 twips shorter than its caption, so a 330-twip value sits inside
// the caption's 360-twip band.
constexpr TwipsPlace boundValue(int top) {
    return {3960, top + 15, 1440, 330};
}
constexpr TwipsPlace outputCaption(int top) {
    return {180, top, 3690, 330};
}
constexpr TwipsPlace outputValue(int top) {
    return {3960, top, 1440, 330};
}

// The window's controls below the banner, places in twips: frames before the rows in them.
const auto kControls = std::to_array<Row>({
    // Selection of the input pair
    heading(row(KEPT(frmMain, Label11), ControlKind::Caption, "Selection option", {180, 1500, 5580, 300}),
            Qt::AlignLeft | Qt::AlignVCenter),
    row(KEPT(frmMain, Combo1), ControlKind::List, "", {180, 1830, 5580, 390}),
    // Input data: pressure and the two inputs of the pair, captioned per option
    hidden(row(KEPT(frmMain, Frame1), ControlKind::Frame, "Input data", {180, 2400, 5580, 1950})),
    row(KEPT(frmMain, Label1), ControlKind::Caption, "Absolute pressure, Pa [bar]", inputCaption(435),
        &frmMain::Frame1),
    holding(row(KEPT(frmMain, Text2), ControlKind::Entry, "", inputBox(435), &frmMain::Frame1),
            &StateInputs::p, kPressureCheck),
    row(KEPT(frmMain, Label7), ControlKind::Label, "", inputCaption(915), &frmMain::Frame1),
    holding(row(KEPT(frmMain, Text3), ControlKind::Entry, "", inputBox(915), &frmMain::Frame1),
            &StateInputs::first, kFirstInputCheck),
    row(KEPT(frmMain, Label8), ControlKind::Label, "", inputCaption(1395), &frmMain::Frame1),
    holding(row(KEPT(frmMain, Text4), ControlKind::Entry, "", inputBox(1395), &frmMain::Frame1),
            &StateInputs::second, kSecondInputCheck),
    // Boundary values: the three captions of row 2 share one place and the value Label19
    hidden(row(KEPT(frmMain, Frame3), ControlKind::Frame, "Boundary values", {180, 4500, 5580, 2250})),
    hidden(row(KEPT(frmMain, Label14), ControlKind::Caption, "Maximum dry bulb temperature, [oC]",
               boundCaption(435), &frmMain::Frame3)),
    hidden(row(KEPT(frmMain, Label12), ControlKind::Result, "", boundValue(435), &frmMain::Frame3)),
    hidden(row(KEPT(frmMain, Label13), ControlKind::Caption, "Minimum wet bulb temperature, [oC]",
               boundCaption(915), &frmMain::Frame3)),
    hidden(row(KEPT(frmMain, Label15), ControlKind::Caption, "Minimum enthalpy, [kJ/kg]", boundCaption(915),
               &frmMain::Frame3)),
    hidden(row(KEPT(frmMain, Label17), ControlKind::Caption, "Maximum absolute humidity, [-]",
               boundCaption(915), &frmMain::Frame3)),
    hidden(row(KEPT(frmMain, Label19), ControlKind::Result, "", boundValue(915), &frmMain::Frame3)),
    hidden(row(KEPT(frmMain, Label16), ControlKind::Caption, "Maximum enthalpy, [kJ/kg]", boundCaption(1395),
               &frmMain::Frame3)),
    hidden(row(KEPT(frmMain, Label21), ControlKind::Result, "", boundValue(1395), &frmMain::Frame3)),
    // Buttons
    hidden(row(KEPT(frmMain, Command1), ControlKind::Button, "Calculate", {180, 7200, 1755, 480})),
    hidden(row(KEPT(frmMain, Command2), ControlKind::Button, "Reset", {2085, 7200, 1755, 480})),
    row(KEPT(frmMain, Command3), ControlKind::Button, "Excel", {3990, 7200, 1755, 480}),
    // Output of calculation: the nine state rows, captioned from the array Label2, and the four
    // property rows
    hidden(row(KEPT(frmMain, Frame2), ControlKind::Frame, "Output of calculation", {5940, 1500, 5580, 6210})),
    heading(row(KEPT(frmMain, Label10), ControlKind::Caption, "THERMODYNAMIC PROPERTIES",
                {180, 435, 5220, 210}, &frmMain::Frame2),
            Qt::AlignCenter),
    {{},
     ControlKind::Caption,
     "Label2(0)",
     "Absolute pressure, Pa  [bar]",
     outputCaption(690),
     &frmMain::Frame2},
    row(KEPT(frmMain, l7), ControlKind::Result, "", outputValue(690), &frmMain::Frame2),
    {{},
     ControlKind::Caption,
     "Label2(1)",
     "Dry bulb temperature, tdb  [oC]",
     outputCaption(1065),
     &frmMain::Frame2},
    row(KEPT(frmMain, l8), ControlKind::Result, "", outputValue(1065), &frmMain::Frame2),
    {{},
     ControlKind::Caption,
     "Label2(2)",
     "Wet bulb temperature, twb  [oC]",
     outputCaption(1440),
     &frmMain::Frame2},
    row(KEPT(frmMain, l9), ControlKind::Result, "", outputValue(1440), &frmMain::Frame2),
    {{},
     ControlKind::Caption,
     "Label2(3)",
     "Dew point temperature, tdp  [oC]",
     outputCaption(1815),
     &frmMain::Frame2},
    row(KEPT(frmMain, l10), ControlKind::Result, "", outputValue(1815), &frmMain::Frame2),
    {{},
     ControlKind::Caption,
     "Label2(7)",
     "Absolute humidity, x  [-]",
     outputCaption(2190),
     &frmMain::Frame2},
    row(KEPT(frmMain, l11), ControlKind::Result, "", outputValue(2190), &frmMain::Frame2),
    {{}, ControlKind::Caption, "Label2(4)", "Density, ro [kg/m3]", outputCaption(2565), &frmMain::Frame2},
    row(KEPT(frmMain, l12), ControlKind::Result, "", outputValue(2565), &frmMain::Frame2),
    {{}, ControlKind::Caption, "Label2(5)", "Enthalpy, h  [kJ/kg]", outputCaption(2940), &frmMain::Frame2},
    row(KEPT(frmMain, l13), ControlKind::Result, "", outputValue(2940), &frmMain::Frame2),
    {{},
     ControlKind::Caption,
     "Label2(6)",
     "Vapor pressure, pv  [bar]",
     outputCaption(3315),
     &frmMain::Frame2},
    row(KEPT(frmMain, l14), ControlKind::Result, "", outputValue(3315), &frmMain::Frame2),
    {{},
     ControlKind::Caption,
     "Label2(8)",
     "Relative humidity, RH  [%]",
     outputCaption(3690),
     &frmMain::Frame2},
    row(KEPT(frmMain, l15), ControlKind::Result, "", outputValue(3690), &frmMain::Frame2),
    heading(row(KEPT(frmMain, Label9), ControlKind::Caption, "THERMOPHYSICAL PROPERTIES",
                {180, 4185, 5220, 210}, &frmMain::Frame2),
            Qt::AlignCenter),
    row(KEPT(frmMain, Label3), ControlKind::Caption, "Specific Heat, cp  [kJ/kgda]", outputCaption(4440),
        &frmMain::Frame2),
    row(KEPT(frmMain, l16), ControlKind::Result, "", outputValue(4440), &frmMain::Frame2),
    row(KEPT(frmMain, Label4), ControlKind::Caption, "Thermal Conductivity, lam  [W/mK]", outputCaption(4815),
        &frmMain::Frame2),
    row(KEPT(frmMain, l17), ControlKind::Result, "", outputValue(4815), &frmMain::Frame2),
    row(KEPT(frmMain, Label5), ControlKind::Caption, "Dynamic Viscosity, mi  [Pa s]", outputCaption(5190),
        &frmMain::Frame2),
    row(KEPT(frmMain, l18), ControlKind::Result, "", outputValue(5190), &frmMain::Frame2),
    row(KEPT(frmMain, Label6), ControlKind::Caption, "Prandtl Number, Pr  [-]", outputCaption(5565),
        &frmMain::Frame2),
    row(KEPT(frmMain, l19), ControlKind::Result, "", outputValue(5565), &frmMain::Frame2),
});

// Wait notice of the report: a filled box with a heavy border over the middle of the window,
// holding its one bold line.
QWidget* makeWaitBox(frmMain&, const common::NoData&, QWidget* parent) {
    // Made for the Frame4 row through made(); the notice line of kWaitNotice is built inside this
    // frame afterwards.
    auto* box = new QFrame(parent);
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    // A two-pixel plain box line gives the heavy border.
    box->setLineWidth(2);
    // Without automatic fill the Window colour of the palette would not be painted, and the box
    // would show the window behind it.
    box->setAutoFillBackground(true);
    QPalette wait = box->palette();
    wait.setColor(QPalette::Window, kWaitBackground);
    box->setPalette(wait);
    return box;
}

using BoxRow = common::Control<frmMain, common::NoData, QFrame*>;
// A separate table because its control is a QFrame made by makeWaitBox; it must be built before
// kWaitNotice, whose row is placed inside Frame4.
const auto kWaitBox = std::to_array<BoxRow>({
    made(hidden(row(KEPT(frmMain, Frame4), ControlKind::Made, "", {2700, 3750, 6300, 960})), &makeWaitBox),
});
// Places inside Frame4.
const auto kWaitNotice = std::to_array<common::Control<frmMain>>({
    heading(row(KEPT(frmMain, Label68), ControlKind::Caption, "Please wait while report is been created ...",
                {165, 165, 5970, 630}),
            Qt::AlignCenter),
});

// Sets the Base role, which colours a line edit's text area; the caller also turns on automatic
// fill.
void paintBox(QLineEdit* box, const QColor& colour) {
    QPalette p = box->palette();
    p.setColor(QPalette::Base, colour);
    box->setPalette(p);
}

} // namespace

// watchFields must follow buildControls, since it uses Text2, Text4 and Combo1; the list's index
// goes from -1 to 0 only after both have run.
frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmMain");
    setWindowTitle(kProgramTitle);
    buildControls();
    watchFields();

    // Load: option 0 chosen, which prepares it (the list's Click), then the decimal-separator note.
    Combo1->setCurrentIndex(0);
    // Passes the note text set in buildControls to decimalNote and shows what decimalNote returns.
    StatusBar1->showMessage(common::decimalNote(StatusBar1->currentMessage()));
}

// Returns -1 while nothing is selected; option() maps any index outside 0..4 to none.
int frmMain::selectionOption() const {
    return Combo1->currentIndex();
}

void frmMain::buildControls() {
    // The controls use fixed places, so the window does not resize.
    setFixedSize(kWindowSize);
    auto* client = new QWidget(this);
    client->setObjectName("client");
    setCentralWidget(client);

    // Spans the top of the window; the control table starts at 1500 twips, below the banner.
    auto* banner = makeBanner(client);
    banner->setGeometry(0, 0, kWindowSize.width(), kBannerHeightPx);

    // One look for all rows of the table: fonts, the sunken result labels on kValueBackground, and
    // the entry behaviour of the boxes.
    common::ControlLook look;
    look.font = font();
    look.frameFont = font();
    look.buttonFont = font();
    look.result = {QFrame::StyledPanel | QFrame::Sunken, kValueBackground};
    look.resultAlignment = Qt::AlignRight | Qt::AlignVCenter;
    look.resultMargins = QMargins(4, 0, 4, 0);
    look.captionAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    look.entryAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    // A refused box is emptied and turns red, an accepted or empty one white.
    look.entries = {common::kNumbersOnlyPluralMessage, common::Refusal::EmptyAndMark, true, kBoxWhite};
    // controls_ keeps the built rows; showResults later finds the labels of kStateResults,
    // kMixtureResults and the boundary rows through it.
    controls_ =
        common::buildControls<frmMain, common::Entry<frmMain, StateInputs>>(*this, kControls, look, client);

    for (const OptionCaptions& o : kOptions)
        Combo1->addItem(o.entry);
    // Adding the first item to an empty QComboBox makes it current, so the index is reset to -1
    // until the constructor selects option 0.
    Combo1->setCurrentIndex(-1);
    // Lets eventFilter see the list's FocusIn events and record their reason.
    Combo1->installEventFilter(this);
    // The boxes stay disabled until combo1Click enables them for a chosen pair.
    for (common::NumericField* box : {Text2, Text3, Text4}) {
        box->setEnabled(false);
        box->setAutoFillBackground(true);
        paintBox(box, kBoxWhite);
    }
    // Command1 is enabled by combo1Click; Command2 and Command3 only after a solved calculation.
    for (QPushButton* button : {Command1, Command2, Command3})
        button->setEnabled(false);

    // Wait notice of the report: its box, then its line inside it.
    common::buildControlsIn<frmMain, common::NoData, QFrame*>(*this, *client,
                                                              std::span<const BoxRow>(kWaitBox), look);
    common::buildControlsIn<frmMain, common::NoData>(
        *this, *Frame4, std::span<const common::Control<frmMain>>(kWaitNotice), look);

    // Menus and status bar
    dok = common::addNamedMenu(*this, "dok", "Source");
    ie = common::addNamedCommand(*dok, "ie", "Properties");
    exit = common::addNamedCommand(*this, "exit", "Exit");
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->showMessage("Note: As a decimal separator use");
    setStatusBar(StatusBar1);

    // Tab order follows the input flow: list, pressure, the two inputs, then the three buttons.
    setTabOrder(Combo1, Text2);
    setTabOrder(Text2, Text3);
    setTabOrder(Text3, Text4);
    setTabOrder(Text4, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);

    // The list's Click prepares the chosen pair; the buttons and menu commands are connected to
    // their handlers.
    common::connectListClick(Combo1, this, [this] { combo1Click(); });
    connect(Command1, &QPushButton::clicked, this, &frmMain::calculate);
    connect(Command2, &QPushButton::clicked, this, &frmMain::reset);
    connect(Command3, &QPushButton::clicked, this, &frmMain::writeReport);
    connect(ie, &QAction::triggered, this, &frmMain::openProperties);
    connect(exit, &QAction::triggered, this, &frmMain::exitProgram);
}

// Hides the captions and values of the boundary frame; the frame itself and the label texts stay.
void frmMain::hideBoundaryRows() {
    for (QLabel* l : {Label12, Label13, Label14, Label15, Label16, Label17, Label19, Label21})
        l->hide();
}

// Selection of the input pair: captions, frames and buttons shown, boundary rows hidden.
void frmMain::combo1Click() {
    // -1 while nothing is selected; otherwise 0..4, since the list holds the five entries of
    // kOptions.
    const int option = selectionOption();
    if (option < 0) return;
    Label7->setText(kOptions[static_cast<std::size_t>(option)].first);
    Label8->setText(kOptions[static_cast<std::size_t>(option)].second);
    Command1->show();
    Command2->show();
    Frame1->show();
    Frame3->show();
    // The rows shown belonged to the previous pair; they come back as the boxes are checked.
    hideBoundaryRows();
    Text2->setEnabled(true);
    Text3->setEnabled(true);
    Text4->setEnabled(true);
    Command1->setEnabled(true);
}

// Entering the list by click or Tab returns the window to the prepared state.
void frmMain::combo1GotFocus() {
    // Hides the results and empties the boxes; the boundary values are not cleared here.
    Frame2->hide();
    Text2->clear();
    Text3->clear();
    Text4->clear();
    Command2->setEnabled(false);
    Command3->setEnabled(false);
}

// Empties the boxes and the three boundary values, hides the results and sends the focus to Text2.
void frmMain::reset() {
    Text2->clear();
    Text3->clear();
    Text4->clear();
    Label12->clear();
    Label19->clear();
    Label21->clear();
    clearResults();
    // Raising the count makes any deferred move from moveFocusLater drop itself, because it
    // compares the count it captured.
    ++focusPlaced_;
    common::LeaveGuard::Suspend programmatic;
    Text2->setFocus(Qt::OtherFocusReason);
}

void frmMain::clearResults() {
    Frame2->hide();
    Command2->setEnabled(false);
    Command3->setEnabled(false);
}

// The focusChanged signal carries no reason, so the reason of the list's last FocusIn is kept here
// for the handler in watchFields.
bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Combo1 && event->type() == QEvent::FocusIn)
        combo1FocusReason_ = static_cast<QFocusEvent*>(event)->reason();
    return QMainWindow::eventFilter(watched, event);
}

// Typing filters with their clamps at the engine's maxima, and the list's GotFocus. The leave
// checks are the rows'.
void frmMain::watchFields() {
    // A pressure above the engine's maximum is replaced with the maximum's text; nullopt keeps the
    // typed text.
    Text2->setClamp([](double p) -> std::optional<QString> {
        if (p > kPressureMax_bar) return common::plainText(kPressureMax_bar);
        return std::nullopt;
    });
    // Only option 0 takes a relative humidity in Text4, so only that option clamps at the maximum
    // RH.
    Text4->setClamp([this](double v) -> std::optional<QString> {
        if (option() == SelectionOption::DryBulbAndRelativeHumidity && v > kRelativeHumidityMax_percent)
            return common::plainText(kRelativeHumidityMax_percent);
        return std::nullopt;
    });
    common::LeaveGuard& guard = common::LeaveGuard::instance();

    // GotFocus of the list: the user's own entry by click or Tab, after any check of the box
    // left has passed; not the return from its popup nor a window re-activation.
    connect(qApp, &QApplication::focusChanged, this, [this, &guard](QWidget*, QWidget* now) {
        // Acts only when the list really holds the focus and no refusal of a left box is still
        // pending.
        if (now != Combo1 || QApplication::focusWidget() != Combo1 || guard.refusalPending()) return;
        // Only click and Tab count as the user's entry into the list; other reasons, such as a
        // popup closing or a window activation, are ignored.
        switch (combo1FocusReason_) {
        case Qt::MouseFocusReason:
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
            combo1GotFocus();
            break;
        default:
            break;
        }
    });
}

// Shows the refusal's messages, runs its follow-up if it has one, then returns the focus to the
// refused box.
void frmMain::showRefusal(common::NumericField* box, const common::LeaveOutcome& outcome) {
    ++focusPlaced_;
    for (const common::Message& m : outcome.messages)
        common::showMessage(m);
    if (outcome.then) outcome.then();
    common::LeaveGuard::Suspend programmatic;
    box->setFocus(Qt::OtherFocusReason);
}

// Defers the move to the next box until the current check has finished.
void frmMain::moveFocusLater(QWidget* next) {
    // A move into the list is the user's choice of a new pair: it stays there.
    if (QApplication::focusWidget() == Combo1) return;
    // A handler that places the focus itself in the meantime (a refusal, a message) has the last word.
    QTimer::singleShot(0, next, [this, next, placed = focusPlaced_] {
        if (placed != focusPlaced_) return;
        common::LeaveGuard::Suspend programmatic;
        next->setFocus(Qt::OtherFocusReason);
    });
}

// "Properties": the description document beside the program, in the desktop's browser; a missing
// file is named in a message.
void frmMain::openProperties() {
    // The document is looked up next to the program, in the program folder.
    common::openWithDesktop(QDir(common::programFolder()).filePath(kDescriptionDocument));
}

// "Exit": the program ends at once; no placement is written.
void frmMain::exitProgram() {
    // Marks the close so closeEvent skips writing the placement; Form2 is discarded before the
    // window closes.
    exiting_ = true;
    discardForm2();
    close();
}

void frmMain::closeEvent(QCloseEvent* event) {
    discardForm2();
    // Writes the placement only on an ordinary close, not after "Exit".
    if (!exiting_) common::writeWindowPlacement(kProgramTitle, this); // a minimised window writes nothing
    QMainWindow::closeEvent(event);
}

std::optional<SelectionOption> frmMain::option() const {
    return selectionOptionFromIndex(selectionOption());
}

// Pressure, accepted within its range: it rewrites row 1 and hides the other rows.
std::optional<std::string_view> frmMain::checkText2(double p) {
    // Every boundary row depends on the pressure, so all rows are hidden and tmax is written
    // again.
    hideBoundaryRows();
    const std::optional<SelectionOption> pair = option();
    if (!pair) return std::nullopt;
    // tmax is written in every option; in option 3 its row stays hidden, but checkText3 and
    // checkText4 still read it from Label12 to get hmax.
    showBoundary(&BoundaryValues::tmax, MaximumDryBulb(*pair, p));
    if (*pair != SelectionOption::AbsoluteHumidityAndEnthalpy) {
        Label14->show();
        Label12->show();
    }
    // An accepted pressure moves the focus on to the first input.
    moveFocusLater(Text3);
    return std::nullopt;
}

// First input: below the shown maximum dry bulb (not in option 3); accepted, it writes rows 2
// and 3 of the option. A partner without a number skips what needs it.
std::optional<std::string_view> frmMain::checkText3(double v) {
    // The bounds come from the shown texts, so they are numbers as rounded on screen; an empty or
    // non-numeric text gives none, and the checks that need it are skipped.
    const std::optional<double> tmax = common::toNumber(Label12->text());
    const std::optional<double> p = common::toNumber(Text2->text());
    for (QLabel* l : {Label13, Label15, Label16, Label17, Label19, Label21})
        l->hide();
    const std::optional<SelectionOption> pair = option();
    if (!pair) return std::nullopt;

    if (*pair != SelectionOption::AbsoluteHumidityAndEnthalpy) {
        const double tdb = v;
        // In every option but 3 the first input is tdb; it is refused at or above the shown tmax,
        // or when DryBulbBoils holds at the typed pressure.
        if ((tmax && tdb >= *tmax) || (p && DryBulbBoils(*p, tdb)))
            return "Dry bulb temperature is higher then water boiling temperaure";
    }
    // Each pair writes its own rows 2 and 3; option 0 has none.
    switch (*pair) {
    case SelectionOption::DryBulbAndRelativeHumidity:
        return std::nullopt;
    case SelectionOption::DryAndWetBulb:
        if (p) {
            // MinimumWetBulb may find no value; then the row stays hidden and checkText4 has no
            // lower bound to test.
            if (const std::optional<double> twbmin = MinimumWetBulb(*p, v)) {
                showBoundary(&BoundaryValues::twbmin, *twbmin);
                Label13->show();
                Label19->show();
            }
        }
        break;
    case SelectionOption::DryBulbAndEnthalpy:
        showBoundary(&BoundaryValues::hmin, MinimumEnthalpyAtDryBulb(v));
        Label15->show();
        Label19->show();
        if (p) {
            // The shown maximum uses MaximumEnthalpyShownAtDryBulb, while checkText4 and
            // computeState test against MaximumEnthalpyAtDryBulb.
            showBoundary(&BoundaryValues::hmax, MaximumEnthalpyShownAtDryBulb(*p, v));
            Label16->show();
            Label21->show();
        }
        break;
    case SelectionOption::AbsoluteHumidityAndEnthalpy:
        // Here the first input is x; hmax needs the tmax shown for the pressure, and hmin needs
        // the pressure itself.
        if (tmax) {
            showBoundary(&BoundaryValues::hmax, MaximumEnthalpyAtHumidity(*tmax, v));
            Label16->show();
            Label21->show();
        }
        if (p) {
            showBoundary(&BoundaryValues::hmin, MinimumEnthalpyAtHumidity(*p, v));
            Label15->show();
            Label19->show();
        }
        break;
    case SelectionOption::DryBulbAndAbsoluteHumidity:
        if (p) {
            showBoundary(&BoundaryValues::xmax, MaximumAbsoluteHumidity(*p, v));
            Label17->show();
            Label19->show();
        }
        break;
    }
    // During "Calculate" this check is run again on the current text and must not move the focus.
    if (!rechecking_) moveFocusLater(Text4);
    return std::nullopt;
}

// Second input against the bounds of the option; the focus goes where the user moved it.
std::optional<std::string_view> frmMain::checkText4(double v) {
    const std::optional<SelectionOption> pair = option();
    if (!pair) return std::nullopt;
    const std::optional<double> first = common::toNumber(Text3->text());
    const std::optional<double> p = common::toNumber(Text2->text());
    // Label19 shows twbmin in option 1 and xmax in option 4, the two options that read it here.
    const std::optional<double> shown19 = common::toNumber(Label19->text());

    switch (*pair) {
    case SelectionOption::DryBulbAndRelativeHumidity:
        // The only check that needs no other box.
        if (v < kRelativeHumidityMin_percent || v > kRelativeHumidityMax_percent)
            return "Invalid entries, Relative Humidity must be in range 0 to 100 %";
        break;
    case SelectionOption::DryAndWetBulb:
        // Only the lower bound is tested here; a wet bulb above the dry bulb is refused by
        // computeState.
        if (shown19 && v < *shown19) return "Invalid entries, Wet Bulb Temperature > twbmin and < tdb";
        break;
    case SelectionOption::DryBulbAndEnthalpy:
        if (first) {
            // Tested against computed bounds, not the shown texts, so the shown maximum does not
            // decide the check.
            const bool belowMin = v < MinimumEnthalpyAtDryBulb(*first);
            const bool aboveMax = p && v > MaximumEnthalpyAtDryBulb(*p, *first);
            if (belowMin || aboveMax) return kEnthalpyOutsideSaturationMessage;
        }
        break;
    // Both bounds are computed again from the current x and shown again, since Text3 may have
    // changed after its own check.
    case SelectionOption::AbsoluteHumidityAndEnthalpy: {
        if (!first) break;
        const std::optional<double> tmax = common::toNumber(Label12->text());
        std::optional<double> hmax;
        std::optional<double> hmin;
        if (tmax) {
            hmax = MaximumEnthalpyAtHumidity(*tmax, *first);
            showBoundary(&BoundaryValues::hmax, *hmax);
        }
        if (p) {
            hmin = MinimumEnthalpyAtHumidity(*p, *first);
            showBoundary(&BoundaryValues::hmin, *hmin);
        }
        // A missing bound does not refuse; each side is tested only when it could be computed.
        if ((hmin && v < *hmin) || (hmax && v > *hmax)) return kEnthalpyOutOfRangeMessage;
        break;
    }
    case SelectionOption::DryBulbAndAbsoluteHumidity:
        if (shown19 && v > *shown19) return "Invalid entries, Absolute humidity must be less than xmax";
        break;
    }
    return std::nullopt;
}

// Only the named member is set; boundaryRow chooses the one row to write, so the other members'
// zero values are never shown.
void frmMain::showBoundary(double BoundaryValues::*value, double number) {
    BoundaryValues values;
    values.*value = number;
    common::showResults(controls_, boundaryRow(value), values);
}

// Maps a refusal's box to its widget; the return after the switch covers a value outside the enum.
common::NumericField* frmMain::box(InputBox which) const {
    switch (which) {
    case InputBox::Text2:
        return Text2;
    case InputBox::Text3:
        return Text3;
    case InputBox::Text4:
        return Text4;
    }
    return Text2;
}

// "Calculate": the checks of both inputs again on the current texts, the empty test, the state
// and the properties, then the results shown.
void frmMain::calculate() {
    // Set before the rechecks so checkText3 does not schedule a move of the focus.
    rechecking_ = true;
    for (common::NumericField* b : {Text3, Text4}) {
        // Runs the box's leave check now, on its current text, rather than waiting for the box to
        // be left.
        const common::LeaveOutcome outcome = common::LeaveGuard::instance().outcomeNow(b);
        if (outcome.refused) {
            rechecking_ = false;
            // rechecking_ is cleared on this early return as well, so later leave checks move the
            // focus again.
            return showRefusal(b, outcome);
        }
        // An accepted outcome's follow-up is run here too, as it is when a box is left.
        if (outcome.then) outcome.then();
    }
    rechecking_ = false;
    // Empty boxes are tested after the checks; the first empty one gets the message and the focus.
    for (common::NumericField* b : {Text2, Text3, Text4}) {
        if (!b->text().isEmpty()) continue;
        common::showMessage(common::kAllFieldsRequireDataMessage, common::kErrorTitle,
                            common::MsgIcon::Critical);
        ++focusPlaced_;
        common::LeaveGuard::Suspend programmatic;
        b->setFocus(Qt::OtherFocusReason);
        return;
    }
    const std::optional<SelectionOption> pair = option();
    if (!pair) return;
    StateInputs in;
    // Walks the entry rows of the control table and stores each box's number in the member its row
    // names.
    for (const Row& row : kControls)
        if (row.kind == ControlKind::Entry)
            in.*row.data.member =
                common::toNumberOr0((this->*std::get<common::NumericField * frmMain::*>(row.member))->text());
    const StateResult result = computeState(*pair, in);
    const StateOutcome& outcome = result.outcome;
    // Refusals and failures both show the outcome's message; what happens next depends on the
    // ending.
    if (!outcome.solved())
        common::showMessage(QString::fromStdString(outcome.message), common::kErrorTitle,
                            common::MsgIcon::Critical);
    switch (outcome.ending) {
    case common::Ending::Refused:
        // Empties the boxes that the refusal names, then focuses its box if it names one.
        for (InputBox b : outcome.detail.emptied)
            box(b)->clear();
        if (outcome.detail.focus) {
            ++focusPlaced_;
            common::LeaveGuard::Suspend programmatic;
            box(*outcome.detail.focus)->setFocus(Qt::OtherFocusReason);
        }
        return;
    case common::Ending::Failed:
        // No finite state: earlier results are hidden and Reset and Excel are disabled.
        clearResults();
        return;
    case common::Ending::Solved:
        break;
    }
    // Both tables write their labels through controls_ with the formats of kStateResults and
    // kMixtureResults.
    common::showResults(controls_, kStateResults, result.state);
    common::showResults(controls_, kMixtureResults, result.mixture);
    Frame2->show();
    Command2->setEnabled(true);
    Command3->setEnabled(true);
}

// ReportCellMap: the eighteen cells in the order written, each the text its control shows.
std::vector<common::ReportCell> frmMain::reportCells() const {
    // Each cell takes the text on screen, so the report shows the same rounding as the window.
    return {
        {"A5", Label7->text()}, {"A6", Label8->text()}, {"B4", Text2->text()}, {"B5", Text3->text()},
        {"B6", Text4->text()},  {"B9", l7->text()},     {"B10", l8->text()},   {"B11", l9->text()},
        {"B12", l10->text()},   {"B13", l11->text()},   {"B14", l12->text()},  {"B15", l13->text()},
        {"B16", l14->text()},   {"B17", l15->text()},   {"B20", l16->text()},  {"B21", l17->text()},
        {"B22", l18->text()},   {"B23", l19->text()},
    };
}

// "Excel": the wait notice while the working copy is filled, then the report window modally;
// each report gets a fresh report window.
void frmMain::writeReport() {
    std::optional<QString> path;
    QString cause;
    {
        // The wait notice lasts only for this block, so it is gone before a message or Form2
        // appears.
        common::ReportWait wait(Frame4);
        const QString templatePath = QDir(common::programFolder()).filePath(kReportTemplate);
        // A missing template is not passed to fillReport; its cause names the file and the program
        // folder instead.
        if (QFileInfo::exists(templatePath))
            path = common::fillReport({kReportTemplate, reportCells(), kReportWorksheet}, &cause);
        else
            cause = QStringLiteral("The template \"%1\" is missing from the program's folder %2.")
                        .arg(kReportTemplate, QDir::toNativeSeparators(common::programFolder()));
    }
    if (!path) {
        common::showMessage("An error ocured while your report was generated.\n" + cause, "ERROR",
                            common::MsgIcon::Critical);
        return;
    }
    // Shows the filled copy modally; Form2 is discarded afterwards, so the next report opens a new
    // window.
    form2().runOver(this, *path, false);
    discardForm2();
}

} // namespace pesmor
