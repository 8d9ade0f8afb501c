#include "brumel/problems/form10_counter_new_flows.h"

#include "brumel/brumel_app.h"
#include "brumel/problems/form5_counter_performance.h"
#include "brumel/problems/label_rows.h"
#include "brumel/problems/problem3_parts.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/messages.h"
#include "common/ui/window_kit.h"

#include <QGroupBox>
#include <iterator>
#include <optional>

namespace brumel {

namespace {

ProblemWindowLayout problemLayout() {
    return {"Form10",
            TowerType::CounterFlow,
            3,
            "Problem 3: INFLUENCE OF MASS FLOW RATES OF AIR AND WATER VARIATION ON PERFORMANCE INDICATORS",
            "lblHeading",
            "lblTower",
            {
                {"Command1", "CALCULATE", 7800},
                {"Command2", "BACK", 9800},
                {"Command3", "GoTo Problem 4", 11800},
            },
            "Command3"};
}

constexpr int kFrameRowTop = 22;
constexpr int kRowHeight = 20;
constexpr int kRowPitch = 23;
constexpr LabelRows kRows{kRowHeight, kRowPitch};

// Rows from `top` down: caption at `captionLeft` of `captionWidth`, label right of it (or at
// Which Problem 1 control each block label copies, in the order of the copy.
struct CopyRow {
    const char* label;
    const char* problem1Control;
};
constexpr CopyRow kProblem1Copy[] = {
    {"l1", "Text1"},  {"l3", "Text3"},  {"l4", "Text4"},  {"l8", "Text8"},  {"l5", "Text5"},  {"l6", "Text6"},
    {"l7", "Text7"},  {"l2", "lbl2"},   {"l10", "lbl10"}, {"l11", "lbl11"}, {"l12", "lbl12"}, {"l9", "lbl9"},
    {"l29", "lbl13"}, {"l30", "lbl14"}, {"l31", "lbl15"}, {"l32", "lbl16"}, {"l33", "lbl17"},
};

const NewFlowLabels kLabels = {
    {"l20", "#0.00"}, {"l21", "###0.00"}, {"l22", "###0.00"}, {"l23", "##0.00"},  {"l13", "0.000"},
    {"l14", "#0.0"},  {"l15", "#0.0"},    {"l24", "##0.00"},  {"l25", "##0.00"},  {"l26", "##00.00"},
    {"l28", "##0.0"}, {"l27", "0.00000"}, {nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr},
};

} // namespace

Form10::Form10(QWidget* parent) : ProblemWindow(problemLayout(), parent) {
    QWidget* c = client();
    kRows.add(makeFrame(c, "Measured Values (Problem 1)", QRect(16, 58, 440, 186)),
              {{"l1", "Water mass flow rate (1), [kg/s]"},
               {"l3", "Water temperature IN (1), [oC]"},
               {"l4", "Water temperature OUT (1), [oC]"},
               {"l8", "Air mass flow rate (1), [kg/s]"},
               {"l5", "Ambient air pressure (1), [bar]"},
               {"l6", "Ambient dry bulb temperature IN (1), [oC]"},
               {"l7", "Ambient air relative humidity IN (1), [%]"}},
              8, 310, 100, kFrameRowTop, labels_);
    kRows.add(makeFrame(c, "Calculated  Values (Problem 1)", QRect(16, 250, 440, 140)),
              {{"l2", "Number of transfer units (1), [kW/(kJ/kg)]"},
               {"l10", "Heat capacity (1), [kW]"},
               {"l11", "Enthalpy of air IN (1), [kJ/kg]"},
               {"l12", "Absolut humidity IN (1),  [-]"},
               {"l9", "Wet bulb temperature IN (1), [oC]"}},
              8, 310, 100, kFrameRowTop, labels_);

    QGroupBox* air = makeFrame(c, "Ambient Air Parameters", QRect(16, 396, 440, 160));
    common::makeCaption(air, "Outlet (1)", QRect(196, 18, 100, 18), Qt::AlignCenter);
    common::makeCaption(air, "Outlet (3)", QRect(310, 18, 100, 18), Qt::AlignCenter);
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
    Command2 = button("Command2");
    Command3 = button("Command3");
    connect(Command1, &QPushButton::clicked, this, &Form10::Command1_Click);
}

void Form10::activated() {
    {
        common::LeaveGuard::Suspend noCheck;
        Text18->setFocus(Qt::OtherFocusReason);
    }
    setStatusText(kFlowRateHint);
}

void Form10::copyProblem1Blocks() {
    Form5& p1 = form5();
    for (const CopyRow& row : kProblem1Copy)
        setResult(row.label, textOf(p1, row.problem1Control));
}

void Form10::Command1_Click() {
    // Everything the calculation reads must hold a number: the two fields, the Problem 1 blocks
    // and Problem 1's own inlet enthalpy.
    const QString pressureText = result("l5")->text();
    const char* const numbers[] = {"Text18", "Text19", "l2", "l1", "l8", "l3", "l5", "l6", "l9"};
    double v[std::size(numbers)] = {};
    for (std::size_t i = 0; i < std::size(numbers); ++i) {
        const std::optional<double> n = common::toNumber(textOf(*this, numbers[i]));
        if (!n) return refuseMissingData(*this);
        v[i] = *n;
    }
    const std::optional<double> hIn1 = common::toNumber(textOf(form5(), "lbl11"));
    if (!hIn1) return refuseMissingData(*this);
    Problem3Inputs in;
    in.L3_kg_s = v[0];
    in.G3_kg_s = v[1];
    in.NTU1 = v[2];
    in.L1_kg_s = v[3];
    in.G1_kg_s = v[4];
    in.twIn1_degC = v[5];
    in.p_bar = v[6];
    in.tdb1_degC = v[7];
    in.twb1_degC = v[8];
    in.hIn1_kJ_kg = *hIn1;
    const Problem3Result r = CounterFlowProblem3(in);
    if (r.status == ProblemStatus::Refused) return refuseNewFlowRates(*this);

    // The new flows are rewritten, air first; the calculation used them so.
    Text19->setText(common::fmt(in.G3_kg_s, "###0.00"));
    Text18->setText(common::fmt(in.L3_kg_s, "###0.00"));
    // No completion text here.
    showNewFlowRates(*this, kLabels, r, pressureText, nullptr);
}

} // namespace brumel
