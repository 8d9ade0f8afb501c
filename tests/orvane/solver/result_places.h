// A result row of an engine and the place row of its window joined: the caption a window sets
// beside a result's control must name the quantity that the engine's row writes there, so a row
// that sends a quantity to its neighbour's label is caught by name, not by a worked value.
#pragma once

#include "common/core/result_table.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace orvane::test {

// A control of a window's place rows and the caption beside it.
struct CaptionPlace {
    std::string_view control; // "Label15"
    std::string_view caption; // "Q  [kW] ="
};

// The caption that names a quantity of an engine's result struct.
template <class Result> struct QuantityCaption {
    double Result::*value;
    std::string_view caption;
};

// One line for each result row whose control has no place row, whose quantity has no caption, or
// whose control stands beside the caption of another quantity; empty when every row is in place.
template <class Result>
QStringList misplacedResults(std::type_identity_t<std::span<const common::ResultRow<Result>>> rows,
                             const std::vector<CaptionPlace>& places,
                             const std::vector<QuantityCaption<Result>>& captions) {
    const auto text = [](std::string_view s) {
        return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    };
    QStringList misplaced;
    for (const common::ResultRow<Result>& row : rows) {
        const auto place = std::ranges::find(places, row.control, &CaptionPlace::control);
        const auto named = std::ranges::find(captions, row.value, &QuantityCaption<Result>::value);
        if (place == places.end())
            misplaced << text(row.control) + ": no place row";
        else if (named == captions.end())
            misplaced << text(row.control) + ": a quantity without a caption";
        else if (place->caption != named->caption)
            misplaced << text(row.control) + " writes the quantity of \"" + text(named->caption) +
                             "\" beside \"" + text(place->caption) + "\"";
    }
    return misplaced;
}

} // namespace orvane::test
