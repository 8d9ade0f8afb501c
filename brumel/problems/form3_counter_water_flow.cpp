#include "brumel/problems/form3_counter_water_flow.h"

#include "brumel/brumel_app.h"
#include "brumel/problems/engine/problem4.h"
#include "brumel/problems/form10_counter_new_flows.h"
#include "brumel/problems/form11_moist_air.h"
#include "brumel/problems/form5_counter_performance.h"
#include "brumel/problems/form8_cross_performance.h"
#include "brumel/problems/form9_cross_new_flows.h"
#include "common/ui/leave_guard.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/messages.h"
#include "common/ui/window_kit.h"

#include <QLineEdit>
#include <QPointer>
#include <optional>
#include <utility>

namespace brumel {

namespace {

// Places in twips inside the client area (14100 x 9300).
constexpr int kLeftColumnTwips = 240;
constexpr int kLeftWidthTwips = 6600;
constexpr int kRightColumnTwips = 7080;
constexpr int kRightWidthTwips = 6780;
constexpr int kTopFramesTwips = 1200;
constexpr int kInputHeightTwips = 2160;
constexpr int kTransferTopTwips = 3480;
constexpr int kAirTopTwips = 4800;
constexpr int kFirstRowTwips = 360;
constexpr int kRowPitchTwips = 390;
constexpr int kRowHeightTwips = 315;
constexpr int kCaptionLeftTwips = 120;
constexpr int kValueWidthTwips = 1500;
constexpr int kAirCaptionWidthTwips = 1500;
constexpr int kAirColumnPitchTwips = 1800;

struct ValueRow {
    const char* name;
    const char* caption;
};

// The transferred data of Problem 3 (the first row is the NTU label, named per window).
constexpr ValueRow kTransferRows[] = {
    {nullptr, "Number of transfer units (3), [kW/(kJ/kg)]"},
    {"l5", "Water mass flow rate (3), [kg/s]"},
    {"l6", " L / G  (3), [-]"},
    {"l7", "Water temperature IN (3), [oC]"},
    {"l20", "Water temperature OUT (3), [oC]"},
    {"l8", "Heat capacity (3), [kW]"},
    {"l9", "Ambient air pressure (3), [bar]"},
};

constexpr ValueRow kIndicatorRows[] = {
    {"l21", "Water mass flow rate (4), [kg/s]"},
    {"l22", "Air mass flow rate (4), [kg/s]"},
    {"l23", "L / G, (4)  [-]"},
    {"l24", " Water temperature OUT (4), [oC]"},
    {"l28", "Number of transfer units (4), [kW/(kJ/kg)]"},
    {"l25", "Cooling degree [-]"},
    {"l26", "Range  [oC]"},
    {"l27", "Approach [oC]"},
};

constexpr const char* kInletAir[] = {"l10", "l11", "l12", "l13", "l14"};
constexpr const char* kOutletAir[] = {"l15", "l16", "l17", "l18", "l19"};

const QString kMissingData = QStringLiteral("All fields require data");
const QString kOrderMessage =
    QStringLiteral("Ambient wet bulb temperature must be less then dry bulb temperature");
const QString kNoSolution = QStringLiteral("There is no solution");

int rowTop(int index) {
    return kFirstRowTwips + index * kRowPitchTwips;
}

QGroupBox* frame(QWidget* parent, const char* name, const char* title, int left, int top, int width,
                 int height) {
    auto* box = new QGroupBox(QString::fromUtf8(title), parent);
    box->setObjectName(name);
    box->setGeometry(common::twipsRect(left, top, width, height));
    return box;
}

// A caption and its value label on one row of a frame.
void valueRows(QGroupBox* box, const ValueRow* rows, int count, const char* firstName, int captionWidth) {
    for (int i = 0; i < count; ++i) {
        const char* name = rows[i].name ? rows[i].name : firstName;
        common::makeCaption(box, QString::fromUtf8(rows[i].caption),
                            common::twipsRect(kCaptionLeftTwips, rowTop(i), captionWidth, kRowHeightTwips),
                            Qt::AlignLeft | Qt::AlignVCenter);
        common::makeResultLabel(box, name,
                                common::twipsRect(kCaptionLeftTwips + captionWidth + 60, rowTop(i),
                                                  kValueWidthTwips, kRowHeightTwips));
    }
}

QLabel* labelOf(const QWidget& w, const char* name) {
    return w.findChild<QLabel*>(name);
}

void setLabel(const QWidget& w, const char* name, const QString& text) {
    if (QLabel* l = labelOf(w, name)) l->setText(text);
}

// The displayed text of a control of another window: a field's text or a label's caption;
// nothing when the control does not exist.
std::optional<QString> shownText(const QWidget& w, const char* name) {
    if (const auto* edit = w.findChild<QLineEdit*>(name)) return edit->text();
    if (const auto* label = w.findChild<QLabel*>(name)) return label->text();
    return std::nullopt;
}

std::optional<double> shownNumber(const QWidget& w, const char* name) {
    const std::optional<QString> text = shownText(w, name);
    return text ? common::toNumber(*text) : std::nullopt;
}

void emptyResults(const QWidget& w) {
    for (const ValueRow& row : kIndicatorRows)
        setLabel(w, row.name, QString());
    for (const char* name : kInletAir)
        setLabel(w, name, QString());
    for (const char* name : kOutletAir)
        setLabel(w, name, QString());
}

void message(const QString& text, const QString& title, common::MsgIcon icon) {
    common::showMessage(text, title, icon);
}

// The wait label and pointer of a running calculation, undone on every path.
class CalculationWait {
  public:
    explicit CalculationWait(QLabel* label) : label_(label) {
        if (!label_) return;
        cursor_.emplace();
        label_->show();
        label_->repaint();
    }
    ~CalculationWait() {
        if (label_) label_->hide();
    }
    CalculationWait(const CalculationWait&) = delete;
    CalculationWait& operator=(const CalculationWait&) = delete;

  private:
    QPointer<QLabel> label_;
    std::optional<common::WaitCursor> cursor_;
};

const WaterFlowWindowTable kForm3Table = {
    "Text1",
    "Text29",
    "Text2",
    "Text3",
    "Text2",
    "###0.00",
    "DATA TRANSFERRED FROM Problem 3",
    "l4",
    nullptr,
    "###0.00",
    true,
    "####0.0000",
    "##0.00",
    "#0.000",
    "##0.00",
    "##0.00",
    "##00.00",
    "Inlet air (4)",
    "Outlet air (4)",
    {"tdb  [oC]", "twb  [oC]", "h [kJ/kg]", "RH [%]", "x [-]"},
    nullptr,
};

ProblemWindowLayout problemLayout() {
    return {"Form3",
            TowerType::CounterFlow,
            4,
            "Problem 4: CALCULATION OF WATER FLOW RATE FOR DESIRED HEAT CAPACITY AND ( L / G = const. )",
            "Label19",
            "Label20",
            {
                {"Command1", "CALCULATE", 7800},
                {"Command2", "BACK", 9800},
                {"Command3", "GoTo MENU", 11800},
            },
            nullptr};
}

} // namespace

void buildWaterFlowFrames(ProblemWindow& window, QGroupBox* inputFrame, const WaterFlowWindowTable& table) {
    QWidget* client = window.client();
    inputFrame->setGeometry(
        common::twipsRect(kLeftColumnTwips, kTopFramesTwips, kLeftWidthTwips, kInputHeightTwips));

    const int transferHeight = rowTop(std::size(kTransferRows)) + 60;
    QGroupBox* transfer = frame(client, "TransferFrame", table.transferFrameTitle, kLeftColumnTwips,
                                kTransferTopTwips, kLeftWidthTwips, transferHeight);
    valueRows(transfer, kTransferRows, std::size(kTransferRows), table.ntu3Label, 4320);

    const int indicatorHeight = rowTop(std::size(kIndicatorRows)) + 60;
    QGroupBox* indicators = frame(client, "IndicatorFrame", "PERFORMANCE INDICATORS", kRightColumnTwips,
                                  kTopFramesTwips, kRightWidthTwips, indicatorHeight);
    valueRows(indicators, kIndicatorRows, std::size(kIndicatorRows), nullptr, 4620);

    // Air states: a header row, then one row per quantity with the inlet and outlet columns.
    const int airHeight = rowTop(6) + 60;
    QGroupBox* air = frame(client, "AirFrame", "AMBIENT AIR PARAMETERS", kRightColumnTwips, kAirTopTwips,
                           kRightWidthTwips, airHeight);
    const int inletLeft = kCaptionLeftTwips + kAirColumnPitchTwips;
    const int outletLeft = inletLeft + kAirColumnPitchTwips;
    common::makeCaption(air, table.inletColumn,
                        common::twipsRect(inletLeft, rowTop(0), kValueWidthTwips, kRowHeightTwips),
                        Qt::AlignCenter);
    common::makeCaption(air, table.outletColumn,
                        common::twipsRect(outletLeft, rowTop(0), kValueWidthTwips, kRowHeightTwips),
                        Qt::AlignCenter);
    for (int i = 0; i < 5; ++i) {
        common::makeCaption(
            air, QString::fromUtf8(table.airRows[i]),
            common::twipsRect(kCaptionLeftTwips, rowTop(i + 1), kAirCaptionWidthTwips, kRowHeightTwips),
            Qt::AlignLeft | Qt::AlignVCenter);
        common::makeResultLabel(
            air, kInletAir[i],
            common::twipsRect(inletLeft, rowTop(i + 1), kValueWidthTwips, kRowHeightTwips));
        common::makeResultLabel(
            air, kOutletAir[i],
            common::twipsRect(outletLeft, rowTop(i + 1), kValueWidthTwips, kRowHeightTwips));
    }
}

void calculateWaterFlow(ProblemWindow& window, const WaterFlowWindowTable& table, QLabel* waitLabel) {
    const bool counter = window.tower() == TowerType::CounterFlow;
    auto field = [&window](const char* name) { return window.findChild<QLineEdit*>(name); };
    QLineEdit* fieldQ = field(table.fieldQ);
    QLineEdit* fieldTwIn = field(table.fieldTwIn);
    QLineEdit* fieldTdb = field(table.fieldTdb);
    QLineEdit* fieldTwb = field(table.fieldTwb);

    // 1. Completeness.
    for (const QLineEdit* f : {fieldQ, fieldTwIn, fieldTdb, fieldTwb}) {
        if (f->text().isEmpty()) {
            message(kMissingData, QStringLiteral("Missing Data"), common::MsgIcon::Exclamation);
            return;
        }
    }
    // 2. Temperature order, as numbers; equal values pass.
    const std::optional<double> tdbTyped = common::toNumber(fieldTdb->text());
    const std::optional<double> twbTyped = common::toNumber(fieldTwb->text());
    if (tdbTyped && twbTyped && *twbTyped > *tdbTyped) {
        message(kOrderMessage, QStringLiteral("Error"), common::MsgIcon::Critical);
        common::LeaveGuard::Suspend suspend;
        fieldTdb->setText(QString());
        fieldTwb->setText(QString());
        field(table.focusOnOrderError)->setFocus(Qt::OtherFocusReason);
        return;
    }

    // The wait notice and pointer go before any box opens.
    std::optional<CalculationWait> wait(std::in_place, waitLabel);
    auto boxAfterWait = [&wait](const QString& text, const QString& title, common::MsgIcon icon) {
        wait.reset();
        message(text, title, icon);
    };

    // The other windows' texts, taken now.
    ProblemWindow& problem3 =
        counter ? static_cast<ProblemWindow&>(form10()) : static_cast<ProblemWindow&>(form9());
    ProblemWindow& problem1 =
        counter ? static_cast<ProblemWindow&>(form5()) : static_cast<ProblemWindow&>(form8());
    const QString ntu3Text = shownText(problem3, "l21").value_or(QString());
    const QString pressureText = shownText(problem1, "Text5").value_or(QString());
    const std::optional<double> QTyped = common::toNumber(fieldQ->text());
    const std::optional<double> twInTyped = common::toNumber(fieldTwIn->text());
    const std::optional<double> NTU3 = common::toNumber(ntu3Text);
    const std::optional<double> L3 = shownNumber(problem3, "Text18");
    const std::optional<double> G3 = shownNumber(problem3, "Text19");
    const std::optional<double> p = common::toNumber(pressureText);
    if (!QTyped || !twInTyped || !tdbTyped || !twbTyped || !NTU3 || !L3 || !G3 || !p) {
        boxAfterWait(kMissingData, QStringLiteral("Missing Data"), common::MsgIcon::Exclamation);
        return;
    }
    const Problem4Inputs in{*QTyped, *twInTyped, *tdbTyped, *twbTyped, *NTU3, *L3, *G3, *p};
    const Problem4Result r = counter ? CounterFlowProblem4(in) : CrossFlowProblem4(in);
    auto noSolution = [&window, &boxAfterWait] {
        boxAfterWait(kNoSolution, QStringLiteral("Error"), common::MsgIcon::Critical);
        window.disableNextProblem();
    };
    // A refusal from the typed and transferred values changes nothing.
    if (r.status == ProblemStatus::Refused) return noSolution();

    // 3. Data from Problem 3.
    setLabel(window, table.ntu3Label, table.ntu3Pattern ? common::fmt(*NTU3, table.ntu3Pattern) : ntu3Text);
    setLabel(window, "l5", common::fmt(*L3, table.l5Pattern));
    setLabel(window, "l6", common::fmt(r.LoverG3, "#0.00"));
    setLabel(window, "l7", shownText(problem3, "l3").value_or(QString()));
    setLabel(window, "l8", shownText(problem3, "l22").value_or(QString()));
    setLabel(window, "l20", shownText(problem3, "l23").value_or(QString()));
    setLabel(window, "l9", pressureText);

    // 4. Inputs redisplayed.
    fieldQ->setText(common::fmt(*QTyped, table.patternQ));
    fieldTdb->setText(common::fmt(*tdbTyped, "##0.00"));
    fieldTwb->setText(common::fmt(*twbTyped, "##0.00"));
    fieldTwIn->setText(common::fmt(*twInTyped, "##0.00"));

    if (!r.solved()) {
        emptyResults(window);
        return noSolution();
    }
    const std::pair<const char*, QString> shown[] = {
        {"l10", common::fmt(r.tdb_degC, "##0.0")},
        {"l11", common::fmt(r.twb_degC, "##0.0")},
        {"l12", common::fmt(r.inlet.h_kJ_kg, table.inletEnthalpyPattern)},
        {"l13", common::fmt(r.inlet.RH_percent, "##0.0")},
        {"l14", common::fmt(r.inlet.x_kg_kg, "0.00000")},
        {"l21", common::fmt(r.L_kg_s, table.flowPattern)},
        {"l22", common::fmt(r.G_kg_s, table.flowPattern)},
        {"l23", common::fmt(r.LoverG3, table.ratioPattern)},
        {"l24", common::fmt(r.twOut_degC, table.twOutPattern)},
        {"l28", common::fmt(r.NTU, table.ntuPattern)},
        {"l15", common::fmt(r.taOut_degC, "##0.00")},
        {"l16", common::fmt(r.outlet.twb_degC, "##0.00")},
        {"l17", common::fmt(r.hOut_kJ_kg, table.outletEnthalpyPattern)},
        {"l18", common::fmt(r.outlet.RH_percent, "##0.0")},
        {"l19", common::fmt(r.outlet.x_kg_kg, "0.00000")},
        {"l25", common::fmt(r.indicators.coolingDegree, "0.000")},
        {"l26", common::fmt(r.indicators.range_K, "#0.0")},
        {"l27", common::fmt(r.indicators.approach_K, "#0.0")},
    };
    for (const auto& [name, text] : shown)
        setLabel(window, name, text);
    // The calculator keeps the outlet air.
    form11().hold(table.pressureTextAsShown ? pressureText : common::plainText(*p),
                  common::plainText(r.taOut_degC), common::plainText(r.hOut_kJ_kg), r.outlet);
    if (table.completionText) setStatusText(QString::fromUtf8(table.completionText));
}

Form3::Form3(QWidget* parent) : ProblemWindow(problemLayout(), parent) {
    InputFrame = buildInputFrame(*this, QRect(240, 1200, 5400, 2160));
    Text1 = InputFrame->findChild<InputField*>("Text1");
    Text29 = InputFrame->findChild<InputField*>("Text29");
    Text2 = InputFrame->findChild<InputField*>("Text2");
    Text3 = InputFrame->findChild<InputField*>("Text3");
    Command1 = button("Command1");
    Command2 = button("Command2");
    Command3 = button("Command3");
    buildWaterFlowFrames(*this, InputFrame, kForm3Table);
    connect(Command1, &QPushButton::clicked, this, &Form3::Command1_Click);
}

void Form3::Command1_Click() {
    calculateWaterFlow(*this, kForm3Table, nullptr);
}

} // namespace brumel
