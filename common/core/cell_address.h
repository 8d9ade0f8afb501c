// Worksheet cell addresses: "B4" <-> row 4, column 2, and ranges "A1:C3".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace common {

// A cell position, 1-based: "A1" is row 1, column 1; "AB12" is row 12, column 28.
struct CellRef {
    int row = 0;
    int column = 0;
    friend bool operator==(const CellRef&, const CellRef&) = default;
};

// An inclusive rectangle of cells.
struct CellRange {
    CellRef first;
    CellRef last;
    friend bool operator==(const CellRange&, const CellRange&) = default;
};

inline constexpr int kMaxWorksheetRows = 1048576;
inline constexpr int kMaxWorksheetColumns = 16384; // "XFD"

// "B4", "$B$4" or "b4"; nothing for anything else or a cell outside the worksheet's limits.
std::optional<CellRef> parseCellAddress(std::string_view address);
// "A1:C3" or a single address (a one-cell range).
std::optional<CellRange> parseCellRange(std::string_view range);
// {4, 2} -> "B4".
std::string cellAddress(CellRef ref);
// 1 -> "A", 26 -> "Z", 27 -> "AA".
std::string columnName(int column);

} // namespace common
