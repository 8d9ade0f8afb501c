#include "brumel/problems/problem4_parts.h"

#include "brumel/brumel_app.h"
#include "brumel/problems/form11_moist_air.h"
#include "common/core/shared_texts.h"
#include "common/ui/leave_guard.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/messages.h"

namespace brumel {

bool waterFlowAccepted(const WaterFlowWindow& window, const WaterFlowFields& f) {
    for (const QLineEdit* field : window.inputFields()) {
        if (field->text().isEmpty()) {
            showMissingData();
            return false;
        }
    }
    const std::optional<double> tdb = common::toNumber(f.tdb->text());
    const std::optional<double> twb = common::toNumber(f.twb->text());
    if (tdb && twb && *twb > *tdb) {
        common::showMessage(kAirOrderMessage, common::kErrorTitle, common::MsgIcon::Critical);
        common::LeaveGuard::Suspend suspend;
        f.tdb->setText(QString());
        f.twb->setText(QString());
        f.focusOnOrderError->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

std::optional<Problem4Inputs> problem4Inputs(const WaterFlowFields& f, const Problem3Shown& shown) {
    const std::optional<double> values[] = {
        common::toNumber(f.Q->text()),   common::toNumber(f.twIn->text()), common::toNumber(f.tdb->text()),
        common::toNumber(f.twb->text()), common::toNumber(shown.NTU3),     common::toNumber(shown.L3),
        common::toNumber(shown.G3),      common::toNumber(shown.p),
    };
    for (const std::optional<double>& v : values) {
        if (!v) return std::nullopt;
    }
    Problem4Inputs in;
    in.Q_kW = *values[0];
    in.twIn_degC = *values[1];
    in.tdb_degC = *values[2];
    in.twb_degC = *values[3];
    in.NTU3 = *values[4];
    in.L3_kg_s = *values[5];
    in.G3_kg_s = *values[6];
    in.p_bar = *values[7];
    return in;
}

bool showWaterFlow(WaterFlowWindow& w, const WaterFlowWindowTable& table, const WaterFlowFields& f,
                   const Problem3Shown& shown, const Problem4Inputs& in, const Problem4Result& r) {
    // A refusal from the typed and transferred values changes nothing.
    if (r.outcome.refused()) return false;

    // 3. Data from Problem 3.
    f.ntu3->setText(table.ntu3Pattern ? common::fmt(in.NTU3, table.ntu3Pattern) : shown.NTU3);
    w.l5->setText(common::fmt(in.L3_kg_s, table.l5Pattern));
    w.l6->setText(common::fmt(r.LoverG3, "#0.00"));
    w.l7->setText(shown.twIn3);
    w.l8->setText(shown.Q3);
    w.l20->setText(shown.twOut3);
    w.l9->setText(shown.p);

    // 4. Inputs redisplayed, then the results.
    w.showProblem(table.results, in, r);
    if (!r.solved()) return false;
    // The calculator keeps the outlet air.
    form11().hold(table.pressureTextAsShown ? shown.p : common::plainText(in.p_bar),
                  common::plainText(r.taOut_degC), common::plainText(r.hOut_kJ_kg), r.outlet);
    if (table.completionText) setStatusText(QString::fromUtf8(table.completionText));
    return true;
}

} // namespace brumel
