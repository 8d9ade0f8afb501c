#include "brumel/problems/form8_cross_performance.h"

#include "brumel/brumel_app.h"
#include "brumel/problems/problem1_parts.h"
#include "brumel/problems/regime_table.h"
#include "brumel/problems/tower_sketch.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/messages.h"

namespace brumel {

namespace {

ProblemWindowLayout problemLayout() {
    return {"Form8",
            TowerType::CrossFlow,
            1,
            "Problem1: DETERMINATION OF PERFORMANCE INDICATORS",
            "lblHeading",
            "lblTower",
            {
                {"Command1", "CALCULATE", 7800},
                {"Command2", "BACK", 9800},
                {"Command3", "GoTo Problem 2", 11800},
            },
            "Command3"};
}

const std::vector<ResultRow> kAirRows = {
    {"lbl11", "Outlet (exhaust) dry bulb temp, [oC]", "##0.00", 0, 0},
    {"lbl12", "Outlet (exhaust) wet bulb temp, [oC]", "##0.00", 0, 1},
    {"lbl13", "Enthalpy of outlet air, [kJ/kg]", "###0.00", 0, 2},
    {"lbl14", "Relative humidity OUT,  [%]", "##0.0", 0, 3},
    {"lbl15", "Absolut humidity OUT,  [-]", "0.00000", 0, 4},
    {"lbl9", "Wet bulb temperature IN, [oC]", "###0.00", 0, 5},
    {"lbl19", "Enthalpy of air. IN, [kJ/kg]", "###0.00", 0, 6},
    {"lbl20", "Absolut humidity IN,  [-]", "0.00000", 0, 7},
};

const std::vector<ResultRow> kIndicatorRows = {
    {"lbl2", "Number of transfer units, [kW/(kJ/kg)]", "###0.00", 0, 0},
    {"lbl10", "Heat capacity, [kW]", "###0.00", 0, 1},
    {"lbl16", "Cooling degree [-]", "0.000", 0, 2},
    {"lbl17", "Range, [oC]", "#0.0", 1, 0},
    {"lbl18", "Approach, [oC]", "#0.0", 1, 1},
};

constexpr int kAirCaptionTwips = 3540;
constexpr int kIndicatorCaptionTwips = 4200;
constexpr int kIndicatorColumnTwips = 6720;

const char* const kNote =
    "The following data has to be measured for calculation the Number of Transfer Units (NTU) "
    "of existing cooling tower ";
const char* const kWaitText = "Please wait while calculation is in progress ...";

// The wait notice of a running calculation: Label8 shown and painted with the hourglass pointer,
// both undone when the scope ends, whichever way it ends.
class WaitNotice {
  public:
    explicit WaitNotice(QLabel& label) : label_(label) {
        label_.show();
        label_.repaint();
    }
    ~WaitNotice() { label_.hide(); }
    WaitNotice(const WaitNotice&) = delete;
    WaitNotice& operator=(const WaitNotice&) = delete;

  private:
    common::WaitCursor pointer_;
    QLabel& label_;
};

} // namespace

Form8::Form8(QWidget* parent) : ProblemWindow(problemLayout(), parent) {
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

    QGroupBox* air = buildResultFrame(area, "AirFrame", "Air Parameters", problem1::kAirFrameTwips, kAirRows,
                                      kAirCaptionTwips, 0);
    QGroupBox* indicators =
        buildResultFrame(area, "IndicatorFrame", "Perfromance Indicators", problem1::kIndicatorFrameTwips,
                         kIndicatorRows, kIndicatorCaptionTwips, kIndicatorColumnTwips);
    lbl11 = air->findChild<QLabel*>("lbl11");
    lbl12 = air->findChild<QLabel*>("lbl12");
    lbl13 = air->findChild<QLabel*>("lbl13");
    lbl14 = air->findChild<QLabel*>("lbl14");
    lbl15 = air->findChild<QLabel*>("lbl15");
    lbl9 = air->findChild<QLabel*>("lbl9");
    lbl19 = air->findChild<QLabel*>("lbl19");
    lbl20 = air->findChild<QLabel*>("lbl20");
    lbl2 = indicators->findChild<QLabel*>("lbl2");
    lbl10 = indicators->findChild<QLabel*>("lbl10");
    lbl16 = indicators->findChild<QLabel*>("lbl16");
    lbl17 = indicators->findChild<QLabel*>("lbl17");
    lbl18 = indicators->findChild<QLabel*>("lbl18");

    Image1 = new TowerSketch(TowerType::CrossFlow, area);
    Image1->setGeometry(pixels(problem1::kImageTwips));

    addCaptionLabel(area, "lblTable", kRegimeTableCaption, problem1::kTableCaptionTwips);
    fgTable = new RegimeTable(area);
    fgTable->setGeometry(pixels(problem1::kTableTwips));
    fgTable->setSources({Text8, Text1, Text3, Text4, Text6, Text7, lbl2, lbl10, lbl16, lbl17, lbl18});

    Label8 = addCaptionLabel(area, "Label8", kWaitText, problem1::kWaitLabelTwips);
    QFont waitFont = Label8->font();
    waitFont.setBold(true);
    Label8->setFont(waitFont);
    QPalette waitPalette = Label8->palette();
    waitPalette.setColor(QPalette::WindowText, Qt::red);
    Label8->setPalette(waitPalette);
    Label8->hide();

    Command1 = button("Command1");
    Command2 = button("Command2");
    Command3 = button("Command3");
    connect(Command1, &QPushButton::clicked, this, &Form8::Command1_Click);
}

void Form8::activated() {
    fgTable->writeHeader();
    setStatusText(kFlowRateHint);
}

void Form8::Command1_Click() {
    if (!requireAllFields({Text1, Text8, Text3, Text4, Text5, Text6, Text7})) return;
    if (refuseWaterOrder(Text3, Text4)) return;
    const Problem1Controls controls{Text1, Text8, Text3, Text4, Text5,     Text6,    Text7, lbl9,
                                    lbl19, lbl20, lbl2,  lbl10, lbl13,     lbl11,    lbl12, lbl14,
                                    lbl15, lbl16, lbl17, lbl18, "###0.00", "###0.00"};
    bool solved = false;
    {
        WaitNotice wait(*Label8);
        solved = calculateProblem1(controls, CrossFlowProblem1) == ProblemStatus::Solved;
        if (solved) {
            fgTable->AppendRegimeRow();
            setStatusText(QStringLiteral("Calculation has successfuly complited"));
            enableNextProblem();
        }
    }
    // The box comes after the wait notice and the pointer are gone.
    if (!solved) refuseNoSolution(*this);
}

} // namespace brumel
