// The input fields of the eight problem windows, each window's from top to bottom: the member that
// keeps the box, its caption, initial text and hint, and its check on leaving. An upper bound is
// read from the calculation's table of bounds, so a field and its calculation refuse alike.
#pragma once

#include "brumel/problems/engine/problem1.h"
#include "brumel/problems/engine/problem2.h"
#include "brumel/problems/engine/problem3.h"
#include "brumel/problems/engine/problem4.h"
#include "brumel/problems/form10_counter_new_flows.h"
#include "brumel/problems/form2_counter_acceptance.h"
#include "brumel/problems/form3_counter_water_flow.h"
#include "brumel/problems/form4_cross_water_flow.h"
#include "brumel/problems/form5_counter_performance.h"
#include "brumel/problems/form6_cross_acceptance.h"
#include "brumel/problems/form8_cross_performance.h"
#include "brumel/problems/form9_cross_new_flows.h"
#include "brumel/problems/problem1_parts.h"
#include "brumel/problems/problem2_parts.h"
#include "brumel/problems/problem3_parts.h"
#include "brumel/problems/problem4_parts.h"

namespace brumel {

namespace field_texts {
inline constexpr const char* kFlow200 = "Invalid entries, number must be less than 200 kg/s";
inline constexpr const char* kTemp90 = "Invalid entries, number must be less than 90 oC";
inline constexpr const char* kTemp80 = "Invalid entries, number must be less than 80 oC";
inline constexpr const char* kTemp70 = "Invalid entries, number must be less than 70 oC";
inline constexpr const char* kTemp35 = "Invalid entries, number must be less than 35 oC";
inline constexpr const char* kHumidity100 = "Invalid entries, number must be less than 100 %";

inline constexpr const char* kWaterFlowHint =
    "Recommended water mass flow rate is 0 - 200[kg/s] with accuracy +/-2%";
inline constexpr const char* kAirFlowHint =
    "Recommended air mass flow rate is 0 - 200[kg/s] with accuracy +/-2%";
inline constexpr const char* kWaterInHint =
    "Recommended inlet water temperature is 30 - 60[oC] with accuracy +/-0.05[oC]";
inline constexpr const char* kWaterOut50Hint =
    "Recommended outlet water temperature is 30 - 50[oC] with accuracy +/-0.05[oC]";
inline constexpr const char* kDryBulbHint =
    "Recommended range of ambient dry bulb temperature is 0 - 40[oC] with accuracy +/-0.05[oC]";
inline constexpr const char* kWetBulbHint =
    "Recommended range of ambient wet bulb temperature is 0 - 40[oC] with accuracy +/-0.05[oC]";
inline constexpr const char* kHeatCapacityHint = "Heat capacity [kW]";
} // namespace field_texts

// ---- Counter flow

inline constexpr Problem1Fields<Form5> kForm5Fields{
    .L = {KEPT(Form5, Text1), "Water mass flow rate, [kg/s]", "100",
          "Recommended water mass flow rate is 0 - 200 [kg/s] with accuracy +/- 2%",
          upTo(kCounterProblem1Bounds.L_kg_s, field_texts::kFlow200)},
    .G = {KEPT(Form5, Text8), "Air mass flow rate, [kg/s]", "90", field_texts::kAirFlowHint,
          upTo(kCounterProblem1Bounds.G_kg_s, field_texts::kFlow200)},
    .twIn = {KEPT(Form5, Text3), " Water temperature IN, [oC]", "38", field_texts::kWaterInHint,
             upTo(kCounterProblem1Bounds.twIn_degC, field_texts::kTemp90)},
    .twOut = {KEPT(Form5, Text4), " Water temperature OUT, [oC]", "33", field_texts::kWaterOut50Hint,
              upTo(kCounterProblem1Bounds.twOut_degC, field_texts::kTemp80)},
    .p = {KEPT(Form5, Text5), "Ambient air pressure, [bar]", "1",
          "Ambient air pressure is in range 0.9 - 1.15 [bar] with accuracy +/-1%", kPressureRangeCheck},
    .tdb = {KEPT(Form5, Text6), "Ambient dry bulb temp. IN, [oC]", "25", field_texts::kDryBulbHint,
            upTo(kCounterProblem1Bounds.tdb_degC, field_texts::kTemp80)},
    .RH = {KEPT(Form5, Text7), "Ambient air relative humidity IN, [%]", "55",
           "Recommended range of ambient air relative humidity is 0 - 100[%] with accuracy +/-0.05",
           upTo(kCounterProblem1Bounds.RH_percent, field_texts::kHumidity100)},
};

inline constexpr NamePlateFields<Form2> kForm2Fields{
    .Ld = {KEPT(Form2, Text13), "Water mass flow rate, [kg/s]", "90", field_texts::kWaterFlowHint,
           upTo(kCounterProblem2Bounds.Ld_kg_s, field_texts::kFlow200)},
    .Gd = {KEPT(Form2, Text15), "Air mass flow rate, [kg/s]", "80", field_texts::kAirFlowHint,
           upTo(kCounterProblem2Bounds.Gd_kg_s, field_texts::kFlow200)},
    .twIn = {KEPT(Form2, Text11), " Water temperature IN, [oC]", "34", field_texts::kWaterInHint,
             upTo(kCounterProblem2Bounds.twIn_degC, field_texts::kTemp90)},
    .twOut = {KEPT(Form2, Text12), "Water temperature OUT, [oC]", "31",
              "Recommended outlet water temperature is 30 - 60[oC] with accuracy +/-0.05 [oC]",
              upTo(kCounterProblem2Bounds.twOut_degC, field_texts::kTemp80)},
    .twb = {KEPT(Form2, Text14), "Ambient wet bulb temp. IN, [oC]", "21", field_texts::kWetBulbHint,
            upTo(kCounterProblem2Bounds.twb_degC, field_texts::kTemp35)},
    .tdb = {KEPT(Form2, Text16), "Ambient dry bulb temp. IN, [oC]", "27", field_texts::kDryBulbHint,
            upTo(kCounterProblem2Bounds.tdb_degC, field_texts::kTemp70)},
};

inline constexpr NewFlowFields<Form10> kForm10Fields{
    .L3 = {KEPT(Form10, Text18), "Water mass flow rate (3), [kg/s]", "105", field_texts::kWaterFlowHint,
           upTo(kProblem3Bounds.L3_kg_s, field_texts::kFlow200)},
    .G3 = {KEPT(Form10, Text19), "Air mass flow rate (3), [kg/s]", "110", field_texts::kAirFlowHint,
           upTo(kProblem3Bounds.G3_kg_s, "Invalid entries, number must be less than 200 kg/s ")},
};

inline constexpr WaterFlowGivens<Form3> kForm3Fields{
    .Q = {KEPT(Form3, Text1), "Heat capacity (4), [kW]", "2200", field_texts::kHeatCapacityHint,
          kHeatCapacityCheck},
    .twIn = {KEPT(Form3, Text29), "Water temperature IN (4), [oC]", "36", field_texts::kWaterInHint,
             upTo(kProblem4Bounds.twIn_degC, field_texts::kTemp90)},
    .tdb = {KEPT(Form3, Text2), "Ambient dry bulb temp. IN (4), [oC]", "30", field_texts::kDryBulbHint,
            upTo(kProblem4Bounds.tdb_degC, "Invalid entries, number must be less")},
    .twb = {KEPT(Form3, Text3), "Ambient wet bulb temp. IN (4), [oC]", "22", field_texts::kWetBulbHint,
            upTo(kProblem4Bounds.twb_degC, field_texts::kTemp35)},
};

// ---- Cross flow

inline constexpr Problem1Fields<Form8> kForm8Fields{
    .L = {KEPT(Form8, Text1), "Water mass flow rate, [kg/s]", "90", field_texts::kWaterFlowHint,
          upTo(kCrossProblem1Bounds.L_kg_s, field_texts::kFlow200)},
    .G = {KEPT(Form8, Text8), "Air mass flow rate, [kg/s]", "70", field_texts::kAirFlowHint,
          upTo(kCrossProblem1Bounds.G_kg_s, field_texts::kFlow200)},
    .twIn = {KEPT(Form8, Text3), "Water temperature IN, [oC]", "37", field_texts::kWaterInHint,
             upTo(kCrossProblem1Bounds.twIn_degC, field_texts::kTemp90)},
    .twOut = {KEPT(Form8, Text4), "Water temperature OUT, [oC]", "34", field_texts::kWaterOut50Hint,
              upTo(kCrossProblem1Bounds.twOut_degC, field_texts::kTemp80)},
    .p = {KEPT(Form8, Text5), "Ambient air pressure, [bar]", "1",
          "Ambient air pressure is in range 0.8 - 1.1[bar] with accuracy +/-1%", kPressureRangeCheck},
    .tdb = {KEPT(Form8, Text6), "Ambient dry bulb temp. IN, [oC]", "28", field_texts::kDryBulbHint,
            upTo(kCrossProblem1Bounds.tdb_degC, field_texts::kTemp70)},
    .RH = {KEPT(Form8, Text7), "Amb. air relative humidity IN, [%]", "55",
           "Recommended range of ambient air relative humidity is 0 - 100[%] with accuracy +/- 0.05",
           upTo(kCrossProblem1Bounds.RH_percent, field_texts::kHumidity100)},
};

inline constexpr NamePlateFields<Form6> kForm6Fields{
    .Ld = {KEPT(Form6, Text16), "Water mass flow rate, [kg/s]", "90", field_texts::kWaterFlowHint,
           upTo(kCrossProblem2Bounds.Ld_kg_s, field_texts::kFlow200)},
    .Gd = {KEPT(Form6, Text17), "Air mass flow rate, [kg/s]", "80", field_texts::kAirFlowHint,
           upTo(kCrossProblem2Bounds.Gd_kg_s, field_texts::kFlow200)},
    .twIn = {KEPT(Form6, Text14), " Water temperature IN, [oC]", "34", field_texts::kWaterInHint,
             upTo(kCrossProblem2Bounds.twIn_degC, field_texts::kTemp90)},
    .twOut = {KEPT(Form6, Text15), "Water temperature OUT, [oC]", "31", field_texts::kWaterOut50Hint,
              upTo(kCrossProblem2Bounds.twOut_degC, field_texts::kTemp80)},
    .twb = {KEPT(Form6, Text18), "Ambient wet bulb temp. IN, [oC]", "21",
            "Recommended ambient inlet wet bulb temperature is 10 - 35[oC] with accuracy +/-0.05[oC]",
            upTo(kCrossProblem2Bounds.twb_degC, field_texts::kTemp70)},
    .tdb = {KEPT(Form6, Text19), "Ambient dry bulb temp. IN, [oC]", "25",
            "Recommended ambient inlet dry bulb temperature is 10 - 40[oC] with accuracy +/-0.05[oC]",
            upTo(kCrossProblem2Bounds.tdb_degC, field_texts::kTemp35)},
};

inline constexpr NewFlowFields<Form9> kForm9Fields{
    .L3 = {KEPT(Form9, Text18), "Water mass flow rate (3), [kg/s]", "35", field_texts::kWaterFlowHint,
           upTo(kProblem3Bounds.L3_kg_s, field_texts::kFlow200)},
    .G3 = {KEPT(Form9, Text19), "Air mass flow rate (3), [kg/s]", "25", field_texts::kAirFlowHint,
           upTo(kProblem3Bounds.G3_kg_s, field_texts::kFlow200)},
};

inline constexpr WaterFlowGivens<Form4> kForm4Fields{
    .Q = {KEPT(Form4, Text7), "Heat capacity (4), [kW]", "500", field_texts::kHeatCapacityHint,
          kHeatCapacityCheck},
    .twIn = {KEPT(Form4, Text4), "Water temperature IN (4), [oC]", "35", field_texts::kWaterInHint,
             upTo(kProblem4Bounds.twIn_degC, field_texts::kTemp90)},
    .tdb = {KEPT(Form4, Text6), "Ambient dry bulb temp. IN (4), [oC]", "28", field_texts::kDryBulbHint,
            upTo(kProblem4Bounds.tdb_degC, "Invalid entries, number must be less than 70 oC ")},
    .twb = {KEPT(Form4, Text5), "Ambient wet bulb temp. IN (4), [oC]", "22", field_texts::kWetBulbHint,
            upTo(kProblem4Bounds.twb_degC, field_texts::kTemp35)},
};

} // namespace brumel
