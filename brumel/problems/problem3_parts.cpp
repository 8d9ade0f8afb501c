#include "brumel/problems/problem3_parts.h"

#include "brumel/brumel_app.h"
#include "brumel/problems/form11_moist_air.h"
#include "brumel/problems/problem_window.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/messages.h"

#include <utility>
#include <vector>

namespace brumel {

void refuseMissingData(ProblemWindow& window) {
    window.disableNextProblem();
    common::showMessage(QStringLiteral("All fields require data"), QStringLiteral("Missing Data"),
                        common::MsgIcon::Exclamation);
}

bool showNewFlowRates(ProblemWindow& window, const NewFlowLabels& l, const Problem3Result& r,
                      const QString& pressureText, const char* completion) {
    const std::vector<std::pair<const ShownCell*, double>> cells = {
        {&l.twbIn, r.inlet.twb_degC},
        {&l.hIn, r.inlet.h_kJ_kg},
        {&l.xIn, r.inlet.x_kg_kg},
        {&l.LoverG, r.LoverG3},
        {&l.NTU3, r.NTU3},
        {&l.Q3, r.Q3_kW},
        {&l.t3, r.t3_degC},
        {&l.coolingDegree, r.indicators.coolingDegree},
        {&l.range, r.indicators.range_K},
        {&l.approach, r.indicators.approach_K},
        {&l.hOut, r.hOut_kJ_kg},
        {&l.taOut, r.taOut_degC},
        {&l.twbOut, r.outlet.twb_degC},
        {&l.RHOut, r.outlet.RH_percent},
        {&l.xOut, r.outlet.x_kg_kg},
    };
    for (const auto& [cell, value] : cells) {
        if (cell->label) show(*cell, value, r.solved());
    }
    if (!r.solved()) {
        refuseNoSolution(window);
        return false;
    }
    form11().hold(pressureText, common::plainText(r.taOut_degC), common::plainText(r.hOut_kJ_kg), r.outlet);
    if (completion) setStatusText(QString::fromUtf8(completion));
    window.enableNextProblem();
    return true;
}

} // namespace brumel
