#include "brumel/problems/problem2_parts.h"

#include "brumel/brumel_app.h"
#include "brumel/problems/form11_moist_air.h"
#include "brumel/problems/problem_window.h"
#include "brumel/shell/frmmain_main_window.h"
#include "common/core/shared_texts.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/messages.h"

#include <QLabel>
#include <QLineEdit>
#include <optional>
#include <utility>
#include <vector>

namespace brumel {

namespace {

double number(const QLineEdit* field) {
    return common::toNumber(field->text()).value_or(0);
}

// A pair of fields out of order: both emptied, the focus in the first.
void emptyForNewEntry(QLineEdit* first, QLineEdit* second) {
    first->clear();
    second->clear();
    focusField(first);
}

} // namespace

bool namePlateAccepted(const ProblemWindow& window, const AcceptanceFields& w) {
    for (const QLineEdit* f : window.inputFields()) {
        if (!common::toNumber(f->text())) {
            common::showMessage(common::kAllFieldsRequireDataMessage, kApplicationTitle,
                                common::MsgIcon::None);
            return false;
        }
    }
    // Equal water temperatures are refused.
    if (!(number(w.twOut) < number(w.twIn))) {
        common::showMessage(kWaterOrderMessage, kApplicationTitle, common::MsgIcon::None);
        emptyForNewEntry(w.twIn, w.twOut);
        return false;
    }
    // Equal air temperatures pass.
    if (number(w.twb) > number(w.tdb)) {
        common::showMessage(kAirOrderMessage, common::kErrorTitle, common::MsgIcon::Critical);
        emptyForNewEntry(w.twb, w.tdb);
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
        number(f.Ld), number(f.twIn), number(f.twOut), number(f.twb), number(f.tdb), *NTU1, *L1, *G1,
        *p,           number(f.Gd)};
}

bool showAcceptanceTest(ProblemWindow& window, const AcceptanceFields& f,
                        const ProblemTables<Problem2Inputs, Problem2Result>& tables,
                        const Problem1Shown& problem1, const Problem2Inputs& in, const Problem2Result& r) {
    if (r.outcome.refused()) return false;
    const QString carried[] = {problem1.L, problem1.G, problem1.p};
    for (int i = 0; i < 3; ++i) {
        if (QLabel* carrier = f.problem1Carriers[i]) carrier->setText(carried[i]);
    }
    // The fields show the values rounded, the labels the result.
    window.showProblem(tables, in, r);
    if (!r.solved()) return false;
    // The calculator keeps the outlet air at Problem 1's pressure text.
    form11().hold(problem1.p, common::plainText(r.taOut_degC), common::plainText(r.hOut_kJ_kg), r.outlet);
    setStatusText(QStringLiteral("Calculation has successfuly complited"));
    window.enableNextProblem();
    return true;
}

} // namespace brumel
