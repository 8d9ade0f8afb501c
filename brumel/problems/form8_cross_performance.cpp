/*
 * Builds and runs the cross-flow Problem 1 window, which derives performance indicators from
 * measured values. `windowRows` lists the buttons, the note, the input frame, the air and
 * indicator result frames, the sketch, the regime table and a hidden wait label. The constructor
 * builds these, points the regime table at the fields and indicator labels it copies from, and
 * styles the wait label. `activated` rewrites the table header and the status hint. A CALCULATE
 * click checks the fields, then runs CrossFlowProblem1 while the wait notice shows. When solved,
 * it appends a regime row and enables the next problem.
 */
#include "brumel/problems/form8_cross_performance.h"

#include "brumel/brumel_app.h"
#include "brumel/problems/field_tables.h"
#include "brumel/problems/problem1_parts.h"
#include "brumel/problems/problem_rows.h"
#include "brumel/problems/regime_table.h"
#include "brumel/problems/tower_sketch.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/messages.h"

namespace brumel {

namespace {

ProblemWindowLayout problemLayout() {
    return {
        "Form8",   TowerType::CrossFlow, 1, "Problem1: DETERMINATION OF PERFORMANCE INDICATORS", "lblHeading",
        "lblTower"};
}

const char* const kNote =
    "The following data has to be measured for calculation the Number of Transfer Units (NTU) "
    "of existing cooling tower ";
const char* const kWaitText = "Please wait while calculation is in progress ...";

using Row = ProblemRow<Form8>;
using common::ControlKind;

// The three buttons sit at 7800, 9800 and 11800 twips; the note caption is bound to no member.
std::vector<Row> windowRows() {
    std::vector<Row> rows{
        common::row(KEPT(Form8, Command1), ControlKind::Button, "CALCULATE", problemButtonPlace(7800)),
        common::row(KEPT(Form8, Command2), ControlKind::Button, "BACK", problemButtonPlace(9800)),
        common::row(KEPT(Form8, Command3), ControlKind::Button, "GoTo Problem 2", problemButtonPlace(11800)),
        {{}, ControlKind::Caption, "lblNote", kNote, problem1::kNoteTwips},
    };
    // The seven measured fields, placed by `kForm8Fields`, fill the input frame.
    append(rows, problem1InputRows<Form8>("Input Data", kForm8Fields));
    // In the air frame, all eight rows sit in column 0, and their last argument sets no column
    // offset.
    append(rows, resultRows<Form8>(KEPT(Form8, AirFrame), "Air Parameters", problem1::kAirFrameTwips,
                                   {
                                       {KEPT(Form8, lbl11), "Outlet (exhaust) dry bulb temp, [oC]", 0, 0},
                                       {KEPT(Form8, lbl12), "Outlet (exhaust) wet bulb temp, [oC]", 0, 1},
                                       {KEPT(Form8, lbl13), "Enthalpy of outlet air, [kJ/kg]", 0, 2},
                                       {KEPT(Form8, lbl14), "Relative humidity OUT,  [%]", 0, 3},
                                       {KEPT(Form8, lbl15), "Absolut humidity OUT,  [-]", 0, 4},
                                       {KEPT(Form8, lbl9), "Wet bulb temperature IN, [oC]", 0, 5},
                                       {KEPT(Form8, lbl19), "Enthalpy of air. IN, [kJ/kg]", 0, 6},
                                       {KEPT(Form8, lbl20), "Absolut humidity IN,  [-]", 0, 7},
                                   },
                                   problem1::kAirCaptionTwips, 0));
    // The indicator frame has two columns: NTU, heat capacity and cooling degree in column 0,
    // range and approach in column 1, offset by `kIndicatorColumnTwips`.
    append(rows, resultRows<Form8>(KEPT(Form8, IndicatorFrame), "Perfromance Indicators",
                                   problem1::kIndicatorFrameTwips,
                                   {
                                       {KEPT(Form8, lbl2), "Number of transfer units, [kW/(kJ/kg)]", 0, 0},
                                       {KEPT(Form8, lbl10), "Heat capacity, [kW]", 0, 1},
                                       {KEPT(Form8, lbl16), "Cooling degree [-]", 0, 2},
                                       {KEPT(Form8, lbl17), "Range, [oC]", 1, 0},
                                       {KEPT(Form8, lbl18), "Approach, [oC]", 1, 1},
                                   },
                                   problem1::kIndicatorCaptionTwips, problem1::kIndicatorColumnTwips));
    append(rows, problem1Tail<Form8>());
    // The wait label starts hidden.
    rows.push_back(common::hidden(
        common::row(KEPT(Form8, Label8), ControlKind::Caption, kWaitText, problem1::kWaitLabelTwips)));
    return rows;
}

} // namespace

Form8::Form8(QWidget* parent) : PerformanceWindow(problemLayout(), parent) {
    buildProblemControls(*this, windowRows());
    keepButtons(Command1, Command3);
    // The regime table takes its values from six input fields and the five indicator labels; Text5
    // is not among them.
    fgTable->setSources({Text8, Text1, Text3, Text4, Text6, Text7, lbl2, lbl10, lbl16, lbl17, lbl18});
    // The wait text is shown bold and red.
    QFont waitFont = Label8->font();
    waitFont.setBold(true);
    Label8->setFont(waitFont);
    QPalette waitPalette = Label8->palette();
    waitPalette.setColor(QPalette::WindowText, Qt::red);
    Label8->setPalette(waitPalette);
    connect(Command1, &QPushButton::clicked, this, &Form8::Command1_Click);
}

void Form8::activated() {
    fgTable->writeHeader();
    setStatusText(kFlowRateHint);
}

void Form8::Command1_Click() {
    // This step checks only for empty text; a field that is not a number is caught by
    // `problem1Inputs` below.
    if (!requireAllFields(inputFields())) return;
    // An outlet water temperature above the inlet is refused here, before any calculation runs.
    if (refuseWaterOrder(Text3, Text4)) return;
    bool solved = false;
    {
        // The wait notice on `Label8` is held until the end of this block.
        WaitNotice wait(*Label8);
        const std::optional<Problem1Inputs> in = problem1Inputs(*this, kForm8Fields);
        // Through short-circuiting, CrossFlowProblem1 runs only when every field read as a number.
        solved = in && showProblem1(*this, kForm8Results, *in, CrossFlowProblem1(*in));
        if (solved) {
            // Only a solved calculation adds a regime row and unlocks Problem 2.
            fgTable->AppendRegimeRow();
            setStatusText(QStringLiteral("Calculation has successfuly complited"));
            enableNextProblem();
        }
    }
    // The box comes after the wait notice and the pointer are gone.
    if (!solved) refuseNoSolution(*this);
}

} // namespace brumel
