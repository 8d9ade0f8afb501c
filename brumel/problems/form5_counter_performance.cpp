#include "brumel/problems/form5_counter_performance.h"

#include "brumel/brumel_app.h"
#include "brumel/problems/problem1_parts.h"
#include "brumel/problems/regime_table.h"
#include "brumel/problems/tower_sketch.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/messages.h"

namespace brumel {

namespace {

ProblemWindowLayout problemLayout() {
    return {"Form5",
            TowerType::CounterFlow,
            1,
            "Problem1: DETERMINATION OF PERFORMANCE INDICATORS",
            "lblHeading",
            "lblTower",
            {
                {"Command1", "CALCULATE", 7800},
                {"Command2", "GoTo Problem 2", 9800},
                {"Command3", "BACK", 11800},
            },
            "Command2"};
}

const std::vector<ResultRow> kAirRows = {
    {"lbl13", "Outlet (exhaust) dry bulb temp, [oC]", "##0.00", 0, 0},
    {"lbl14", "Outlet (exhaust) wet bulb temp, [oC]", "##0.00", 0, 1},
    {"lbl15", "Enthalpy of outlet air, [kJ/kg]", "###0.00", 0, 2},
    {"lbl16", "Relative humidity OUT, [%]", "##0.0", 0, 3},
    {"lbl17", "Absolut humidity OUT,  [-]", "0.00000", 0, 4},
    {"lbl9", "Wet bulb temperature IN, [oC]", "###0.00", 0, 5},
    {"lbl11", "Enthalpy of air. IN, [kJ/kg]", "###0.00", 0, 6},
    {"lbl12", "Absolut humidity IN,  [-]", "0.00000", 0, 7},
};

const std::vector<ResultRow> kIndicatorRows = {
    {"lbl2", "Number of transfer units (1), [kW/(kJ/kg)]", "##0.00", 0, 0},
    {"lbl10", "Heat capacity, [kW]", "###0.00", 0, 1},
    {"lbl18", "Cooling degree, [-]", "0.000", 0, 2},
    {"lbl19", "Range, [oC]", "#0.0", 1, 0},
    {"lbl20", "Approach, [oC]", "#0.0", 1, 1},
};

constexpr int kAirCaptionTwips = 3540;
constexpr int kIndicatorCaptionTwips = 4200;
constexpr int kIndicatorColumnTwips = 6720;

const char* const kNote = "The following data has to be measured to calculate the Number of Transfer Units "
                          "(NTU) of existing cooling "
                          "tower ";

} // namespace

Form5::Form5(QWidget* parent) : ProblemWindow(problemLayout(), parent) {
    QWidget* area = client();
    addCaptionLabel(area, "lblNote", kNote, problem1::kNoteTwips);
    InputFrame = buildInputFrame(*this, problem1::kInputFrameTwips);
    Text1 = InputFrame->findChild<InputField*>("Text1");
    Text8 = InputFrame->findChild<InputField*>("Text8");
    Text3 = InputFrame->findChild<InputField*>("Text3");
    Text4 = InputFrame->findChild<InputField*>("Text4");
    Text5 = InputFrame->findChild<InputField*>("Text5");
    Text6 = InputFrame->findChild<InputField*>("Text6");
    Text7 = InputFrame->findChild<InputField*>("Text7");

    QGroupBox* air = buildResultFrame(area, "AirFrame", "AMBIENT AIR PARAMETERS", problem1::kAirFrameTwips,
                                      kAirRows, kAirCaptionTwips, 0);
    QGroupBox* indicators =
        buildResultFrame(area, "IndicatorFrame", "PERFORMANCE INDICATORS", problem1::kIndicatorFrameTwips,
                         kIndicatorRows, kIndicatorCaptionTwips, kIndicatorColumnTwips);
    lbl13 = air->findChild<QLabel*>("lbl13");
    lbl14 = air->findChild<QLabel*>("lbl14");
    lbl15 = air->findChild<QLabel*>("lbl15");
    lbl16 = air->findChild<QLabel*>("lbl16");
    lbl17 = air->findChild<QLabel*>("lbl17");
    lbl9 = air->findChild<QLabel*>("lbl9");
    lbl11 = air->findChild<QLabel*>("lbl11");
    lbl12 = air->findChild<QLabel*>("lbl12");
    lbl2 = indicators->findChild<QLabel*>("lbl2");
    lbl10 = indicators->findChild<QLabel*>("lbl10");
    lbl18 = indicators->findChild<QLabel*>("lbl18");
    lbl19 = indicators->findChild<QLabel*>("lbl19");
    lbl20 = indicators->findChild<QLabel*>("lbl20");

    Image1 = new TowerSketch(TowerType::CounterFlow, area);
    Image1->setGeometry(pixels(problem1::kImageTwips));

    addCaptionLabel(area, "lblTable", kRegimeTableCaption, problem1::kTableCaptionTwips);
    fgTable = new RegimeTable(area);
    fgTable->setGeometry(pixels(problem1::kTableTwips));
    fgTable->setSources({Text8, Text1, Text3, Text4, Text6, Text7, lbl2, lbl10, lbl18, lbl19, lbl20});

    Command1 = button("Command1");
    Command2 = button("Command2");
    Command3 = button("Command3");
    connect(Command1, &QPushButton::clicked, this, &Form5::Command1_Click);
}

void Form5::activated() {
    fgTable->writeHeader();
    setStatusText(kFlowRateHint);
}

void Form5::Command1_Click() {
    if (!requireAllFields({Text1, Text8, Text3, Text4, Text5, Text6, Text7})) return;
    if (refuseWaterOrder(Text3, Text4)) return;
    const Problem1Controls controls{Text1, Text8, Text3, Text4, Text5,    Text6,   Text7, lbl9,
                                    lbl11, lbl12, lbl2,  lbl10, lbl15,    lbl13,   lbl14, lbl16,
                                    lbl17, lbl18, lbl19, lbl20, "##0.00", "##0.00"};
    if (calculateProblem1(controls, CounterFlowProblem1) != ProblemStatus::Solved) {
        refuseNoSolution(*this);
        return;
    }
    fgTable->AppendRegimeRow();
    setStatusText(QStringLiteral("Calculation has successfully complited"));
    enableNextProblem();
}

} // namespace brumel
