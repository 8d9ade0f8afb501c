#include "brumel/problems/problem2_parts.h"

#include "brumel/brumel_app.h"
#include "brumel/problems/form11_moist_air.h"
#include "brumel/problems/problem_window.h"
#include "brumel/shell/frmmain_main_window.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/messages.h"

#include <QLabel>
#include <QLineEdit>
#include <optional>
#include <utility>
#include <vector>

namespace brumel {

namespace {

const QString kMissingData = QStringLiteral("All fields require data");
const QString kWaterOrder =
    QStringLiteral("Outlet water temperature must be less then inlet water temperature");
const QString kAirOrder =
    QStringLiteral("Ambient wet bulb temperature must be less then dry bulb temperature");

double number(const QLineEdit* field) {
    return common::toNumber(field->text()).value_or(0);
}

} // namespace

bool namePlateAccepted(const ProblemWindow& window, const AcceptanceFields& w) {
    for (const QLineEdit* f : window.inputFields()) {
        if (!common::toNumber(f->text())) {
            common::showMessage(kMissingData, kApplicationTitle, common::MsgIcon::None);
            return false;
        }
    }
    // Equal water temperatures are refused, equal air temperatures pass.
    const std::pair<QLineEdit*, QLineEdit*> orders[] = {{w.twIn, w.twOut}, {w.twb, w.tdb}};
    for (const auto& [first, second] : orders) {
        const bool water = first == w.twIn;
        if (water ? number(w.twOut) < number(w.twIn) : !(number(w.twb) > number(w.tdb))) continue;
        common::showMessage(water ? kWaterOrder : kAirOrder, water ? QString(kApplicationTitle) : "Error",
                            water ? common::MsgIcon::None : common::MsgIcon::Critical);
        first->clear();
        second->clear();
        focusField(first);
        return false;
    }
    return true;
}

std::optional<Problem2Inputs> acceptanceInputs(const AcceptanceFields& f, const Problem1Shown& problem1) {
    const std::optional<double> NTU1 = common::toNumber(problem1.NTU);
    const std::optional<double> L1 = common::toNumber(problem1.L);
    const std::optional<double> G1 = common::toNumber(problem1.G);
    const std::optional<double> p = common::toNumber(problem1.p);
    if (!NTU1 || !L1 || !G1 || !p) return std::nullopt;
    return Problem2Inputs{
        number(f.Ld), number(f.twIn), number(f.twOut), number(f.twb), number(f.tdb), *NTU1, *L1, *G1, *p};
}

void refuseMissingProblem1Data(ProblemWindow& window) {
    window.disableNextProblem();
    common::showMessage(kMissingData, QStringLiteral("Missing Data"), common::MsgIcon::Exclamation);
}

bool showAcceptanceTest(ProblemWindow& window, const AcceptanceFields& f, const AcceptanceLabels& l,
                        const Problem1Shown& problem1, const Problem2Inputs& in, const Problem2Result& r) {
    if (r.status == ProblemStatus::Refused) return false;

    // The fields show the values rounded.
    const std::pair<QLineEdit*, const char*> rewritten[] = {
        {f.twIn, "##0.00"}, {f.twOut, "##0.00"}, {f.Gd, "###0.00"},
        {f.Ld, "###0.00"},  {f.twb, "##0.00"},   {f.tdb, "##0.00"},
    };
    for (const auto& [field, pattern] : rewritten)
        field->setText(common::fmt(number(field), pattern));
    const QString carried[] = {problem1.L, problem1.G, problem1.p};
    for (int i = 0; i < 3; ++i) {
        if (QLabel* carrier = l.problem1Carriers[i]) carrier->setText(carried[i]);
    }

    const bool solved = r.solved();
    const std::vector<std::pair<const ShownCell*, double>> cells = {
        {&l.Qd, r.Qd_kW},
        {&l.tdbDesign, in.tdb_degC},
        {&l.twbDesign, r.twb_degC},
        {&l.twInDesign, r.twIn_degC},
        {&l.tdbIn, in.tdb_degC},
        {&l.twbIn, r.twb_degC},
        {&l.hIn, r.inlet.h_kJ_kg},
        {&l.RHIn, r.inlet.RH_percent},
        {&l.xIn, r.inlet.x_kg_kg},
        {&l.taOut, r.taOut_degC},
        {&l.twbOut, r.outlet.twb_degC},
        {&l.hOut, r.hOut_kJ_kg},
        {&l.RHOut, r.outlet.RH_percent},
        {&l.xOut, r.outlet.x_kg_kg},
        {&l.t2, r.t2_degC},
        {&l.Qa, r.Qa_kW},
        {&l.deviation, r.deviation_percent},
        {&l.NTU, in.NTU1},
        {&l.coolingDegree, r.indicators.coolingDegree},
        {&l.range, r.indicators.range_K},
        {&l.approach, r.indicators.approach_K},
    };
    for (const auto& [cell, value] : cells)
        show(*cell, value, solved);
    if (!solved) return false;
    // The calculator keeps the outlet air at Problem 1's pressure text.
    form11().hold(problem1.p, common::plainText(r.taOut_degC), common::plainText(r.hOut_kJ_kg), r.outlet);
    setStatusText(QStringLiteral("Calculation has successfuly complited"));
    window.enableNextProblem();
    return true;
}

} // namespace brumel
