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
const QString kNoSolution = QStringLiteral("There is no solution");

double number(const QLineEdit* field) {
    return common::toNumber(field->text()).value_or(0);
}

// Steps 1 to 3: true when the click may go on.
bool namePlateAccepted(const AcceptanceWindow& w) {
    for (const QLineEdit* f : {w.Ld, w.Gd, w.twIn, w.twOut, w.twb, w.tdb}) {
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

} // namespace

void calculateAcceptanceTest(ProblemWindow& window, const AcceptanceWindow& w) {
    if (!namePlateAccepted(w)) return;
    // Problem 1's characteristic, flows and pressure as it shows them.
    const QString problem1Texts[] = {w.problem1.NTU->text(), w.problem1.L->text(), w.problem1.G->text(),
                                     w.problem1.p->text()};
    std::optional<double> problem1[4];
    for (int i = 0; i < 4; ++i)
        problem1[i] = common::toNumber(problem1Texts[i]);
    if (!problem1[0] || !problem1[1] || !problem1[2] || !problem1[3]) {
        window.disableNextProblem();
        common::showMessage(kMissingData, QStringLiteral("Missing Data"), common::MsgIcon::Exclamation);
        return;
    }
    const Problem2Result r =
        w.calculation({number(w.Ld), number(w.twIn), number(w.twOut), number(w.twb), number(w.tdb),
                       *problem1[0], *problem1[1], *problem1[2], *problem1[3]});
    if (r.status == ProblemStatus::Refused) {
        window.disableNextProblem();
        common::showMessage(kNoSolution);
        return;
    }

    // The fields show the values rounded.
    const double tdb = number(w.tdb);
    const std::pair<QLineEdit*, const char*> rewritten[] = {
        {w.twIn, "##0.00"}, {w.twOut, "##0.00"}, {w.Gd, "###0.00"},
        {w.Ld, "###0.00"},  {w.twb, "##0.00"},   {w.tdb, "##0.00"},
    };
    for (const auto& [field, pattern] : rewritten)
        field->setText(common::fmt(number(field), pattern));
    for (int i = 0; i < 3; ++i) {
        if (QLabel* carrier = w.labels.problem1Carriers[i]) carrier->setText(problem1Texts[i + 1]);
    }

    const AcceptanceLabels& l = w.labels;
    const bool solved = r.solved();
    const std::vector<std::pair<const ShownCell*, double>> cells = {
        {&l.Qd, r.Qd_kW},
        {&l.tdbDesign, tdb},
        {&l.twbDesign, r.twb_degC},
        {&l.twInDesign, r.twIn_degC},
        {&l.tdbIn, tdb},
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
        {&l.NTU, *problem1[0]},
        {&l.coolingDegree, r.indicators.coolingDegree},
        {&l.range, r.indicators.range_K},
        {&l.approach, r.indicators.approach_K},
    };
    for (const auto& [cell, value] : cells)
        show(*cell, value, solved);
    if (!solved) {
        window.disableNextProblem();
        common::showMessage(kNoSolution);
        return;
    }
    // The calculator keeps the outlet air at Problem 1's pressure text.
    form11().hold(problem1Texts[3], common::plainText(r.taOut_degC), common::plainText(r.hOut_kJ_kg),
                  r.outlet);
    setStatusText(QStringLiteral("Calculation has successfuly complited"));
    window.enableNextProblem();
}

} // namespace brumel
