#include "brumel/problems/form2_counter_acceptance.h"

#include "brumel/brumel_app.h"
#include "brumel/problems/form11_moist_air.h"
#include "brumel/problems/form5_counter_performance.h"
#include "brumel/problems/label_rows.h"
#include "brumel/shell/frmmain_main_window.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/messages.h"
#include "common/ui/window_kit.h"

#include "brumel/problems/engine/tower_searches.h"

#include <QGroupBox>
#include <optional>

namespace brumel {

namespace {

ProblemWindowLayout problemLayout() {
    return {
        "Form2",
        TowerType::CounterFlow,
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
const QString kWaterOrder =
    QStringLiteral("Outlet water temperature must be less then inlet water temperature");
const QString kAirOrder =
    QStringLiteral("Ambient wet bulb temperature must be less then dry bulb temperature");
const QString kNoSolution = QStringLiteral("There is no solution");
const QString kDone = QStringLiteral("Calculation has successfuly complited");

constexpr int kFrameRowTop = 22;
constexpr int kRowHeight = 22;
constexpr int kRowPitch = 26;
constexpr LabelRows kRows{kRowHeight, kRowPitch};

// The number that a field would show after its rewriting with `pattern`.
std::optional<double> rounded(const QString& text, const char* pattern) {
    const auto v = common::toNumber(text);
    if (!v) return std::nullopt;
    return common::toNumber(common::fmt(*v, pattern));
}

} // namespace

Form2::Form2(QWidget* parent) : ProblemWindow(problemLayout(), parent) {
    QWidget* c = client();
    common::makeCaption(c, "COOLING TOWER SPECIFICATION", QRect(16, 58, 360, 18), Qt::AlignCenter);
    InputFrame = buildInputFrame(*this, QRect(240, 1200, 5400, 3000));
    InputFrame->setGeometry(16, 78, 360, 200);
    Text13 = InputFrame->findChild<InputField*>("Text13");
    Text15 = InputFrame->findChild<InputField*>("Text15");
    Text11 = InputFrame->findChild<InputField*>("Text11");
    Text12 = InputFrame->findChild<InputField*>("Text12");
    Text14 = InputFrame->findChild<InputField*>("Text14");
    Text16 = InputFrame->findChild<InputField*>("Text16");

    common::makeCaption(c, "DESIGN DATA USE FOR CALCULATION", QRect(16, 286, 360, 18), Qt::AlignCenter);
    kRows.add(makeFrame(c, "To be Calculated", QRect(16, 306, 360, 54)),
              {{"l5", "Design heat capacity, Qd [kW]"}}, 8, 240, 96, kFrameRowTop, results_);
    kRows.add(makeFrame(c, "Design Air and Water Inlet Data", QRect(16, 366, 360, 106)),
              {{"l25", "Ambient dry bulb temperature IN, [oC]"},
               {"l26", "Ambient wet bulb temp. IN, [oC]"},
               {"l27", "Water temperature IN, [oC]"}},
              8, 240, 96, kFrameRowTop, results_);

    QGroupBox* air = makeFrame(c, "AMBIENT AIR PARAMETERS", QRect(392, 58, 532, 178));
    common::makeCaption(air, "Inlet Air (2)", QRect(8, 20, 252, 18), Qt::AlignCenter);
    common::makeCaption(air, "Outlet Air (2)", QRect(272, 20, 252, 18), Qt::AlignCenter);
    kRows.add(air,
              {{"l17", "tdb,in  [oC]"},
               {"l18", "twb,in  [oC]"},
               {"l19", "h,in  [kJ/kg]"},
               {"l20", "RH,in  [%]"},
               {"l21", "x,in  [-]"}},
              8, 146, 100, 42, results_);
    kRows.add(air,
              {{"l6", "tdb,out  [oC]"},
               {"l7", "twb,out  [oC]"},
               {"l8", "h,out  [kJ/kg]"},
               {"l9", "RH,out  [%]"},
               {"l10", "x,out  [-]"}},
              272, 146, 100, 42, results_);

    auto* note = common::makeCaption(
        c, "Cooling Tower Heat Capacity for Design Wet Bulb Temperature and Design Water Temperature In",
        QRect(392, 240, 532, 34), Qt::AlignCenter);
    note->setWordWrap(true);
    kRows.add(makeFrame(c, "ACCEPTANCE TEST", QRect(392, 278, 532, 212)),
              {{"l3", "Water temperature OUT for NTU (2) = const., [oC]"},
               {"l4", " Heat capacity, Qa [kW]"},
               {"l1", "( Qa - Qd ) / Qd * 100,  [%]"},
               {"l2", "Number of transfer units - NTU (2), [kW/(kJ/kg)]"},
               {"l22", "Cooling degree [-]"},
               {"l23", "Range  [oC]"},
               {"l24", "Approach, [oC]"}},
              8, 380, 110, kFrameRowTop, results_);

    Command1 = button("Command1");
    Command2 = button("Command2");
    Command3 = button("Command3");
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
}

void Form2::activated() {
    focusField(Text13);
    setStatusText(kFlowRateHint);
}

void Form2::fail() {
    for (auto& [name, label] : results_)
        label->clear();
    disableNextProblem();
    common::showMessage(kNoSolution);
}

void Form2::Command1_Click() {
    // 1. Completeness, a plain box under the program's title.
    for (InputField* f : {Text13, Text15, Text11, Text12, Text14, Text16}) {
        if (f->text().isEmpty() || !common::toNumber(f->text())) {
            common::showMessage(kMissingData, kApplicationTitle, common::MsgIcon::None);
            return;
        }
    }
    // 2. Water temperatures, compared as numbers; equal ones are refused.
    if (!(*common::toNumber(Text12->text()) < *common::toNumber(Text11->text()))) {
        common::showMessage(kWaterOrder, kApplicationTitle, common::MsgIcon::None);
        Text11->clear();
        Text12->clear();
        focusField(Text11);
        return;
    }
    // 3. Air temperatures; equal ones pass.
    if (*common::toNumber(Text14->text()) > *common::toNumber(Text16->text())) {
        common::showMessage(kAirOrder, QStringLiteral("Error"), common::MsgIcon::Critical);
        Text14->clear();
        Text16->clear();
        focusField(Text14);
        return;
    }
    // Problem 1's characteristic, flows and pressure as it shows them.
    Form5& p1 = form5();
    const QString pressureText = textOf(p1, "Text5");
    const auto NTU1 = common::toNumber(textOf(p1, "lbl2"));
    const auto L1 = common::toNumber(textOf(p1, "Text1"));
    const auto G1 = common::toNumber(textOf(p1, "Text8"));
    const auto p = common::toNumber(pressureText);
    if (!NTU1 || !L1 || !G1 || !p) {
        disableNextProblem();
        common::showMessage(kMissingData, QStringLiteral("Missing Data"), common::MsgIcon::Exclamation);
        return;
    }
    // Refusals from the values the calculation will use: the wet bulb must lie below the water
    // inlet (the search interval), and a design heat capacity of zero (no design flow, or an
    // inlet that rounds onto the typed outlet) leaves the deviation undefined.
    const double LdUsed = *rounded(Text13->text(), "###0.00");
    const double twInUsed = *rounded(Text11->text(), "##0.00");
    const double twbUsed = *rounded(Text14->text(), "##0.00");
    const double QdUsed = cw * LdUsed * (twInUsed - *common::toNumber(Text12->text()));
    if (!(twbUsed < twInUsed) || !(LdUsed > 0) || QdUsed == 0) {
        disableNextProblem();
        common::showMessage(kNoSolution);
        return;
    }

    // 4. Rewriting: tw,in, Ld and twb are used rounded, tw,out and tdb as typed.
    Text11->setText(common::fmt(*common::toNumber(Text11->text()), "##0.00"));
    setResult("l27", common::fmt(*common::toNumber(Text11->text()), "##0.00"));
    const double twOut = *common::toNumber(Text12->text());
    Text12->setText(common::fmt(twOut, "##0.00"));
    Text15->setText(common::fmt(*common::toNumber(Text15->text()), "###0.00"));
    Text13->setText(common::fmt(*common::toNumber(Text13->text()), "###0.00"));
    Text14->setText(common::fmt(*common::toNumber(Text14->text()), "##0.00"));
    const double tdb = *common::toNumber(Text16->text());
    Text16->setText(common::fmt(tdb, "##0.00"));
    const double Ld = *common::toNumber(Text13->text());
    const double twIn = *common::toNumber(Text11->text());
    const double twb = *common::toNumber(Text14->text());

    // 5. Design heat capacity [kW].
    const double Qd = cw * Ld * (twIn - twOut);
    setResult("l5", common::fmt(Qd, "####0.00"));

    // 6. Inlet air from dry and wet bulb at Problem 1's pressure.
    Form11& air = form11();
    air.Text2 = pressureText;
    air.Text3 = common::plainText(tdb);
    air.Text4 = Text14->text();
    if (!air.Pesmor(AirStateOption::DryBulbWetBulb)) return fail();
    const double hIn = common::toNumberOr0(air.Text13);
    setResult("l25", common::fmt(tdb, "##0.00"));
    setResult("l26", common::fmt(twb, "##0.00"));
    setResult("l19", common::fmt(hIn, "####0.00"));
    setResult("l17", common::fmt(tdb, "###0.00"));
    setResult("l18", common::fmt(twb, "###0.00"));
    setResult("l20", common::fmt(common::toNumberOr0(air.Text15), "##0.0"));
    setResult("l21", common::fmt(common::toNumberOr0(air.Text11), "0.00000"));

    // 7. The outlet water temperature at which the Merkel sum meets Problem 1's NTU.
    OutletSearchInputs search;
    search.targetNTU = *NTU1;
    search.tLower_degC = twb;
    search.twIn_degC = twIn;
    search.tolerance = kAcceptanceTestTolerance;
    search.L_kg_s = *L1;
    search.G_kg_s = *G1;
    search.p_bar = *p;
    search.hIn_kJ_kg = hIn;
    search.taIn_degC = tdb;
    const OutletSearchResult found = OutletTemperatureForNtu(search);
    if (!found.found()) return fail();
    const double t2 = found.twOut_degC;

    // 8. Acceptance figures with Problem 1's water flow.
    const double Qa = cw * *L1 * (twIn - t2);
    const double deviation = (Qa - Qd) / Qd * 100;
    setResult("l3", common::fmt(t2, "###0.00"));
    setResult("l4", common::fmt(Qa, "###0.00"));
    setResult("l1", common::fmt(deviation, "###0.0"));
    setResult("l2", common::fmt(*NTU1, "###0.00"));

    // 9. Outlet air from dry bulb and enthalpy.
    air.Text2 = pressureText;
    air.Text3 = common::plainText(found.sum.taOut_degC);
    air.Text4 = common::plainText(found.sum.haOut_kJ_kg);
    if (!air.Pesmor(AirStateOption::DryBulbEnthalpy)) return fail();
    setResult("l6", common::fmt(found.sum.taOut_degC, "##0.00"));
    setResult("l7", common::fmt(common::toNumberOr0(air.Text9), "##0.00"));
    setResult("l8", common::fmt(found.sum.haOut_kJ_kg, "##00.00"));
    setResult("l10", common::fmt(common::toNumberOr0(air.Text11), "0.00000"));
    setResult("l9", common::fmt(common::toNumberOr0(air.Text15), "##0.0"));

    // 10. Performance at t2.
    setResult("l22", common::fmt((twIn - t2) / (twIn - twb), "0.000"));
    setResult("l23", common::fmt(twIn - t2, "#0.0"));
    setResult("l24", common::fmt(t2 - twb, "#0.0"));

    // 11. Completion.
    setStatusText(kDone);
    enableNextProblem();
}

} // namespace brumel
