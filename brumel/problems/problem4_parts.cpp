/*
 * Checks and shows a Problem 4 calculation. waterFlowAccepted runs first and may refuse with a
 * box. takeProblem3 adds Problem 3's and Problem 1's shown texts to the typed inputs.
 * showWaterFlow then writes the transferred data, the results and, when solved, the calculator's
 * outlet air, as the window's WaterFlowWindowTable directs.
 */
#include "brumel/problems/problem4_parts.h"

#include "brumel/brumel_app.h"
#include "brumel/problems/form11_moist_air.h"
#include "common/core/shared_texts.h"
#include "common/ui/leave_guard.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/messages.h"

namespace brumel {

bool waterFlowAccepted(const WaterFlowWindow& window, const WaterFlowWindowTable& table,
                       const FieldBoxes<Problem4Inputs>& box) {
    // An empty field refuses at once, before any number is parsed.
    for (const QLineEdit* field : window.inputFields()) {
        if (field->text().isEmpty()) {
            showMissingData();
            return false;
        }
    }
    QLineEdit* tdbBox = box(&Problem4Inputs::tdb_degC);
    QLineEdit* twbBox = box(&Problem4Inputs::twb_degC);
    const std::optional<double> tdb = common::toNumber(tdbBox->text());
    const std::optional<double> twb = common::toNumber(twbBox->text());
    // The order check runs only when both texts parse. A non-number passes here and is caught
    // later when the fields are read. Equal values also pass.
    if (tdb && twb && *twb > *tdb) {
        common::showMessage(kAirOrderMessage, common::kErrorTitle, common::MsgIcon::Critical);
        // The suspension lasts until return, so clearing both temperatures and moving the focus
        // all happen while the leave guard is suspended.
        common::LeaveGuard::Suspend suspend;
        tdbBox->setText(QString());
        twbBox->setText(QString());
        box(table.airOrderFocus)->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

bool takeProblem3(const Problem3Shown& shown, Problem4Inputs& in) {
    const std::pair<double Problem4Inputs::*, const QString&> values[] = {
        {&Problem4Inputs::NTU3, shown.NTU3},
        {&Problem4Inputs::L3_kg_s, shown.L3},
        {&Problem4Inputs::G3_kg_s, shown.G3},
        {&Problem4Inputs::p_bar, shown.p},
    };
    // The loop stops at the first text that is not a number. Members written before it stay set.
    // For example, NTU3 "1.2" with L3 "abc" leaves NTU3 at 1.2 and returns false.
    for (const auto& [member, text] : values) {
        const std::optional<double> value = common::toNumber(text);
        if (!value) return false;
        in.*member = *value;
    }
    return true;
}

bool showWaterFlow(WaterFlowWindow& w, const WaterFlowWindowTable& table, QLabel* ntu3,
                   const Problem3Shown& shown, const Problem4Inputs& in, const Problem4Result& r) {
    // A refusal from the typed and transferred values changes nothing.
    if (r.outcome.refused()) return false;

    // 3. Data from Problem 3.
    ntu3->setText(table.ntu3Pattern ? common::fmt(in.NTU3, table.ntu3Pattern) : shown.NTU3);
    // The transferred rows are written before the solved check, so they change even when the
    // calculation fails.
    w.l5->setText(common::fmt(in.L3_kg_s, table.l5Pattern));
    w.l6->setText(common::fmt(r.LoverG3, "#0.00"));
    w.l7->setText(shown.twIn3);
    w.l8->setText(shown.Q3);
    w.l20->setText(shown.twOut3);
    w.l9->setText(shown.p);

    // 4. Inputs redisplayed, then the results.
    w.showProblem(table.results, in, r);
    // An unsolved result leaves the calculator and the status line untouched.
    if (!r.solved()) return false;
    // The calculator keeps the outlet air.
    form11().hold(table.pressureTextAsShown ? shown.p : common::plainText(in.p_bar),
                  common::plainText(r.taOut_degC), common::plainText(r.hOut_kJ_kg), r.outlet);
    // A null completionText writes no status line.
    if (table.completionText) setStatusText(QString::fromUtf8(table.completionText));
    return true;
}

} // namespace brumel
