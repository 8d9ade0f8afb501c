#include "brumel/problems/form9_cross_new_flows.h"

#include "brumel/brumel_app.h"
#include "brumel/problems/form8_cross_performance.h"
#include "brumel/problems/label_rows.h"
#include "brumel/problems/problem3_parts.h"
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
            "lblTower",
            {
                {"Command1", "CALCULATE", 7800},
                {"Command3", "BACK", 9800},
                {"Command2", "GoTo Problem 4", 11800},
            },
            "Command2"};
}

constexpr int kFrameRowTop = 22;
constexpr int kRowHeight = 20;
constexpr int kRowPitch = 23;
constexpr LabelRows kRows{kRowHeight, kRowPitch};

// Rows from `top` down: caption at `captionLeft` of `captionWidth`, label right of it (or at
// The Problem 1 blocks in the order of the copy: label, Problem 1 control, pattern applied here.
struct CopyRow {
    const char* label;
    const char* problem1Control;
    const char* pattern; // nullptr: the text as received
};
constexpr CopyRow kProblem1Copy[] = {
    {"l2", "lbl2", "###0.00"}, {"l1", "Text1", "###0.00"}, {"l8", "Text8", "###0.00"},
    {"l5", "Text5", "#0.000"}, {"l6", "Text6", "##0.00"},  {"l7", "Text7", "##0.0"},
    {"l3", "Text3", "##0.00"}, {"l4", "Text4", nullptr},   {"l29", "lbl11", nullptr},
    {"l30", "lbl12", nullptr}, {"l31", "lbl13", nullptr},  {"l32", "lbl14", nullptr},
    {"l33", "lbl15", nullptr}, {"l10", "lbl10", nullptr},
};

const NewFlowLabels kLabels = {
    {"l20", "#0.00"}, {"l21", "###0.000"}, {"l22", "###0.00"}, {"l23", "##0.00"},  {"l13", "0.000"},
    {"l14", "#0.0"},  {"l15", "#0.0"},     {"l24", "##0.00"},  {"l25", "##0.00"},  {"l26", "###0.00"},
    {"l28", "##0.0"}, {"l27", "0.00000"},  {"l9", "##0.00"},   {"l11", "###0.00"}, {"l12", "0.00000"},
};

} // namespace

Form9::Form9(QWidget* parent) : ProblemWindow(problemLayout(), parent) {
    QWidget* c = client();
    kRows.add(makeFrame(c, "Measured Values from Problem 1", QRect(16, 58, 440, 186)),
              {{"l1", "Water mass flow rate (1), [kg/s]"},
               {"l3", "Water temperature IN (1), [oC]"},
               {"l4", "Water temperature OUT (1), [oC]"},
               {"l8", "Air mass flow rate (1), [kg/s]"},
               {"l5", "Ambient air pressure (1), [bar]"},
               {"l6", "Ambient dry bulb temperature IN (1), [oC]"},
               {"l7", "Ambient air relative humidity IN (1), [%]"}},
              8, 310, 100, kFrameRowTop, labels_);
    kRows.add(makeFrame(c, "Calculated Values in Problem 1", QRect(16, 250, 440, 140)),
              {{"l2", "Number of transfer units (1), [kW/(kJ/kg)]"},
               {"l10", "Heat capacity (1), [kW]"},
               {"l11", "Enthalpy of air IN (1), [kJ/kg]"},
               {"l12", "Absolut humidity IN (1),  [-]"},
               {"l9", "Wet bulb temperature IN (1), [oC]"}},
              8, 310, 100, kFrameRowTop, labels_);

    QGroupBox* air = makeFrame(c, "Air Parameters", QRect(16, 396, 440, 160));
    common::makeCaption(air, "Outlet Air (1)", QRect(196, 18, 100, 18), Qt::AlignCenter);
    common::makeCaption(air, "Outlet Air (3)", QRect(310, 18, 100, 18), Qt::AlignCenter);
    kRows.add(air,
              {{"l29", " tdb,out  [oC]"},
               {"l30", " twb,out  [oC]"},
               {"l31", "h,out  [kJ/kg]"},
               {"l32", " RH,out  [%]"},
               {"l33", "x,out  [-]"}},
              8, 184, 100, 40, labels_);
    kRows.add(air, {{"l24", ""}, {"l25", ""}, {"l26", ""}, {"l28", ""}, {"l27", ""}}, 0, 0, 100, 40, labels_,
              false, 310);

    InputFrame = buildInputFrame(*this, QRect(240, 1200, 5400, 1320));
    InputFrame->setGeometry(472, 58, 360, 88);
    Text18 = InputFrame->findChild<InputField*>("Text18");
    Text19 = InputFrame->findChild<InputField*>("Text19");

    kRows.add(makeFrame(c, "Performance Indicators", QRect(472, 156, 452, 190)),
              {{"l20", "Ratio  L(3) / G(3),  [-]"},
               {"l21", "Number of transfer units (3), [kW/(kJ/kg)]"},
               {"l22", "Heat capacity (3), [kW]"},
               {"l23", "Water temperature OUT, [oC]"},
               {"l13", "Cooling degree [-]"},
               {"l14", "Range  [oC]"},
               {"l15", "Approach [oC]"}},
              8, 320, 100, kFrameRowTop, labels_);

    Command1 = button("Command1");
    Command3 = button("Command3");
    Command2 = button("Command2");
    connect(Command1, &QPushButton::clicked, this, &Form9::Command1_Click);
}

void Form9::Command1_Click() {
    // 1. Completeness of the two fields.
    const std::optional<double> L3 = common::toNumber(Text18->text());
    const std::optional<double> G3 = common::toNumber(Text19->text());
    if (!L3 || !G3) return refuseMissingData(*this);
    // Problem 1's numbers, read before anything is written.
    Form8& p1 = form8();
    const char* const problem1[] = {"lbl2", "Text1", "Text8", "Text5", "Text6", "Text7", "Text3"};
    double v[std::size(problem1)] = {};
    for (std::size_t i = 0; i < std::size(problem1); ++i) {
        const std::optional<double> n = common::toNumber(textOf(p1, problem1[i]));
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
    if (r.status == ProblemStatus::Refused) return refuseNewFlowRates(*this);

    // 2. Problem 1's blocks as its window shows them now.
    for (const CopyRow& row : kProblem1Copy) {
        const QString text = textOf(p1, row.problem1Control);
        setResult(row.label, text);
        if (row.pattern) {
            if (const auto n = common::toNumber(text)) setResult(row.label, common::fmt(*n, row.pattern));
        }
    }
    showNewFlowRates(*this, kLabels, r, common::plainText(in.p_bar), "Calculation has successfuly complited");
}

} // namespace brumel
