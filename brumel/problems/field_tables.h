// The input fields of the eight problem windows, each window's from top to bottom: the member that
// keeps the box, the calculation's input it holds, its caption, initial text and hint, and its check
// on leaving. An upper bound is read from the calculation's table of bounds, so a field and its
// calculation refuse alike.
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
// Text shown when a flow field goes over its bound. The 200 in it is only wording: the limit that
// is actually checked is the bounds-table member passed beside it to common::upTo. Changing a
// table bound therefore leaves this text as it is, and the reverse is also true.
inline constexpr const char* kFlow200 = "Invalid entries, number must be less than 200 kg/s";
// Used by the inlet water temperature field of every window, including both Problem 4 windows. The
// limit itself comes from each window's bounds table.
inline constexpr const char* kTemp90 = "Invalid entries, number must be less than 90 oC";
// Used by the outlet water temperature fields of all four Problem 1 and Problem 2 windows, and by
// the counter-flow Problem 1 dry bulb field. Editing it changes all of these messages together.
inline constexpr const char* kTemp80 = "Invalid entries, number must be less than 80 oC";
// Used by the cross-flow Problem 1 dry bulb, the counter-flow Problem 2 dry bulb and the
// cross-flow Problem 2 wet bulb fields. Each of these is checked against its own table's member.
inline constexpr const char* kTemp70 = "Invalid entries, number must be less than 70 oC";
// Used by the wet bulb fields of the counter-flow Problem 2 window and both Problem 4 windows, and
// by the cross-flow Problem 2 dry bulb field.
inline constexpr const char* kTemp35 = "Invalid entries, number must be less than 35 oC";
// Shared by the relative humidity fields of both Problem 1 windows. Each of those fields keeps its
// own hint literal.
inline constexpr const char* kHumidity100 = "Invalid entries, number must be less than 100 %";

// Hint for every water flow field except the counter-flow Problem 1 one, which spells its range
// with extra spaces in a literal of its own.
inline constexpr const char* kWaterFlowHint =
    "Recommended water mass flow rate is 0 - 200[kg/s] with accuracy +/-2%";
// Hint for every air flow field on all six windows that have one.
inline constexpr const char* kAirFlowHint =
    "Recommended air mass flow rate is 0 - 200[kg/s] with accuracy +/-2%";
// Hint for every inlet water temperature field. This includes the Problem 4 windows, whose caption
// adds "(4)".
inline constexpr const char* kWaterInHint =
    "Recommended inlet water temperature is 30 - 60[oC] with accuracy +/-0.05[oC]";
// Hint for the outlet water field on Form5, Form8 and Form6. Form2 keeps its own literal, which
// states a range of 30 to 60.
inline constexpr const char* kWaterOut50Hint =
    "Recommended outlet water temperature is 30 - 50[oC] with accuracy +/-0.05[oC]";
// Hint for the dry bulb fields of Form5, Form2, Form8, Form3 and Form4. Form6 has its own literal,
// with a lower end of 10.
inline constexpr const char* kDryBulbHint =
    "Recommended range of ambient dry bulb temperature is 0 - 40[oC] with accuracy +/-0.05[oC]";
// Hint for the wet bulb fields of Form2, Form3 and Form4. Form6 states its own range.
inline constexpr const char* kWetBulbHint =
    "Recommended range of ambient wet bulb temperature is 0 - 40[oC] with accuracy +/-0.05[oC]";
// Hint for the Q field of both Problem 4 windows. Those fields are checked by numbersOnly and
// heatCapacityCheck, not by common::upTo, so no table bound applies to them.
inline constexpr const char* kHeatCapacityHint = "Heat capacity [kW]";
} // namespace field_texts

// ---- Counter flow

inline constexpr Problem1Fields<Form5> kForm5Fields{{
    field(KEPT(Form5, Text1), &Problem1Inputs::L_kg_s, "Water mass flow rate, [kg/s]", "100",
          "Recommended water mass flow rate is 0 - 200 [kg/s] with accuracy +/- 2%",
          common::upTo(kCounterProblem1Bounds.L_kg_s, field_texts::kFlow200)),
    field(KEPT(Form5, Text8), &Problem1Inputs::G_kg_s, "Air mass flow rate, [kg/s]", "90",
          field_texts::kAirFlowHint, common::upTo(kCounterProblem1Bounds.G_kg_s, field_texts::kFlow200)),
    field(KEPT(Form5, Text3), &Problem1Inputs::twIn_degC, " Water temperature IN, [oC]", "38",
          field_texts::kWaterInHint, common::upTo(kCounterProblem1Bounds.twIn_degC, field_texts::kTemp90)),
    field(KEPT(Form5, Text4), &Problem1Inputs::twOut_degC, " Water temperature OUT, [oC]", "33",
          field_texts::kWaterOut50Hint,
          common::upTo(kCounterProblem1Bounds.twOut_degC, field_texts::kTemp80)),
    field(KEPT(Form5, Text5), &Problem1Inputs::p_bar, "Ambient air pressure, [bar]", "1",
          "Ambient air pressure is in range 0.9 - 1.15 [bar] with accuracy +/-1%", kPressureRange),
    field(KEPT(Form5, Text6), &Problem1Inputs::tdb_degC, "Ambient dry bulb temp. IN, [oC]", "25",
          field_texts::kDryBulbHint, common::upTo(kCounterProblem1Bounds.tdb_degC, field_texts::kTemp80)),
    field(KEPT(Form5, Text7), &Problem1Inputs::RH_percent, "Ambient air relative humidity IN, [%]", "55",
          "Recommended range of ambient air relative humidity is 0 - 100[%] with accuracy +/-0.05",
          common::upTo(kCounterProblem1Bounds.RH_percent, field_texts::kHumidity100)),
}};

// Six fields that fill Problem2Inputs, taking design flows Ld and Gd, two water temperatures, wet
// bulb and dry bulb. Every field is bounded by kCounterProblem2Bounds. Unlike the Problem 1
// windows, this window has no pressure or humidity field.
inline constexpr NamePlateFields<Form2> kForm2Fields{{
    field(KEPT(Form2, Text13), &Problem2Inputs::Ld_kg_s, "Water mass flow rate, [kg/s]", "90",
          field_texts::kWaterFlowHint, common::upTo(kCounterProblem2Bounds.Ld_kg_s, field_texts::kFlow200)),
    field(KEPT(Form2, Text15), &Problem2Inputs::Gd_kg_s, "Air mass flow rate, [kg/s]", "80",
          field_texts::kAirFlowHint, common::upTo(kCounterProblem2Bounds.Gd_kg_s, field_texts::kFlow200)),
    field(KEPT(Form2, Text11), &Problem2Inputs::twIn_degC, " Water temperature IN, [oC]", "34",
          field_texts::kWaterInHint, common::upTo(kCounterProblem2Bounds.twIn_degC, field_texts::kTemp90)),
    field(KEPT(Form2, Text12), &Problem2Inputs::twOut_degC, "Water temperature OUT, [oC]", "31",
          "Recommended outlet water temperature is 30 - 60[oC] with accuracy +/-0.05 [oC]",
          common::upTo(kCounterProblem2Bounds.twOut_degC, field_texts::kTemp80)),
    field(KEPT(Form2, Text14), &Problem2Inputs::twb_degC, "Ambient wet bulb temp. IN, [oC]", "21",
          field_texts::kWetBulbHint, common::upTo(kCounterProblem2Bounds.twb_degC, field_texts::kTemp35)),
    field(KEPT(Form2, Text16), &Problem2Inputs::tdb_degC, "Ambient dry bulb temp. IN, [oC]", "27",
          field_texts::kDryBulbHint, common::upTo(kCounterProblem2Bounds.tdb_degC, field_texts::kTemp70)),
}};

// Only the two new flows L3 and G3 go into Problem3Inputs. They are bounded by kProblem3Bounds,
// the same table Form9 uses, so both tower types refuse Problem 3 flows at the same limits. The G3
// message is its own literal, so editing kFlow200 does not change it.
inline constexpr NewFlowFields<Form10> kForm10Fields{{
    field(KEPT(Form10, Text18), &Problem3Inputs::L3_kg_s, "Water mass flow rate (3), [kg/s]", "105",
          field_texts::kWaterFlowHint, common::upTo(kProblem3Bounds.L3_kg_s, field_texts::kFlow200)),
    field(KEPT(Form10, Text19), &Problem3Inputs::G3_kg_s, "Air mass flow rate (3), [kg/s]", "110",
          field_texts::kAirFlowHint,
          common::upTo(kProblem3Bounds.G3_kg_s, "Invalid entries, number must be less than 200 kg/s ")),
}};

// The Problem 4 givens for counter flow. Q is checked by numbersOnly followed by
// heatCapacityCheck<Form3>, with no table bound. The other three fields are bounded by
// kProblem4Bounds, which Form4 shares. The dry bulb message is a separate literal, not a
// field_texts constant.
inline constexpr WaterFlowGivens<Form3> kForm3Fields{{
    field(KEPT(Form3, Text1), &Problem4Inputs::Q_kW, "Heat capacity (4), [kW]", "2200",
          field_texts::kHeatCapacityHint, {common::numbersOnly(), &heatCapacityCheck<Form3>}),
    field(KEPT(Form3, Text29), &Problem4Inputs::twIn_degC, "Water temperature IN (4), [oC]", "36",
          field_texts::kWaterInHint, common::upTo(kProblem4Bounds.twIn_degC, field_texts::kTemp90)),
    field(KEPT(Form3, Text2), &Problem4Inputs::tdb_degC, "Ambient dry bulb temp. IN (4), [oC]", "30",
          field_texts::kDryBulbHint,
          common::upTo(kProblem4Bounds.tdb_degC, "Invalid entries, number must be less")),
    field(KEPT(Form3, Text3), &Problem4Inputs::twb_degC, "Ambient wet bulb temp. IN (4), [oC]", "22",
          field_texts::kWetBulbHint, common::upTo(kProblem4Bounds.twb_degC, field_texts::kTemp35)),
}};

// ---- Cross flow

inline constexpr Problem1Fields<Form8> kForm8Fields{{
    field(KEPT(Form8, Text1), &Problem1Inputs::L_kg_s, "Water mass flow rate, [kg/s]", "90",
          field_texts::kWaterFlowHint, common::upTo(kCrossProblem1Bounds.L_kg_s, field_texts::kFlow200)),
    field(KEPT(Form8, Text8), &Problem1Inputs::G_kg_s, "Air mass flow rate, [kg/s]", "70",
          field_texts::kAirFlowHint, common::upTo(kCrossProblem1Bounds.G_kg_s, field_texts::kFlow200)),
    field(KEPT(Form8, Text3), &Problem1Inputs::twIn_degC, "Water temperature IN, [oC]", "37",
          field_texts::kWaterInHint, common::upTo(kCrossProblem1Bounds.twIn_degC, field_texts::kTemp90)),
    field(KEPT(Form8, Text4), &Problem1Inputs::twOut_degC, "Water temperature OUT, [oC]", "34",
          field_texts::kWaterOut50Hint, common::upTo(kCrossProblem1Bounds.twOut_degC, field_texts::kTemp80)),
    field(KEPT(Form8, Text5), &Problem1Inputs::p_bar, "Ambient air pressure, [bar]", "1",
          "Ambient air pressure is in range 0.8 - 1.1[bar] with accuracy +/-1%", kPressureRange),
    field(KEPT(Form8, Text6), &Problem1Inputs::tdb_degC, "Ambient dry bulb temp. IN, [oC]", "28",
          field_texts::kDryBulbHint, common::upTo(kCrossProblem1Bounds.tdb_degC, field_texts::kTemp70)),
    field(KEPT(Form8, Text7), &Problem1Inputs::RH_percent, "Amb. air relative humidity IN, [%]", "55",
          "Recommended range of ambient air relative humidity is 0 - 100[%] with accuracy +/- 0.05",
          common::upTo(kCrossProblem1Bounds.RH_percent, field_texts::kHumidity100)),
}};

// Cross-flow counterpart of kForm2Fields: the same six Problem2Inputs members in the same order,
// but bounded by kCrossProblem2Bounds. The wet bulb and dry bulb hints are this window's own
// literals, each with a lower end of 10.
inline constexpr NamePlateFields<Form6> kForm6Fields{{
    field(KEPT(Form6, Text16), &Problem2Inputs::Ld_kg_s, "Water mass flow rate, [kg/s]", "90",
          field_texts::kWaterFlowHint, common::upTo(kCrossProblem2Bounds.Ld_kg_s, field_texts::kFlow200)),
    field(KEPT(Form6, Text17), &Problem2Inputs::Gd_kg_s, "Air mass flow rate, [kg/s]", "80",
          field_texts::kAirFlowHint, common::upTo(kCrossProblem2Bounds.Gd_kg_s, field_texts::kFlow200)),
    field(KEPT(Form6, Text14), &Problem2Inputs::twIn_degC, " Water temperature IN, [oC]", "34",
          field_texts::kWaterInHint, common::upTo(kCrossProblem2Bounds.twIn_degC, field_texts::kTemp90)),
    field(KEPT(Form6, Text15), &Problem2Inputs::twOut_degC, "Water temperature OUT, [oC]", "31",
          field_texts::kWaterOut50Hint, common::upTo(kCrossProblem2Bounds.twOut_degC, field_texts::kTemp80)),
    field(KEPT(Form6, Text18), &Problem2Inputs::twb_degC, "Ambient wet bulb temp. IN, [oC]", "21",
          "Recommended ambient inlet wet bulb temperature is 10 - 35[oC] with accuracy +/-0.05[oC]",
          common::upTo(kCrossProblem2Bounds.twb_degC, field_texts::kTemp70)),
    field(KEPT(Form6, Text19), &Problem2Inputs::tdb_degC, "Ambient dry bulb temp. IN, [oC]", "25",
          "Recommended ambient inlet dry bulb temperature is 10 - 40[oC] with accuracy +/-0.05[oC]",
          common::upTo(kCrossProblem2Bounds.tdb_degC, field_texts::kTemp35)),
}};

// Same members and same kProblem3Bounds as kForm10Fields. Only the initial texts (35 and 25
// against 105 and 110) and the Form9 boxes differ.
inline constexpr NewFlowFields<Form9> kForm9Fields{{
    field(KEPT(Form9, Text18), &Problem3Inputs::L3_kg_s, "Water mass flow rate (3), [kg/s]", "35",
          field_texts::kWaterFlowHint, common::upTo(kProblem3Bounds.L3_kg_s, field_texts::kFlow200)),
    field(KEPT(Form9, Text19), &Problem3Inputs::G3_kg_s, "Air mass flow rate (3), [kg/s]", "25",
          field_texts::kAirFlowHint, common::upTo(kProblem3Bounds.G3_kg_s, field_texts::kFlow200)),
}};

// Same checks as kForm3Fields, with heatCapacityCheck instantiated for Form4, and the same
// kProblem4Bounds for the temperatures. Only the boxes, the initial texts and the dry bulb message
// literal differ.
inline constexpr WaterFlowGivens<Form4> kForm4Fields{{
    field(KEPT(Form4, Text7), &Problem4Inputs::Q_kW, "Heat capacity (4), [kW]", "500",
          field_texts::kHeatCapacityHint, {common::numbersOnly(), &heatCapacityCheck<Form4>}),
    field(KEPT(Form4, Text4), &Problem4Inputs::twIn_degC, "Water temperature IN (4), [oC]", "35",
          field_texts::kWaterInHint, common::upTo(kProblem4Bounds.twIn_degC, field_texts::kTemp90)),
    field(KEPT(Form4, Text6), &Problem4Inputs::tdb_degC, "Ambient dry bulb temp. IN (4), [oC]", "28",
          field_texts::kDryBulbHint,
          common::upTo(kProblem4Bounds.tdb_degC, "Invalid entries, number must be less than 70 oC ")),
    field(KEPT(Form4, Text5), &Problem4Inputs::twb_degC, "Ambient wet bulb temp. IN (4), [oC]", "22",
          field_texts::kWetBulbHint, common::upTo(kProblem4Bounds.twb_degC, field_texts::kTemp35)),
}};

} // namespace brumel
