#include "brumel/problems/form1_tower_type.h"

#include "brumel/navigation.h"
#include "common/ui/window_kit.h"

#include <QFont>

namespace brumel {

namespace {

constexpr const char* kProblemTexts[] = {
    "1. DETERMINATION OF PERFORMANCE INDICATORS",
    "2. COMPARISON THE COOLING TOWER PERFORMANCE INDICATORS WITH DESIGN DATA (ACCEPTANCE TEST)",
    "3. INFLUENCE OF MASS FLOW RATES OF AIR AND WATER VARIATION ON PERFORMANCE INDICATORS",
    "4. CALCULATION THE WATER MASS FLOW RATE FOR GIVEN LOAD AND WET BULB TEMPERATURE",
};
constexpr int kLeftTwips = 600;
constexpr int kTextWidthTwips = 12600;
constexpr int kLineTwips = 360;

} // namespace

Form1::Form1(QWidget* parent) : QMdiSubWindow(parent) {
    setObjectName("Form1");
    setWindowTitle("Cooling tower arrangements");
    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    auto* client = new QWidget(this);
    setWidget(client);

    QFont titleFont = client->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 2);
    titleFont.setBold(true);
    lblTitle = new QLabel("BRUMELA", client);
    lblTitle->setObjectName("lblTitle");
    lblTitle->setFont(titleFont);
    lblTitle->setAlignment(Qt::AlignCenter);
    lblTitle->setGeometry(common::twipsRect(kLeftTwips, 360, kTextWidthTwips, 720));

    QFont bold = client->font();
    bold.setBold(true);
    lblProblems = new QLabel("Problems to be solved with software:", client);
    lblProblems->setObjectName("lblProblems");
    lblProblems->setFont(bold);
    lblProblems->setGeometry(common::twipsRect(kLeftTwips, 1560, kTextWidthTwips, kLineTwips));
    int top = 2040;
    int index = 1;
    for (const char* text : kProblemTexts) {
        auto* l = new QLabel(text, client);
        l->setObjectName(QString("lblProblem%1").arg(index++));
        l->setGeometry(common::twipsRect(kLeftTwips + 240, top, kTextWidthTwips - 240, kLineTwips));
        top += kLineTwips + 120;
    }

    Frame1 = new QGroupBox("Cooling Tower Type Selection", client);
    Frame1->setObjectName("Frame1");
    Frame1->setGeometry(common::twipsRect(4200, 4440, 5400, 1800));
    Option1 = new QRadioButton("  Counter Flow", Frame1);
    Option1->setObjectName("Option1");
    Option1->setGeometry(common::twipsRect(600, 480, 4200, 360));
    Option2 = new QRadioButton("  Cross Flow", Frame1);
    Option2->setObjectName("Option2");
    Option2->setGeometry(common::twipsRect(600, 1080, 4200, 360));
    Option1->setChecked(true);

    Command1 = new QPushButton("CALCULATE", client);
    Command1->setObjectName("Command1");
    Command1->setGeometry(common::twipsRect(5700, 6720, 2400, 495));
    resize(common::twipsToPx(kChildWidthTwips), common::twipsToPx(kChildHeightTwips));
}

} // namespace brumel
