#include "frmmain_main_window.h"

#include "common/ui/desktop.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/main_frame.h"
#include "common/ui/messages.h"
#include "common/ui/program_folder.h"
#include "common/ui/report_fill.h"
#include "common/ui/window_placement.h"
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
#include <QGridLayout>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace pesmor {
namespace {

// Window and frame geometry in pixels.
constexpr QSize kWindowSize(780, 566);
constexpr int kMargin = 12;
constexpr int kLeftWidth = 372;
constexpr int kRightLeft = kMargin + kLeftWidth + 12;
constexpr int kRightWidth = 372;
constexpr int kRowHeight = 24;
constexpr int kOutputHeight = 414;
constexpr int kBoxWidth = 110;
constexpr int kValueWidth = 96;

constexpr double kPressureMax = 10.0;          // bar
constexpr double kPressureMin = 0.1;           // bar
constexpr double kRelativeHumidityMax = 100.0; // %
const QString kNumbersOnlyMessage = QStringLiteral("Invalid entries, please enter numbers only");
const QString kReportTemplate = QStringLiteral("Pesmor.xlsx");
const QString kReportWorksheet = QStringLiteral("Moist Air");
const QString kDescriptionDocument = QStringLiteral("For Soft.html");

const QColor kBoxWhite(0xFF, 0xFF, 0xFF);
const QColor kBoxError(0xFF, 0x00, 0x00); // the error colour 255

struct OptionCaptions {
    const char* entry;
    const char* first;  // Label7, caption of Text3
    const char* second; // Label8, caption of Text4
};

const std::array<OptionCaptions, 5> kOptions{{
    {"Dry Bulb Temperature & Relative Humidity", "Dry bulb temperature [oC] ", "Relative humidity [%] "},
    {"Dry & Wet Bulb Temperature", "Dry bulb temperature [oC] ", "Wet bulb temperature [oC] "},
    {"Dry Bulb Temperature & Enthalpy", "Dry bulb temperature [oC] ", "Enthalpy [kJ/kg] "},
    {"Absolute Humidity & Enthalpy", "Absolute humidity [-] ", "Enthalpy [kJ/kg] "},
    {"Dry Bulb Temperature & Absolute Humidity", "Dry Bulb Temperature [oC] ", "Absolute Humidity [-] "},
}};

// The nine state rows in the order shown: value label, index of its caption in Label2, caption.
struct StateRow {
    const char* value;
    int captionIndex;
    const char* caption;
};
const std::array<StateRow, 9> kStateRows{{
    {"l7", 0, "Absolute pressure, Pa  [bar]"},
    {"l8", 1, "Dry bulb temperature, tdb  [oC]"},
    {"l9", 2, "Wet bulb temperature, twb  [oC]"},
    {"l10", 3, "Dew point temperature, tdp  [oC]"},
    {"l11", 7, "Absolute humidity, x  [-]"},
    {"l12", 4, "Density, ro [kg/m3]"},
    {"l13", 5, "Enthalpy, h  [kJ/kg]"},
    {"l14", 6, "Vapor pressure, pv  [bar]"},
    {"l15", 8, "Relative humidity, RH  [%]"},
}};

QLabel* caption(const QString& name, const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// A value label: sunken, right-aligned, plain text.
QLabel* valueLabel(const QString& name, QWidget* parent) {
    auto* l = caption(name, QString(), parent);
    l->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFixedSize(kValueWidth, kRowHeight - 2);
    l->setContentsMargins(4, 0, 4, 0);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(0xFB, 0xFB, 0xF4));
    l->setPalette(p);
    return l;
}

QFont headingFont(const QFont& base) {
    QFont f = base;
    f.setBold(true);
    return f;
}

void paintBox(QLineEdit* box, const QColor& colour) {
    QPalette p = box->palette();
    p.setColor(QPalette::Base, colour);
    box->setPalette(p);
}

} // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmMain");
    setWindowTitle(kProgramTitle);
    buildControls();
    watchFields();

    // Load: option 0 prepared (the list signals nothing for an index set from code), then the
    // decimal-separator note.
    Combo1->setCurrentIndex(0);
    combo1Click();
    StatusBar1->showMessage(common::decimalNote(StatusBar1->currentMessage()));
}

int frmMain::selectionOption() const {
    return Combo1->currentIndex();
}

void frmMain::buildControls() {
    setFixedSize(kWindowSize);
    auto* client = new QWidget(this);
    client->setObjectName("client");
    setCentralWidget(client);

    auto* banner = makeBanner(client);
    banner->setGeometry(0, 0, kWindowSize.width(), kBannerHeightPx);
    const int top = kBannerHeightPx + 10;

    // Selection option
    Label11 = caption("Label11", "Selection option", client);
    Label11->setFont(headingFont(font()));
    Label11->setGeometry(kMargin, top, kLeftWidth, 20);
    Combo1 = new QComboBox(client);
    Combo1->setObjectName("Combo1");
    for (const OptionCaptions& o : kOptions)
        Combo1->addItem(o.entry);
    Combo1->setCurrentIndex(-1);
    Combo1->setGeometry(kMargin, top + 22, kLeftWidth, kRowHeight + 2);
    Combo1->installEventFilter(this);

    // Input data
    Frame1 = new QGroupBox("Input data", client);
    Frame1->setObjectName("Frame1");
    Frame1->setGeometry(kMargin, top + 60, kLeftWidth, 130);
    auto* inputs = new QGridLayout(Frame1);
    inputs->setColumnStretch(0, 1);
    inputs->setVerticalSpacing(8);
    Label1 = caption("Label1", "Absolute pressure, Pa [bar]", Frame1);
    Text2 = new common::NumericField("Text2", Frame1);
    Label7 = caption("Label7", QString(), Frame1);
    Text3 = new common::NumericField("Text3", Frame1);
    Label8 = caption("Label8", QString(), Frame1);
    Text4 = new common::NumericField("Text4", Frame1);
    int row = 0;
    for (auto [label, box] : {std::pair{Label1, Text2}, {Label7, Text3}, {Label8, Text4}}) {
        box->setFixedSize(kBoxWidth, kRowHeight);
        box->setEnabled(false);
        box->setAutoFillBackground(true);
        paintBox(box, kBoxWhite);
        inputs->addWidget(label, row, 0);
        inputs->addWidget(box, row, 1);
        ++row;
    }
    Frame1->hide();

    // Boundary values: the three captions of row 2 share one place.
    Frame3 = new QGroupBox("Boundary values", client);
    Frame3->setObjectName("Frame3");
    Frame3->setGeometry(kMargin, top + 200, kLeftWidth, 150);
    auto* bounds = new QGridLayout(Frame3);
    bounds->setColumnStretch(0, 1);
    bounds->setVerticalSpacing(8);
    Label14 = caption("Label14", "Maximum dry bulb temperature, [oC]", Frame3);
    Label12 = valueLabel("Label12", Frame3);
    Label13 = caption("Label13", "Minimum wet bulb temperature, [oC]", Frame3);
    Label15 = caption("Label15", "Minimum enthalpy, [kJ/kg]", Frame3);
    Label17 = caption("Label17", "Maximum absolute humidity, [-]", Frame3);
    Label19 = valueLabel("Label19", Frame3);
    Label16 = caption("Label16", "Maximum enthalpy, [kJ/kg]", Frame3);
    Label21 = valueLabel("Label21", Frame3);
    bounds->addWidget(Label14, 0, 0);
    bounds->addWidget(Label12, 0, 1);
    bounds->addWidget(Label13, 1, 0);
    bounds->addWidget(Label15, 1, 0);
    bounds->addWidget(Label17, 1, 0);
    bounds->addWidget(Label19, 1, 1);
    bounds->addWidget(Label16, 2, 0);
    bounds->addWidget(Label21, 2, 1);
    for (int r = 0; r < 3; ++r)
        bounds->setRowMinimumHeight(r, kRowHeight);
    bounds->setRowStretch(3, 1); // rows keep their places while others are hidden
    hideBoundaryRows();
    Frame3->hide();

    // Buttons
    const int buttonTop = top + kOutputHeight - 34;
    const int buttonWidth = (kLeftWidth - 2 * 10) / 3;
    auto makeButton = [&](const char* name, const char* text, int column) {
        auto* b = new QPushButton(text, client);
        b->setObjectName(name);
        b->setGeometry(kMargin + column * (buttonWidth + 10), buttonTop, buttonWidth, 32);
        b->setEnabled(false);
        return b;
    };
    Command1 = makeButton("Command1", "Calculate", 0);
    Command2 = makeButton("Command2", "Reset", 1);
    Command3 = makeButton("Command3", "Excel", 2);
    Command1->hide();
    Command2->hide();

    // Output of calculation
    Frame2 = new QGroupBox("Output of calculation", client);
    Frame2->setObjectName("Frame2");
    Frame2->setGeometry(kRightLeft, top, kRightWidth, kOutputHeight);
    auto* output = new QGridLayout(Frame2);
    output->setColumnStretch(0, 1);
    output->setVerticalSpacing(3);
    Label10 = caption("Label10", "THERMODYNAMIC PROPERTIES", Frame2);
    Label10->setFont(headingFont(font()));
    Label10->setAlignment(Qt::AlignCenter);
    output->addWidget(Label10, 0, 0, 1, 2);
    QLabel** stateValues[] = {&l7, &l8, &l9, &l10, &l11, &l12, &l13, &l14, &l15};
    row = 1;
    for (std::size_t i = 0; i < kStateRows.size(); ++i, ++row) {
        const StateRow& r = kStateRows[i];
        QLabel* c = caption(QString("Label2(%1)").arg(r.captionIndex), r.caption, Frame2);
        Label2[static_cast<std::size_t>(r.captionIndex)] = c;
        *stateValues[i] = valueLabel(r.value, Frame2);
        output->addWidget(c, row, 0);
        output->addWidget(*stateValues[i], row, 1);
    }
    Label9 = caption("Label9", "THERMOPHYSICAL PROPERTIES", Frame2);
    Label9->setFont(headingFont(font()));
    Label9->setAlignment(Qt::AlignCenter);
    output->setRowMinimumHeight(row, 8);
    ++row;
    output->addWidget(Label9, row++, 0, 1, 2);
    struct PropertyRow {
        QLabel** caption;
        const char* captionName;
        const char* text;
        QLabel** value;
        const char* valueName;
    };
    const PropertyRow propertyRows[] = {
        {&Label3, "Label3", "Specific Heat, cp  [kJ/kgda]", &l16, "l16"},
        {&Label4, "Label4", "Thermal Conductivity, lam  [W/mK]", &l17, "l17"},
        {&Label5, "Label5", "Dynamic Viscosity, mi  [Pa s]", &l18, "l18"},
        {&Label6, "Label6", "Prandtl Number, Pr  [-]", &l19, "l19"},
    };
    for (const PropertyRow& r : propertyRows) {
        *r.caption = caption(r.captionName, r.text, Frame2);
        *r.value = valueLabel(r.valueName, Frame2);
        output->addWidget(*r.caption, row, 0);
        output->addWidget(*r.value, row, 1);
        ++row;
    }
    output->setRowStretch(row, 1);
    Frame2->hide();

    // Wait notice of the report, over the middle of the window.
    Frame4 = new QFrame(client);
    Frame4->setObjectName("Frame4");
    Frame4->setFrameStyle(QFrame::Box | QFrame::Plain);
    Frame4->setLineWidth(2);
    Frame4->setAutoFillBackground(true);
    QPalette wait = Frame4->palette();
    wait.setColor(QPalette::Window, QColor(0xFF, 0xF6, 0xC8));
    Frame4->setPalette(wait);
    Frame4->setGeometry((kWindowSize.width() - 420) / 2, top + 150, 420, 64);
    auto* waitLayout = new QVBoxLayout(Frame4);
    Label68 = caption("Label68", "Please wait while report is been created ...", Frame4);
    Label68->setFont(headingFont(font()));
    Label68->setAlignment(Qt::AlignCenter);
    waitLayout->addWidget(Label68);
    Frame4->hide();

    // Menus and status bar
    dok = common::addNamedMenu(*this, "dok", "Source");
    ie = common::addNamedCommand(*dok, "ie", "Properties");
    exit = common::addNamedCommand(*this, "exit", "Exit");
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->showMessage("Note: As a decimal separator use");
    setStatusBar(StatusBar1);

    setTabOrder(Combo1, Text2);
    setTabOrder(Text2, Text3);
    setTabOrder(Text3, Text4);
    setTabOrder(Text4, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);

    connect(Combo1, &QComboBox::activated, this, [this] { combo1Click(); });
    connect(Command1, &QPushButton::clicked, this, &frmMain::calculate);
    connect(Command2, &QPushButton::clicked, this, &frmMain::reset);
    connect(Command3, &QPushButton::clicked, this, &frmMain::writeReport);
    connect(ie, &QAction::triggered, this, &frmMain::openProperties);
    connect(exit, &QAction::triggered, this, &frmMain::exitProgram);
}

void frmMain::hideBoundaryRows() {
    for (QLabel* l : {Label12, Label13, Label14, Label15, Label16, Label17, Label19, Label21})
        l->hide();
}

// Selection of the input pair: captions, frames and buttons shown, boundary rows hidden.
void frmMain::combo1Click() {
    const int option = selectionOption();
    if (option < 0) return;
    Label7->setText(kOptions[static_cast<std::size_t>(option)].first);
    Label8->setText(kOptions[static_cast<std::size_t>(option)].second);
    Command1->show();
    Command2->show();
    Frame1->show();
    Frame3->show();
    hideBoundaryRows();
    Text2->setEnabled(true);
    Text3->setEnabled(true);
    Text4->setEnabled(true);
    Command1->setEnabled(true);
}

// Entering the list by click or Tab returns the window to the prepared state.
void frmMain::combo1GotFocus() {
    Frame2->hide();
    Text2->clear();
    Text3->clear();
    Text4->clear();
    Command2->setEnabled(false);
    Command3->setEnabled(false);
}

void frmMain::reset() {
    Text2->clear();
    Text3->clear();
    Text4->clear();
    Label12->clear();
    Label19->clear();
    Label21->clear();
    clearResults();
    ++focusPlaced_;
    common::LeaveGuard::Suspend programmatic;
    Text2->setFocus(Qt::OtherFocusReason);
}

void frmMain::clearResults() {
    Frame2->hide();
    Command2->setEnabled(false);
    Command3->setEnabled(false);
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Combo1 && event->type() == QEvent::FocusIn)
        combo1FocusReason_ = static_cast<QFocusEvent*>(event)->reason();
    return QMainWindow::eventFilter(watched, event);
}

// Typing filters with their clamps, leave checks, and the list's GotFocus.
void frmMain::watchFields() {
    Text2->setClamp([](double p) -> std::optional<QString> {
        if (p > kPressureMax) return QStringLiteral("10");
        return std::nullopt;
    });
    Text4->setClamp([this](double v) -> std::optional<QString> {
        if (option() == SelectionOption::DryBulbAndRelativeHumidity && v > kRelativeHumidityMax)
            return QStringLiteral("100");
        return std::nullopt;
    });
    common::LeaveGuard& guard = common::LeaveGuard::instance();
    guard.watch(Text2, [this] { return checkText2(); });
    guard.watch(Text3, [this] { return checkText3(true); });
    guard.watch(Text4, [this] { return checkText4(); });

    // GotFocus of the list: the user's own entry by click or Tab, after any check of the box
    // left has passed; not the return from its popup nor a window re-activation.
    connect(qApp, &QApplication::focusChanged, this, [this, &guard](QWidget*, QWidget* now) {
        if (now != Combo1 || QApplication::focusWidget() != Combo1 || guard.refusalPending()) return;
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

common::LeaveOutcome frmMain::refuse(common::NumericField* box, const QString& text) {
    return common::LeaveOutcome::refuse(
        common::Message{text, QStringLiteral("Error"), common::MsgIcon::Critical}, [box] {
            box->clear();
            paintBox(box, kBoxError);
        });
}

void frmMain::showRefusal(common::NumericField* box, const common::LeaveOutcome& outcome) {
    ++focusPlaced_;
    for (const common::Message& m : outcome.messages)
        common::showMessage(m);
    if (outcome.then) outcome.then();
    common::LeaveGuard::Suspend programmatic;
    box->setFocus(Qt::OtherFocusReason);
}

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
    common::openWithDesktop(QDir(common::programFolder()).filePath(kDescriptionDocument));
}

// "Exit": the program ends at once; no placement is written.
void frmMain::exitProgram() {
    exiting_ = true;
    discardForm2();
    close();
}

void frmMain::closeEvent(QCloseEvent* event) {
    discardForm2();
    if (!exiting_) common::writeWindowPlacement(kProgramTitle, this); // a minimised window writes nothing
    QMainWindow::closeEvent(event);
}

std::optional<SelectionOption> frmMain::option() const {
    return selectionOptionFromIndex(selectionOption());
}

// Pressure: 0.1 to 10 bar; accepted, it rewrites row 1 and hides the other rows.
common::LeaveOutcome frmMain::checkText2() {
    const QString text = Text2->text();
    if (text.isEmpty()) {
        paintBox(Text2, kBoxWhite);
        return common::LeaveOutcome::accept();
    }
    const std::optional<double> p = common::toNumber(text);
    if (!p) return refuse(Text2, kNumbersOnlyMessage);
    if (*p > kPressureMax) return refuse(Text2, "Invalid entries, pressure must be less than 10 bar");
    if (*p < kPressureMin)
        return refuse(Text2, "Invalid entries, ambient air pressure must be greater than 0.1 bar");
    paintBox(Text2, kBoxWhite);
    hideBoundaryRows();
    const std::optional<SelectionOption> pair = option();
    if (!pair) return common::LeaveOutcome::accept();
    Label12->setText(common::fmt(MaximumDryBulb(*pair, *p), "##0.0"));
    if (*pair != SelectionOption::AbsoluteHumidityAndEnthalpy) {
        Label14->show();
        Label12->show();
    }
    moveFocusLater(Text3);
    return common::LeaveOutcome::accept();
}

// First input: below the shown maximum dry bulb (not in option 3); accepted, it writes rows 2
// and 3 of the option. A partner without a number skips what needs it.
common::LeaveOutcome frmMain::checkText3(bool moveFocus) {
    const QString text = Text3->text();
    if (text.isEmpty()) {
        paintBox(Text3, kBoxWhite);
        return common::LeaveOutcome::accept();
    }
    const std::optional<double> v = common::toNumber(text);
    if (!v) return refuse(Text3, kNumbersOnlyMessage);
    paintBox(Text3, kBoxWhite);
    const std::optional<double> tmax = common::toNumber(Label12->text());
    const std::optional<double> p = common::toNumber(Text2->text());
    for (QLabel* l : {Label13, Label15, Label16, Label17, Label19, Label21})
        l->hide();
    const std::optional<SelectionOption> pair = option();
    if (!pair) return common::LeaveOutcome::accept();

    if (*pair != SelectionOption::AbsoluteHumidityAndEnthalpy) {
        const double tdb = *v;
        if ((tmax && tdb >= *tmax) || (p && DryBulbBoils(*p, tdb)))
            return refuse(Text3, "Dry bulb temperature is higher then water boiling temperaure");
    }
    switch (*pair) {
    case SelectionOption::DryBulbAndRelativeHumidity:
        return common::LeaveOutcome::accept();
    case SelectionOption::DryAndWetBulb:
        if (p) {
            if (const std::optional<double> twbmin = MinimumWetBulb(*p, *v)) {
                Label19->setText(common::fmt(*twbmin, "##0.0"));
                Label13->show();
                Label19->show();
            }
        }
        break;
    case SelectionOption::DryBulbAndEnthalpy:
        Label19->setText(common::fmt(MinimumEnthalpyAtDryBulb(*v), "###0.0"));
        Label15->show();
        Label19->show();
        if (p) {
            Label21->setText(common::fmt(MaximumEnthalpyShownAtDryBulb(*p, *v), "###0.0"));
            Label16->show();
            Label21->show();
        }
        break;
    case SelectionOption::AbsoluteHumidityAndEnthalpy:
        if (tmax) {
            Label21->setText(common::fmt(MaximumEnthalpyAtHumidity(*tmax, *v), "###0.0"));
            Label16->show();
            Label21->show();
        }
        if (p) {
            Label19->setText(common::fmt(MinimumEnthalpyAtHumidity(*p, *v), "###0.0"));
            Label15->show();
            Label19->show();
        }
        break;
    case SelectionOption::DryBulbAndAbsoluteHumidity:
        if (p) {
            Label19->setText(common::fmt(MaximumAbsoluteHumidity(*p, *v), "0.00000"));
            Label17->show();
            Label19->show();
        }
        break;
    }
    if (moveFocus) moveFocusLater(Text4);
    return common::LeaveOutcome::accept();
}

// Second input against the bounds of the option; the focus goes where the user moved it.
common::LeaveOutcome frmMain::checkText4() {
    const QString text = Text4->text();
    if (text.isEmpty()) {
        paintBox(Text4, kBoxWhite);
        return common::LeaveOutcome::accept();
    }
    const std::optional<double> v = common::toNumber(text);
    if (!v) return refuse(Text4, kNumbersOnlyMessage);
    paintBox(Text4, kBoxWhite);
    const std::optional<SelectionOption> pair = option();
    if (!pair) return common::LeaveOutcome::accept();
    const std::optional<double> first = common::toNumber(Text3->text());
    const std::optional<double> p = common::toNumber(Text2->text());
    const std::optional<double> shown19 = common::toNumber(Label19->text());

    switch (*pair) {
    case SelectionOption::DryBulbAndRelativeHumidity:
        if (*v < 0.0 || *v > kRelativeHumidityMax)
            return refuse(Text4, "Invalid entries, Relative Humidity must be in range 0 to 100 %");
        break;
    case SelectionOption::DryAndWetBulb:
        if (shown19 && *v < *shown19)
            return refuse(Text4, "Invalid entries, Wet Bulb Temperature > twbmin and < tdb");
        break;
    case SelectionOption::DryBulbAndEnthalpy:
        if (first) {
            const bool belowMin = *v < MinimumEnthalpyAtDryBulb(*first);
            const bool aboveMax = p && *v > MaximumEnthalpyAtDryBulb(*p, *first);
            if (belowMin || aboveMax)
                return refuse(Text4,
                              "Invalid entries, Enthalpy in sturated region must be between hmin and hmax");
        }
        break;
    case SelectionOption::AbsoluteHumidityAndEnthalpy: {
        if (!first) break;
        const std::optional<double> tmax = common::toNumber(Label12->text());
        std::optional<double> hmax;
        std::optional<double> hmin;
        if (tmax) {
            hmax = MaximumEnthalpyAtHumidity(*tmax, *first);
            Label21->setText(common::fmt(*hmax, "###0.0"));
        }
        if (p) {
            hmin = MinimumEnthalpyAtHumidity(*p, *first);
            Label19->setText(common::fmt(*hmin, "###0.0"));
        }
        if ((hmin && *v < *hmin) || (hmax && *v > *hmax))
            return refuse(Text4, QString::fromStdString(std::string(kEnthalpyOutOfRangeMessage)));
        break;
    }
    case SelectionOption::DryBulbAndAbsoluteHumidity:
        if (shown19 && *v > *shown19)
            return refuse(Text4, "Invalid entries, Absolute humidity must be less than xmax");
        break;
    }
    return common::LeaveOutcome::accept();
}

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
    {
        const common::LeaveOutcome first = checkText3(false);
        if (first.refused) return showRefusal(Text3, first);
        const common::LeaveOutcome second = checkText4();
        if (second.refused) return showRefusal(Text4, second);
    }
    for (common::NumericField* b : {Text2, Text3, Text4}) {
        if (!b->text().isEmpty()) continue;
        common::showMessage("All fields require data", "Error", common::MsgIcon::Critical);
        ++focusPlaced_;
        common::LeaveGuard::Suspend programmatic;
        b->setFocus(Qt::OtherFocusReason);
        return;
    }
    const std::optional<SelectionOption> pair = option();
    if (!pair) return;
    const StateResult result =
        computeState(*pair, common::toNumberOr0(Text2->text()), common::toNumberOr0(Text3->text()),
                     common::toNumberOr0(Text4->text()));
    switch (result.outcome) {
    case StateOutcome::Refused: {
        const Refusal& r = result.refusal;
        common::showMessage(QString::fromStdString(r.message), "Error", common::MsgIcon::Critical);
        for (InputBox b : r.emptied)
            box(b)->clear();
        if (r.focus) {
            ++focusPlaced_;
            common::LeaveGuard::Suspend programmatic;
            box(*r.focus)->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    case StateOutcome::Failed:
        common::showMessage(QString::fromStdString(std::string(kNoSolutionMessage)), "Error",
                            common::MsgIcon::Critical);
        clearResults();
        return;
    case StateOutcome::Computed:
        break;
    }
    const auto texts = resultTexts(result.state, result.mixture, common::localeSeparators());
    const std::array<QLabel*, 13> labels{l7, l8, l9, l10, l11, l12, l13, l14, l15, l16, l17, l18, l19};
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i]->setText(QString::fromStdString(texts[i]));
    Frame2->show();
    Command2->setEnabled(true);
    Command3->setEnabled(true);
}

// ReportCellMap: the eighteen cells in the order written, each the text its control shows.
std::vector<common::ReportCell> frmMain::reportCells() const {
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
        common::ReportWait wait(Frame4);
        const QString templatePath = QDir(common::programFolder()).filePath(kReportTemplate);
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
    form2().runOver(this, *path, false);
    discardForm2();
}

} // namespace pesmor
