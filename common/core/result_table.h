// One form for "this result goes to that label with that pattern". A result table names, for each
// quantity a window shows, the control that shows it, its display pattern and the member of the
// engine's result struct that holds it; formatResults() gives the texts of a result through it.
// The window writes them through its table of controls (common/ui/shown_results.h), and the
// engine's tests format through the same table:
//
//   inline constexpr auto kStateResults = std::to_array<common::ResultRow<MoistAirState>>({
//       {"l7", "##0.000", &MoistAirState::p}, {"l8", "###0.00", &MoistAirState::tdb}, ...});
//   const auto texts = common::formatResults(kStateResults, result.state, seps); // {"l7", "1.000"} ...
//
// A result with parts (a state and its mixture properties, an inlet and an outlet air state) has
// one table per part, each over its own struct. A row without a pattern shows the number's plain
// text (up to 15 significant digits); a result that was not solved shows empty texts.
#pragma once

#include "common/core/number_text.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace common {

template <class Result> struct ResultRow {
    std::string_view control; // the control that shows the quantity ("l9", "Label13")
    std::string_view pattern; // its display pattern ("###0.00"); empty: the plain text
    double Result::*value;    // the quantity
};

// The text a control shows.
struct ResultText {
    std::string_view control;
    std::string text;
    bool operator==(const ResultText&) const = default;
};

// Whether a result was solved: shown texts, or empty ones.
enum class Shown { Solved, Unsolved };

// The texts of `result` in table order, each formatted with its row's pattern (the plain text where
// the row has none); an unsolved result gives an empty text for each row.
template <class Result>
std::vector<ResultText> formatResults(std::type_identity_t<std::span<const ResultRow<Result>>> rows,
                                      const Result& result, const NumberSeparators& seps,
                                      Shown shown = Shown::Solved) {
    std::vector<ResultText> texts;
    texts.reserve(rows.size());
    for (const ResultRow<Result>& row : rows) {
        if (shown == Shown::Unsolved)
            texts.push_back({row.control, {}});
        else if (row.pattern.empty())
            texts.push_back({row.control, formatPlain(result.*row.value, seps)});
        else
            texts.push_back({row.control, formatPattern(result.*row.value, row.pattern, seps)});
    }
    return texts;
}

// The pattern a table shows `value` with; empty when no row shows it.
template <class Result>
constexpr std::string_view patternOf(std::type_identity_t<std::span<const ResultRow<Result>>> rows,
                                     double Result::*value) {
    for (const ResultRow<Result>& row : rows)
        if (row.value == value) return row.pattern;
    return {};
}

// The text for `control` among `texts`; nothing when none is for it.
inline std::optional<std::string> textFor(std::span<const ResultText> texts, std::string_view control) {
    for (const ResultText& t : texts)
        if (t.control == control) return t.text;
    return std::nullopt;
}

} // namespace common
