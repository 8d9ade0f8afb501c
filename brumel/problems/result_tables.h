// What each problem window shows of its calculation: per window and part of the result, a result
// table naming the label, its display pattern and the quantity (common/core/result_table.h), and
// the fields the calculation writes again, rounded, from the values as typed. No Qt, so that the
// calculations' tests format through the same tables as the windows (common::formatResults).
#pragma once

#include "brumel/problems/engine/problem1.h"
#include "brumel/problems/engine/problem2.h"
#include "brumel/problems/engine/problem3.h"
#include "brumel/problems/engine/problem4.h"
#include "common/core/result_table.h"

#include <array>
#include <span>
#include <string_view>

namespace brumel {

// A row without a pattern shows the number's plain text (up to 15 significant digits).
inline constexpr std::string_view kPlainText = {};

// A non-owning view of one row table. The tables below are inline constexpr arrays with static
// storage, so a span over one stays valid for the whole run. A span written as {} is empty and
// names no labels.
template <class Part> using ResultRows = std::span<const common::ResultRow<Part>>;

// How a result shows through its tables: its texts where the calculation solved, empty ones
// otherwise.
inline common::Shown shownWhen(bool solved) {
    // Maps the calculation's solved flag straight to the display state the common formatter takes:
    // true gives Shown::Solved and false gives Shown::Unsolved. There is no third case.
    return solved ? common::Shown::Solved : common::Shown::Unsolved;
}

// What a problem window shows of a calculation that was not refused: its fields rewritten from
// the values as typed, rounded (always), and the result's own quantities and parts (empty texts
// where it did not solve). A part the window does not show has no rows.
template <class Inputs, class Result> struct ProblemTables {
    // Rows that write each typed input back into its text field under that field's pattern. It is
    // left empty where a window keeps its fields as typed.
    ResultRows<Inputs> fields;
    // Rows that read the problem's own result struct. One member may feed several rows when more
    // than one label shows the same quantity.
    ResultRows<Result> result;
    // The window tables fill these members by position. Inlet and outlet share the type AirState,
    // so swapping them, in the struct or in an initialiser, would still compile but would put
    // inlet values on outlet labels.
    ResultRows<AirState> inlet;
    // Every window here lists the same three outlet quantities: wet bulb, relative humidity and
    // moisture content.
    ResultRows<AirState> outlet;
    // Every window below shows cooling degree, range and approach. The degree takes three decimals
    // and the two temperature differences take one.
    ResultRows<CoolingIndicators> indicators;
};

// ---- Problem 1

namespace form5_results {
// Form 5's seven input fields, keyed by control name. Text2 has no row, so that field is never
// rewritten. A value typed as 27.456 in Text3 comes back as 27.46 under its two-decimal pattern.
inline constexpr auto kFields = std::to_array<common::ResultRow<Problem1Inputs>>({
    {"Text1", "##0.00", &Problem1Inputs::L_kg_s},
    {"Text3", "##0.00", &Problem1Inputs::twIn_degC},
    {"Text4", "##0.00", &Problem1Inputs::twOut_degC},
    {"Text5", "#0.000", &Problem1Inputs::p_bar},
    {"Text6", "##0.00", &Problem1Inputs::tdb_degC},
    {"Text7", "##0.0", &Problem1Inputs::RH_percent},
    {"Text8", "###0.00", &Problem1Inputs::G_kg_s},
});
// These rows mirror Form 8's, except that Form 8 puts the outlet dry bulb on lbl11 and the outlet
// enthalpy on lbl13. The two windows therefore cannot share one result table.
inline constexpr auto kResult = std::to_array<common::ResultRow<Problem1Result>>({
    {"lbl2", "##0.00", &Problem1Result::NTU},
    {"lbl10", "###0.00", &Problem1Result::Q_kW},
    {"lbl13", "##0.00", &Problem1Result::taOut_degC},
    {"lbl15", "###0.00", &Problem1Result::hOut_kJ_kg},
});
// The moisture content keeps five decimals, so 0.01234 kg/kg shows all its digits, where a
// two-decimal pattern would leave only 0.01.
inline constexpr auto kInlet = std::to_array<common::ResultRow<AirState>>({
    {"lbl9", "###0.00", &AirState::twb_degC},
    {"lbl11", "###0.00", &AirState::h_kJ_kg},
    {"lbl12", "0.00000", &AirState::x_kg_kg},
});
// Here lbl14 and lbl16 are outlet labels, while Form 8 uses those same names for its outlet
// humidity and cooling degree. Control names therefore only mean something within one window.
inline constexpr auto kOutlet = std::to_array<common::ResultRow<AirState>>({
    {"lbl14", "##0.00", &AirState::twb_degC},
    {"lbl16", "##0.0", &AirState::RH_percent},
    {"lbl17", "0.00000", &AirState::x_kg_kg},
});
// The indicators sit on lbl18 to lbl20 here but on lbl16 to lbl18 in Form 8.
inline constexpr auto kIndicators = std::to_array<common::ResultRow<CoolingIndicators>>({
    {"lbl18", "0.000", &CoolingIndicators::coolingDegree},
    {"lbl19", "#0.0", &CoolingIndicators::range_K},
    {"lbl20", "#0.0", &CoolingIndicators::approach_K},
});
} // namespace form5_results
// Form 5's tables in member order: fields, result, inlet, outlet, indicators. Every part has rows.
inline constexpr ProblemTables<Problem1Inputs, Problem1Result> kForm5Results{
    form5_results::kFields, form5_results::kResult, form5_results::kInlet, form5_results::kOutlet,
    form5_results::kIndicators};

namespace form8_results {
// Differs from Form 5's fields only in the wider pattern on Text1, the water flow.
inline constexpr auto kFields = std::to_array<common::ResultRow<Problem1Inputs>>({
    {"Text1", "###0.00", &Problem1Inputs::L_kg_s},
    {"Text3", "##0.00", &Problem1Inputs::twIn_degC},
    {"Text4", "##0.00", &Problem1Inputs::twOut_degC},
    {"Text5", "#0.000", &Problem1Inputs::p_bar},
    {"Text6", "##0.00", &Problem1Inputs::tdb_degC},
    {"Text7", "##0.0", &Problem1Inputs::RH_percent},
    {"Text8", "###0.00", &Problem1Inputs::G_kg_s},
});
// NTU takes one more leading pattern digit here than on Form 5.
inline constexpr auto kResult = std::to_array<common::ResultRow<Problem1Result>>({
    {"lbl2", "###0.00", &Problem1Result::NTU},
    {"lbl10", "###0.00", &Problem1Result::Q_kW},
    {"lbl11", "##0.00", &Problem1Result::taOut_degC},
    {"lbl13", "###0.00", &Problem1Result::hOut_kJ_kg},
});
// Form 8 puts its inlet enthalpy and moisture on lbl19 and lbl20, numbered after its outlet and
// indicator labels.
inline constexpr auto kInlet = std::to_array<common::ResultRow<AirState>>({
    {"lbl9", "###0.00", &AirState::twb_degC},
    {"lbl19", "###0.00", &AirState::h_kJ_kg},
    {"lbl20", "0.00000", &AirState::x_kg_kg},
});
inline constexpr auto kOutlet = std::to_array<common::ResultRow<AirState>>({
    {"lbl12", "##0.00", &AirState::twb_degC},
    {"lbl14", "##0.0", &AirState::RH_percent},
    {"lbl15", "0.00000", &AirState::x_kg_kg},
});
inline constexpr auto kIndicators = std::to_array<common::ResultRow<CoolingIndicators>>({
    {"lbl16", "0.000", &CoolingIndicators::coolingDegree},
    {"lbl17", "#0.0", &CoolingIndicators::range_K},
    {"lbl18", "#0.0", &CoolingIndicators::approach_K},
});
} // namespace form8_results
// Form 8 fills all five parts, like Form 5.
inline constexpr ProblemTables<Problem1Inputs, Problem1Result> kForm8Results{
    form8_results::kFields, form8_results::kResult, form8_results::kInlet, form8_results::kOutlet,
    form8_results::kIndicators};

// ---- Problem 2: the result shows the design dry bulb as typed and Problem 1's NTU as shown too.

namespace form2_results {
// Problem 2's six fields. Text15 comes before Text13, so it is each row's own name, not the order
// of the rows, that ties a member to a field.
inline constexpr auto kFields = std::to_array<common::ResultRow<Problem2Inputs>>({
    {"Text11", "##0.00", &Problem2Inputs::twIn_degC},
    {"Text12", "##0.00", &Problem2Inputs::twOut_degC},
    {"Text15", "###0.00", &Problem2Inputs::Gd_kg_s},
    {"Text13", "###0.00", &Problem2Inputs::Ld_kg_s},
    {"Text14", "##0.00", &Problem2Inputs::twb_degC},
    {"Text16", "##0.00", &Problem2Inputs::tdb_degC},
});
// tdb_degC and twb_degC each feed two labels, one marked design and one inlet air. Both labels of
// a pair therefore always show the same member's value, each in its own pattern. To give one of
// them a different quantity, point that row at another member.
inline constexpr auto kResult = std::to_array<common::ResultRow<Problem2Result>>({
    {"l25", "##0.00", &Problem2Result::tdb_degC},  // design
    {"l17", "###0.00", &Problem2Result::tdb_degC}, // inlet air
    {"l2", "###0.00", &Problem2Result::NTU1},
    {"l5", "####0.00", &Problem2Result::Qd_kW},
    {"l26", "##0.00", &Problem2Result::twb_degC}, // design
    {"l27", "##0.00", &Problem2Result::twIn_degC},
    {"l18", "###0.00", &Problem2Result::twb_degC}, // inlet air
    {"l6", "##0.00", &Problem2Result::taOut_degC},
    {"l8", "##00.00", &Problem2Result::hOut_kJ_kg},
    {"l3", "###0.00", &Problem2Result::t2_degC},
    {"l4", "###0.00", &Problem2Result::Qa_kW},
    {"l1", "###0.0", &Problem2Result::deviation_percent},
});
// These inlet rows have no wet bulb, because l18 in the result table already shows twb_degC for
// the inlet air.
inline constexpr auto kInlet = std::to_array<common::ResultRow<AirState>>({
    {"l19", "####0.00", &AirState::h_kJ_kg},
    {"l20", "##0.0", &AirState::RH_percent},
    {"l21", "0.00000", &AirState::x_kg_kg},
});
// Outlet rows on l7, l9 and l10, between the result labels that use the neighbouring numbers.
inline constexpr auto kOutlet = std::to_array<common::ResultRow<AirState>>({
    {"l7", "##0.00", &AirState::twb_degC},
    {"l9", "##0.0", &AirState::RH_percent},
    {"l10", "0.00000", &AirState::x_kg_kg},
});
// The indicators take l22 to l24, just below the design labels l25 to l27.
inline constexpr auto kIndicators = std::to_array<common::ResultRow<CoolingIndicators>>({
    {"l22", "0.000", &CoolingIndicators::coolingDegree},
    {"l23", "#0.0", &CoolingIndicators::range_K},
    {"l24", "#0.0", &CoolingIndicators::approach_K},
});
} // namespace form2_results
// Form 2 fills all five parts.
inline constexpr ProblemTables<Problem2Inputs, Problem2Result> kForm2Results{
    form2_results::kFields, form2_results::kResult, form2_results::kInlet, form2_results::kOutlet,
    form2_results::kIndicators};

namespace form6_results {
// The same six inputs as Form 2, on other control names, Text14 to Text19, and in the same member
// order.
inline constexpr auto kFields = std::to_array<common::ResultRow<Problem2Inputs>>({
    {"Text14", "##0.00", &Problem2Inputs::twIn_degC},
    {"Text15", "##0.00", &Problem2Inputs::twOut_degC},
    {"Text17", "###0.00", &Problem2Inputs::Gd_kg_s},
    {"Text16", "###0.00", &Problem2Inputs::Ld_kg_s},
    {"Text18", "##0.00", &Problem2Inputs::twb_degC},
    {"Text19", "##0.00", &Problem2Inputs::tdb_degC},
});
// Qd_kW is the only row here without a pattern. Form 6 shows it as plain text of up to 15
// significant digits, while Form 2 rounds it to two decimals with "####0.00".
inline constexpr auto kResult = std::to_array<common::ResultRow<Problem2Result>>({
    {"l6", "##0.00", &Problem2Result::tdb_degC},  // design
    {"l50", "##0.00", &Problem2Result::tdb_degC}, // inlet air
    {"l2", "###0.00", &Problem2Result::NTU1},
    {"l20", kPlainText, &Problem2Result::Qd_kW},
    {"l9", "##0.00", &Problem2Result::twb_degC}, // design
    {"l3", "##0.00", &Problem2Result::twIn_degC},
    {"l51", "##0.00", &Problem2Result::twb_degC}, // inlet air
    {"l7", "##0.00", &Problem2Result::taOut_degC},
    {"l22", "###0.00", &Problem2Result::hOut_kJ_kg},
    {"l4", "##0.00", &Problem2Result::t2_degC},
    {"l10", "###0.00", &Problem2Result::Qa_kW},
    {"l28", "##0.0", &Problem2Result::deviation_percent},
});
// Inlet rows on l25 to l27. As on Form 2, the inlet wet bulb comes from the result table, here on
// l51.
inline constexpr auto kInlet = std::to_array<common::ResultRow<AirState>>({
    {"l25", "###0.00", &AirState::h_kJ_kg},
    {"l26", "##0.0", &AirState::RH_percent},
    {"l27", "0.00000", &AirState::x_kg_kg},
});
// Outlet rows on l21, l23 and l24, interleaved with the result's l22.
inline constexpr auto kOutlet = std::to_array<common::ResultRow<AirState>>({
    {"l21", "##0.00", &AirState::twb_degC},
    {"l23", "##0.0", &AirState::RH_percent},
    {"l24", "0.00000", &AirState::x_kg_kg},
});
// Indicators on l11 to l13, below the result label l10.
inline constexpr auto kIndicators = std::to_array<common::ResultRow<CoolingIndicators>>({
    {"l11", "0.000", &CoolingIndicators::coolingDegree},
    {"l12", "#0.0", &CoolingIndicators::range_K},
    {"l13", "#0.0", &CoolingIndicators::approach_K},
});
} // namespace form6_results
// Form 6 fills all five parts.
inline constexpr ProblemTables<Problem2Inputs, Problem2Result> kForm6Results{
    form6_results::kFields, form6_results::kResult, form6_results::kInlet, form6_results::kOutlet,
    form6_results::kIndicators};

// ---- Problem 3: the cross-flow window shows Problem 1's inlet air computed again.

namespace form10_results {
// The new flows, air first.
inline constexpr auto kFields = std::to_array<common::ResultRow<Problem3Inputs>>({
    {"Text19", "###0.00", &Problem3Inputs::G3_kg_s},
    {"Text18", "###0.00", &Problem3Inputs::L3_kg_s},
});
// Differs from Form 9's result rows only in two decimals for NTU3 instead of three and in the
// pattern for the outlet enthalpy.
inline constexpr auto kResult = std::to_array<common::ResultRow<Problem3Result>>({
    {"l20", "#0.00", &Problem3Result::LoverG3},
    {"l21", "###0.00", &Problem3Result::NTU3},
    {"l22", "###0.00", &Problem3Result::Q3_kW},
    {"l23", "##0.00", &Problem3Result::t3_degC},
    {"l24", "##0.00", &Problem3Result::taOut_degC},
    {"l26", "##00.00", &Problem3Result::hOut_kJ_kg},
});
// l28 holds the humidity and l27 the moisture, so the label numbers do not follow the row order.
inline constexpr auto kOutlet = std::to_array<common::ResultRow<AirState>>({
    {"l25", "##0.00", &AirState::twb_degC},
    {"l28", "##0.0", &AirState::RH_percent},
    {"l27", "0.00000", &AirState::x_kg_kg},
});
// The same indicator labels as Form 9, l13 to l15.
inline constexpr auto kIndicators = std::to_array<common::ResultRow<CoolingIndicators>>({
    {"l13", "0.000", &CoolingIndicators::coolingDegree},
    {"l14", "#0.0", &CoolingIndicators::range_K},
    {"l15", "#0.0", &CoolingIndicators::approach_K},
});
} // namespace form10_results
// The empty {} for the inlet part gives a span with no rows, so Form 10 writes no inlet labels.
// Its fields, result, outlet and indicators all have rows.
inline constexpr ProblemTables<Problem3Inputs, Problem3Result> kForm10Results{form10_results::kFields,
                                                                              form10_results::kResult,
                                                                              {},
                                                                              form10_results::kOutlet,
                                                                              form10_results::kIndicators};

namespace form9_results {
// Same control names as Form 10's result rows, so both Problem 3 windows name their labels alike.
// NTU3 shows three decimals here.
inline constexpr auto kResult = std::to_array<common::ResultRow<Problem3Result>>({
    {"l20", "#0.00", &Problem3Result::LoverG3},
    {"l21", "###0.000", &Problem3Result::NTU3},
    {"l22", "###0.00", &Problem3Result::Q3_kW},
    {"l23", "##0.00", &Problem3Result::t3_degC},
    {"l24", "##0.00", &Problem3Result::taOut_degC},
    {"l26", "###0.00", &Problem3Result::hOut_kJ_kg},
});
// Inlet air on l9, l11 and l12, the numbers Form 5 uses for its inlet labels with the lbl prefix.
inline constexpr auto kInlet = std::to_array<common::ResultRow<AirState>>({
    {"l9", "##0.00", &AirState::twb_degC},
    {"l11", "###0.00", &AirState::h_kJ_kg},
    {"l12", "0.00000", &AirState::x_kg_kg},
});
// Identical to Form 10's outlet rows.
inline constexpr auto kOutlet = std::to_array<common::ResultRow<AirState>>({
    {"l25", "##0.00", &AirState::twb_degC},
    {"l28", "##0.0", &AirState::RH_percent},
    {"l27", "0.00000", &AirState::x_kg_kg},
});
// Identical to Form 10's indicator rows.
inline constexpr auto kIndicators = std::to_array<common::ResultRow<CoolingIndicators>>({
    {"l13", "0.000", &CoolingIndicators::coolingDegree},
    {"l14", "#0.0", &CoolingIndicators::range_K},
    {"l15", "#0.0", &CoolingIndicators::approach_K},
});
} // namespace form9_results
// The cross-flow window keeps the new flows as typed.
inline constexpr ProblemTables<Problem3Inputs, Problem3Result> kForm9Results{
    {}, form9_results::kResult, form9_results::kInlet, form9_results::kOutlet, form9_results::kIndicators};

// ---- Problem 4

namespace form3_results {
// Problem 4's four typed inputs. The inlet water temperature sits on Text29, apart from Text1 to
// Text3.
inline constexpr auto kFields = std::to_array<common::ResultRow<Problem4Inputs>>({
    {"Text1", "###0.00", &Problem4Inputs::Q_kW},
    {"Text2", "##0.00", &Problem4Inputs::tdb_degC},
    {"Text3", "##0.00", &Problem4Inputs::twb_degC},
    {"Text29", "##0.00", &Problem4Inputs::twIn_degC},
});
// The first two rows echo the inlet air from the result with one decimal. The computed flows,
// their ratio, the outlet water, the NTU and the outlet air follow. LoverG3 shows three decimals
// here but two on Form 4.
inline constexpr auto kResult = std::to_array<common::ResultRow<Problem4Result>>({
    {"l10", "##0.0", &Problem4Result::tdb_degC}, // inlet air
    {"l11", "##0.0", &Problem4Result::twb_degC},
    {"l21", "##0.00", &Problem4Result::L_kg_s},
    {"l22", "##0.00", &Problem4Result::G_kg_s},
    {"l23", "#0.000", &Problem4Result::LoverG3},
    {"l24", "##0.00", &Problem4Result::twOut_degC},
    {"l28", "##0.00", &Problem4Result::NTU},
    {"l15", "##0.00", &Problem4Result::taOut_degC}, // outlet air
    {"l17", "##00.00", &Problem4Result::hOut_kJ_kg},
});
// The inlet enthalpy takes four decimals here against two on Form 4. A value of 63.12349 shows as
// 63.1235 here and as 63.12 there.
inline constexpr auto kInlet = std::to_array<common::ResultRow<AirState>>({
    {"l12", "####0.0000", &AirState::h_kJ_kg},
    {"l13", "##0.0", &AirState::RH_percent},
    {"l14", "0.00000", &AirState::x_kg_kg},
});
// Same outlet labels and patterns as Form 4.
inline constexpr auto kOutlet = std::to_array<common::ResultRow<AirState>>({
    {"l16", "##0.00", &AirState::twb_degC},
    {"l18", "##0.0", &AirState::RH_percent},
    {"l19", "0.00000", &AirState::x_kg_kg},
});
// Indicators on l25 to l27, as on Form 4.
inline constexpr auto kIndicators = std::to_array<common::ResultRow<CoolingIndicators>>({
    {"l25", "0.000", &CoolingIndicators::coolingDegree},
    {"l26", "#0.0", &CoolingIndicators::range_K},
    {"l27", "#0.0", &CoolingIndicators::approach_K},
});
} // namespace form3_results
// Form 3 fills all five parts.
inline constexpr ProblemTables<Problem4Inputs, Problem4Result> kForm3Results{
    form3_results::kFields, form3_results::kResult, form3_results::kInlet, form3_results::kOutlet,
    form3_results::kIndicators};

namespace form4_results {
// The same four inputs as Form 3, on Text7 down to Text4, so the control numbers run opposite to
// the member order. Q_kW gets one more leading pattern digit than on Form 3.
inline constexpr auto kFields = std::to_array<common::ResultRow<Problem4Inputs>>({
    {"Text7", "####0.00", &Problem4Inputs::Q_kW},
    {"Text6", "##0.00", &Problem4Inputs::tdb_degC},
    {"Text5", "##0.00", &Problem4Inputs::twb_degC},
    {"Text4", "##0.00", &Problem4Inputs::twIn_degC},
});
// Unlike Form 3, the outlet water shows one decimal, LoverG3 two, and the flows and NTU one more
// leading digit.
inline constexpr auto kResult = std::to_array<common::ResultRow<Problem4Result>>({
    {"l10", "##0.0", &Problem4Result::tdb_degC}, // inlet air
    {"l11", "##0.0", &Problem4Result::twb_degC},
    {"l21", "###0.00", &Problem4Result::L_kg_s},
    {"l22", "###0.00", &Problem4Result::G_kg_s},
    {"l23", "#0.00", &Problem4Result::LoverG3},
    {"l24", "##0.0", &Problem4Result::twOut_degC},
    {"l28", "###0.00", &Problem4Result::NTU},
    {"l15", "##0.00", &Problem4Result::taOut_degC}, // outlet air
    {"l17", "###0.00", &Problem4Result::hOut_kJ_kg},
});
// The inlet enthalpy is back to two decimals here.
inline constexpr auto kInlet = std::to_array<common::ResultRow<AirState>>({
    {"l12", "###0.00", &AirState::h_kJ_kg},
    {"l13", "##0.0", &AirState::RH_percent},
    {"l14", "0.00000", &AirState::x_kg_kg},
});
// Identical to Form 3's outlet rows.
inline constexpr auto kOutlet = std::to_array<common::ResultRow<AirState>>({
    {"l16", "##0.00", &AirState::twb_degC},
    {"l18", "##0.0", &AirState::RH_percent},
    {"l19", "0.00000", &AirState::x_kg_kg},
});
// Identical to Form 3's indicator rows.
inline constexpr auto kIndicators = std::to_array<common::ResultRow<CoolingIndicators>>({
    {"l25", "0.000", &CoolingIndicators::coolingDegree},
    {"l26", "#0.0", &CoolingIndicators::range_K},
    {"l27", "#0.0", &CoolingIndicators::approach_K},
});
} // namespace form4_results
// Form 4 fills all five parts, like Form 3.
inline constexpr ProblemTables<Problem4Inputs, Problem4Result> kForm4Results{
    form4_results::kFields, form4_results::kResult, form4_results::kInlet, form4_results::kOutlet,
    form4_results::kIndicators};

} // namespace brumel
