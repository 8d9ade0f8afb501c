// What each problem window shows of its calculation: per window and part of the result, a result
// table naming the label, its display pattern and the quantity (common/core/result_table.h). No
// Qt, so that the calculations' tests format through the same tables as the windows
// (common::formatResults).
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

template <class Part> using ResultRows = std::span<const common::ResultRow<Part>>;

// How a result shows through its tables: its texts where the calculation solved, empty ones
// otherwise.
inline common::Shown shownWhen(bool solved) {
    return solved ? common::Shown::Solved : common::Shown::Unsolved;
}

// ---- Problem 1

struct Problem1Tables {
    ResultRows<Problem1Result> result;
    ResultRows<AirState> inlet;
    ResultRows<AirState> outlet;
    ResultRows<CoolingIndicators> indicators;
};

namespace form5_results {
inline constexpr std::array<common::ResultRow<Problem1Result>, 4> kResult{{
    {"lbl2", "##0.00", &Problem1Result::NTU},
    {"lbl10", "###0.00", &Problem1Result::Q_kW},
    {"lbl13", "##0.00", &Problem1Result::taOut_degC},
    {"lbl15", "###0.00", &Problem1Result::hOut_kJ_kg},
}};
inline constexpr std::array<common::ResultRow<AirState>, 3> kInlet{{
    {"lbl9", "###0.00", &AirState::twb_degC},
    {"lbl11", "###0.00", &AirState::h_kJ_kg},
    {"lbl12", "0.00000", &AirState::x_kg_kg},
}};
inline constexpr std::array<common::ResultRow<AirState>, 3> kOutlet{{
    {"lbl14", "##0.00", &AirState::twb_degC},
    {"lbl16", "##0.0", &AirState::RH_percent},
    {"lbl17", "0.00000", &AirState::x_kg_kg},
}};
inline constexpr std::array<common::ResultRow<CoolingIndicators>, 3> kIndicators{{
    {"lbl18", "0.000", &CoolingIndicators::coolingDegree},
    {"lbl19", "#0.0", &CoolingIndicators::range_K},
    {"lbl20", "#0.0", &CoolingIndicators::approach_K},
}};
} // namespace form5_results
inline constexpr Problem1Tables kForm5Results{form5_results::kResult, form5_results::kInlet,
                                              form5_results::kOutlet, form5_results::kIndicators};

namespace form8_results {
inline constexpr std::array<common::ResultRow<Problem1Result>, 4> kResult{{
    {"lbl2", "###0.00", &Problem1Result::NTU},
    {"lbl10", "###0.00", &Problem1Result::Q_kW},
    {"lbl11", "##0.00", &Problem1Result::taOut_degC},
    {"lbl13", "###0.00", &Problem1Result::hOut_kJ_kg},
}};
inline constexpr std::array<common::ResultRow<AirState>, 3> kInlet{{
    {"lbl9", "###0.00", &AirState::twb_degC},
    {"lbl19", "###0.00", &AirState::h_kJ_kg},
    {"lbl20", "0.00000", &AirState::x_kg_kg},
}};
inline constexpr std::array<common::ResultRow<AirState>, 3> kOutlet{{
    {"lbl12", "##0.00", &AirState::twb_degC},
    {"lbl14", "##0.0", &AirState::RH_percent},
    {"lbl15", "0.00000", &AirState::x_kg_kg},
}};
inline constexpr std::array<common::ResultRow<CoolingIndicators>, 3> kIndicators{{
    {"lbl16", "0.000", &CoolingIndicators::coolingDegree},
    {"lbl17", "#0.0", &CoolingIndicators::range_K},
    {"lbl18", "#0.0", &CoolingIndicators::approach_K},
}};
} // namespace form8_results
inline constexpr Problem1Tables kForm8Results{form8_results::kResult, form8_results::kInlet,
                                              form8_results::kOutlet, form8_results::kIndicators};

// ---- Problem 2: besides the result, the dry bulb as typed and Problem 1's NTU as shown.

struct Problem2Tables {
    ResultRows<Problem2Inputs> given;
    ResultRows<Problem2Result> result;
    ResultRows<AirState> inlet;
    ResultRows<AirState> outlet;
    ResultRows<CoolingIndicators> indicators;
};

namespace form2_results {
inline constexpr std::array<common::ResultRow<Problem2Inputs>, 3> kGiven{{
    {"l25", "##0.00", &Problem2Inputs::tdb_degC},  // design
    {"l17", "###0.00", &Problem2Inputs::tdb_degC}, // inlet air
    {"l2", "###0.00", &Problem2Inputs::NTU1},
}};
inline constexpr std::array<common::ResultRow<Problem2Result>, 9> kResult{{
    {"l5", "####0.00", &Problem2Result::Qd_kW},
    {"l26", "##0.00", &Problem2Result::twb_degC}, // design
    {"l27", "##0.00", &Problem2Result::twIn_degC},
    {"l18", "###0.00", &Problem2Result::twb_degC}, // inlet air
    {"l6", "##0.00", &Problem2Result::taOut_degC},
    {"l8", "##00.00", &Problem2Result::hOut_kJ_kg},
    {"l3", "###0.00", &Problem2Result::t2_degC},
    {"l4", "###0.00", &Problem2Result::Qa_kW},
    {"l1", "###0.0", &Problem2Result::deviation_percent},
}};
inline constexpr std::array<common::ResultRow<AirState>, 3> kInlet{{
    {"l19", "####0.00", &AirState::h_kJ_kg},
    {"l20", "##0.0", &AirState::RH_percent},
    {"l21", "0.00000", &AirState::x_kg_kg},
}};
inline constexpr std::array<common::ResultRow<AirState>, 3> kOutlet{{
    {"l7", "##0.00", &AirState::twb_degC},
    {"l9", "##0.0", &AirState::RH_percent},
    {"l10", "0.00000", &AirState::x_kg_kg},
}};
inline constexpr std::array<common::ResultRow<CoolingIndicators>, 3> kIndicators{{
    {"l22", "0.000", &CoolingIndicators::coolingDegree},
    {"l23", "#0.0", &CoolingIndicators::range_K},
    {"l24", "#0.0", &CoolingIndicators::approach_K},
}};
} // namespace form2_results
inline constexpr Problem2Tables kForm2Results{form2_results::kGiven, form2_results::kResult,
                                              form2_results::kInlet, form2_results::kOutlet,
                                              form2_results::kIndicators};

namespace form6_results {
inline constexpr std::array<common::ResultRow<Problem2Inputs>, 3> kGiven{{
    {"l6", "##0.00", &Problem2Inputs::tdb_degC},  // design
    {"l50", "##0.00", &Problem2Inputs::tdb_degC}, // inlet air
    {"l2", "###0.00", &Problem2Inputs::NTU1},
}};
inline constexpr std::array<common::ResultRow<Problem2Result>, 9> kResult{{
    {"l20", kPlainText, &Problem2Result::Qd_kW},
    {"l9", "##0.00", &Problem2Result::twb_degC}, // design
    {"l3", "##0.00", &Problem2Result::twIn_degC},
    {"l51", "##0.00", &Problem2Result::twb_degC}, // inlet air
    {"l7", "##0.00", &Problem2Result::taOut_degC},
    {"l22", "###0.00", &Problem2Result::hOut_kJ_kg},
    {"l4", "##0.00", &Problem2Result::t2_degC},
    {"l10", "###0.00", &Problem2Result::Qa_kW},
    {"l28", "##0.0", &Problem2Result::deviation_percent},
}};
inline constexpr std::array<common::ResultRow<AirState>, 3> kInlet{{
    {"l25", "###0.00", &AirState::h_kJ_kg},
    {"l26", "##0.0", &AirState::RH_percent},
    {"l27", "0.00000", &AirState::x_kg_kg},
}};
inline constexpr std::array<common::ResultRow<AirState>, 3> kOutlet{{
    {"l21", "##0.00", &AirState::twb_degC},
    {"l23", "##0.0", &AirState::RH_percent},
    {"l24", "0.00000", &AirState::x_kg_kg},
}};
inline constexpr std::array<common::ResultRow<CoolingIndicators>, 3> kIndicators{{
    {"l11", "0.000", &CoolingIndicators::coolingDegree},
    {"l12", "#0.0", &CoolingIndicators::range_K},
    {"l13", "#0.0", &CoolingIndicators::approach_K},
}};
} // namespace form6_results
inline constexpr Problem2Tables kForm6Results{form6_results::kGiven, form6_results::kResult,
                                              form6_results::kInlet, form6_results::kOutlet,
                                              form6_results::kIndicators};

// ---- Problem 3

struct Problem3Tables {
    ResultRows<Problem3Result> result;
    ResultRows<AirState> inlet; // Problem 1's inlet air computed again, where the window shows it
    ResultRows<AirState> outlet;
    ResultRows<CoolingIndicators> indicators;
};

namespace form10_results {
inline constexpr std::array<common::ResultRow<Problem3Result>, 6> kResult{{
    {"l20", "#0.00", &Problem3Result::LoverG3},
    {"l21", "###0.00", &Problem3Result::NTU3},
    {"l22", "###0.00", &Problem3Result::Q3_kW},
    {"l23", "##0.00", &Problem3Result::t3_degC},
    {"l24", "##0.00", &Problem3Result::taOut_degC},
    {"l26", "##00.00", &Problem3Result::hOut_kJ_kg},
}};
inline constexpr std::array<common::ResultRow<AirState>, 3> kOutlet{{
    {"l25", "##0.00", &AirState::twb_degC},
    {"l28", "##0.0", &AirState::RH_percent},
    {"l27", "0.00000", &AirState::x_kg_kg},
}};
inline constexpr std::array<common::ResultRow<CoolingIndicators>, 3> kIndicators{{
    {"l13", "0.000", &CoolingIndicators::coolingDegree},
    {"l14", "#0.0", &CoolingIndicators::range_K},
    {"l15", "#0.0", &CoolingIndicators::approach_K},
}};
} // namespace form10_results
inline constexpr Problem3Tables kForm10Results{
    form10_results::kResult, {}, form10_results::kOutlet, form10_results::kIndicators};

namespace form9_results {
inline constexpr std::array<common::ResultRow<Problem3Result>, 6> kResult{{
    {"l20", "#0.00", &Problem3Result::LoverG3},
    {"l21", "###0.000", &Problem3Result::NTU3},
    {"l22", "###0.00", &Problem3Result::Q3_kW},
    {"l23", "##0.00", &Problem3Result::t3_degC},
    {"l24", "##0.00", &Problem3Result::taOut_degC},
    {"l26", "###0.00", &Problem3Result::hOut_kJ_kg},
}};
inline constexpr std::array<common::ResultRow<AirState>, 3> kInlet{{
    {"l9", "##0.00", &AirState::twb_degC},
    {"l11", "###0.00", &AirState::h_kJ_kg},
    {"l12", "0.00000", &AirState::x_kg_kg},
}};
inline constexpr std::array<common::ResultRow<AirState>, 3> kOutlet{{
    {"l25", "##0.00", &AirState::twb_degC},
    {"l28", "##0.0", &AirState::RH_percent},
    {"l27", "0.00000", &AirState::x_kg_kg},
}};
inline constexpr std::array<common::ResultRow<CoolingIndicators>, 3> kIndicators{{
    {"l13", "0.000", &CoolingIndicators::coolingDegree},
    {"l14", "#0.0", &CoolingIndicators::range_K},
    {"l15", "#0.0", &CoolingIndicators::approach_K},
}};
} // namespace form9_results
inline constexpr Problem3Tables kForm9Results{form9_results::kResult, form9_results::kInlet,
                                              form9_results::kOutlet, form9_results::kIndicators};

// ---- Problem 4

struct Problem4Tables {
    ResultRows<Problem4Result> result;
    ResultRows<AirState> inlet;
    ResultRows<AirState> outlet;
    ResultRows<CoolingIndicators> indicators;
};

namespace form3_results {
inline constexpr std::array<common::ResultRow<Problem4Result>, 9> kResult{{
    {"l10", "##0.0", &Problem4Result::tdb_degC}, // inlet air
    {"l11", "##0.0", &Problem4Result::twb_degC},
    {"l21", "##0.00", &Problem4Result::L_kg_s},
    {"l22", "##0.00", &Problem4Result::G_kg_s},
    {"l23", "#0.000", &Problem4Result::LoverG3},
    {"l24", "##0.00", &Problem4Result::twOut_degC},
    {"l28", "##0.00", &Problem4Result::NTU},
    {"l15", "##0.00", &Problem4Result::taOut_degC}, // outlet air
    {"l17", "##00.00", &Problem4Result::hOut_kJ_kg},
}};
inline constexpr std::array<common::ResultRow<AirState>, 3> kInlet{{
    {"l12", "####0.0000", &AirState::h_kJ_kg},
    {"l13", "##0.0", &AirState::RH_percent},
    {"l14", "0.00000", &AirState::x_kg_kg},
}};
inline constexpr std::array<common::ResultRow<AirState>, 3> kOutlet{{
    {"l16", "##0.00", &AirState::twb_degC},
    {"l18", "##0.0", &AirState::RH_percent},
    {"l19", "0.00000", &AirState::x_kg_kg},
}};
inline constexpr std::array<common::ResultRow<CoolingIndicators>, 3> kIndicators{{
    {"l25", "0.000", &CoolingIndicators::coolingDegree},
    {"l26", "#0.0", &CoolingIndicators::range_K},
    {"l27", "#0.0", &CoolingIndicators::approach_K},
}};
} // namespace form3_results
inline constexpr Problem4Tables kForm3Results{form3_results::kResult, form3_results::kInlet,
                                              form3_results::kOutlet, form3_results::kIndicators};

namespace form4_results {
inline constexpr std::array<common::ResultRow<Problem4Result>, 9> kResult{{
    {"l10", "##0.0", &Problem4Result::tdb_degC}, // inlet air
    {"l11", "##0.0", &Problem4Result::twb_degC},
    {"l21", "###0.00", &Problem4Result::L_kg_s},
    {"l22", "###0.00", &Problem4Result::G_kg_s},
    {"l23", "#0.00", &Problem4Result::LoverG3},
    {"l24", "##0.0", &Problem4Result::twOut_degC},
    {"l28", "###0.00", &Problem4Result::NTU},
    {"l15", "##0.00", &Problem4Result::taOut_degC}, // outlet air
    {"l17", "###0.00", &Problem4Result::hOut_kJ_kg},
}};
inline constexpr std::array<common::ResultRow<AirState>, 3> kInlet{{
    {"l12", "###0.00", &AirState::h_kJ_kg},
    {"l13", "##0.0", &AirState::RH_percent},
    {"l14", "0.00000", &AirState::x_kg_kg},
}};
inline constexpr std::array<common::ResultRow<AirState>, 3> kOutlet{{
    {"l16", "##0.00", &AirState::twb_degC},
    {"l18", "##0.0", &AirState::RH_percent},
    {"l19", "0.00000", &AirState::x_kg_kg},
}};
inline constexpr std::array<common::ResultRow<CoolingIndicators>, 3> kIndicators{{
    {"l25", "0.000", &CoolingIndicators::coolingDegree},
    {"l26", "#0.0", &CoolingIndicators::range_K},
    {"l27", "#0.0", &CoolingIndicators::approach_K},
}};
} // namespace form4_results
inline constexpr Problem4Tables kForm4Results{form4_results::kResult, form4_results::kInlet,
                                              form4_results::kOutlet, form4_results::kIndicators};

} // namespace brumel
