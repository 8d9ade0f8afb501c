/*
 * Implements the checks before a Problem 1 calculation and the display after it, shared by both
 * Problem 1 windows. `requireAllFields` and then `refuseWaterOrder` run before the calculation.
 * `showProblem1` shows its result and, when solved, hands the outlet air to the calculator window.
 */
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
        // The first empty field shows a single box and stops the loop.
        if (f->text().isEmpty()) {
            showMissingData();
            return false;
        }
    }
    return true;
}

bool refuseWaterOrder(QLineEdit* twIn, QLineEdit* twOut) {
    const std::optional<double> in = common::toNumber(twIn->text());
    const std::optional<double> out = common::toNumber(twOut->text());
    // Unreadable values and equal temperatures pass here; inlet 30 with outlet 35 is refused.
    if (!in || !out || !(*out > *in)) return false;
    common::showMessage(kWaterOrderMessage, common::kErrorTitle, common::MsgIcon::Critical);
    twOut->setText(QString());
    twIn->setText(QString());
    // Suspending the leave check keeps the focus change from running the check of the field being
    // left.
    common::LeaveGuard::Suspend noCheck;
    twIn->setFocus(Qt::OtherFocusReason);
    return true;
}

bool showProblem1(PerformanceWindow& w, const ProblemTables<Problem1Inputs, Problem1Result>& tables,
                  const Problem1Inputs& in, const Problem1Result& r) {
    if (r.outcome.refused()) return false;
    // The pressure as typed; the fields then show the values rounded.
    const QString pTyped = w.Text5->text();
    w.showProblem(tables, in, r);
    // The calculator keeps the outlet air with the pressure as typed.
    if (r.solved()) {
        form11().hold(pTyped, common::plainText(r.taOut_degC), common::plainText(r.hOut_kJ_kg), r.outlet);
    }
    // A calculation that ran but failed still shows through `showProblem`, then returns false.
    return r.solved();
}

} // namespace brumel
