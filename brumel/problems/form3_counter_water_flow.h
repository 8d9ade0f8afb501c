// Counter-flow Problem 4: water flow rate for a desired heat capacity. Also holds the table-driven
// layout and calculation that the twin cross-flow window Form4 shares.
#pragma once

#include "brumel/problems/input_fields.h"
#include "brumel/problems/problem_window.h"

#include <QLabel>

namespace brumel {

// What differs between the two Problem 4 windows: names, captions and display patterns.
struct WaterFlowWindowTable {
    // Input fields: heat capacity, water inlet, dry bulb, wet bulb.
    const char* fieldQ;
    const char* fieldTwIn;
    const char* fieldTdb;
    const char* fieldTwb;
    const char* focusOnOrderError; // the field that gets the focus after the order message
    const char* patternQ;          // redisplay of the heat capacity
    // Transferred data.
    const char* transferFrameTitle;
    const char* ntu3Label;    // "l4" / "Label11"
    const char* ntu3Pattern;  // nullptr: the caption unchanged
    const char* l5Pattern;    // L(3)
    bool pressureTextAsShown; // the calculator keeps Problem 1's text, otherwise a number's text
    // Results.
    const char* inletEnthalpyPattern;  // l12
    const char* flowPattern;           // l21, l22
    const char* ratioPattern;          // l23
    const char* twOutPattern;          // l24
    const char* ntuPattern;            // l28
    const char* outletEnthalpyPattern; // l17
    const char* inletColumn;           // "Inlet air (4)"
    const char* outletColumn;
    const char* airRows[5];     // tdb, twb, h, RH, x captions
    const char* completionText; // status line after a success, or nullptr
};

// Builds the frames of a Problem 4 window beside its input frame.
void buildWaterFlowFrames(ProblemWindow& window, QGroupBox* inputFrame, const WaterFlowWindowTable& table);
// The "CALCULATE" procedure of both Problem 4 windows; `waitLabel` shows while it runs (or nullptr).
void calculateWaterFlow(ProblemWindow& window, const WaterFlowWindowTable& table, QLabel* waitLabel);

class Form3 : public ProblemWindow {
    Q_OBJECT
  public:
    explicit Form3(QWidget* parent = nullptr);

    void Command1_Click();

    QPushButton* Command1 = nullptr; // "CALCULATE"
    QPushButton* Command2 = nullptr; // "BACK"
    QPushButton* Command3 = nullptr; // "GoTo MENU"

    QGroupBox* InputFrame = nullptr;
    InputField* Text1 = nullptr;
    InputField* Text29 = nullptr;
    InputField* Text2 = nullptr;
    InputField* Text3 = nullptr;
};

} // namespace brumel
