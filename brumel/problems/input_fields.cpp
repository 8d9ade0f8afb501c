#include "brumel/problems/input_fields.h"

#include "brumel/brumel_app.h"
#include "brumel/navigation.h"
#include "brumel/problems/field_tables.h"
#include "brumel/problems/form4_cross_water_flow.h"
#include "brumel/problems/form5_counter_performance.h"
#include "brumel/problems/form8_cross_performance.h"
#include "brumel/problems/problem_window.h"
#include "common/core/shared_texts.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/window_kit.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <cstring>
#include <set>
#include <string>

namespace brumel {

namespace {

constexpr InputFrameRow kFrames[] = {
    {"Form5", "INPUT DATA", "Form5InputFrame"},      {"Form2", "Name Plate Data", "Form2InputFrame"},
    {"Form10", "New Flow Rate", "Form10InputFrame"}, {"Form3", "INPUT DATA", "Form3InputFrame"},
    {"Form8", "Input Data", "Form8InputFrame"},      {"Form6", "Name Plate Data", "Form6InputFrame"},
    {"Form9", "New Flow Rates", "Form9InputFrame"},  {"Form4", "INPUT DATA", "Form4InputFrame"},
};
constexpr InputFrameRow kNoFrame{"", "", ""};

common::Message errorMessage(const QString& text) {
    return common::Message{text, common::kErrorTitle, common::MsgIcon::Critical};
}

common::LeaveOutcome refuse(QLineEdit* field, const QString& text) {
    return common::LeaveOutcome::refuse(errorMessage(text), [field = QPointer<QLineEdit>(field)] {
        if (field) field->setText(QString());
    });
}

common::LeaveOutcome checkOnLeaving(InputField* field, const ProblemWindow* window) {
    const std::optional<double> value = common::toNumber(field->text());
    if (!value) return refuse(field, common::kNumbersOnlyPluralMessage);
    const InputFieldRow& row = field->row();
    switch (row.check) {
    case LeaveCheckKind::UpperBound:
        if (*value > row.bound) return refuse(field, QString::fromUtf8(row.boundMessage));
        break;
    case LeaveCheckKind::PressureRange:
        if (*value > kPressureMax_bar) return refuse(field, kPressureHighMessage);
        if (*value < kPressureMin_bar) return refuse(field, kPressureLowMessage);
        break;
    case LeaveCheckKind::HeatCapacity:
        // No limit while Problem 1 shows no heat capacity: refusing would lock the user in.
        if (const std::optional<double> limit = heatCapacityLimit(*window); limit && *value > *limit) {
            return refuse(field, kHeatCapacityMessage);
        }
        break;
    }
    return common::LeaveOutcome::accept();
}

constexpr int kCaptionLeftTwips = 120;
constexpr int kCaptionWidthTwips = 3600;
constexpr int kFieldWidthTwips = 1095;
constexpr int kRowHeightTwips = 315;
constexpr int kRowPitchTwips = 420;
constexpr int kFirstRowTopTwips = 360;

} // namespace

const std::vector<InputFieldRow>& inputFieldTable() {
    static const std::vector<InputFieldRow> table = [] {
        std::vector<InputFieldRow> rows;
        const auto add = [&rows](const char* window, const auto& fields) {
            for (const auto* field : fields.topToBottom())
                rows.push_back(field->row(window));
        };
        add("Form5", kForm5Fields);
        add("Form2", kForm2Fields);
        add("Form10", kForm10Fields);
        add("Form3", kForm3Fields);
        add("Form8", kForm8Fields);
        add("Form6", kForm6Fields);
        add("Form9", kForm9Fields);
        add("Form4", kForm4Fields);
        return rows;
    }();
    return table;
}

const InputFrameRow& inputFrame(const char* window) {
    for (const InputFrameRow& row : kFrames) {
        if (std::strcmp(row.window, window) == 0) return row;
    }
    return kNoFrame;
}

const char* inputFrameTitle(const char* window) {
    return inputFrame(window).title;
}

const char* fieldCaptionName(const char* field) {
    static std::set<std::string> names;
    return names.insert(std::string("lbl") + field).first->c_str();
}

InputFieldPlace inputFieldPlace(int index) {
    const int top = kFirstRowTopTwips + index * kRowPitchTwips;
    return {
        {kCaptionLeftTwips, top, kCaptionWidthTwips, kRowHeightTwips},
        {kCaptionLeftTwips + kCaptionWidthTwips + kLabelGapTwips, top, kFieldWidthTwips, kRowHeightTwips}};
}

InputField::InputField(const InputFieldRow& row, ProblemWindow& window, QWidget* parent)
    : common::NumericField(row.name, parent), row_(row) {
    setText(row.initialText);
    // After the filter has run on a change (typed or written by the program).
    connect(this, &QLineEdit::textChanged, &window, [&window] {
        window.disableNextProblem();
        outdateLaterProblems(window);
    });
    common::LeaveGuard::instance().watch(this, [this, &window] { return checkOnLeaving(this, &window); });
}

void InputField::mousePressEvent(QMouseEvent* event) {
    setText(QString());
    setStatusText(QString::fromUtf8(row_.hint));
    common::NumericField::mousePressEvent(event);
}

std::optional<double> heatCapacityLimit(const ProblemWindow& problem4) {
    const QLabel* lbl10 = nullptr;
    if (problem4.tower() == TowerType::CounterFlow) {
        if (const Form5* problem1 = existingForm5()) lbl10 = problem1->lbl10;
    } else if (const Form8* problem1 = existingForm8()) {
        lbl10 = problem1->lbl10;
    }
    if (!lbl10) return std::nullopt;
    const std::optional<double> shown = common::toNumber(lbl10->text());
    if (!shown) return std::nullopt;
    return kHeatCapacityFactor * *shown;
}

} // namespace brumel
