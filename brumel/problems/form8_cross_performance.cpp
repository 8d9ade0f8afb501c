#include "brumel/problems/form8_cross_performance.h"

#include "brumel/brumel_app.h"
#include "brumel/problems/engine/tower_models.h"
#include "brumel/problems/engine/tower_searches.h"
#include "brumel/problems/form11_moist_air.h"
#include "brumel/problems/problem1_parts.h"
#include "brumel/problems/regime_table.h"
#include "brumel/problems/tower_sketch.h"
#include "common/ui/leave_guard.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/messages.h"

#include <cmath>
#include <optional>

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

    const std::optional<double> twIn = common::toNumber(Text3->text());
    const std::optional<double> twOut = common::toNumber(Text4->text());
    if (twIn && twOut && *twOut > *twIn) {
        common::showMessage(kWaterOrderMessage);
        Text4->setText(QString());
        Text3->setText(QString());
        common::LeaveGuard::Suspend noCheck;
        Text3->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A flow of zero has no tower characteristic: refused before anything changes.
    const std::optional<double> L = common::toNumber(Text1->text());
    const std::optional<double> G = common::toNumber(Text8->text());
    if (!L || !G || !(*L > 0) || !(*G > 0)) {
        refuseNoSolution(*this);
        return;
    }
    bool solved = false;
    {
        WaitNotice wait(*Label8);
        solved = calculate();
        if (solved) {
            fgTable->AppendRegimeRow();
            setStatusText(QStringLiteral("Calculation has successfuly complited"));
            enableNextProblem();
        }
    }
    // The box comes after the wait notice and the pointer are gone.
    if (!solved) refuseNoSolution(*this);
}

bool Form8::calculate() {
    // The values as typed; the fields then show them rounded.
    const QString pTyped = Text5->text();
    const QString taTyped = Text6->text();
    const QString rhTyped = Text7->text();
    const std::optional<double> L = common::toNumber(Text1->text());
    const std::optional<double> twIn = common::toNumber(Text3->text());
    const std::optional<double> twOut = common::toNumber(Text4->text());
    const std::optional<double> p = common::toNumber(pTyped);
    const std::optional<double> taIn = common::toNumber(taTyped);
    const std::optional<double> RH = common::toNumber(rhTyped);
    const std::optional<double> G = common::toNumber(Text8->text());
    if (!L || !twIn || !twOut || !p || !taIn || !RH || !G) return false;

    Text1->setText(common::fmt(*L, "###0.00"));
    Text3->setText(common::fmt(*twIn, "##0.00"));
    Text4->setText(common::fmt(*twOut, "##0.00"));
    Text5->setText(common::fmt(*p, "#0.000"));
    Text6->setText(common::fmt(*taIn, "##0.00"));
    Text7->setText(common::fmt(*RH, "##0.0"));
    Text8->setText(common::fmt(*G, "###0.00"));

    // Inlet air from dry bulb and relative humidity.
    Form11& air = form11();
    air.Text2 = pTyped;
    air.Text3 = taTyped;
    air.Text4 = rhTyped;
    if (!air.Pesmor(AirStateOption::DryBulbRelativeHumidity)) {
        emptyResults();
        return false;
    }
    const std::optional<double> twbIn = common::toNumber(air.Text9);
    const std::optional<double> hIn = common::toNumber(air.Text13);
    const std::optional<double> xIn = common::toNumber(air.Text11);
    // Water that is not warmer than the inlet wet bulb cannot be cooled by this air.
    if (!twbIn || !hIn || !xIn || !(*twIn > *twbIn)) {
        emptyResults();
        return false;
    }
    lbl9->setText(common::fmt(*twbIn, "###0.00"));
    lbl20->setText(common::fmt(*xIn, "0.00000"));
    lbl19->setText(common::fmt(*hIn, "###0.00"));

    const NtuSearchResult search = NtuSearch({*G, *L, *twIn, *twOut, *p, *hIn, *twbIn, *taIn});
    if (!search.found() || !std::isfinite(search.NTU) || !std::isfinite(search.hOut_kJ_kg) ||
        !std::isfinite(search.taOut_degC)) {
        emptyResults();
        return false;
    }
    const double Q_kW = kWaterSpecificHeat_kJ_kgK * *L * (*twIn - *twOut);
    lbl13->setText(common::fmt(search.hOut_kJ_kg, "###0.00"));
    lbl11->setText(common::fmt(search.taOut_degC, "##0.00"));

    // Outlet air from dry bulb and enthalpy, handed over unrounded.
    air.Text2 = pTyped;
    air.Text3 = common::plainText(search.taOut_degC);
    air.Text4 = common::plainText(search.hOut_kJ_kg);
    if (!air.Pesmor(AirStateOption::DryBulbEnthalpy)) {
        emptyResults();
        return false;
    }
    const std::optional<double> twbOut = common::toNumber(air.Text9);
    const std::optional<double> rhOut = common::toNumber(air.Text15);
    const std::optional<double> xOut = common::toNumber(air.Text11);
    if (!twbOut || !rhOut || !xOut) {
        emptyResults();
        return false;
    }
    lbl15->setText(common::fmt(*xOut, "0.00000"));
    lbl14->setText(common::fmt(*rhOut, "##0.0"));
    lbl12->setText(common::fmt(*twbOut, "##0.00"));

    lbl2->setText(common::fmt(search.NTU, "###0.00"));
    lbl10->setText(common::fmt(Q_kW, "###0.00"));
    lbl16->setText(common::fmt((*twIn - *twOut) / (*twIn - *twbIn), "0.000"));
    lbl17->setText(common::fmt(*twIn - *twOut, "#0.0"));
    lbl18->setText(common::fmt(*twOut - *twbIn, "#0.0"));
    return true;
}

void Form8::emptyResults() {
    for (QLabel* l :
         {lbl11, lbl12, lbl13, lbl14, lbl15, lbl9, lbl19, lbl20, lbl2, lbl10, lbl16, lbl17, lbl18})
        l->setText(QString());
}

} // namespace brumel
