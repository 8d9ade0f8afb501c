#include "brumel/problems/input_fields.h"

#include "brumel/brumel_app.h"
#include "brumel/navigation.h"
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

namespace brumel {

namespace {

using K = LeaveCheckKind;

constexpr const char* kFlow200 = "Invalid entries, number must be less than 200 kg/s";
constexpr const char* kTemp90 = "Invalid entries, number must be less than 90 oC";
constexpr const char* kTemp80 = "Invalid entries, number must be less than 80 oC";
constexpr const char* kTemp70 = "Invalid entries, number must be less than 70 oC";
constexpr const char* kTemp35 = "Invalid entries, number must be less than 35 oC";
constexpr const char* kHumidity100 = "Invalid entries, number must be less than 100 %";

constexpr const char* kWaterFlowHint =
    "Recommended water mass flow rate is 0 - 200[kg/s] with accuracy +/-2%";
constexpr const char* kAirFlowHint = "Recommended air mass flow rate is 0 - 200[kg/s] with accuracy +/-2%";
constexpr const char* kWaterInHint =
    "Recommended inlet water temperature is 30 - 60[oC] with accuracy +/-0.05[oC]";
constexpr const char* kWaterOut50Hint =
    "Recommended outlet water temperature is 30 - 50[oC] with accuracy +/-0.05[oC]";
constexpr const char* kDryBulbHint =
    "Recommended range of ambient dry bulb temperature is 0 - 40[oC] with accuracy +/-0.05[oC]";
constexpr const char* kWetBulbHint =
    "Recommended range of ambient wet bulb temperature is 0 - 40[oC] with accuracy +/-0.05[oC]";
constexpr const char* kHeatCapacityHint = "Heat capacity [kW]";

// Problem 1's bounds are those its calculation refuses beyond (brumel/problems/engine/problem1.h).
const std::vector<InputFieldRow> kFields = {
    // Counter flow, Problem 1
    {"Form5", "Text1", "Water mass flow rate, [kg/s]", "100",
     "Recommended water mass flow rate is 0 - 200 [kg/s] with accuracy +/- 2%", K::UpperBound,
     kFlowBound_kg_s, kFlow200},
    {"Form5", "Text8", "Air mass flow rate, [kg/s]", "90",
     "Recommended air mass flow rate is 0 - 200[kg/s] with accuracy +/-2%", K::UpperBound, kFlowBound_kg_s,
     kFlow200},
    {"Form5", "Text3", " Water temperature IN, [oC]", "38", kWaterInHint, K::UpperBound, kWaterInBound_degC,
     kTemp90},
    {"Form5", "Text4", " Water temperature OUT, [oC]", "33", kWaterOut50Hint, K::UpperBound,
     kWaterOutBound_degC, kTemp80},
    {"Form5", "Text5", "Ambient air pressure, [bar]", "1",
     "Ambient air pressure is in range 0.9 - 1.15 [bar] with accuracy +/-1%", K::PressureRange, 0, nullptr},
    {"Form5", "Text6", "Ambient dry bulb temp. IN, [oC]", "25", kDryBulbHint, K::UpperBound,
     kCounterDryBulbBound_degC, kTemp80},
    {"Form5", "Text7", "Ambient air relative humidity IN, [%]", "55",
     "Recommended range of ambient air relative humidity is 0 - 100[%] with accuracy +/-0.05", K::UpperBound,
     kHumidityBound_percent, kHumidity100},
    // Counter flow, Problem 2
    {"Form2", "Text13", "Water mass flow rate, [kg/s]", "90", kWaterFlowHint, K::UpperBound, 200, kFlow200},
    {"Form2", "Text15", "Air mass flow rate, [kg/s]", "80", kAirFlowHint, K::UpperBound, 200, kFlow200},
    {"Form2", "Text11", " Water temperature IN, [oC]", "34", kWaterInHint, K::UpperBound, 90, kTemp90},
    {"Form2", "Text12", "Water temperature OUT, [oC]", "31",
     "Recommended outlet water temperature is 30 - 60[oC] with accuracy +/-0.05 [oC]", K::UpperBound, 80,
     kTemp80},
    {"Form2", "Text14", "Ambient wet bulb temp. IN, [oC]", "21", kWetBulbHint, K::UpperBound, 35, kTemp35},
    {"Form2", "Text16", "Ambient dry bulb temp. IN, [oC]", "27", kDryBulbHint, K::UpperBound, 70, kTemp70},
    // Counter flow, Problem 3
    {"Form10", "Text18", "Water mass flow rate (3), [kg/s]", "105", kWaterFlowHint, K::UpperBound, 200,
     kFlow200},
    {"Form10", "Text19", "Air mass flow rate (3), [kg/s]", "110", kAirFlowHint, K::UpperBound, 200,
     "Invalid entries, number must be less than 200 kg/s "},
    // Counter flow, Problem 4
    {"Form3", "Text1", "Heat capacity (4), [kW]", "2200", kHeatCapacityHint, K::HeatCapacity, 0, nullptr},
    {"Form3", "Text29", "Water temperature IN (4), [oC]", "36", kWaterInHint, K::UpperBound, 90, kTemp90},
    {"Form3", "Text2", "Ambient dry bulb temp. IN (4), [oC]", "30", kDryBulbHint, K::UpperBound, 70,
     "Invalid entries, number must be less"},
    {"Form3", "Text3", "Ambient wet bulb temp. IN (4), [oC]", "22", kWetBulbHint, K::UpperBound, 35, kTemp35},
    // Cross flow, Problem 1
    {"Form8", "Text1", "Water mass flow rate, [kg/s]", "90", kWaterFlowHint, K::UpperBound, kFlowBound_kg_s,
     kFlow200},
    {"Form8", "Text8", "Air mass flow rate, [kg/s]", "70", kAirFlowHint, K::UpperBound, kFlowBound_kg_s,
     kFlow200},
    {"Form8", "Text3", "Water temperature IN, [oC]", "37", kWaterInHint, K::UpperBound, kWaterInBound_degC,
     kTemp90},
    {"Form8", "Text4", "Water temperature OUT, [oC]", "34", kWaterOut50Hint, K::UpperBound,
     kWaterOutBound_degC, kTemp80},
    {"Form8", "Text5", "Ambient air pressure, [bar]", "1",
     "Ambient air pressure is in range 0.8 - 1.1[bar] with accuracy +/-1%", K::PressureRange, 0, nullptr},
    {"Form8", "Text6", "Ambient dry bulb temp. IN, [oC]", "28", kDryBulbHint, K::UpperBound,
     kCrossDryBulbBound_degC, kTemp70},
    {"Form8", "Text7", "Amb. air relative humidity IN, [%]", "55",
     "Recommended range of ambient air relative humidity is 0 - 100[%] with accuracy +/- 0.05", K::UpperBound,
     kHumidityBound_percent, kHumidity100},
    // Cross flow, Problem 2
    {"Form6", "Text16", "Water mass flow rate, [kg/s]", "90", kWaterFlowHint, K::UpperBound, 200, kFlow200},
    {"Form6", "Text17", "Air mass flow rate, [kg/s]", "80", kAirFlowHint, K::UpperBound, 200, kFlow200},
    {"Form6", "Text14", " Water temperature IN, [oC]", "34", kWaterInHint, K::UpperBound, 90, kTemp90},
    {"Form6", "Text15", "Water temperature OUT, [oC]", "31", kWaterOut50Hint, K::UpperBound, 80, kTemp80},
    {"Form6", "Text18", "Ambient wet bulb temp. IN, [oC]", "21",
     "Recommended ambient inlet wet bulb temperature is 10 - 35[oC] with accuracy +/-0.05[oC]", K::UpperBound,
     70, kTemp70},
    {"Form6", "Text19", "Ambient dry bulb temp. IN, [oC]", "25",
     "Recommended ambient inlet dry bulb temperature is 10 - 40[oC] with accuracy +/-0.05[oC]", K::UpperBound,
     35, kTemp35},
    // Cross flow, Problem 3
    {"Form9", "Text18", "Water mass flow rate (3), [kg/s]", "35", kWaterFlowHint, K::UpperBound, 200,
     kFlow200},
    {"Form9", "Text19", "Air mass flow rate (3), [kg/s]", "25", kAirFlowHint, K::UpperBound, 200, kFlow200},
    // Cross flow, Problem 4
    {"Form4", "Text7", "Heat capacity (4), [kW]", "500", kHeatCapacityHint, K::HeatCapacity, 0, nullptr},
    {"Form4", "Text4", "Water temperature IN (4), [oC]", "35", kWaterInHint, K::UpperBound, 90, kTemp90},
    {"Form4", "Text6", "Ambient dry bulb temp. IN (4), [oC]", "28", kDryBulbHint, K::UpperBound, 70,
     "Invalid entries, number must be less than 70 oC "},
    {"Form4", "Text5", "Ambient wet bulb temp. IN (4), [oC]", "22", kWetBulbHint, K::UpperBound, 35, kTemp35},
};

constexpr InputFrameRow kFrames[] = {
    {"Form5", "INPUT DATA", "Form5InputFrame"},      {"Form2", "Name Plate Data", "Form2InputFrame"},
    {"Form10", "New Flow Rate", "Form10InputFrame"}, {"Form3", "INPUT DATA", "Form3InputFrame"},
    {"Form8", "Input Data", "Form8InputFrame"},      {"Form6", "Name Plate Data", "Form6InputFrame"},
    {"Form9", "New Flow Rates", "Form9InputFrame"},  {"Form4", "INPUT DATA", "Form4InputFrame"},
};
constexpr InputFrameRow kNoFrame{"", "", ""};

// "lblText1" per row of kFields.
const std::vector<std::string>& captionNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const InputFieldRow& row : kFields)
            out.push_back(std::string("lbl") + row.name);
        return out;
    }();
    return names;
}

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
    return kFields;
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

std::vector<WindowField> inputFieldsOf(const char* window) {
    std::vector<WindowField> fields;
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        if (std::strcmp(kFields[i].window, window) == 0)
            fields.push_back({&kFields[i], captionNames()[i].c_str()});
    }
    return fields;
}

InputFieldPlace inputFieldPlace(int index) {
    const int top = kFirstRowTopTwips + index * kRowPitchTwips;
    return {{kCaptionLeftTwips, top, kCaptionWidthTwips, kRowHeightTwips},
            {kCaptionLeftTwips + kCaptionWidthTwips + 60, top, kFieldWidthTwips, kRowHeightTwips}};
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
