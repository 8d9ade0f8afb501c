#include "brumel/problems/form10_counter_new_flows.h"

#include "brumel/brumel_app.h"
#include "brumel/problems/form11_moist_air.h"
#include "brumel/problems/form5_counter_performance.h"
#include "brumel/problems/label_rows.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/messages.h"
#include "common/ui/window_kit.h"

#include "brumel/problems/engine/tower_searches.h"

#include <QGroupBox>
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

constexpr double cw = kWaterSpecificHeat_kJ_kgK;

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

constexpr const char* kResultLabels[] = {"l20", "l21", "l22", "l23", "l13", "l14",
                                         "l15", "l24", "l25", "l26", "l27", "l28"};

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

void Form10::fail() {
    for (const char* name : kResultLabels)
        setResult(name, QString());
    disableNextProblem();
    common::showMessage(QStringLiteral("There is no solution"));
}

void Form10::Command1_Click() {
    // Everything the calculation reads must hold a number: the two fields, the Problem 1 blocks
    // and Problem 1's own inlet enthalpy.
    const auto tdb1 = common::toNumber(result("l6")->text());
    const auto NTU1 = common::toNumber(result("l2")->text());
    const auto L1 = common::toNumber(result("l1")->text());
    const auto G1 = common::toNumber(result("l8")->text());
    const auto twIn1 = common::toNumber(result("l3")->text());
    const auto twb1 = common::toNumber(result("l9")->text());
    const auto p = common::toNumber(result("l5")->text());
    const auto hIn1 = common::toNumber(textOf(form5(), "lbl11"));
    const auto G3typed = common::toNumber(Text19->text());
    const auto L3typed = common::toNumber(Text18->text());
    if (!tdb1 || !NTU1 || !L1 || !G1 || !twIn1 || !twb1 || !p || !hIn1 || !G3typed || !L3typed) {
        disableNextProblem();
        common::showMessage(QStringLiteral("All fields require data"), QStringLiteral("Missing Data"),
                            common::MsgIcon::Exclamation);
        return;
    }
    // Flows of zero (as rounded for use) leave L/G and the scaled NTU undefined: refused before
    // anything is rewritten.
    const double G3used = *common::toNumber(common::fmt(*G3typed, "###0.00"));
    const double L3used = *common::toNumber(common::fmt(*L3typed, "###0.00"));
    if (!NtuForFlowRates(*NTU1, *L1, *G1, L3used, G3used).valid) {
        disableNextProblem();
        common::showMessage(QStringLiteral("There is no solution"));
        return;
    }

    // 2. The new flows are rewritten, air first, and used rounded.
    Text19->setText(common::fmt(*G3typed, "###0.00"));
    Text18->setText(common::fmt(*L3typed, "###0.00"));
    const double G3 = *common::toNumber(Text19->text());
    const double L3 = *common::toNumber(Text18->text());
    setResult("l20", common::fmt(L3 / G3, "#0.00"));

    // 4. Problem 1's characteristic scaled to the new flows.
    const double NTU3 = NtuForFlowRates(*NTU1, *L1, *G1, L3, G3).NTU;
    setResult("l21", common::fmt(NTU3, "###0.00"));

    // 5. The outlet water temperature at which the Merkel sum meets NTU3 (unrounded).
    OutletSearchInputs search;
    search.targetNTU = NTU3;
    search.tLower_degC = *twb1;
    search.twIn_degC = *twIn1;
    search.tolerance = kNewFlowRatesTolerance;
    search.L_kg_s = L3;
    search.G_kg_s = G3;
    search.p_bar = *p;
    search.hIn_kJ_kg = *hIn1;
    search.taIn_degC = *tdb1;
    const OutletSearchResult found = OutletTemperatureForNtu(search);
    if (!found.found()) return fail();
    const double t3 = found.twOut_degC;

    // 6. Heat capacity [kW].
    const double Q3 = cw * L3 * (*twIn1 - t3);

    // 7. Outlet air from dry bulb and enthalpy at Problem 1's pressure.
    Form11& air = form11();
    air.Text2 = result("l5")->text();
    air.Text3 = common::plainText(found.sum.taOut_degC);
    air.Text4 = common::plainText(found.sum.haOut_kJ_kg);
    if (!air.Pesmor(AirStateOption::DryBulbEnthalpy)) return fail();
    setResult("l24", common::fmt(found.sum.taOut_degC, "##0.00"));
    setResult("l25", common::fmt(common::toNumberOr0(air.Text9), "##0.00"));
    setResult("l26", common::fmt(found.sum.haOut_kJ_kg, "##00.00"));
    setResult("l27", common::fmt(common::toNumberOr0(air.Text11), "0.00000"));
    setResult("l28", common::fmt(common::toNumberOr0(air.Text15), "##0.0"));

    // 8. Performance at t3.
    setResult("l22", common::fmt(Q3, "###0.00"));
    setResult("l23", common::fmt(t3, "##0.00"));
    setResult("l13", common::fmt((*twIn1 - t3) / (*twIn1 - *twb1), "0.000"));
    setResult("l14", common::fmt(*twIn1 - t3, "#0.0"));
    setResult("l15", common::fmt(t3 - *twb1, "#0.0"));

    // 9. No completion text here.
    enableNextProblem();
}

} // namespace brumel
