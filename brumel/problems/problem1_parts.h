// What the two Problem 1 windows share: their layout in twips, the input frame, the checks before a
// calculation and the calculation shown through the window's result tables.
#pragma once

#include "brumel/problems/engine/problem1.h"
#include "brumel/problems/input_fields.h"
#include "brumel/problems/problem_rows.h"
#include "brumel/problems/problem_window.h"
#include "brumel/problems/regime_table.h"
#include "brumel/problems/result_tables.h"
#include "brumel/problems/tower_sketch.h"

#include <QGroupBox>
#include <QLabel>
#include <QString>
#include <array>
#include <optional>
#include <vector>

class QLineEdit;

namespace brumel {

// The controls both Problem 1 windows keep under the same names.
class PerformanceWindow : public ProblemWindow {
    Q_OBJECT
  public:
    using ProblemWindow::ProblemWindow;

    QPushButton* Command1 = nullptr; // "CALCULATE"
    // "GoTo Problem 2" and "BACK" in the counter-flow window, the other way round in the cross-flow one.
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;

    QGroupBox* InputFrame = nullptr;
    InputField* Text1 = nullptr;
    InputField* Text8 = nullptr;
    InputField* Text3 = nullptr;
    InputField* Text4 = nullptr;
    InputField* Text5 = nullptr;
    InputField* Text6 = nullptr;
    InputField* Text7 = nullptr;

    TowerSketch* Image1 = nullptr;
    RegimeTable* fgTable = nullptr;
    QGroupBox* AirFrame = nullptr;
    QGroupBox* IndicatorFrame = nullptr;
};

// Places in the 14100 x 9300 twips client, shared by Form5 and Form8.
namespace problem1 {
inline constexpr common::TwipsPlace kNoteTwips{240, 810, 13500, 270};
inline constexpr common::TwipsPlace kInputFrameTwips{240, 1170, 5400, 3420};
inline constexpr common::TwipsPlace kAirFrameTwips{5760, 1170, 4920, 3735};
inline constexpr common::TwipsPlace kImageTwips{10860, 1260, 3000, 3645};
inline constexpr common::TwipsPlace kIndicatorFrameTwips{240, 5010, 13620, 1620};
inline constexpr common::TwipsPlace kTableCaptionTwips{240, 6660, 8000, 270};
inline constexpr common::TwipsPlace kTableTwips{240, 6945, 13620, 1530}; // five rows of 20 px
inline constexpr common::TwipsPlace kWaitLabelTwips{240, 8565, 7300, 405};
inline constexpr int kAirCaptionTwips = 3540;
inline constexpr int kIndicatorCaptionTwips = 4200;
inline constexpr int kIndicatorColumnTwips = 6720;
} // namespace problem1

inline constexpr const char* kRegimeTableCaption = "Parametar specification for different regimes:";

// The seven fields of a Problem 1 window, top to bottom (brumel/problems/field_tables.h).
template <class W> using Problem1Fields = Fields<W, Problem1Inputs>;

// The input frame titled `title` and its seven fields, which both windows keep under the same names.
template <class W> std::vector<ProblemRow<W>> problem1InputRows(const char* title, Problem1Fields<W> fields) {
    return inputRows<W, Problem1Inputs>(title, problem1::kInputFrameTwips, fields);
}

// The tower sketch, the caption of the regime table and the table.
template <class W> std::vector<ProblemRow<W>> problem1Tail() {
    using common::ControlKind;
    return {
        common::made(common::row(KEPT(W, Image1), ControlKind::Made, "", problem1::kImageTwips),
                     &makeTowerSketch<W>),
        {{}, ControlKind::Caption, "lblTable", kRegimeTableCaption, problem1::kTableCaptionTwips},
        common::made(common::row(KEPT(W, fgTable), ControlKind::Made, "", problem1::kTableTwips),
                     &makeRegimeTable<W>),
    };
}

// Step 1 of both calculations: true when every field holds text, else the "Missing Data" box.
bool requireAllFields(const std::vector<QLineEdit*>& fields);

// Step 2 of both calculations: an outlet above the inlet temperature is refused with its box,
// both fields emptied and the focus in the inlet field. True when refused.
bool refuseWaterOrder(QLineEdit* twIn, QLineEdit* twOut);

// The measured values as typed, each field into the input its row names; nothing when one is not a
// number.
template <class W> std::optional<Problem1Inputs> problem1Inputs(const W& w, Problem1Fields<W> fields) {
    Problem1Inputs in;
    if (!readFields(w, fields, in)) return std::nullopt;
    return in;
}

// Shows a calculation of the values `in` as typed that was not refused through the window's
// `tables`: the fields show them rounded and the labels the result, or nothing when it failed; a
// solved one leaves the calculator holding the outlet air with the pressure as typed. True when
// solved.
bool showProblem1(PerformanceWindow& w, const ProblemTables<Problem1Inputs, Problem1Result>& tables,
                  const Problem1Inputs& in, const Problem1Result& r);

} // namespace brumel
