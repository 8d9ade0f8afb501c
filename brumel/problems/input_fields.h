// The input fields of the eight problem windows: one table of the 38 fields, and the field that
// filters what is typed, disables its window's next-problem button, empties itself and shows its
// hint when clicked, and checks its value when the focus leaves it.
#pragma once

#include "brumel/problems/engine/problem1.h"
#include "common/ui/entry_field.h"
#include "common/ui/window_table.h"

#include <QGroupBox>
#include <QRect>
#include <optional>
#include <string>
#include <vector>

namespace brumel {

class ProblemWindow;

enum class LeaveCheckKind {
    UpperBound,    // the bound itself passes
    PressureRange, // 0.9 to 1.15 bar
    HeatCapacity,  // at most twice the heat capacity shown by Problem 1 of the same tower type
};

// A field's check on leaving, with its bound and message where it has one.
struct FieldCheck {
    LeaveCheckKind kind = LeaveCheckKind::UpperBound;
    double bound = 0;                   // upper bound of UpperBound: the calculation's bound
    const char* boundMessage = nullptr; // message of UpperBound
};
constexpr FieldCheck upTo(double bound, const char* message) {
    return {LeaveCheckKind::UpperBound, bound, message};
}
inline constexpr FieldCheck kPressureRangeCheck{LeaveCheckKind::PressureRange};
inline constexpr FieldCheck kHeatCapacityCheck{LeaveCheckKind::HeatCapacity};

// The gap between a caption and the box or label on its right, in twips.
inline constexpr int kLabelGapTwips = 60;

struct InputFieldRow {
    const char* window;  // "Form5"
    const char* name;    // "Text1"
    const char* caption; // label on the field's row
    const char* initialText;
    const char* hint; // written into the status line on a click
    LeaveCheckKind check;
    double bound;             // upper bound of UpperBound
    const char* boundMessage; // message of UpperBound
};

// The fields of all eight windows, each window's fields from top to bottom, as their windows'
// field rows give them (brumel/problems/field_tables.h).
const std::vector<InputFieldRow>& inputFieldTable();
// The title of the frame that holds a window's fields ("INPUT DATA", "Name Plate Data" ...).
const char* inputFrameTitle(const char* window);
// The control name of a field's caption: "lblText1" for "Text1".
const char* fieldCaptionName(const char* field);

// The frame that holds a window's fields: its control name and title.
struct InputFrameRow {
    const char* window;
    const char* title;
    const char* name;
};
const InputFrameRow& inputFrame(const char* window);

// The places in the input frame of the caption and the box of the `index`th field from the top.
struct InputFieldPlace {
    common::TwipsPlace caption;
    common::TwipsPlace box;
};
InputFieldPlace inputFieldPlace(int index);

inline const QString kPressureHighMessage = QStringLiteral("Invalid entries, number must be less 1.15 bar");
inline const QString kPressureLowMessage =
    QStringLiteral("Invalid entries, number must be greather than 0.9 bar");
inline const QString kHeatCapacityMessage =
    QStringLiteral("Invalid entries, number must be less than you entered");
// Problem 4 may ask at most this multiple of Problem 1's heat capacity.
inline constexpr double kHeatCapacityFactor = 2.0;

class InputField : public common::NumericField {
    Q_OBJECT
  public:
    InputField(const InputFieldRow& row, ProblemWindow& window, QWidget* parent);
    const InputFieldRow& row() const { return row_; }

  protected:
    // Any mouse button empties the field and shows its hint, also when it has the focus.
    void mousePressEvent(QMouseEvent* event) override;

  private:
    InputFieldRow row_;
};

// The upper limit of a Problem 4 heat capacity: twice the number shown in `lbl10` of Problem 1,
// or nothing while that label holds no number.
std::optional<double> heatCapacityLimit(const ProblemWindow& problem4);

} // namespace brumel
