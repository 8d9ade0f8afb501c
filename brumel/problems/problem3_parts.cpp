/*
 * Shows a Problem 3 result through the window's tables. The calculator's held outlet air, the
 * status line and the next-problem button change only when the result is solved.
 */
#include "brumel/problems/problem3_parts.h"

#include "brumel/brumel_app.h"
#include "brumel/problems/form11_moist_air.h"
#include "brumel/problems/problem_window.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/messages.h"

#include <utility>
#include <vector>

namespace brumel {

bool showNewFlowRates(ProblemWindow& window, const ProblemTables<Problem3Inputs, Problem3Result>& tables,
                      const Problem3Inputs& in, const Problem3Result& r, const QString& pressureText,
                      const char* completion) {
    // The tables are filled before the solved check, so a failed result is shown in them before
    // the refusal's box appears.
    window.showProblem(tables, in, r);
    if (!r.solved()) {
        refuseNoSolution(window);
        return false;
    }
    // Only a solved result reaches here. The calculator holds the caller's pressure text
    // unchanged, with the outlet temperature and enthalpy as plain number texts.
    form11().hold(pressureText, common::plainText(r.taOut_degC), common::plainText(r.hOut_kJ_kg), r.outlet);
    if (completion) setStatusText(QString::fromUtf8(completion));
    window.enableNextProblem();
    return true;
}

} // namespace brumel
