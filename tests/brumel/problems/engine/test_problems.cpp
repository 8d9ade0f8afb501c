// The four problem calculations of both tower types, as tables: the texts the windows show,
// formatted through the windows' own result tables, refusals found before anything changes and
// failures found after computing started.
#include "brumel/problems/engine/air_state.h"
#include "brumel/problems/engine/problem1.h"
#include "brumel/problems/engine/problem2.h"
#include "brumel/problems/engine/problem3.h"
#include "brumel/problems/engine/problem4.h"
#include "brumel/problems/result_tables.h"
#include "common/core/number_text.h"
#include "common/core/outcome.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

using namespace brumel;
using common::Ending;

namespace {

// Formats a number as a window would, with the default separators. The Problem 3 characteristic
// test calls it with "###0.000", so 35.94 shows as "35.940", and a difference of half a thousandth
// changes the text.
std::string shown(double value, const char* pattern) {
    return common::formatPattern(value, pattern, common::NumberSeparators{});
}

// Names each Ending so that ASSERT_STREQ prints a readable mismatch, such as "Refused" against
// "Solved", rather than enum integers. The switch covers the three enumerators; "?" is returned
// only for another value cast into the enum.
const char* endingName(Ending e) {
    switch (e) {
    case Ending::Solved:
        return "Solved";
    case Ending::Refused:
        return "Refused";
    case Ending::Failed:
        return "Failed";
    }
    return "?";
}

// The texts of the labels `controls` names ("lbl2 lbl10 | lbl9"), in that order; a bar stays.
std::string textsOf(const std::vector<common::ResultText>& texts, const std::string& controls) {
    // Reads the names as whitespace-separated tokens. For example, "lbl2 lbl10 | lbl9" with lbl2
    // 30.58, lbl10 2095.00 and lbl9 18.60 gives "30.58 2095.00 | 18.60". A name that textFor does
    // not find becomes "<no lbl9>" in its place, so the comparison with the expected string shows
    // which label is missing instead of stopping the test.
    std::istringstream names(controls);
    std::string out;
    for (std::string name; names >> name;) {
        // A space goes before every token except the first, so the result has single spaces and no
        // leading or trailing one, matching the expected strings.
        if (!out.empty()) out += ' ';
        out += name == "|" ? name : common::textFor(texts, name).value_or("<no " + name + ">");
    }
    return out;
}

// The texts a window shows of a result: each part formatted through its result table as the window
// writes them (a point for the separator), or empty texts where the calculation did not solve.
class WindowTexts {
  public:
    // shownWhen computes the Shown value once per result, and every formatResults call receives
    // it, so all parts of one result either show their texts or empty them together.
    explicit WindowTexts(bool solved) : shown_(shownWhen(solved)) {}
    // Returns *this so that parts chain in one expression. Each part's texts are appended in the
    // order its rows list them, after those of the earlier parts.
    template <class Part> WindowTexts& add(ResultRows<Part> rows, const Part& part) {
        for (common::ResultText& t : common::formatResults(rows, part, common::NumberSeparators{}, shown_))
            texts_.push_back(std::move(t));
        return *this;
    }
    // The reference stays valid while this object lives; windowTexts copies from it before
    // returning.
    const std::vector<common::ResultText>& texts() const { return texts_; }

  private:
    // Fixed at construction and the same for every part added later.
    common::Shown shown_;
    // Owns the formatted texts, in the order add was called.
    std::vector<common::ResultText> texts_;
};

// The result's texts; the fields the window writes again from `in` come first, shown whatever the
// ending (a window shows nothing of a refused calculation).
template <class Inputs, class Result>
std::vector<common::ResultText> windowTexts(const ProblemTables<Inputs, Result>& t, const Inputs& in,
                                            const Result& r) {
    // Adds the result parts in the order result, inlet, outlet, indicators, each through the
    // matching table of the same ProblemTables.
    WindowTexts results(r.solved());
    results.add(t.result, r).add(t.inlet, r.inlet).add(t.outlet, r.outlet).add(t.indicators, r.indicators);
    // The fields are formatted without a Shown argument, unlike the results, so their texts exist
    // for Solved, Refused and Failed alike; they come before the result texts.
    std::vector<common::ResultText> texts = common::formatResults(t.fields, in, common::NumberSeparators{});
    // Copies the result texts after the fields; `results` still lives here, so the reference from
    // texts() is valid.
    texts.insert(texts.end(), results.texts().begin(), results.texts().end());
    return texts;
}

// ---- Problem 1

struct Problem1Case {
    // Becomes the test name through the table's name generator, so it must be unique and contain
    // only letters, digits and underscores.
    const char* name;
    // The test body never reads it.
    const char* source; // where the expected texts come from
    // True selects CounterFlowProblem1 with the Form5 table; false selects CrossFlowProblem1 with
    // the Form8 table.
    bool counter;
    // The values as typed into the window's fields, before any rounding.
    Problem1Inputs in;
    // Compared first; when it differs, the case stops before any text is compared.
    Ending ending;
    // NTU Q | inlet twb h x | outlet ta twb h RH x | cooling degree, range, approach
    const char* expected;
};
// Lets gtest print a failing case by its name instead of the raw bytes of the struct.
void PrintTo(const Problem1Case& c, std::ostream* os) {
    *os << c.name;
}

// The window's texts in the order of `expected`.
std::string summary(const Problem1Inputs& in, const Problem1Result& r, bool counter) {
    // The two windows show the same quantities under different label names, so each has its own
    // list. The inlet enthalpy and x are lbl11 and lbl12 on the counter-flow window but lbl19 and
    // lbl20 on the cross-flow one. The outlet group is lbl13 to lbl17 against lbl11 to lbl15, and
    // the indicators lbl18 to lbl20 against lbl16 to lbl18. NTU, Q and the inlet wet bulb share
    // lbl2, lbl10 and lbl9.
    return counter
               ? textsOf(windowTexts(kForm5Results, in, r),
                         "lbl2 lbl10 | lbl9 lbl11 lbl12 | lbl13 lbl14 lbl15 lbl16 lbl17 | lbl18 lbl19 lbl20")
               : textsOf(windowTexts(kForm8Results, in, r),
                         "lbl2 lbl10 | lbl9 lbl19 lbl20 | lbl11 lbl12 lbl13 lbl14 lbl15 | lbl16 lbl17 lbl18");
}

// A value-parameterised suite: each Problem1Case in the table below runs ShowsWhatTheWindowShows
// once.
class Problem1Table : public ::testing::TestWithParam<Problem1Case> {};

TEST_P(Problem1Table, ShowsWhatTheWindowShows) {
    const Problem1Case& c = GetParam();
    // Runs the calculation of the case's tower type directly on the typed inputs; no window is
    // created.
    const Problem1Result r = c.counter ? CounterFlowProblem1(c.in) : CrossFlowProblem1(c.in);
    // An assert, so a wrong ending stops the case here; otherwise the expected texts would be
    // compared against results formatted for the other ending.
    ASSERT_STREQ(endingName(r.outcome.ending), endingName(c.ending));
    // nullptr marks cases that test only the ending: the refusals, the failures, and the bound
    // cases CounterDryBulbAtZero and CrossAtEveryBound.
    if (c.expected) {
        EXPECT_EQ(summary(c.in, r, c.counter), c.expected);
    }
}

// Several expected numbers can be checked by hand. Q is 4.19 x L x range in every solved case:
// 4.19 x 100 x 5 = 2095.00, 4.19 x 40 x 28 = 4692.80, 4.19 x 200 x 21 = 17598.00. The range is
// tw,in - tw,out, and the approach is tw,out less the inlet wet bulb (33 - 18.60 = 14.4, 26.7 -
// 24.60 = 2.1). The cooling degree matches range / (tw,in - inlet wet bulb): 5 / 19.4 = 0.258, 3 /
// 15.87 = 0.189, 28 / 31.03 = 0.902. The final lambda names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Problems, Problem1Table,
    ::testing::Values(
        Problem1Case{"CounterInitialTexts",
                     "worked example for Q = 4.19 x 100 x 5 and the range 5.0; the rest pinned from an "
                     "earlier run",
                     true,
                     {.L_kg_s = 100,
                      .G_kg_s = 90,
                      .twIn_degC = 38,
                      .twOut_degC = 33,
                      .p_bar = 1,
                      .tdb_degC = 25,
                      .RH_percent = 55},
                     Ending::Solved,
                     "30.58 2095.00 | 18.60 53.18 0.01102 | 28.05 24.89 76.46 77.9 0.01891 | 0.258 5.0 14.4"},
        Problem1Case{"CrossInitialTexts",
                     "pinned from an earlier run; Q = 4.19 x 90 x 3 also by hand",
                     false,
                     {.L_kg_s = 90,
                      .G_kg_s = 70,
                      .twIn_degC = 37,
                      .twOut_degC = 34,
                      .p_bar = 1,
                      .tdb_degC = 28,
                      .RH_percent = 55},
                     Ending::Solved,
                     "17.97 1131.30 | 21.13 61.82 0.01320 | 29.68 25.26 78.00 70.6 0.01885 | 0.189 3.0 12.9"},
        // A cell of the NTU 445 run balances only across the jump of hs at 0 degC.
        Problem1Case{
            "CrossWaterCooledNearFreezing",
            "fault mended; NTU and Q checked against an independent transcription, the rest pinned from an "
            "earlier run",
            false,
            {.L_kg_s = 40,
             .G_kg_s = 150,
             .twIn_degC = 30,
             .twOut_degC = 2,
             .p_bar = 1,
             .tdb_degC = 5,
             .RH_percent = 20},
            Ending::Solved,
            "442.50 4692.80 | -1.03 7.74 0.00109 | 12.68 13.80 39.03 112.4 0.01042 | 0.902 28.0 3.0"},
        // Equal water temperatures give NTU 0, Q 0, range 0 and cooling degree 0, and the air leaves
        // as it came.
        Problem1Case{"CounterEqualWaterTemperatures",
                     "worked example for NTU, Q, the outlet air, cooling degree and range; the approach 14.4 "
                     "(tw,out 33 less the inlet wet bulb 18.60) pinned from an earlier run",
                     true,
                     {.L_kg_s = 100,
                      .G_kg_s = 90,
                      .twIn_degC = 33,
                      .twOut_degC = 33,
                      .p_bar = 1,
                      .tdb_degC = 25,
                      .RH_percent = 55},
                     Ending::Solved,
                     "0.00 0.00 | 18.60 53.18 0.01102 | 25.00 18.60 53.18 55.0 0.01102 | 0.000 0.0 14.4"},
        // The same with 0.01 kg/s of water: at NTU 0 the cells' tolerance alone lets the cross-flow
        // grid cool that water by 0.1 K, more than the search's 0.01 K.
        Problem1Case{"CounterEqualWaterTemperaturesSmallWaterFlow",
                     "worked example for NTU, Q, the outlet air, cooling degree and range; the inlet air as "
                     "in CounterInitialTexts, the approach by hand",
                     true,
                     {.L_kg_s = 0.01,
                      .G_kg_s = 90,
                      .twIn_degC = 38,
                      .twOut_degC = 38,
                      .p_bar = 1,
                      .tdb_degC = 25,
                      .RH_percent = 55},
                     Ending::Solved,
                     "0.00 0.00 | 18.60 53.18 0.01102 | 25.00 18.60 53.18 55.0 0.01102 | 0.000 0.0 19.4"},
        Problem1Case{"CrossEqualWaterTemperaturesSmallWaterFlow",
                     "fault mended; worked example for NTU, Q, the outlet air, cooling degree and range; the "
                     "inlet air as in CrossInitialTexts, the approach by hand",
                     false,
                     {.L_kg_s = 0.01,
                      .G_kg_s = 70,
                      .twIn_degC = 37,
                      .twOut_degC = 37,
                      .p_bar = 1,
                      .tdb_degC = 28,
                      .RH_percent = 55},
                     Ending::Solved,
                     "0.00 0.00 | 21.13 61.82 0.01320 | 28.00 21.13 61.82 55.0 0.01320 | 0.000 0.0 15.9"},
        Problem1Case{"CounterZeroAirFlow",
                     "fault mended",
                     true,
                     {.L_kg_s = 100,
                      .G_kg_s = 0,
                      .twIn_degC = 38,
                      .twOut_degC = 33,
                      .p_bar = 1,
                      .tdb_degC = 25,
                      .RH_percent = 55},
                     Ending::Refused,
                     nullptr},
        Problem1Case{"CounterZeroWaterFlow",
                     "fault mended",
                     true,
                     {.L_kg_s = 0,
                      .G_kg_s = 90,
                      .twIn_degC = 38,
                      .twOut_degC = 33,
                      .p_bar = 1,
                      .tdb_degC = 25,
                      .RH_percent = 55},
                     Ending::Refused,
                     nullptr},
        Problem1Case{"CrossZeroAirFlow",
                     "fault mended",
                     false,
                     {.L_kg_s = 90,
                      .G_kg_s = 0,
                      .twIn_degC = 37,
                      .twOut_degC = 34,
                      .p_bar = 1,
                      .tdb_degC = 28,
                      .RH_percent = 55},
                     Ending::Refused,
                     nullptr},
        Problem1Case{"CrossZeroWaterFlow",
                     "fault mended",
                     false,
                     {.L_kg_s = 0,
                      .G_kg_s = 70,
                      .twIn_degC = 37,
                      .twOut_degC = 34,
                      .p_bar = 1,
                      .tdb_degC = 28,
                      .RH_percent = 55},
                     Ending::Refused,
                     nullptr},
        // The inlet wet bulb at 25 degC and 55 % is 18.60: water at 18.5 cannot be cooled.
        Problem1Case{"CounterWaterInletBelowWetBulb",
                     "fault mended",
                     true,
                     {.L_kg_s = 100,
                      .G_kg_s = 90,
                      .twIn_degC = 18.5,
                      .twOut_degC = 18,
                      .p_bar = 1,
                      .tdb_degC = 25,
                      .RH_percent = 55},
                     Ending::Failed,
                     nullptr},
        Problem1Case{"CrossWaterInletBelowWetBulb",
                     "fault mended",
                     false,
                     {.L_kg_s = 90,
                      .G_kg_s = 70,
                      .twIn_degC = 18.5,
                      .twOut_degC = 18,
                      .p_bar = 1,
                      .tdb_degC = 25,
                      .RH_percent = 55},
                     Ending::Failed,
                     nullptr},
        // The window refuses water leaving warmer than it came; the sum would be negative.
        Problem1Case{"CounterOutletAboveInlet",
                     "fault mended",
                     true,
                     {.L_kg_s = 100,
                      .G_kg_s = 90,
                      .twIn_degC = 33,
                      .twOut_degC = 38,
                      .p_bar = 1,
                      .tdb_degC = 25,
                      .RH_percent = 55},
                     Ending::Refused,
                     nullptr},
        Problem1Case{"CrossOutletAboveInlet",
                     "fault mended",
                     false,
                     {.L_kg_s = 90,
                      .G_kg_s = 70,
                      .twIn_degC = 34,
                      .twOut_degC = 37,
                      .p_bar = 1,
                      .tdb_degC = 28,
                      .RH_percent = 55},
                     Ending::Refused,
                     nullptr},
        // Inlet wet bulb 17.79: every step's driving force is positive, but at the bottom the air
        // meets water colder than its wet bulb. The sum would show NTU 287.41 and approach -0.1.
        Problem1Case{"CounterOutletBelowInletWetBulb",
                     "fault mended",
                     true,
                     {.L_kg_s = 20,
                      .G_kg_s = 150,
                      .twIn_degC = 30,
                      .twOut_degC = 17.7,
                      .p_bar = 1,
                      .tdb_degC = 25,
                      .RH_percent = 50},
                     Ending::Failed,
                     nullptr},
        // The grid meets 26.7 near NTU 10.3 and fails from NTU 12 on: the failing step 15 is the
        // upper end of the bracket [10, 15].
        Problem1Case{"CrossGridFailsAboveTheRoot",
                     "fault mended; NTU checked against a literal transcription of the grid bisected over "
                     "[10, 15], the rest pinned from this run",
                     false,
                     {.L_kg_s = 1.2,
                      .G_kg_s = 1,
                      .twIn_degC = 36,
                      .twOut_degC = 26.7,
                      .p_bar = 1,
                      .tdb_degC = 31,
                      .RH_percent = 60},
                     Ending::Solved,
                     "10.31 46.76 | 24.60 75.21 0.01722 | 33.61 33.72 121.99 100.7 0.03441 | 0.816 9.3 2.1"},
        Problem1Case{"CrossGridFailsBeforeTheOutlet",
                     "fault mended",
                     false,
                     {.L_kg_s = 1.2,
                      .G_kg_s = 1,
                      .twIn_degC = 36,
                      .twOut_degC = 26.5,
                      .p_bar = 1,
                      .tdb_degC = 31,
                      .RH_percent = 60},
                     Ending::Failed,
                     nullptr},
        // The lowest outlet any valid run of the grid gives is about 22.285: the midpoint at NTU
        // 108005 gave 22.2895, within 0.01 K of 22.28 from above, and was shown.
        Problem1Case{"CrossOutletJustBelowWhatTheGridReaches",
                     "fault mended",
                     false,
                     {.L_kg_s = 90,
                      .G_kg_s = 70,
                      .twIn_degC = 37,
                      .twOut_degC = 22.28,
                      .p_bar = 1,
                      .tdb_degC = 28,
                      .RH_percent = 55},
                     Ending::Failed,
                     nullptr},
        // What the windows' fields refuse on leaving; hot water and air showed RH,out 5.3e95 %.
        Problem1Case{"CrossHotWaterAndAirBeyondTheFields",
                     "fault mended",
                     false,
                     {.L_kg_s = 9,
                      .G_kg_s = 40.75,
                      .twIn_degC = 718,
                      .twOut_degC = 696,
                      .p_bar = 1,
                      .tdb_degC = 687,
                      .RH_percent = 66},
                     Ending::Refused,
                     nullptr},
        Problem1Case{"CounterDryBulbAboveItsBound",
                     "fault mended",
                     true,
                     {.L_kg_s = 100,
                      .G_kg_s = 90,
                      .twIn_degC = 38,
                      .twOut_degC = 33,
                      .p_bar = 1,
                      .tdb_degC = 80.5,
                      .RH_percent = 55},
                     Ending::Refused,
                     nullptr},
        Problem1Case{"CrossDryBulbAboveItsBound",
                     "fault mended",
                     false,
                     {.L_kg_s = 90,
                      .G_kg_s = 70,
                      .twIn_degC = 37,
                      .twOut_degC = 34,
                      .p_bar = 1,
                      .tdb_degC = 70.5,
                      .RH_percent = 55},
                     Ending::Refused,
                     nullptr},
        Problem1Case{"CrossPressureBelowItsRange",
                     "fault mended",
                     false,
                     {.L_kg_s = 90,
                      .G_kg_s = 70,
                      .twIn_degC = 37,
                      .twOut_degC = 34,
                      .p_bar = 0.85,
                      .tdb_degC = 28,
                      .RH_percent = 55},
                     Ending::Refused,
                     nullptr},
        Problem1Case{"CounterHumidityAboveItsBound",
                     "fault mended",
                     true,
                     {.L_kg_s = 100,
                      .G_kg_s = 90,
                      .twIn_degC = 38,
                      .twOut_degC = 33,
                      .p_bar = 1,
                      .tdb_degC = 25,
                      .RH_percent = 100.5},
                     Ending::Refused,
                     nullptr},
        Problem1Case{"CounterFlowAboveItsBound",
                     "fault mended",
                     true,
                     {.L_kg_s = 200.5,
                      .G_kg_s = 90,
                      .twIn_degC = 38,
                      .twOut_degC = 33,
                      .p_bar = 1,
                      .tdb_degC = 25,
                      .RH_percent = 55},
                     Ending::Refused,
                     nullptr},
        // No field keeps a minus sign, so neither does the calculation.
        Problem1Case{"CounterDryBulbBelowZero",
                     "fault mended",
                     true,
                     {.L_kg_s = 100,
                      .G_kg_s = 90,
                      .twIn_degC = 38,
                      .twOut_degC = 33,
                      .p_bar = 1,
                      .tdb_degC = -10,
                      .RH_percent = 55},
                     Ending::Refused,
                     nullptr},
        Problem1Case{"CounterWaterOutletBelowZero",
                     "fault mended",
                     true,
                     {.L_kg_s = 100,
                      .G_kg_s = 90,
                      .twIn_degC = 5,
                      .twOut_degC = -2,
                      .p_bar = 1,
                      .tdb_degC = -20,
                      .RH_percent = 55},
                     Ending::Refused,
                     nullptr},
        Problem1Case{"CrossDryBulbBelowZero",
                     "fault mended",
                     false,
                     {.L_kg_s = 90,
                      .G_kg_s = 70,
                      .twIn_degC = 37,
                      .twOut_degC = 34,
                      .p_bar = 1,
                      .tdb_degC = -10,
                      .RH_percent = 55},
                     Ending::Refused,
                     nullptr},
        Problem1Case{"CrossWaterOutletBelowZero",
                     "fault mended",
                     false,
                     {.L_kg_s = 90,
                      .G_kg_s = 70,
                      .twIn_degC = 5,
                      .twOut_degC = -2,
                      .p_bar = 1,
                      .tdb_degC = -20,
                      .RH_percent = 55},
                     Ending::Refused,
                     nullptr},
        // 0 itself passes, as in the fields.
        Problem1Case{"CounterDryBulbAtZero",
                     "fault mended",
                     true,
                     {.L_kg_s = 100,
                      .G_kg_s = 90,
                      .twIn_degC = 38,
                      .twOut_degC = 33,
                      .p_bar = 1,
                      .tdb_degC = 0,
                      .RH_percent = 55},
                     Ending::Solved,
                     nullptr},
        // The bounds themselves pass, as in the fields.
        Problem1Case{"CrossAtEveryBound",
                     "fault mended",
                     false,
                     {.L_kg_s = 200,
                      .G_kg_s = 200,
                      .twIn_degC = 90,
                      .twOut_degC = 80,
                      .p_bar = 1.15,
                      .tdb_degC = 70,
                      .RH_percent = 100},
                     Ending::Solved,
                     nullptr},
        // NTU 186.32 over 25 steps: at the top the trapezoid step for the air's dry bulb swung
        // past the water and showed 46.21 degC, above the 46.05 of the water entering.
        Problem1Case{
            "CounterExhaustWarmerThanTheWaterEntering",
            "fault mended; ta,out between the inlet air and the water entering, the rest pinned from "
            "this run",
            true,
            {.L_kg_s = 91.85,
             .G_kg_s = 10.6,
             .twIn_degC = 46.05,
             .twOut_degC = 41.74,
             .p_bar = 1.014,
             .tdb_degC = 29.85,
             .RH_percent = 54.2},
            Ending::Solved,
            "186.32 1658.71 | 22.58 66.55 0.01430 | 45.96 45.92 223.03 99.7 0.06836 | 0.184 4.3 19.2"},
        // NTU 7205, so k = NTU / (40 G) = 132 in every cell: each cell's trapezoid step swung the air
        // past its water, and the exhaust showed 44.78 degC, above the 41.72 of the water entering.
        Problem1Case{
            "CrossExhaustWarmerThanTheWaterEntering",
            "fault mended; ta,out between the inlet air and the water entering, the rest pinned from "
            "this run",
            false,
            {.L_kg_s = 1.6,
             .G_kg_s = 1.36,
             .twIn_degC = 41.72,
             .twOut_degC = 13,
             .p_bar = 1.014,
             .tdb_degC = 16.83,
             .RH_percent = 55.3},
            Ending::Solved,
            "7205.00 192.54 | 11.79 33.52 0.00657 | 40.46 41.08 175.04 103.8 0.05216 | 0.960 28.7 1.2"},
        // Large flows, small approach: the grid reaches 24 past the step table's 495.
        Problem1Case{
            "CrossPastTheStepTable",
            "fault mended; the steps 505 to 1125 and the midpoints 965, 885, 925, 905, 895 by hand, NTU "
            "checked against a literal transcription of the grid, the rest pinned from this run",
            false,
            {.L_kg_s = 200,
             .G_kg_s = 200,
             .twIn_degC = 45,
             .twOut_degC = 24,
             .p_bar = 1,
             .tdb_degC = 25,
             .RH_percent = 50},
            Ending::Solved,
            "895.00 17598.00 | 17.79 50.59 0.01000 | 35.42 36.22 138.56 105.3 0.04011 | 0.772 21.0 6.2"}),
    [](const ::testing::TestParamInfo<Problem1Case>& p) { return std::string(p.param.name); });

// ---- Problem 2

struct Problem2Case {
    // Used as the test name through the table's name generator, as in Problem1Case.
    const char* name;
    const char* source;
    // True selects CounterFlowProblem2 with the Form2 table; false selects CrossFlowProblem2 with
    // the Form6 table.
    bool counter;
    // Gd_kg_s is set in only a few cases; the others take the member's default.
    Problem2Inputs in;
    // Checked before any text; nullptr in expected then leaves the case at that.
    Ending ending;
    // Qd | inlet h RH x | t2 Qa deviation | outlet ta twb h RH x | cooling degree, range, approach
    const char* expected;
};
// An overload for Problem2Case, picked by gtest from the parameter type, printing the name only.
void PrintTo(const Problem2Case& c, std::ostream* os) {
    *os << c.name;
}

// The window's texts in the order of `expected`.
std::string summary(const Problem2Inputs& in, const Problem2Result& r, bool counter) {
    // Problem 2's windows use l-labels numbered differently on each type. Qd is l5 on the
    // counter-flow window and l20 on the cross-flow one, and the outlet dry bulb is l6 against l7.
    // Each window's table also sets the decimals, so the cross-flow initial case shows Qd as
    // 1131.3 and the counter-flow one as 1131.30.
    return counter ? textsOf(windowTexts(kForm2Results, in, r),
                             "l5 | l19 l20 l21 | l3 l4 l1 | l6 l7 l8 l9 l10 | l22 l23 l24")
                   : textsOf(windowTexts(kForm6Results, in, r),
                             "l20 | l25 l26 l27 | l4 l10 l28 | l7 l21 l22 l23 l24 | l11 l12 l13");
}

// Runs ShowsWhatTheWindowShows once per Problem2Case in the table below.
class Problem2Table : public ::testing::TestWithParam<Problem2Case> {};

TEST_P(Problem2Table, ShowsWhatTheWindowShows) {
    const Problem2Case& c = GetParam();
    // The ending is checked before any text, and only cases with expected texts compare them, as
    // for Problem 1.
    const Problem2Result r = c.counter ? CounterFlowProblem2(c.in) : CrossFlowProblem2(c.in);
    ASSERT_STREQ(endingName(r.outcome.ending), endingName(c.ending));
    if (c.expected) {
        EXPECT_EQ(summary(c.in, r, c.counter), c.expected);
    }
}

// Here the range, approach and cooling degree use the computed outlet t2, not the typed tw,out. In
// CounterInitialTexts, 34 - 30.74 = 3.26 shows 3.3, 30.74 - 21 = 9.74 shows 9.7, and 3.26 / 13 =
// 0.251. In CrossInitialTexts, 34 - 31.69 gives 2.3 and 31.69 - 21 gives 10.7. The deviation
// agrees with (Qa - Qd) / Qd in per cent: (1365.19 - 1131.30) / 1131.30 = 20.7 and (872.60 -
// 1131.30) / 1131.30 = -22.9.
INSTANTIATE_TEST_SUITE_P(
    Problems, Problem2Table,
    ::testing::Values(
        // Qd = 4.19 x 90 x 3: the cross-flow window's worked example, the same by hand for counter
        // flow; the rest pinned from an earlier run.
        Problem2Case{
            "CounterInitialTexts",
            "Qd by hand, the rest pinned from an earlier run",
            true,
            {.Ld_kg_s = 90,
             .twIn_degC = 34,
             .twOut_degC = 31,
             .twb_degC = 21,
             .tdb_degC = 27,
             .NTU1 = 30.58,
             .L1_kg_s = 100,
             .G1_kg_s = 90,
             .p_bar = 1},
            Ending::Solved,
            "1131.30 | 61.35 59.3 0.01342 | 30.74 1365.19 20.7 | 28.57 24.91 76.51 74.8 0.01872 | 0.251 "
            "3.3 9.7"},
        Problem2Case{
            "CrossInitialTexts",
            "worked example, pinned from an earlier run",
            false,
            {.Ld_kg_s = 90,
             .twIn_degC = 34,
             .twOut_degC = 31,
             .twb_degC = 21,
             .tdb_degC = 25,
             .NTU1 = 17.97,
             .L1_kg_s = 90,
             .G1_kg_s = 70,
             .p_bar = 1},
            Ending::Solved,
            "1131.3 | 61.35 70.6 0.01423 | 31.69 872.60 -22.9 | 26.77 24.26 73.81 81.7 0.01840 | 0.178 "
            "2.3 10.7"},
        // The inlet is used as its field shows it: 31.004 shows 31.00, the typed outlet 31.
        Problem2Case{"CounterInletRoundsOntoOutlet",
                     "fault mended",
                     true,
                     {.Ld_kg_s = 90,
                      .twIn_degC = 31.004,
                      .twOut_degC = 31,
                      .twb_degC = 21,
                      .tdb_degC = 27,
                      .NTU1 = 30.58,
                      .L1_kg_s = 100,
                      .G1_kg_s = 90,
                      .p_bar = 1},
                     Ending::Refused,
                     nullptr},
        Problem2Case{"CounterWetBulbAtWaterInlet",
                     "fault mended",
                     true,
                     {.Ld_kg_s = 90,
                      .twIn_degC = 32,
                      .twOut_degC = 31,
                      .twb_degC = 32,
                      .tdb_degC = 33,
                      .NTU1 = 30.58,
                      .L1_kg_s = 100,
                      .G1_kg_s = 90,
                      .p_bar = 1},
                     Ending::Refused,
                     nullptr},
        Problem2Case{"CrossWetBulbAtWaterInlet",
                     "fault mended",
                     false,
                     {.Ld_kg_s = 90,
                      .twIn_degC = 32,
                      .twOut_degC = 31,
                      .twb_degC = 32,
                      .tdb_degC = 33,
                      .NTU1 = 17.97,
                      .L1_kg_s = 90,
                      .G1_kg_s = 70,
                      .p_bar = 1},
                     Ending::Refused,
                     nullptr},
        Problem2Case{"CounterZeroDesignFlow",
                     "fault mended",
                     true,
                     {.Ld_kg_s = 0,
                      .twIn_degC = 34,
                      .twOut_degC = 31,
                      .twb_degC = 21,
                      .tdb_degC = 27,
                      .NTU1 = 30.58,
                      .L1_kg_s = 100,
                      .G1_kg_s = 90,
                      .p_bar = 1},
                     Ending::Refused,
                     nullptr},
        Problem2Case{"CrossZeroDesignFlow",
                     "fault mended",
                     false,
                     {.Ld_kg_s = 0,
                      .twIn_degC = 34,
                      .twOut_degC = 31,
                      .twb_degC = 21,
                      .tdb_degC = 25,
                      .NTU1 = 17.97,
                      .L1_kg_s = 90,
                      .G1_kg_s = 70,
                      .p_bar = 1},
                     Ending::Refused,
                     nullptr},
        // A wet bulb of 8 at a dry bulb of 27 needs negative humidity.
        Problem2Case{"CounterInletAirWithoutState",
                     "fault mended",
                     true,
                     {.Ld_kg_s = 90,
                      .twIn_degC = 34,
                      .twOut_degC = 31,
                      .twb_degC = 8,
                      .tdb_degC = 27,
                      .NTU1 = 30.58,
                      .L1_kg_s = 100,
                      .G1_kg_s = 90,
                      .p_bar = 1},
                     Ending::Failed,
                     nullptr},
        // Warm Problem 1, cold design air: the first midpoint lies below the pole of the Merkel sum.
        Problem2Case{"CounterFirstMidpointBelowPole",
                     "fault mended; t2 and Qa checked against an independent transcription, the rest pinned "
                     "from an earlier run",
                     true,
                     {.Ld_kg_s = 90,
                      .twIn_degC = 30,
                      .twOut_degC = 29,
                      .twb_degC = 4,
                      .tdb_degC = 6,
                      .NTU1 = 20.03,
                      .L1_kg_s = 150,
                      .G1_kg_s = 100,
                      .p_bar = 1.1},
                     Ending::Solved,
                     "377.10 | 15.63 71.9 0.00382 | 27.88 1329.41 252.5 | 10.17 10.54 28.92 104.6 0.00743 | "
                     "0.081 2.1 23.9"},
        Problem2Case{"CounterNtuOutOfReach",
                     "fault mended",
                     true,
                     {.Ld_kg_s = 90,
                      .twIn_degC = 34,
                      .twOut_degC = 31,
                      .twb_degC = 28,
                      .tdb_degC = 30,
                      .NTU1 = 67.41,
                      .L1_kg_s = 10,
                      .G1_kg_s = 90,
                      .p_bar = 1},
                     Ending::Failed,
                     nullptr},
        // The window's own refusals, on the typed values.
        Problem2Case{"CrossOutletAboveInlet",
                     "fault mended",
                     false,
                     {.Ld_kg_s = 90,
                      .twIn_degC = 31,
                      .twOut_degC = 34,
                      .twb_degC = 21,
                      .tdb_degC = 25,
                      .NTU1 = 17.97,
                      .L1_kg_s = 90,
                      .G1_kg_s = 70,
                      .p_bar = 1},
                     Ending::Refused,
                     nullptr},
        Problem2Case{"CounterWetBulbAboveDryBulb",
                     "fault mended",
                     true,
                     {.Ld_kg_s = 90,
                      .twIn_degC = 34,
                      .twOut_degC = 31,
                      .twb_degC = 25,
                      .tdb_degC = 21,
                      .NTU1 = 30.58,
                      .L1_kg_s = 100,
                      .G1_kg_s = 90,
                      .p_bar = 1},
                     Ending::Refused,
                     nullptr},
        Problem2Case{"CrossWetBulbAboveDryBulb",
                     "fault mended",
                     false,
                     {.Ld_kg_s = 90,
                      .twIn_degC = 34,
                      .twOut_degC = 31,
                      .twb_degC = 25,
                      .tdb_degC = 21,
                      .NTU1 = 17.97,
                      .L1_kg_s = 90,
                      .G1_kg_s = 70,
                      .p_bar = 1},
                     Ending::Refused,
                     nullptr},
        // A typed value beyond its field's bound, refused as the field refuses it (each window's
        // own bounds: the counter-flow wet bulb at 35, the cross-flow dry bulb at 35).
        Problem2Case{"CounterWetBulbAboveItsField",
                     "fault mended",
                     true,
                     {.Ld_kg_s = 90,
                      .twIn_degC = 60,
                      .twOut_degC = 55,
                      .twb_degC = 50,
                      .tdb_degC = 60,
                      .NTU1 = 30.58,
                      .L1_kg_s = 100,
                      .G1_kg_s = 90,
                      .p_bar = 1},
                     Ending::Refused,
                     nullptr},
        Problem2Case{"CounterWaterInletAboveItsField",
                     "fault mended",
                     true,
                     {.Ld_kg_s = 90,
                      .twIn_degC = 95,
                      .twOut_degC = 31,
                      .twb_degC = 21,
                      .tdb_degC = 27,
                      .NTU1 = 30.58,
                      .L1_kg_s = 100,
                      .G1_kg_s = 90,
                      .p_bar = 1},
                     Ending::Refused,
                     nullptr},
        Problem2Case{"CounterAirFlowAboveItsField",
                     "fault mended",
                     true,
                     {.Ld_kg_s = 90,
                      .twIn_degC = 34,
                      .twOut_degC = 31,
                      .twb_degC = 21,
                      .tdb_degC = 27,
                      .NTU1 = 30.58,
                      .L1_kg_s = 100,
                      .G1_kg_s = 90,
                      .p_bar = 1,
                      .Gd_kg_s = 250},
                     Ending::Refused,
                     nullptr},
        Problem2Case{"CrossDesignAirFlowBelowZero",
                     "fault mended",
                     false,
                     {.Ld_kg_s = 90,
                      .twIn_degC = 34,
                      .twOut_degC = 31,
                      .twb_degC = 21,
                      .tdb_degC = 25,
                      .NTU1 = 17.97,
                      .L1_kg_s = 90,
                      .G1_kg_s = 70,
                      .p_bar = 1,
                      .Gd_kg_s = -300},
                     Ending::Refused,
                     nullptr},
        Problem2Case{"CrossDesignFlowAboveItsField",
                     "fault mended",
                     false,
                     {.Ld_kg_s = 250,
                      .twIn_degC = 34,
                      .twOut_degC = 31,
                      .twb_degC = 21,
                      .tdb_degC = 25,
                      .NTU1 = 17.97,
                      .L1_kg_s = 90,
                      .G1_kg_s = 70,
                      .p_bar = 1},
                     Ending::Refused,
                     nullptr},
        Problem2Case{"CrossWaterOutletAboveItsField",
                     "fault mended",
                     false,
                     {.Ld_kg_s = 90,
                      .twIn_degC = 88,
                      .twOut_degC = 85,
                      .twb_degC = 21,
                      .tdb_degC = 25,
                      .NTU1 = 17.97,
                      .L1_kg_s = 90,
                      .G1_kg_s = 70,
                      .p_bar = 1},
                     Ending::Refused,
                     nullptr},
        Problem2Case{"CrossDryBulbAboveItsField",
                     "fault mended",
                     false,
                     {.Ld_kg_s = 90,
                      .twIn_degC = 34,
                      .twOut_degC = 31,
                      .twb_degC = 21,
                      .tdb_degC = 40,
                      .NTU1 = 17.97,
                      .L1_kg_s = 90,
                      .G1_kg_s = 70,
                      .p_bar = 1},
                     Ending::Refused,
                     nullptr},
        // A design heat capacity of 1.3e-299 kW: the deviation would be a 304-digit number, and
        // below the smallest normal number infinite.
        Problem2Case{"CrossVanishingDesignFlow",
                     "fault mended",
                     false,
                     {.Ld_kg_s = 1e-300,
                      .twIn_degC = 34,
                      .twOut_degC = 31,
                      .twb_degC = 21,
                      .tdb_degC = 25,
                      .NTU1 = 17.97,
                      .L1_kg_s = 90,
                      .G1_kg_s = 70,
                      .p_bar = 1},
                     Ending::Failed,
                     nullptr},
        Problem2Case{"CrossDesignFlowBelowTheSmallestNormal",
                     "fault mended",
                     false,
                     {.Ld_kg_s = 1e-310,
                      .twIn_degC = 34,
                      .twOut_degC = 31,
                      .twb_degC = 21,
                      .tdb_degC = 25,
                      .NTU1 = 17.97,
                      .L1_kg_s = 90,
                      .G1_kg_s = 70,
                      .p_bar = 1},
                     Ending::Failed,
                     nullptr},
        // Design air at -3 / 1 degC: no field takes the wet bulb -3. With it the outlet search met
        // the jump of the sum at 0 degC, which its own tests (OutletTemperatureForNtu) still meet.
        Problem2Case{"CounterWetBulbBelowZero",
                     "fault mended",
                     true,
                     {.Ld_kg_s = 10,
                      .twIn_degC = 8,
                      .twOut_degC = 5,
                      .twb_degC = -3,
                      .tdb_degC = 1,
                      .NTU1 = 99.50,
                      .L1_kg_s = 10,
                      .G1_kg_s = 20,
                      .p_bar = 1},
                     Ending::Refused,
                     nullptr}),
    [](const ::testing::TestParamInfo<Problem2Case>& p) { return std::string(p.param.name); });

// ---- Problem 3

struct Problem3Case {
    // Used as the test name through the table's name generator.
    const char* name;
    const char* source;
    // True selects CounterFlowProblem3 with the Form10 table; false selects CrossFlowProblem3 with
    // the Form9 table.
    bool counter;
    // Mostly built by counterBlocks or crossBlocks, so that only the new flows differ between
    // cases.
    Problem3Inputs in;
    Ending ending;
    // L/G NTU3 | t3 Q3 | outlet ta twb h RH x | cooling degree, range, approach
    const char* expected;
};
// An overload for Problem3Case, printing the name only.
void PrintTo(const Problem3Case& c, std::ostream* os) {
    *os << c.name;
}

// The window's texts in the order of `expected`.
std::string summary(const Problem3Inputs& in, const Problem3Result& r, bool counter) {
    // Both Problem 3 windows use the same label names for these quantities, so one list serves and
    // only the result table differs.
    const std::string order = "l20 l21 | l23 l22 | l24 l25 l26 l28 l27 | l13 l14 l15";
    return textsOf(windowTexts(counter ? kForm10Results : kForm9Results, in, r), order);
}

// Runs ShowsWhatTheWindowShows once per Problem3Case.
class Problem3Table : public ::testing::TestWithParam<Problem3Case> {};

TEST_P(Problem3Table, ShowsWhatTheWindowShows) {
    const Problem3Case& c = GetParam();
    // Runs the calculation of the chosen type; the ending is asserted first, and texts are
    // compared only where expected is given.
    const Problem3Result r = c.counter ? CounterFlowProblem3(c.in) : CrossFlowProblem3(c.in);
    ASSERT_STREQ(endingName(r.outcome.ending), endingName(c.ending));
    if (c.expected) {
        EXPECT_EQ(summary(c.in, r, c.counter), c.expected);
    }
}

// Problem 1 of each chain at its initial texts, as its window shows it.
Problem3Inputs counterBlocks(double L3, double G3) {
    // Passes Problem 1's counter-flow characteristic and inlet air as shown at the initial texts:
    // NTU 30.58, wet bulb 18.60 and h 53.18, the values of CounterInitialTexts in the Problem 1
    // table. RH1 is passed as 0, and the new flows are the only arguments.
    return {.L3_kg_s = L3,
            .G3_kg_s = G3,
            .NTU1 = 30.58,
            .L1_kg_s = 100,
            .G1_kg_s = 90,
            .twIn1_degC = 38,
            .p_bar = 1,
            .tdb1_degC = 25,
            .RH1_percent = 0,
            .twb1_degC = 18.60,
            .hIn1_kJ_kg = 53.18};
}
// The cross-flow counterpart: it passes the dry bulb 28 and RH 55 and leaves the inlet wet bulb
// and enthalpy at 0, the same form CrossFlowChain uses for Problem 3.
Problem3Inputs crossBlocks(double L3, double G3) {
    return {.L3_kg_s = L3,
            .G3_kg_s = G3,
            .NTU1 = 17.97,
            .L1_kg_s = 90,
            .G1_kg_s = 70,
            .twIn1_degC = 37,
            .p_bar = 1,
            .tdb1_degC = 28,
            .RH1_percent = 55,
            .twb1_degC = 0,
            .hIn1_kJ_kg = 0};
}

// The first group is L/G and NTU3: 105 / 110 shows 0.95, 35 / 25 shows 1.40 and 200 / 50 shows
// 4.00. Range and approach come from the computed t3. In the counter initial case, 38 - 32.51 =
// 5.49 shows 5.5 and 32.51 - 18.60 = 13.91 shows 13.9. In CounterRootAbovePole, 38 - 35.91 gives
// 2.1 and 35.91 - 18.60 gives 17.3. CrossBothFlowsDoubled checks only its ending here; its
// characteristic is checked by the test below.
INSTANTIATE_TEST_SUITE_P(
    Problems, Problem3Table,
    ::testing::Values(
        Problem3Case{"CounterInitialTexts", "pinned from an earlier run", true, counterBlocks(105, 110),
                     Ending::Solved,
                     "0.95 35.82 | 32.51 2416.03 | 27.86 24.58 75.14 77.0 0.01847 | 0.283 5.5 13.9"},
        Problem3Case{"CrossInitialTexts", "pinned from an earlier run", false, crossBlocks(35, 25),
                     Ending::Solved,
                     "1.40 6.573 | 34.16 416.44 | 29.74 25.37 78.48 71.0 0.01901 | 0.179 2.8 13.0"},
        // Worked example: both flows doubled (L/G unchanged) doubles NTU.
        Problem3Case{"CrossBothFlowsDoubled", "worked example", false, crossBlocks(180, 140), Ending::Solved,
                     nullptr},
        // Every t below about 32.2 takes the air line over the saturation curve.
        Problem3Case{"CounterRootAbovePole", "fault mended; pinned from an earlier run", true,
                     counterBlocks(200, 50), Ending::Solved,
                     "4.00 24.32 | 35.91 1752.11 | 29.66 27.53 88.22 85.3 0.02286 | 0.108 2.1 17.3"},
        Problem3Case{"CounterZeroWaterFlow", "fault mended", true, counterBlocks(0, 110), Ending::Refused,
                     nullptr},
        // 0.004 shows as 0.00 in its field and is used so.
        Problem3Case{"CounterAirFlowRoundingToZero", "fault mended", true, counterBlocks(105, 0.004),
                     Ending::Refused, nullptr},
        Problem3Case{"CrossZeroAirFlow", "fault mended", false, crossBlocks(35, 0), Ending::Refused, nullptr},
        // A typed flow beyond its field's bound of 200 kg/s.
        Problem3Case{"CounterWaterFlowAboveItsField", "fault mended", true, counterBlocks(250, 110),
                     Ending::Refused, nullptr},
        Problem3Case{"CrossAirFlowAboveItsField", "fault mended", false, crossBlocks(35, 250),
                     Ending::Refused, nullptr},
        // Problem 1 at 10 / 20 kg/s, water 8 -> 0.5, air 1 degC RH 10 shows NTU 43.61, wet bulb -4.49
        // and h 2.03. NTU3 13.15508 lies inside the jump of the sum from 13.15648 to 13.15304 where
        // the fourth step's mean water temperature passes 0 degC.
        Problem3Case{"CounterTargetInsideTheFreezingJump",
                     "fault mended; t3 at the jump by hand (-3.5 x 8 / 21.5), the rest pinned from this run",
                     true,
                     {.L3_kg_s = 2.26,
                      .G3_kg_s = 6.75,
                      .NTU1 = 43.61,
                      .L1_kg_s = 10,
                      .G1_kg_s = 20,
                      .twIn1_degC = 8,
                      .p_bar = 1,
                      .tdb1_degC = 1,
                      .RH1_percent = 0,
                      .twb1_degC = -4.49,
                      .hIn1_kJ_kg = 2.03},
                     Ending::Solved,
                     "0.33 13.16 | -1.30 88.09 | 3.81 3.09 15.08 89.4 0.00449 | 0.745 9.3 3.2"}),
    [](const ::testing::TestParamInfo<Problem3Case>& p) { return std::string(p.param.name); });

// Worked example: 2 x 17.97 and 2 x 30.58, Problem 1's characteristics as shown.
TEST(Problem3, BothFlowsDoubledDoubleTheCharacteristic) {
    // Compares with three decimals. Cross flow at (180, 140), twice (90, 70), gives 2 x 17.97 =
    // 35.94; counter flow at (200, 180), twice (100, 90), gives 2 x 30.58 = 61.16. The L/G ratio
    // stays 9/7 and 10/9.
    EXPECT_EQ(shown(CrossFlowProblem3(crossBlocks(180, 140)).NTU3, "###0.000"), "35.940");
    EXPECT_EQ(shown(CounterFlowProblem3(counterBlocks(200, 180)).NTU3, "###0.000"), "61.160");
}

// ---- Problem 4

struct Problem4Case {
    // Used as the test name through the table's name generator.
    const char* name;
    const char* source;
    // True selects CounterFlowProblem4 with the Form3 table; false selects CrossFlowProblem4 with
    // the Form4 table.
    bool counter;
    // Holds the heat load in kW, the water inlet, the air, and Problem 3's characteristic and
    // flows.
    Problem4Inputs in;
    Ending ending;
    // L G L/G tw,out NTU | inlet h RH x | outlet ta twb h RH x | cooling degree, range, approach
    const char* expected;
};
// An overload for Problem4Case, printing the name only.
void PrintTo(const Problem4Case& c, std::ostream* os) {
    *os << c.name;
}

// The window's texts in the order of `expected`.
std::string summary(const Problem4Inputs& in, const Problem4Result& r, bool counter) {
    // Both windows share these label names, but their patterns differ. Counter flow shows L/G
    // 128.78 / 134.92 = 0.9545 as 0.955 and the inlet h as 64.9933. Cross flow shows 52.48 / 37.49
    // = 1.3998 as 1.40 and h as 64.99, and tw,out with one decimal (32.7) instead of two (31.92).
    const std::string order = "l21 l22 l23 l24 l28 | l12 l13 l14 | l15 l16 l17 l18 l19 | l25 l26 l27";
    return textsOf(windowTexts(counter ? kForm3Results : kForm4Results, in, r), order);
}

// Runs ShowsWhatTheWindowShows once per Problem4Case.
class Problem4Table : public ::testing::TestWithParam<Problem4Case> {};

TEST_P(Problem4Table, ShowsWhatTheWindowShows) {
    const Problem4Case& c = GetParam();
    // The ending is asserted first; cases with nullptr stop after that.
    const Problem4Result r = c.counter ? CounterFlowProblem4(c.in) : CrossFlowProblem4(c.in);
    ASSERT_STREQ(endingName(r.outcome.ending), endingName(c.ending));
    if (c.expected) {
        EXPECT_EQ(summary(c.in, r, c.counter), c.expected);
    }
}

// In the expected texts, the range and approach follow from tw,out and the given wet bulb. In
// CounterInitialTexts, 36 - 31.92 = 4.08 shows 4.1, 31.92 - 22 = 9.92 shows 9.9, and the cooling
// degree is 4.08 / 14 = 0.291. In CounterFirstMidpointBelowPole, 30 - 24.53 gives 5.5 and 24.53 -
// 10 gives 14.5. The cross initial case shows tw,out 32.7, range 2.3 and approach 10.7.
INSTANTIATE_TEST_SUITE_P(
    Problems, Problem4Table,
    ::testing::Values(
        Problem4Case{
            "CounterInitialTexts",
            "pinned from an earlier run",
            true,
            {.Q_kW = 2200,
             .twIn_degC = 36,
             .tdb_degC = 30,
             .twb_degC = 22,
             .NTU3 = 35.82,
             .L3_kg_s = 105,
             .G3_kg_s = 110,
             .p_bar = 1},
            Ending::Solved,
            "128.78 134.92 0.955 31.92 43.93 | 64.9933 50.6 0.01363 | 31.11 26.02 81.30 67.4 0.01956 | 0.291 "
            "4.1 9.9"},
        Problem4Case{
            "CrossInitialTexts",
            "pinned from an earlier run",
            false,
            {.Q_kW = 500,
             .twIn_degC = 35,
             .tdb_degC = 28,
             .twb_degC = 22,
             .NTU3 = 6.573,
             .L3_kg_s = 35,
             .G3_kg_s = 25,
             .p_bar = 1},
            Ending::Solved,
            "52.48 37.49 1.40 32.7 9.86 | 64.99 60.1 0.01444 | 29.35 25.33 78.33 73.0 0.01912 | 0.175 "
            "2.3 10.7"},
        // Too little water takes the air line over the saturation curve at the first midpoint.
        Problem4Case{
            "CounterFirstMidpointBelowPole",
            "fault mended; pinned from an earlier run",
            true,
            {.Q_kW = 1000,
             .twIn_degC = 30,
             .tdb_degC = 14,
             .twb_degC = 10,
             .NTU3 = 80,
             .L3_kg_s = 100,
             .G3_kg_s = 50,
             .p_bar = 1.1},
            Ending::Solved,
            "43.62 21.81 2.000 24.53 34.89 | 27.7101 59.3 0.00541 | 25.40 25.38 73.57 99.8 0.01886 | "
            "0.274 5.5 14.5"},
        Problem4Case{"CounterWaterInletAtWetBulb",
                     "fault mended",
                     true,
                     {.Q_kW = 2200,
                      .twIn_degC = 22,
                      .tdb_degC = 30,
                      .twb_degC = 22,
                      .NTU3 = 35.82,
                      .L3_kg_s = 105,
                      .G3_kg_s = 110,
                      .p_bar = 1},
                     Ending::Refused,
                     nullptr},
        Problem4Case{"CrossWaterInletAtWetBulb",
                     "fault mended",
                     false,
                     {.Q_kW = 500,
                      .twIn_degC = 22,
                      .tdb_degC = 28,
                      .twb_degC = 22,
                      .NTU3 = 6.573,
                      .L3_kg_s = 35,
                      .G3_kg_s = 25,
                      .p_bar = 1},
                     Ending::Refused,
                     nullptr},
        // Counter flow compares its rounded inlet 22.00 with the typed wet bulb 22.004.
        Problem4Case{"CounterRoundedInletNotAboveWetBulb",
                     "fault mended",
                     true,
                     {.Q_kW = 2200,
                      .twIn_degC = 22.001,
                      .tdb_degC = 30,
                      .twb_degC = 22.004,
                      .NTU3 = 35.82,
                      .L3_kg_s = 105,
                      .G3_kg_s = 110,
                      .p_bar = 1},
                     Ending::Refused,
                     nullptr},
        Problem4Case{"CounterZeroHeatCapacity",
                     "fault mended",
                     true,
                     {.Q_kW = 0,
                      .twIn_degC = 36,
                      .tdb_degC = 30,
                      .twb_degC = 22,
                      .NTU3 = 35.82,
                      .L3_kg_s = 105,
                      .G3_kg_s = 110,
                      .p_bar = 1},
                     Ending::Refused,
                     nullptr},
        Problem4Case{"CrossZeroCharacteristic",
                     "fault mended",
                     false,
                     {.Q_kW = 500,
                      .twIn_degC = 35,
                      .tdb_degC = 28,
                      .twb_degC = 22,
                      .NTU3 = 0,
                      .L3_kg_s = 35,
                      .G3_kg_s = 25,
                      .p_bar = 1},
                     Ending::Refused,
                     nullptr},
        Problem4Case{"CrossZeroWaterFlow",
                     "fault mended",
                     false,
                     {.Q_kW = 500,
                      .twIn_degC = 35,
                      .tdb_degC = 28,
                      .twb_degC = 22,
                      .NTU3 = 6.573,
                      .L3_kg_s = 0,
                      .G3_kg_s = 25,
                      .p_bar = 1},
                     Ending::Refused,
                     nullptr},
        // A wet bulb of 0 at a dry bulb of 70 needs negative humidity.
        Problem4Case{"CounterInletAirWithoutState",
                     "fault mended",
                     true,
                     {.Q_kW = 2200,
                      .twIn_degC = 36,
                      .tdb_degC = 70,
                      .twb_degC = 0,
                      .NTU3 = 35.82,
                      .L3_kg_s = 105,
                      .G3_kg_s = 110,
                      .p_bar = 1},
                     Ending::Failed,
                     nullptr},
        // The window refuses a wet bulb above the dry bulb.
        Problem4Case{"CounterWetBulbAboveDryBulb",
                     "fault mended",
                     true,
                     {.Q_kW = 2200,
                      .twIn_degC = 36,
                      .tdb_degC = 22,
                      .twb_degC = 30,
                      .NTU3 = 35.82,
                      .L3_kg_s = 105,
                      .G3_kg_s = 110,
                      .p_bar = 1},
                     Ending::Refused,
                     nullptr},
        Problem4Case{"CrossWetBulbAboveDryBulb",
                     "fault mended",
                     false,
                     {.Q_kW = 500,
                      .twIn_degC = 35,
                      .tdb_degC = 22,
                      .twb_degC = 28,
                      .NTU3 = 6.573,
                      .L3_kg_s = 35,
                      .G3_kg_s = 25,
                      .p_bar = 1},
                     Ending::Refused,
                     nullptr},
        // Problem 3's characteristic in the thousands: the grid of the first trial flows, near
        // 320 kg/s, has a cell without balance, and the search ended there.
        Problem4Case{"CrossFirstTrialGridFails",
                     "fault mended; L and tw,out as the report of the fault gives them, the rest pinned from "
                     "this run",
                     false,
                     {.Q_kW = 267.25,
                      .twIn_degC = 50.46,
                      .tdb_degC = 40.21,
                      .twb_degC = 35,
                      .NTU3 = 2466.52,
                      .L3_kg_s = 110.08,
                      .G3_kg_s = 67.9,
                      .p_bar = 1.082},
                     Ending::Solved,
                     "4.37 2.70 1.62 35.9 97.93 | 122.63 70.8 0.03192 | 46.57 46.95 221.76 102.2 0.06760 | "
                     "0.944 14.6 0.9"},
        Problem4Case{"CrossSaturatedAirFirstTrialGridFails",
                     "fault mended; L and tw,out as the report of the fault gives them, the rest pinned from "
                     "this run",
                     false,
                     {.Q_kW = 555.14,
                      .twIn_degC = 33.12,
                      .tdb_degC = 19.66,
                      .twb_degC = 19.66,
                      .NTU3 = 2812.76,
                      .L3_kg_s = 97.57,
                      .G3_kg_s = 199.18,
                      .p_bar = 1.12},
                     Ending::Solved,
                     "9.96 20.34 0.49 19.8 287.20 | 52.65 100.0 0.01297 | 26.70 27.16 79.94 103.6 0.02083 | "
                     "0.988 13.3 0.2"},
        // A typed value beyond its field's bound.
        Problem4Case{"CounterWaterInletAboveItsField",
                     "fault mended",
                     true,
                     {.Q_kW = 2200,
                      .twIn_degC = 95,
                      .tdb_degC = 30,
                      .twb_degC = 22,
                      .NTU3 = 35.82,
                      .L3_kg_s = 105,
                      .G3_kg_s = 110,
                      .p_bar = 1},
                     Ending::Refused,
                     nullptr},
        Problem4Case{"CrossDryBulbAboveItsField",
                     "fault mended",
                     false,
                     {.Q_kW = 500,
                      .twIn_degC = 35,
                      .tdb_degC = 75,
                      .twb_degC = 22,
                      .NTU3 = 6.573,
                      .L3_kg_s = 35,
                      .G3_kg_s = 25,
                      .p_bar = 1},
                     Ending::Refused,
                     nullptr},
        Problem4Case{"CrossWetBulbBelowZero",
                     "fault mended",
                     false,
                     {.Q_kW = 500,
                      .twIn_degC = 35,
                      .tdb_degC = 5,
                      .twb_degC = -2,
                      .NTU3 = 6.573,
                      .L3_kg_s = 35,
                      .G3_kg_s = 25,
                      .p_bar = 1},
                     Ending::Refused,
                     nullptr},
        Problem4Case{"CounterWetBulbAboveItsField",
                     "fault mended",
                     true,
                     {.Q_kW = 2200,
                      .twIn_degC = 45,
                      .tdb_degC = 42,
                      .twb_degC = 40,
                      .NTU3 = 35.82,
                      .L3_kg_s = 105,
                      .G3_kg_s = 110,
                      .p_bar = 1},
                     Ending::Refused,
                     nullptr},
        // Air at -3 / 1 degC: no field takes the wet bulb -3. With it the water-flow search met the
        // jump of the sum at 0 degC, which its own tests (WaterFlowForHeatCapacity) still meet.
        Problem4Case{"CounterWetBulbBelowZero",
                     "fault mended",
                     true,
                     {.Q_kW = 500,
                      .twIn_degC = 8,
                      .tdb_degC = 1,
                      .twb_degC = -3,
                      .NTU3 = 99.50,
                      .L3_kg_s = 10,
                      .G3_kg_s = 20,
                      .p_bar = 1},
                     Ending::Refused,
                     nullptr}),
    [](const ::testing::TestParamInfo<Problem4Case>& p) { return std::string(p.param.name); });

// ---- The cross-flow chain from Problem 1 as its window shows it

// Problem 1 at measured values, then Problem 2 with name-plate data equal to Problem 1's values and
// Problem 3 at new flows, each reading Problem 1's fields and labels as its window shows them.
struct ChainCase {
    // Used as the test name through the table's name generator.
    const char* name;
    const char* source;
    // Typed into CrossFlowProblem1; Problems 2 and 3 then see its values only through the texts
    // its window shows.
    Problem1Inputs problem1;
    bool wetBulbRoundedUp; // Problem 1's inlet wet bulb as shown lies above its unrounded value
    double L3_kg_s;        // Problem 3's new flows
    // Equal to Problem 1's air flow in every case of the table.
    double G3_kg_s;
};
void PrintTo(const ChainCase& c, std::ostream* os) {
    *os << c.name;
}

// Runs the chain test once per ChainCase.
class CrossFlowChain : public ::testing::TestWithParam<ChainCase> {};

// Problem 2 differs from Problem 1's outlet only by the tolerance of Problem 1's search and the
// displayed decimals; Problem 3 has an answer. Cells whose water nears the inlet air's own wet bulb
// have their root below a wet bulb rounded up (Problem 3) or a design wet bulb whose enthalpy is
// rounded down (Problem 2).
TEST_P(CrossFlowChain, Problem2MeetsProblem1sOutletAndProblem3Answers) {
    const ChainCase& c = GetParam();
    // Problem 1 must solve; otherwise there are no shown labels for the later problems to read.
    const Problem1Result p1 = CrossFlowProblem1(c.problem1);
    ASSERT_TRUE(p1.solved());
    // The texts of the cross-flow Problem 1 window (Form8), fields and results together, formatted
    // with the default separators.
    const std::vector<common::ResultText> texts = windowTexts(kForm8Results, c.problem1, p1);
    // Reads a shown text back as a number with the same separators; it gives -1 when parseNumber
    // returns no value.
    const auto shownNumber = [&](const std::string& name) {
        return common::parseNumber(textsOf(texts, name), common::NumberSeparators{}).value_or(-1);
    };
    // Every input of Problems 2 and 3 comes from these rounded texts: the pressure with three
    // decimals (Text5), RH with one (Text7), and NTU and the wet bulb with two. The later problems
    // therefore see what a user copying the window would see.
    const double L1 = shownNumber("Text1");
    const double G1 = shownNumber("Text8");
    const double twIn = shownNumber("Text3");
    const double twOut = shownNumber("Text4");
    const double p = shownNumber("Text5");
    const double tdb = shownNumber("Text6");
    const double RH = shownNumber("Text7");
    const double NTU1 = shownNumber("lbl2");
    const double twb = shownNumber("lbl9");
    // The wet bulb from the typed values, unrounded, as the reference for the shown lbl9.
    const std::optional<AirState> unrounded =
        CalculateAirState(AirStateOption::DryBulbRelativeHumidity, c.problem1.p_bar, c.problem1.tdb_degC,
                          c.problem1.RH_percent);
    ASSERT_TRUE(unrounded);
    // Checks the case's flag against the actual rounding, so a case named RoundedUp does exercise
    // a shown wet bulb above its true value. A change to the air state or to the lbl9 pattern that
    // flips the rounding fails here first.
    EXPECT_EQ(twb > unrounded->twb_degC, c.wetBulbRoundedUp);

    // Name-plate data equal Problem 1's values: design flows Ld = L1 and Gd = G1, with the shown
    // water temperatures, air and characteristic. The computed outlet t2 should therefore return
    // to the shown tw,out.
    const Problem2Result p2 = CrossFlowProblem2({.Ld_kg_s = L1,
                                                 .twIn_degC = twIn,
                                                 .twOut_degC = twOut,
                                                 .twb_degC = twb,
                                                 .tdb_degC = tdb,
                                                 .NTU1 = NTU1,
                                                 .L1_kg_s = L1,
                                                 .G1_kg_s = G1,
                                                 .p_bar = p,
                                                 .Gd_kg_s = G1});
    ASSERT_TRUE(p2.solved());
    // A tolerance in K on the shown outlet, not on Problem 1's unrounded one.
    EXPECT_NEAR(p2.t2_degC, twOut, 0.01);

    // Runs Problem 3 at the case's new flows with the shown dry bulb and RH; the inlet wet bulb
    // and enthalpy are passed as 0, as crossBlocks does.
    const Problem3Result p3 = CrossFlowProblem3({.L3_kg_s = c.L3_kg_s,
                                                 .G3_kg_s = c.G3_kg_s,
                                                 .NTU1 = NTU1,
                                                 .L1_kg_s = L1,
                                                 .G1_kg_s = G1,
                                                 .twIn1_degC = twIn,
                                                 .p_bar = p,
                                                 .tdb1_degC = tdb,
                                                 .RH1_percent = RH,
                                                 .twb1_degC = 0,
                                                 .hIn1_kJ_kg = 0});
    // Only the ending is required; no text of Problem 3 is compared.
    EXPECT_TRUE(p3.solved());
}

// The RoundedDown cases keep Problem 1's water flow for Problem 3 (23.69, 33.65, 100.08). The
// RoundedUp cases use a smaller one: 12.44 of 49.75, 17.95 of 35.91 and 94.29 of 188.57. Every
// case keeps the air flow.
INSTANTIATE_TEST_SUITE_P(
    Problems, CrossFlowChain,
    ::testing::Values(ChainCase{"Ntu150WetBulbRoundedUp",
                                "fault mended (Problem 3); Part's edge case for Problem 2",
                                {.L_kg_s = 49.75,
                                 .G_kg_s = 111.10,
                                 .twIn_degC = 49.91,
                                 .twOut_degC = 28.66,
                                 .p_bar = 0.943,
                                 .tdb_degC = 33.93,
                                 .RH_percent = 59.7},
                                true,
                                12.44,
                                111.10},
                      ChainCase{"Ntu150WetBulbRoundedDown",
                                "Part's edge case for Problem 2",
                                {.L_kg_s = 23.69,
                                 .G_kg_s = 176.24,
                                 .twIn_degC = 39.64,
                                 .twOut_degC = 13.59,
                                 .p_bar = 0.907,
                                 .tdb_degC = 18.99,
                                 .RH_percent = 50.9},
                                false,
                                23.69,
                                176.24},
                      ChainCase{"Ntu500WetBulbRoundedUp",
                                "fault mended (Problem 3); Part's edge case for Problem 2",
                                {.L_kg_s = 35.91,
                                 .G_kg_s = 69.51,
                                 .twIn_degC = 38.14,
                                 .twOut_degC = 15.01,
                                 .p_bar = 1.024,
                                 .tdb_degC = 20.94,
                                 .RH_percent = 41.8},
                                true,
                                17.95,
                                69.51},
                      ChainCase{"Ntu500WetBulbRoundedDown",
                                "Part's edge case for Problem 2",
                                {.L_kg_s = 33.65,
                                 .G_kg_s = 180.37,
                                 .twIn_degC = 44.97,
                                 .twOut_degC = 10.08,
                                 .p_bar = 0.973,
                                 .tdb_degC = 18.42,
                                 .RH_percent = 32.1},
                                false,
                                33.65,
                                180.37},
                      ChainCase{"Ntu1800WetBulbRoundedUp",
                                "fault mended (Problem 3); Part's edge case for Problem 2",
                                {.L_kg_s = 188.57,
                                 .G_kg_s = 192.73,
                                 .twIn_degC = 46.67,
                                 .twOut_degC = 22.60,
                                 .p_bar = 1.110,
                                 .tdb_degC = 27.55,
                                 .RH_percent = 35.8},
                                true,
                                94.29,
                                192.73},
                      // The reviewers' example: NTU 1805.00, wet bulb 22.97; t2 23.13.
                      ChainCase{"Ntu1800WetBulbRoundedDown",
                                "fault mended (Problem 2); Part's edge case for Problem 2",
                                {.L_kg_s = 100.08,
                                 .G_kg_s = 177.34,
                                 .twIn_degC = 42.02,
                                 .twOut_degC = 23.14,
                                 .p_bar = 0.944,
                                 .tdb_degC = 26.82,
                                 .RH_percent = 73.1},
                                false,
                                100.08,
                                177.34}),
    [](const ::testing::TestParamInfo<ChainCase>& p) { return std::string(p.param.name); });

} // namespace

// A calculation rewrites its window's fields from the values as typed, rounded by the window's
// patterns, whatever its ending (expected texts by hand).
TEST(ProblemFields, ShowTheTypedValuesRounded) {
    // The expected texts follow each field's pattern: two decimals for flows and temperatures,
    // three for the pressure (Text5 1.000) and one for RH (Text7 55.0).
    const Problem1Inputs p1{.L_kg_s = 100,
                            .G_kg_s = 90,
                            .twIn_degC = 38,
                            .twOut_degC = 33,
                            .p_bar = 1,
                            .tdb_degC = 25,
                            .RH_percent = 55};
    // The cross-flow Problem 1 window with typed values that need no rounding, so every text is
    // the value with its pattern's decimals added.
    EXPECT_EQ(textsOf(windowTexts(kForm8Results, p1, CrossFlowProblem1(p1)),
                      "Text1 Text8 Text3 Text4 Text5 Text6 Text7"),
              "100.00 90.00 38.00 33.00 1.000 25.00 55.0");
    // Ld 90.004 shows as 90.00, and Gd 80 appears as Text15 80.00, so the design air flow is one
    // of the fields written back.
    const Problem2Inputs p2{.Ld_kg_s = 90.004,
                            .twIn_degC = 34,
                            .twOut_degC = 31,
                            .twb_degC = 21,
                            .tdb_degC = 27,
                            .NTU1 = 30.58,
                            .L1_kg_s = 100,
                            .G1_kg_s = 90,
                            .p_bar = 1,
                            .Gd_kg_s = 80};
    EXPECT_EQ(textsOf(windowTexts(kForm2Results, p2, CounterFlowProblem2(p2)),
                      "Text13 Text15 Text11 Text12 Text14 Text16"),
              "90.00 80.00 34.00 31.00 21.00 27.00");
    // 105.006 rounds up to 105.01 at two decimals.
    const Problem3Inputs p3 = counterBlocks(105.006, 110);
    EXPECT_EQ(textsOf(windowTexts(kForm10Results, p3, CounterFlowProblem3(p3)), "Text18 Text19"),
              "105.01 110.00");
    // Q 2200.5 shows as 2200.50, so the heat field also keeps two decimals.
    const Problem4Inputs p4{.Q_kW = 2200.5,
                            .twIn_degC = 36,
                            .tdb_degC = 30,
                            .twb_degC = 22,
                            .NTU3 = 35.82,
                            .L3_kg_s = 105,
                            .G3_kg_s = 110,
                            .p_bar = 1};
    EXPECT_EQ(textsOf(windowTexts(kForm3Results, p4, CounterFlowProblem4(p4)), "Text1 Text29 Text2 Text3"),
              "2200.50 36.00 30.00 22.00");
}
