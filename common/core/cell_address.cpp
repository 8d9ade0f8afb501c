/*
 * Converts between letter-number cell addresses and 1-based CellRef values, and between "A1:C3"
 * text and CellRange. Columns use bijective base 26 (no zero digit). Parsing rejects any text that
 * is not exactly an address within the worksheet limits. Ranges come back normalised, so first is
 * always the top-left cell.
 */
#include "common/core/cell_address.h"

#include <cctype>

namespace common {

// Bijective base 26: for 28, rest 1 gives 'B' and leaves 1, then rest 0 gives 'A', so the result
// is "AB". A column of 0 or less gives an empty string.
std::string columnName(int column) {
    std::string name;
    while (column > 0) {
        const int rest = (column - 1) % 26;
        name.insert(name.begin(), static_cast<char>('A' + rest));
        column = (column - 1) / 26;
    }
    return name;
}

std::string cellAddress(CellRef ref) {
    return columnName(ref.column) + std::to_string(ref.row);
}

std::optional<CellRef> parseCellAddress(std::string_view address) {
    std::size_t i = 0;
    if (i < address.size() && address[i] == '$') ++i;
    long column = 0;
    const std::size_t letters = i;
    while (i < address.size() && std::isalpha(static_cast<unsigned char>(address[i])) != 0) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(address[i])));
        // std::isalpha may accept locale letters beyond A..Z, so the range is checked again here.
        if (c < 'A' || c > 'Z') return std::nullopt;
        column = column * 26 + (c - 'A' + 1);
        // The check runs after every letter, so column cannot grow large. "XFD" (16384) passes;
        // "XFE" is rejected.
        if (column > kMaxWorksheetColumns) return std::nullopt;
        ++i;
    }
    if (i == letters) return std::nullopt;
    if (i < address.size() && address[i] == '$') ++i;
    long row = 0;
    const std::size_t digits = i;
    while (i < address.size() && address[i] >= '0' && address[i] <= '9') {
        row = row * 10 + (address[i] - '0');
        if (row > kMaxWorksheetRows) return std::nullopt;
        ++i;
    }
    // Rejects row 0, a missing row, and any trailing text, so "B4x" and "B$" both give nothing.
    if (i == digits || i != address.size() || row < 1) return std::nullopt;
    return CellRef{.row = static_cast<int>(row), .column = static_cast<int>(column)};
}

std::optional<CellRange> parseCellRange(std::string_view range) {
    const auto colon = range.find(':');
    if (colon == std::string_view::npos) {
        const auto one = parseCellAddress(range);
        if (!one) return std::nullopt;
        return CellRange{*one, *one};
    }
    const auto first = parseCellAddress(range.substr(0, colon));
    const auto last = parseCellAddress(range.substr(colon + 1));
    if (!first || !last) return std::nullopt;
    // The corners are taken per axis, so "C3:A1" and "A3:C1" both become A1:C3.
    return CellRange{
        {.row = std::min(first->row, last->row), .column = std::min(first->column, last->column)},
        {.row = std::max(first->row, last->row), .column = std::max(first->column, last->column)}};
}

} // namespace common
