/*
 * Implements the problem windows' input field, the places of fields in the input frame, and the
 * Problem 4 heat-capacity limit, which comes from the Problem 1 window of the same tower type. Any
 * change to a field's text disables its window's next-problem button and outdates later problems;
 * a click empties the field and shows its hint.
 */
#include "brumel/problems/input_fields.h"

#include "brumel/brumel_app.h"
#include "brumel/navigation.h"
#include "brumel/problems/form5_counter_performance.h"
#include "brumel/problems/form8_cross_performance.h"
#include "brumel/problems/problem_window.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/window_kit.h"

#include <QLabel>
#include <QMouseEvent>
#include <set>
#include <string>

namespace brumel {

namespace {

constexpr int kCaptionLeftTwips = 120;
constexpr int kCaptionWidthTwips = 3600;
constexpr int kFieldWidthTwips = 1095;
constexpr int kRowHeightTwips = 315;
constexpr int kRowPitchTwips = 420;
constexpr int kFirstRowTopTwips = 360;

} // namespace

const char* fieldCaptionName(const char* field) {
    // The static set keeps each name alive, so the returned pointer stays valid; asking twice for
    // "Text1" returns the same "lblText1" entry.
    static std::set<std::string> names;
    return names.insert(std::string("lbl") + field).first->c_str();
}

InputFieldPlace inputFieldPlace(int index) {
    // Rows are 420 twips apart: index 2 puts the top at 360 + 840 = 1200, and the box starts at
    // 120 + 3600 + 60 = 3780.
    const int top = kFirstRowTopTwips + index * kRowPitchTwips;
    return {
        {kCaptionLeftTwips, top, kCaptionWidthTwips, kRowHeightTwips},
        {kCaptionLeftTwips + kCaptionWidthTwips + kLabelGapTwips, top, kFieldWidthTwips, kRowHeightTwips}};
}

InputField::InputField(const char* initialText, const char* hint, ProblemWindow& window, QWidget* parent)
    : common::NumericField(parent), hint_(hint) {
    setText(initialText);
    // After the filter has run on a change (typed or written by the program).
    connect(this, &QLineEdit::textChanged, &window, [&window] {
        window.disableNextProblem();
        outdateLaterProblems(window);
    });
}

void InputField::mousePressEvent(QMouseEvent* event) {
    // Emptying a field that held text fires `textChanged`, so a click also disables the next
    // problem.
    setText(QString());
    setStatusText(QString::fromUtf8(hint_));
    common::NumericField::mousePressEvent(event);
}

std::optional<double> heatCapacityLimit(const ProblemWindow& problem4) {
    const QLabel* lbl10 = nullptr;
    // The Problem 1 window is chosen by tower type; if that window does not exist or shows no
    // number, there is no limit.
    if (problem4.tower() == TowerType::CounterFlow) {
        if (const Form5* problem1 = existingForm5()) lbl10 = problem1->lbl10;
    } else if (const Form8* problem1 = existingForm8()) {
        lbl10 = problem1->lbl10;
    }
    if (!lbl10) return std::nullopt;
    const std::optional<double> shown = common::toNumber(lbl10->text());
    if (!shown) return std::nullopt;
    // A heat capacity of 1500 shown in Problem 1 gives a limit of 3000.
    return kHeatCapacityFactor * *shown;
}

std::optional<std::string_view> heatCapacityRefusal(const ProblemWindow& problem4, double Q_kW) {
    const std::optional<double> limit = heatCapacityLimit(problem4);
    // A value equal to the limit passes.
    if (limit && Q_kW > *limit) return kHeatCapacityMessage;
    return std::nullopt;
}

} // namespace brumel
