/*
 * Implements the steps shared by the Problem 2 windows. `namePlateAccepted` checks the fields, and
 * `takeProblem1` converts Problem 1's shown texts into inputs. `showAcceptanceTest` copies those
 * texts into carrier labels and shows the result; when solved, it hands the outlet air to the
 * calculator and enables the next problem. Each refusal shows its box and empties the offending
 * pair of fields.
 */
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

// A text that is not a number counts as 0; `namePlateAccepted` only calls this after every field
// has read as a number.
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

bool namePlateAccepted(const ProblemWindow& window, const FieldBoxes<Problem2Inputs>& box) {
    // Every input field must read as a number; the first that fails shows one box.
    for (const QLineEdit* f : window.inputFields()) {
        if (!common::toNumber(f->text())) {
            common::showMessage(common::kAllFieldsRequireDataMessage, kApplicationTitle,
                                common::MsgIcon::None);
            return false;
        }
    }
    QLineEdit* twIn = box(&Problem2Inputs::twIn_degC);
    QLineEdit* twOut = box(&Problem2Inputs::twOut_degC);
    QLineEdit* twb = box(&Problem2Inputs::twb_degC);
    QLineEdit* tdb = box(&Problem2Inputs::tdb_degC);
    // Equal water temperatures are refused.
    if (!(number(twOut) < number(twIn))) {
        common::showMessage(kWaterOrderMessage, kApplicationTitle, common::MsgIcon::None);
        emptyForNewEntry(twIn, twOut);
        return false;
    }
    // Equal air temperatures pass.
    if (number(twb) > number(tdb)) {
        common::showMessage(kAirOrderMessage, common::kErrorTitle, common::MsgIcon::Critical);
        emptyForNewEntry(twb, tdb);
        return false;
    }
    return true;
}

bool takeProblem1(const Problem1Shown& problem1, Problem2Inputs& in) {
    // The pairs bind references to Problem 1's texts.
    const std::pair<double Problem2Inputs::*, const QString&> shown[] = {
        {&Problem2Inputs::NTU1, problem1.NTU},
        {&Problem2Inputs::L1_kg_s, problem1.L},
        {&Problem2Inputs::G1_kg_s, problem1.G},
        {&Problem2Inputs::p_bar, problem1.p},
    };
    for (const auto& [member, text] : shown) {
        const std::optional<double> value = common::toNumber(text);
        // The first unreadable text returns false, and members already written stay in `in`.
        if (!value) return false;
        in.*member = *value;
    }
    return true;
}

bool showAcceptanceTest(ProblemWindow& window, const Problem1Carriers& carriers,
                        const ProblemTables<Problem2Inputs, Problem2Result>& tables,
                        const Problem1Shown& problem1, const Problem2Inputs& in, const Problem2Result& r) {
    // A refused calculation returns before the carriers or labels are touched.
    if (r.outcome.refused()) return false;
    const std::pair<QLabel*, const QString&> carried[] = {
        {carriers.L, problem1.L}, {carriers.G, problem1.G}, {carriers.p, problem1.p}};
    for (const auto& [carrier, text] : carried) {
        // A null carrier is skipped.
        if (carrier) carrier->setText(text);
    }
    // The fields show the values rounded, the labels the result.
    window.showProblem(tables, in, r);
    // An unsolved result has already updated the carriers and labels, but it sets no status and
    // does not unlock the next problem.
    if (!r.solved()) return false;
    // The calculator keeps the outlet air at Problem 1's pressure text.
    form11().hold(problem1.p, common::plainText(r.taOut_degC), common::plainText(r.hOut_kJ_kg), r.outlet);
    setStatusText(QStringLiteral("Calculation has successfuly complited"));
    window.enableNextProblem();
    return true;
}

} // namespace brumel
