#include "brumel/problems/form9_cross_new_flows.h"

#include "brumel/brumel_app.h"
#include "brumel/problems/engine/tower_models.h"
#include "brumel/problems/form11_moist_air.h"
#include "brumel/problems/form8_cross_performance.h"
#include "brumel/problems/label_rows.h"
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

constexpr double cw = kWaterSpecificHeat_kJ_kgK;
const QString kMissingData = QStringLiteral("All fields require data");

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

constexpr const char* kResultLabels[] = {"l9",  "l11", "l12", "l20", "l21", "l22", "l23", "l13",
                                         "l14", "l15", "l24", "l25", "l26", "l27", "l28"};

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

void Form9::fail() {
    for (const char* name : kResultLabels)
        setResult(name, QString());
    disableNextProblem();
    common::showMessage(QStringLiteral("There is no solution"));
}

void Form9::Command1_Click() {
    // 1. Completeness of the two fields.
    const auto L3 = common::toNumber(Text18->text());
    const auto G3 = common::toNumber(Text19->text());
    if (!L3 || !G3) {
        disableNextProblem();
        common::showMessage(kMissingData, QStringLiteral("Missing Data"), common::MsgIcon::Exclamation);
        return;
    }
    // Problem 1's numbers, read before anything is written.
    Form8& p1 = form8();
    const auto NTU1 = common::toNumber(textOf(p1, "lbl2"));
    const auto L1 = common::toNumber(textOf(p1, "Text1"));
    const auto G1 = common::toNumber(textOf(p1, "Text8"));
    const auto p = common::toNumber(textOf(p1, "Text5"));
    const QString tdb1Text = textOf(p1, "Text6");
    const QString RH1Text = textOf(p1, "Text7");
    const auto tdb1 = common::toNumber(tdb1Text);
    const auto twIn1 = common::toNumber(textOf(p1, "Text3"));
    if (!NTU1 || !L1 || !G1 || !p || !tdb1 || !common::toNumber(RH1Text) || !twIn1) {
        disableNextProblem();
        common::showMessage(kMissingData, QStringLiteral("Missing Data"), common::MsgIcon::Exclamation);
        return;
    }
    // Zero flows leave L/G and the scaled NTU undefined: refused before anything is written.
    const ScaledNtu scaled = NtuForFlowRates(*NTU1, *L1, *G1, *L3, *G3);
    if (!scaled.valid) {
        disableNextProblem();
        common::showMessage(QStringLiteral("There is no solution"));
        return;
    }

    // 2. Problem 1's blocks as its window shows them now.
    for (const CopyRow& row : kProblem1Copy) {
        const QString text = textOf(p1, row.problem1Control);
        setResult(row.label, text);
        if (row.pattern) {
            if (const auto v = common::toNumber(text)) setResult(row.label, common::fmt(*v, row.pattern));
        }
    }

    // 3. Problem 1's inlet air from dry bulb and relative humidity.
    Form11& air = form11();
    air.Text2 = common::plainText(*p);
    air.Text3 = tdb1Text;
    air.Text4 = RH1Text;
    if (!air.Pesmor(AirStateOption::DryBulbRelativeHumidity)) return fail();
    const double twb1 = common::toNumberOr0(air.Text9);
    const double hIn1 = common::toNumberOr0(air.Text13);
    setResult("l9", common::fmt(twb1, "##0.00"));
    setResult("l11", common::fmt(hIn1, "###0.00"));
    setResult("l12", common::fmt(common::toNumberOr0(air.Text11), "0.00000"));

    // 4.-5. New flows as typed, and the scaled characteristic.
    setResult("l20", common::fmt(*L3 / *G3, "#0.00"));
    const double NTU3 = scaled.NTU;
    setResult("l21", common::fmt(NTU3, "###0.000"));

    // 6. One grid run at the new flows; every cell searches down to twb1.
    if (!(twb1 < *twIn1)) return fail();
    GridInputs grid;
    grid.G_kg_s = *G3;
    grid.L_kg_s = *L3;
    grid.NTU = NTU3;
    grid.p_bar = *p;
    grid.hIn_kJ_kg = hIn1;
    grid.twIn_degC = *twIn1;
    grid.tLow_degC = twb1;
    grid.withAirTemperature = true;
    grid.taIn_degC = *tdb1;
    const GridResult run = CrossFlowCellGrid(grid);
    if (!run.valid()) return fail();
    const double t3 = run.twOut_degC;

    // 7.-8. Heat capacity [kW] and performance at t3.
    const double Q3 = (*twIn1 - t3) * (cw * *L3);
    setResult("l22", common::fmt(Q3, "###0.00"));
    setResult("l23", common::fmt(t3, "##0.00"));
    setResult("l13", common::fmt((*twIn1 - t3) / (*twIn1 - twb1), "0.000"));
    setResult("l14", common::fmt(*twIn1 - t3, "#0.0"));
    setResult("l15", common::fmt(t3 - twb1, "#0.0"));
    setResult("l26", common::fmt(run.hOut_kJ_kg, "###0.00"));
    setResult("l24", common::fmt(run.taOut_degC, "##0.00"));

    // 9. Outlet air from dry bulb and enthalpy.
    air.Text2 = common::plainText(*p);
    air.Text3 = common::plainText(run.taOut_degC);
    air.Text4 = common::plainText(run.hOut_kJ_kg);
    if (!air.Pesmor(AirStateOption::DryBulbEnthalpy)) return fail();
    setResult("l25", common::fmt(common::toNumberOr0(air.Text9), "##0.00"));
    setResult("l28", common::fmt(common::toNumberOr0(air.Text15), "##0.0"));
    setResult("l27", common::fmt(common::toNumberOr0(air.Text11), "0.00000"));

    // 10. Completion.
    setStatusText(QStringLiteral("Calculation has successfuly complited"));
    enableNextProblem();
}

} // namespace brumel
