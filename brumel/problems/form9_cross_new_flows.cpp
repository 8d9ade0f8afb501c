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

const NewFlowTexts kTexts = {
    "Form9",
    {KEPT(NewFlowWindow, Command1), KEPT(NewFlowWindow, Command3), KEPT(NewFlowWindow, Command2)},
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
    const std::optional<double> L3 = common::toNumber(Text18->text());
    const std::optional<double> G3 = common::toNumber(Text19->text());
    if (!L3 || !G3) return refuseMissingData(*this);
    // Problem 1's numbers, read before anything is written.
    const Form8& p1 = form8();
    const QString problem1[] = {p1.lbl2->text(),  p1.Text1->text(), p1.Text8->text(), p1.Text5->text(),
                                p1.Text6->text(), p1.Text7->text(), p1.Text3->text()};
    double v[std::size(problem1)] = {};
    for (std::size_t i = 0; i < std::size(problem1); ++i) {
        const std::optional<double> n = common::toNumber(problem1[i]);
        if (!n) return refuseMissingData(*this);
        v[i] = *n;
    }
    Problem3Inputs in;
    in.L3_kg_s = *L3;
    in.G3_kg_s = *G3;
    in.NTU1 = v[0];
    in.L1_kg_s = v[1];
    in.G1_kg_s = v[2];
    in.p_bar = v[3];
    in.tdb1_degC = v[4];
    in.RH1_percent = v[5];
    in.twIn1_degC = v[6];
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
    for (const Copy& copy : copies) {
        copy.label->setText(copy.text);
        if (copy.pattern) {
            if (const auto n = common::toNumber(copy.text))
                copy.label->setText(common::fmt(*n, copy.pattern));
        }
    }
    showNewFlowRates(*this, kForm9Results, in, r, common::plainText(in.p_bar),
                     "Calculation has successfuly complited");
}

} // namespace brumel
