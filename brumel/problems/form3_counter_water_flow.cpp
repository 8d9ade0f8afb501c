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

const QString kMissingData = QStringLiteral("All fields require data");
const QString kOrderMessage =
    QStringLiteral("Ambient wet bulb temperature must be less then dry bulb temperature");
const QString kNoSolution = QStringLiteral("There is no solution");

// Problem 3's and Problem 1's texts the calculation takes.
struct Problem3Shown {
    QString NTU3, L3, G3, twIn3, Q3, twOut3, p;
};
template <class P3, class P1> Problem3Shown shownBy(const P3& p3, const P1& p1) {
    return {p3.l21->text(), p3.Text18->text(), p3.Text19->text(), p3.l3->text(),
            p3.l22->text(), p3.l23->text(),    p1.Text5->text()};
}

void emptyResults(const WaterFlowControls& c) {
    for (QLabel* l : {c.l21, c.l22, c.l23, c.l24, c.l28, c.l25, c.l26, c.l27})
        l->clear();
    for (QLabel* l : c.inletAir)
        l->clear();
    for (QLabel* l : c.outletAir)
        l->clear();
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
            "Label20"};
}

std::vector<ProblemRow<Form3>> controls() {
    using common::ControlKind;
    std::vector<ProblemRow<Form3>> rows{
        {&Form3::Command1, ControlKind::Button, "Command1", "CALCULATE", problemButtonPlace(7800)},
        {&Form3::Command2, ControlKind::Button, "Command2", "BACK", problemButtonPlace(9800)},
        {&Form3::Command3, ControlKind::Button, "Command3", "GoTo MENU", problemButtonPlace(11800)},
    };
    append(rows, inputRows<Form3>("Form3", &Form3::InputFrame, kWaterFlowInputTwips,
                                  {&Form3::Text1, &Form3::Text29, &Form3::Text2, &Form3::Text3}));
    append(rows, waterFlowRows<Form3>(kForm3Table, &Form3::l4));
    return rows;
}

} // namespace

void calculateWaterFlow(ProblemWindow& window, const WaterFlowWindowTable& table,
                        const WaterFlowControls& c) {
    const bool counter = window.tower() == TowerType::CounterFlow;
    QLineEdit* fieldQ = c.Q;
    QLineEdit* fieldTwIn = c.twIn;
    QLineEdit* fieldTdb = c.tdb;
    QLineEdit* fieldTwb = c.twb;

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
        c.focusOnOrderError->setFocus(Qt::OtherFocusReason);
        return;
    }

    // The wait notice and pointer go before any box opens.
    std::optional<CalculationWait> wait(std::in_place, c.wait);
    auto boxAfterWait = [&wait](const QString& text, const QString& title, common::MsgIcon icon) {
        wait.reset();
        message(text, title, icon);
    };

    // The other windows' texts, taken now.
    const Problem3Shown shown = counter ? shownBy(form10(), form5()) : shownBy(form9(), form8());
    const QString& ntu3Text = shown.NTU3;
    const QString& pressureText = shown.p;
    const std::optional<double> QTyped = common::toNumber(fieldQ->text());
    const std::optional<double> twInTyped = common::toNumber(fieldTwIn->text());
    const std::optional<double> NTU3 = common::toNumber(ntu3Text);
    const std::optional<double> L3 = common::toNumber(shown.L3);
    const std::optional<double> G3 = common::toNumber(shown.G3);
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
    c.ntu3->setText(table.ntu3Pattern ? common::fmt(*NTU3, table.ntu3Pattern) : ntu3Text);
    c.l5->setText(common::fmt(*L3, table.l5Pattern));
    c.l6->setText(common::fmt(r.LoverG3, "#0.00"));
    c.l7->setText(shown.twIn3);
    c.l8->setText(shown.Q3);
    c.l20->setText(shown.twOut3);
    c.l9->setText(pressureText);

    // 4. Inputs redisplayed.
    fieldQ->setText(common::fmt(*QTyped, table.patternQ));
    fieldTdb->setText(common::fmt(*tdbTyped, "##0.00"));
    fieldTwb->setText(common::fmt(*twbTyped, "##0.00"));
    fieldTwIn->setText(common::fmt(*twInTyped, "##0.00"));

    if (!r.solved()) {
        emptyResults(c);
        return noSolution();
    }
    const std::pair<QLabel*, QString> results[] = {
        {c.inletAir[0], common::fmt(r.tdb_degC, "##0.0")},
        {c.inletAir[1], common::fmt(r.twb_degC, "##0.0")},
        {c.inletAir[2], common::fmt(r.inlet.h_kJ_kg, table.inletEnthalpyPattern)},
        {c.inletAir[3], common::fmt(r.inlet.RH_percent, "##0.0")},
        {c.inletAir[4], common::fmt(r.inlet.x_kg_kg, "0.00000")},
        {c.l21, common::fmt(r.L_kg_s, table.flowPattern)},
        {c.l22, common::fmt(r.G_kg_s, table.flowPattern)},
        {c.l23, common::fmt(r.LoverG3, table.ratioPattern)},
        {c.l24, common::fmt(r.twOut_degC, table.twOutPattern)},
        {c.l28, common::fmt(r.NTU, table.ntuPattern)},
        {c.outletAir[0], common::fmt(r.taOut_degC, "##0.00")},
        {c.outletAir[1], common::fmt(r.outlet.twb_degC, "##0.00")},
        {c.outletAir[2], common::fmt(r.hOut_kJ_kg, table.outletEnthalpyPattern)},
        {c.outletAir[3], common::fmt(r.outlet.RH_percent, "##0.0")},
        {c.outletAir[4], common::fmt(r.outlet.x_kg_kg, "0.00000")},
        {c.l25, common::fmt(r.indicators.coolingDegree, "0.000")},
        {c.l26, common::fmt(r.indicators.range_K, "#0.0")},
        {c.l27, common::fmt(r.indicators.approach_K, "#0.0")},
    };
    for (const auto& [label, text] : results)
        label->setText(text);
    // The calculator keeps the outlet air.
    form11().hold(table.pressureTextAsShown ? pressureText : common::plainText(*p),
                  common::plainText(r.taOut_degC), common::plainText(r.hOut_kJ_kg), r.outlet);
    if (table.completionText) setStatusText(QString::fromUtf8(table.completionText));
}

Form3::Form3(QWidget* parent) : WaterFlowWindow(problemLayout(), parent) {
    buildProblemControls(*this, controls());
    keepButtons(Command1, nullptr);
    connect(Command1, &QPushButton::clicked, this, &Form3::Command1_Click);
}

void Form3::Command1_Click() {
    calculateWaterFlow(*this, kForm3Table,
                       waterFlowControls(*this, Text1, Text29, Text2, Text3, Text2, l4, nullptr));
}

} // namespace brumel
