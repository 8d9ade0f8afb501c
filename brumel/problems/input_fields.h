// The input fields of the eight problem windows: their checks on leaving in the entry rows'
// vocabulary (common/ui/entry_row.h), their places in the input frame, and the field that filters
// what is typed, disables its window's next-problem button, and empties itself and shows its hint
// when clicked.
#pragma once

#include "brumel/problems/engine/problem1.h"
#include "common/ui/entry_field.h"
#include "common/ui/entry_row.h"
#include "common/ui/window_table.h"

#include <QGroupBox>
#include <QRect>
#include <optional>
#include <string_view>

namespace brumel {

class ProblemWindow;

// The program's way with its fields: "numbers only" in the plural wording, and an empty field is
// no number; a refused field is emptied.
inline const common::EntryRules kFieldRules{
    common::kNumbersOnlyPluralMessage, common::Refusal::Empty, false, {}};

inline constexpr std::string_view kPressureHighMessage = "Invalid entries, number must be less 1.15 bar";
inline constexpr std::string_view kPressureLowMessage =
    "Invalid entries, number must be greather than 0.9 bar";
inline constexpr std::string_view kHeatCapacityMessage =
    "Invalid entries, number must be less than you entered";
// Problem 4 may ask at most this multiple of Problem 1's heat capacity.
inline constexpr double kHeatCapacityFactor = 2.0;

// The ambient air pressure of both Problem 1 windows: the calculation's range, both ends passing.
inline constexpr common::EntryTest kPressureRange =
    common::within(kPressureMin_bar, kPressureMax_bar, kPressureHighMessage, kPressureLowMessage);

// The gap between a caption and the box or label on its right, in twips.
inline constexpr int kLabelGapTwips = 60;

// The control name of a field's caption: "lblText1" for "Text1".
const char* fieldCaptionName(const char* field);

// The places in the input frame of the caption and the box of the `index`th field from the top.
struct InputFieldPlace {
    common::TwipsPlace caption;
    common::TwipsPlace box;
};
InputFieldPlace inputFieldPlace(int index);

class InputField : public common::NumericField {
    Q_OBJECT
  public:
    // Shows `initialText`; a click shows `hint` in the status line.
    InputField(const char* initialText, const char* hint, ProblemWindow& window, QWidget* parent);
    const char* hint() const { return hint_; }

  protected:
    // Any mouse button empties the field and shows its hint, also when it has the focus.
    void mousePressEvent(QMouseEvent* event) override;

  private:
    const char* hint_;
};

// The upper limit of a Problem 4 heat capacity: twice the number shown in `lbl10` of Problem 1,
// or nothing while that label holds no number.
std::optional<double> heatCapacityLimit(const ProblemWindow& problem4);

// The heat-capacity check of a Problem 4 window's field, its own check: above the limit is refused;
// no limit while Problem 1 shows no heat capacity (refusing would lock the user in).
std::optional<std::string_view> heatCapacityRefusal(const ProblemWindow& problem4, double Q_kW);
template <class W> std::optional<std::string_view> heatCapacityCheck(W& problem4, double Q_kW) {
    return heatCapacityRefusal(problem4, Q_kW);
}

} // namespace brumel
