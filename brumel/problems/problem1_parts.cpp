#include "brumel/problems/problem1_parts.h"

#include "brumel/brumel_app.h"
#include "brumel/problems/form11_moist_air.h"
#include "brumel/problems/problem_window.h"
#include "common/ui/leave_guard.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/messages.h"
#include "common/ui/window_kit.h"

#include <QLineEdit>

namespace brumel {

bool requireAllFields(const std::vector<QLineEdit*>& fields) {
    for (const QLineEdit* f : fields) {
        if (f->text().isEmpty()) {
            common::showMessage(kAllFieldsMessage, kMissingDataTitle, common::MsgIcon::Exclamation);
            return false;
        }
    }
    return true;
}

void refuseNoSolution(ProblemWindow& window) {
    window.disableNextProblem();
    common::showMessage(kNoSolutionMessage, QStringLiteral("Error"), common::MsgIcon::Critical);
}

bool refuseWaterOrder(QLineEdit* twIn, QLineEdit* twOut) {
    const std::optional<double> in = common::toNumber(twIn->text());
    const std::optional<double> out = common::toNumber(twOut->text());
    if (!in || !out || !(*out > *in)) return false;
    common::showMessage(kWaterOrderMessage);
    twOut->setText(QString());
    twIn->setText(QString());
    common::LeaveGuard::Suspend noCheck;
    twIn->setFocus(Qt::OtherFocusReason);
    return true;
}

ProblemStatus calculateProblem1(const Problem1Controls& c, Problem1Calculation problem) {
    // The values as typed; the fields then show them rounded.
    const QString pTyped = c.p->text();
    const std::optional<double> L = common::toNumber(c.L->text());
    const std::optional<double> twIn = common::toNumber(c.twIn->text());
    const std::optional<double> twOut = common::toNumber(c.twOut->text());
    const std::optional<double> p = common::toNumber(pTyped);
    const std::optional<double> tdb = common::toNumber(c.tdb->text());
    const std::optional<double> RH = common::toNumber(c.RH->text());
    const std::optional<double> G = common::toNumber(c.G->text());
    if (!L || !twIn || !twOut || !p || !tdb || !RH || !G) return ProblemStatus::Refused;
    const Problem1Result r = problem({*L, *G, *twIn, *twOut, *p, *tdb, *RH});
    if (r.status == ProblemStatus::Refused) return r.status;

    c.L->setText(common::fmt(*L, c.LPattern));
    c.twIn->setText(common::fmt(*twIn, "##0.00"));
    c.twOut->setText(common::fmt(*twOut, "##0.00"));
    c.p->setText(common::fmt(*p, "#0.000"));
    c.tdb->setText(common::fmt(*tdb, "##0.00"));
    c.RH->setText(common::fmt(*RH, "##0.0"));
    c.G->setText(common::fmt(*G, "###0.00"));

    const std::vector<std::pair<QLabel*, QString>> shown = {
        {c.twbIn, common::fmt(r.inlet.twb_degC, "###0.00")},
        {c.hIn, common::fmt(r.inlet.h_kJ_kg, "###0.00")},
        {c.xIn, common::fmt(r.inlet.x_kg_kg, "0.00000")},
        {c.NTU, common::fmt(r.NTU, c.NTUPattern)},
        {c.Q, common::fmt(r.Q_kW, "###0.00")},
        {c.hOut, common::fmt(r.hOut_kJ_kg, "###0.00")},
        {c.taOut, common::fmt(r.taOut_degC, "##0.00")},
        {c.xOut, common::fmt(r.outlet.x_kg_kg, "0.00000")},
        {c.twbOut, common::fmt(r.outlet.twb_degC, "##0.00")},
        {c.RHOut, common::fmt(r.outlet.RH_percent, "##0.0")},
        {c.coolingDegree, common::fmt(r.indicators.coolingDegree, "0.000")},
        {c.range, common::fmt(r.indicators.range_K, "#0.0")},
        {c.approach, common::fmt(r.indicators.approach_K, "#0.0")},
    };
    for (const auto& [label, text] : shown)
        label->setText(r.solved() ? text : QString());
    // The calculator keeps the outlet air with the pressure as typed.
    if (r.solved()) {
        form11().hold(pTyped, common::plainText(r.taOut_degC), common::plainText(r.hOut_kJ_kg), r.outlet);
    }
    return r.status;
}

} // namespace brumel
