/*
 * Builds and runs the cross-flow Problem 3 window, which recomputes performance at new air and
 * water flow rates. The constructor lays out the shared new-flow rows with this window's titles
 * and fields. A CALCULATE click reads the two new-flow fields, then reads NTU and six measured
 * values from the cross-flow Problem 1 window as text, and runs CrossFlowProblem3. It then copies
 * Problem 1's blocks into this window's labels and shows the result. An unreadable value stops the
 * click with the missing-data box, and a refused calculation stops it with the no-solution box;
 * either way no label has been written yet.
 */
#include "brumel/problems/form9_cross_new_flows.h"

#include "brumel/brumel_app.h"
#include "brumel/problems/field_tables.h"
#include "brumel/problems/form8_cross_performance.h"
#include "brumel/problems/problem3_parts.h"
#include "brumel/problems/problem_rows.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/messages.h"
#include "common/ui/window_kit.h"

#include <QGroupBox>

namespace brumel {

namespace {

ProblemWindowLayout problemLayout() {
    return {"Form9",
            TowerType::CrossFlow,
            3,
            "Problem 3: INFLUENCE OF MASS FLOW RATES OF AIR AND WATER VARIATION ON PERFORMANCE INDICATORS",
            "lblHeading",
            "lblTower"};
}

// Titles of this window's frames and the order of its three buttons, given to `newFlowRows`.
const NewFlowTexts<Form9> kTexts = {"New Flow Rates",
                                    {KEPT(Form9, Command1), KEPT(Form9, Command3), KEPT(Form9, Command2)},
                                    "Measured Values from Problem 1",
                                    "Calculated Values in Problem 1",
                                    "Air Parameters",
                                    "Outlet Air (1)",
                                    "Outlet Air (3)"};

// A Problem 1 block: its label here, the text Problem 1 shows, the pattern applied here.
struct Copy {
    QLabel* label;
    QString text;
    const char* pattern;
    // The source text is copied when the `Copy` is built, so every copy holds Problem 1's text as
    // of this click.
    Copy(QLabel* l, const QLabel* source, const char* p) : label(l), text(source->text()), pattern(p) {}
    Copy(QLabel* l, const QLineEdit* source, const char* p) : label(l), text(source->text()), pattern(p) {}
};

} // namespace

Form9::Form9(QWidget* parent) : NewFlowWindow(problemLayout(), parent) {
    buildProblemControls(*this, newFlowRows<Form9>(kTexts, kForm9Fields));
    keepButtons(Command1, Command2);
    connect(Command1, &QPushButton::clicked, this, &Form9::Command1_Click);
}

void Form9::Command1_Click() {
    // 1. Completeness of the two fields.
    Problem3Inputs in;
    if (!readFields(*this, kForm9Fields, in)) return refuseMissingData(*this);
    // Problem 1's numbers, read before anything is written: its NTU, and its fields by the input
    // each holds.
    const Form8& p1 = form8();
    // Each entry pairs an input member with the text Problem 1 shows for it; NTU comes from a
    // result label, the rest from its input fields.
    const std::pair<double Problem3Inputs::*, QString> problem1[] = {
        {&Problem3Inputs::NTU1, shownResult(p1, kForm8Results.result, &Problem1Result::NTU)},
        {&Problem3Inputs::L1_kg_s, fieldBox(p1, kForm8Fields, &Problem1Inputs::L_kg_s)->text()},
        {&Problem3Inputs::G1_kg_s, fieldBox(p1, kForm8Fields, &Problem1Inputs::G_kg_s)->text()},
        {&Problem3Inputs::p_bar, fieldBox(p1, kForm8Fields, &Problem1Inputs::p_bar)->text()},
        {&Problem3Inputs::tdb1_degC, fieldBox(p1, kForm8Fields, &Problem1Inputs::tdb_degC)->text()},
        {&Problem3Inputs::RH1_percent, fieldBox(p1, kForm8Fields, &Problem1Inputs::RH_percent)->text()},
        {&Problem3Inputs::twIn1_degC, fieldBox(p1, kForm8Fields, &Problem1Inputs::twIn_degC)->text()},
    };
    // The first text that is not a number ends the click; members filled so far are dropped along
    // with `in`.
    for (const auto& [member, text] : problem1) {
        const std::optional<double> n = common::toNumber(text);
        if (!n) return refuseMissingData(*this);
        in.*member = *n;
    }
    // The calculation runs before any label is written, so a refusal leaves this window's labels
    // unchanged.
    const Problem3Result r = CrossFlowProblem3(in);
    if (r.outcome.refused()) return refuseNoSolution(*this);

    // 2. Problem 1's blocks as its window shows them now, some in a pattern of this window
    // (none: the text as received).
    const Copy copies[] = {
        {l2, p1.lbl2, "###0.00"}, {l1, p1.Text1, "###0.00"}, {l8, p1.Text8, "###0.00"},
        {l5, p1.Text5, "#0.000"}, {l6, p1.Text6, "##0.00"},  {l7, p1.Text7, "##0.0"},
        {l3, p1.Text3, "##0.00"}, {l4, p1.Text4, nullptr},   {l29, p1.lbl11, nullptr},
        {l30, p1.lbl12, nullptr}, {l31, p1.lbl13, nullptr},  {l32, p1.lbl14, nullptr},
        {l33, p1.lbl15, nullptr}, {l10, p1.lbl10, nullptr},
    };
    // The raw text goes in first. A pattern only reformats a text that reads as a number, so a
    // non-numeric text stays as received.
    for (const Copy& copy : copies) {
        copy.label->setText(copy.text);
        if (copy.pattern) {
            if (const auto n = common::toNumber(copy.text))
                copy.label->setText(common::fmt(*n, copy.pattern));
        }
    }
    // The pressure is passed as the plain text of the number read from Problem 1, not the field's
    // text as typed.
    showNewFlowRates(*this, kForm9Results, in, r, common::plainText(in.p_bar),
                     "Calculation has successfuly complited");
}

} // namespace brumel
