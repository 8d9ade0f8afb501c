#include "brumel/problems/form6_cross_acceptance.h"

#include "brumel/brumel_app.h"
#include "brumel/navigation.h"
#include "brumel/problems/engine/tower_models.h"
#include "brumel/problems/form11_moist_air.h"
#include "brumel/problems/form8_cross_performance.h"
#include "brumel/problems/label_rows.h"
#include "brumel/shell/frmmain_main_window.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/messages.h"
#include "common/ui/window_kit.h"

#include <QGroupBox>

namespace brumel {

namespace {

ProblemWindowLayout problemLayout() {
    return {
        "Form6",
        TowerType::CrossFlow,
        2,
        "Problem 2: COMPARISON THE COOLING TOWER PERFORMANCE INDICATORS  WITH DESIGN DATA (ACCEPTANCE TEST)",
        "lblHeading",
        "lblTower",
        {
            {"Command1", "CALCULATE", 7800},
            {"Command2", "BACK", 9800},
            {"Command3", "GoTo Problem 3", 11800},
        },
        "Command3"};
}

constexpr double cw = kWaterSpecificHeat_kJ_kgK;
const QString kMissingData = QStringLiteral("All fields require data");
const QString kNoSolution = QStringLiteral("There is no solution");

constexpr int kFrameRowTop = 22;
constexpr int kRowHeight = 22;
constexpr int kRowPitch = 26;
constexpr LabelRows kRows{kRowHeight, kRowPitch};

constexpr const char* kResultLabels[] = {"l20", "l6",  "l9",  "l3",  "l50", "l51", "l25",
                                         "l26", "l27", "l7",  "l21", "l22", "l23", "l24",
                                         "l4",  "l10", "l28", "l2",  "l11", "l12", "l13"};

} // namespace

Form6::Form6(QWidget* parent) : ProblemWindow(problemLayout(), parent) {
    QWidget* c = client();
    common::makeCaption(c, "COOLING TOWER SPECIFICATION", QRect(16, 58, 360, 18), Qt::AlignCenter);
    InputFrame = buildInputFrame(*this, QRect(240, 1200, 5400, 3000));
    InputFrame->setGeometry(16, 78, 360, 200);
    Text16 = InputFrame->findChild<InputField*>("Text16");
    Text17 = InputFrame->findChild<InputField*>("Text17");
    Text14 = InputFrame->findChild<InputField*>("Text14");
    Text15 = InputFrame->findChild<InputField*>("Text15");
    Text18 = InputFrame->findChild<InputField*>("Text18");
    Text19 = InputFrame->findChild<InputField*>("Text19");

    common::makeCaption(c, "DESIGN DATA USE FOR CALCULATION", QRect(16, 286, 360, 18), Qt::AlignCenter);
    kRows.add(makeFrame(c, "To be Calculated", QRect(16, 306, 360, 54)),
              {{"l20", "Design heat capacity, Qd [kW]"}}, 8, 240, 96, kFrameRowTop, labels_);
    kRows.add(makeFrame(c, "Design Air and Water Inlet Data", QRect(16, 366, 360, 106)),
              {{"l6", "Ambient dry bulb temperature IN, [oC]"},
               {"l9", "Ambient wet bulb temp. IN, [oC]"},
               {"l3", "Water temperature IN, [oC]"}},
              8, 240, 96, kFrameRowTop, labels_);

    QGroupBox* air = makeFrame(c, "Air Parameters", QRect(392, 58, 532, 178));
    common::makeCaption(air, "Inlet Air (2)", QRect(8, 20, 252, 18), Qt::AlignCenter);
    common::makeCaption(air, "Outlet Air (2)", QRect(272, 20, 252, 18), Qt::AlignCenter);
    kRows.add(air,
              {{"l50", " tdb,in  [oC]"},
               {"l51", "twb,in  [oC]"},
               {"l25", "h,in  [kJ/kg]"},
               {"l26", " RH,in  [%]"},
               {"l27", "x,in  [-]"}},
              8, 146, 100, 42, labels_);
    kRows.add(air,
              {{"l7", "tdb,out  [oC]"},
               {"l21", "twb,out  [oC]"},
               {"l22", "h,out  [kJ/kg]"},
               {"l23", "RH,out  [%]"},
               {"l24", "x,out  [-]"}},
              272, 146, 100, 42, labels_);

    kRows.add(makeFrame(c, "Acceptance Test", QRect(392, 248, 532, 212)),
              {{"l4", "Water temperature OUT for NTU (2) = const., [oC]"},
               {"l10", " Heat capacity, Qa [kW] "},
               {"l28", "( Qa - Qd ) / Qd * 100,  [%]"},
               {"l2", "Number of transfer units - NTU (2), [kW/(kJ/kg)]"},
               {"l11", "Cooling degree [-]"},
               {"l12", "Range  [oC]"},
               {"l13", "Approach  [oC]"}},
              8, 380, 110, kFrameRowTop, labels_);

    // Carriers of Problem 1's flows and pressure, outside the visible area.
    int carrierTop = 0;
    for (const char* name : {"l1", "l8", "l5"}) {
        auto* carrier = new QLabel("Label5", c);
        carrier->setObjectName(name);
        carrier->setGeometry(common::twipsToPx(kChildWidthTwips) + 20, carrierTop, 80, 20);
        labels_[name] = carrier;
        carrierTop += 24;
    }

    Command1 = button("Command1");
    Command2 = button("Command2");
    Command3 = button("Command3");
    connect(Command1, &QPushButton::clicked, this, &Form6::Command1_Click);
}

void Form6::fail() {
    for (const char* name : kResultLabels)
        setResult(name, QString());
    disableNextProblem();
    common::showMessage(kNoSolution);
}

void Form6::Command1_Click() {
    // 1. Completeness, a plain box under the program's title.
    for (InputField* f : {Text16, Text17, Text14, Text15, Text18, Text19}) {
        if (f->text().isEmpty() || !common::toNumber(f->text())) {
            common::showMessage(kMissingData, kApplicationTitle, common::MsgIcon::None);
            return;
        }
    }
    // 2. Water temperatures, compared as numbers; equal ones are refused.
    if (!(*common::toNumber(Text15->text()) < *common::toNumber(Text14->text()))) {
        common::showMessage(
            QStringLiteral("Outlet water temperature must be less then inlet water temperature"),
            kApplicationTitle, common::MsgIcon::None);
        Text14->clear();
        Text15->clear();
        focusField(Text14);
        return;
    }
    // 3. Air temperatures; equal ones pass.
    if (*common::toNumber(Text18->text()) > *common::toNumber(Text19->text())) {
        common::showMessage(
            QStringLiteral("Ambient wet bulb temperature must be less then dry bulb temperature"),
            QStringLiteral("Error"), common::MsgIcon::Critical);
        Text18->clear();
        Text19->clear();
        focusField(Text18);
        return;
    }
    // Problem 1's characteristic, flows and pressure as it shows them.
    Form8& p1 = form8();
    const QString ntuText = textOf(p1, "lbl2");
    const QString L1Text = textOf(p1, "Text1");
    const QString G1Text = textOf(p1, "Text8");
    const QString pText = textOf(p1, "Text5");
    const auto NTU1 = common::toNumber(ntuText);
    const auto L1 = common::toNumber(L1Text);
    const auto G1 = common::toNumber(G1Text);
    const auto p = common::toNumber(pText);
    if (!NTU1 || !L1 || !G1 || !p) {
        disableNextProblem();
        common::showMessage(kMissingData, QStringLiteral("Missing Data"), common::MsgIcon::Exclamation);
        return;
    }
    // All six values as typed.
    const QString twbTyped = Text18->text();
    const QString tdbTyped = Text19->text();
    const double twIn = *common::toNumber(Text14->text());
    const double twOut = *common::toNumber(Text15->text());
    const double Ld = *common::toNumber(Text16->text());
    const double Gd = *common::toNumber(Text17->text());
    const double twb = *common::toNumber(twbTyped);
    const double tdb = *common::toNumber(tdbTyped);
    // The cell searches need the wet bulb below the water inlet, the deviation a design flow.
    if (!(twb < twIn) || !(Ld > 0)) {
        disableNextProblem();
        common::showMessage(kNoSolution);
        return;
    }

    // 4. Rewriting, in the window's order.
    Text14->setText(common::fmt(twIn, "##0.00"));
    Text15->setText(common::fmt(twOut, "##0.00"));
    Text16->setText(common::fmt(Ld, "###0.00"));
    Text17->setText(common::fmt(Gd, "###0.00"));
    Text18->setText(common::fmt(twb, "##0.00"));
    Text19->setText(common::fmt(tdb, "##0.00"));

    // 5. Design heat capacity [kW], unformatted.
    const double Qd = cw * Ld * (twIn - twOut);
    setResult("l20", common::plainText(Qd));

    // 6. Problem 1's values through this window's labels.
    setResult("l2", ntuText);
    setResult("l2", common::fmt(*NTU1, "###0.00"));
    setResult("l1", L1Text);
    setResult("l8", G1Text);
    setResult("l5", pText);

    // 7. Inlet air from dry and wet bulb as typed.
    Form11& air = form11();
    air.Text2 = result("l5")->text();
    air.Text3 = tdbTyped;
    air.Text4 = twbTyped;
    if (!air.Pesmor(AirStateOption::DryBulbWetBulb)) return fail();
    const double hIn = common::toNumberOr0(air.Text13);
    setResult("l27", common::fmt(common::toNumberOr0(air.Text11), "0.00000"));
    setResult("l26", common::fmt(common::toNumberOr0(air.Text15), "##0.0"));
    setResult("l25", common::fmt(hIn, "###0.00"));

    // 8. One grid run at Problem 1's flows and NTU with the design inlet water and air.
    GridInputs grid;
    grid.G_kg_s = *G1;
    grid.L_kg_s = *L1;
    grid.NTU = *NTU1;
    grid.p_bar = *p;
    grid.hIn_kJ_kg = hIn;
    grid.twIn_degC = twIn;
    grid.tLow_degC = twb;
    grid.withAirTemperature = true;
    grid.taIn_degC = tdb;
    const GridResult run = CrossFlowCellGrid(grid);
    if (!run.valid()) return fail();
    const double t2 = run.twOut_degC;

    // 9. Heat capacity at t2 with Problem 1's water flow.
    const double Qa = cw * *L1 * (twIn - t2);
    setResult("l22", common::fmt(run.hOut_kJ_kg, "###0.00"));
    setResult("l7", common::fmt(run.taOut_degC, "##0.00"));

    // 11. Outlet air from dry bulb and enthalpy.
    air.Text2 = result("l5")->text();
    air.Text3 = common::plainText(run.taOut_degC);
    air.Text4 = common::plainText(run.hOut_kJ_kg);
    if (!air.Pesmor(AirStateOption::DryBulbEnthalpy)) return fail();
    setResult("l21", common::fmt(common::toNumberOr0(air.Text9), "##0.00"));
    setResult("l23", common::fmt(common::toNumberOr0(air.Text15), "##0.0"));
    setResult("l24", common::fmt(common::toNumberOr0(air.Text11), "0.00000"));

    // 12.-14. Acceptance figures and performance at t2.
    setResult("l10", common::fmt(Qa, "###0.00"));
    setResult("l6", common::fmt(*common::toNumber(Text19->text()), "##0.00"));
    setResult("l3", common::fmt(twIn, "##0.00"));
    setResult("l9", common::fmt(twb, "##0.00"));
    setResult("l4", common::fmt(t2, "##0.00"));
    setResult("l11", common::fmt((twIn - t2) / (twIn - twb), "0.000"));
    setResult("l12", common::fmt(twIn - t2, "#0.0"));
    setResult("l13", common::fmt(t2 - twb, "#0.0"));
    setResult("l28", common::fmt((Qa - Qd) / Qd * 100, "##0.0"));

    // 15. The inlet-air column as the fields now show it.
    setResult("l50", Text19->text());
    setResult("l51", Text18->text());

    // 16. Completion.
    setStatusText(QStringLiteral("Calculation has successfuly complited"));
    enableNextProblem();
}

} // namespace brumel
