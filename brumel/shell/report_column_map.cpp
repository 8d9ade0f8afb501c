/*
 * A fixed table that pairs each worksheet row of the report with the window and control whose text
 * fills it, once for counter flow and once for cross flow. Entries are grouped by problem, and
 * each group pairs one counter window with one cross window. Row numbers rise through the table,
 * and rows not listed are never written by a report. ReportColumnMap hands out a reference to this
 * one constant table, so every caller walks the same entries in the same row order.
 */
#include "brumel/shell/report_column_map.h"

namespace brumel {

namespace {

// std::to_array takes its size from the initializer, so adding or dropping an entry changes
// kMap.size() and trips the assert below until kReportRows changes with it. The two sides of a row
// do not always use the same control name (row 14 reads lbl18 on Form5 but lbl16 on Form8), so
// each side has to be checked against its own window.
constexpr auto kMap = std::to_array<ReportRow>({
    // Problem 1: Form5 / Form8.
    {3, {"Form5", "Text1"}, {"Form8", "Text1"}},
    {4, {"Form5", "Text8"}, {"Form8", "Text8"}},
    {5, {"Form5", "Text3"}, {"Form8", "Text3"}},
    {6, {"Form5", "Text4"}, {"Form8", "Text4"}},
    {7, {"Form5", "Text5"}, {"Form8", "Text5"}},
    {8, {"Form5", "Text6"}, {"Form8", "Text6"}},
    {9, {"Form5", "Text7"}, {"Form8", "Text7"}},
    {12, {"Form5", "lbl2"}, {"Form8", "lbl2"}},
    {13, {"Form5", "lbl10"}, {"Form8", "lbl10"}},
    {14, {"Form5", "lbl18"}, {"Form8", "lbl16"}},
    {15, {"Form5", "lbl19"}, {"Form8", "lbl17"}},
    {16, {"Form5", "lbl20"}, {"Form8", "lbl18"}},
    {19, {"Form5", "lbl13"}, {"Form8", "lbl11"}},
    {20, {"Form5", "lbl14"}, {"Form8", "lbl12"}},
    {21, {"Form5", "lbl15"}, {"Form8", "lbl13"}},
    {22, {"Form5", "lbl16"}, {"Form8", "lbl14"}},
    {23, {"Form5", "lbl17"}, {"Form8", "lbl15"}},
    {24, {"Form5", "lbl9"}, {"Form8", "lbl9"}},
    {25, {"Form5", "lbl11"}, {"Form8", "lbl19"}},
    {26, {"Form5", "lbl12"}, {"Form8", "lbl20"}},
    // Problem 2: Form2 / Form6.
    {30, {"Form2", "Text13"}, {"Form6", "Text16"}},
    {31, {"Form2", "Text15"}, {"Form6", "Text17"}},
    {32, {"Form2", "Text11"}, {"Form6", "Text14"}},
    {33, {"Form2", "Text12"}, {"Form6", "Text15"}},
    {34, {"Form2", "Text14"}, {"Form6", "Text18"}},
    {35, {"Form2", "Text16"}, {"Form6", "Text19"}},
    {37, {"Form2", "l5"}, {"Form6", "l20"}},
    {40, {"Form2", "l25"}, {"Form6", "l6"}},
    {41, {"Form2", "l26"}, {"Form6", "l9"}},
    {42, {"Form2", "l27"}, {"Form6", "l3"}},
    {45, {"Form2", "l3"}, {"Form6", "l4"}},
    {46, {"Form2", "l4"}, {"Form6", "l10"}},
    {47, {"Form2", "l1"}, {"Form6", "l28"}},
    {48, {"Form2", "l2"}, {"Form6", "l2"}},
    {49, {"Form2", "l22"}, {"Form6", "l11"}},
    {50, {"Form2", "l23"}, {"Form6", "l12"}},
    {51, {"Form2", "l24"}, {"Form6", "l13"}},
    // Problem 3: Form10 / Form9.
    {55, {"Form10", "Text18"}, {"Form9", "Text18"}},
    {56, {"Form10", "Text19"}, {"Form9", "Text19"}},
    {59, {"Form10", "l20"}, {"Form9", "l20"}},
    {60, {"Form10", "l21"}, {"Form9", "l21"}},
    {61, {"Form10", "l22"}, {"Form9", "l22"}},
    {62, {"Form10", "l23"}, {"Form9", "l23"}},
    {63, {"Form10", "l13"}, {"Form9", "l13"}},
    {64, {"Form10", "l14"}, {"Form9", "l14"}},
    {65, {"Form10", "l15"}, {"Form9", "l15"}},
    // Problem 4: Form3 / Form4.
    {69, {"Form3", "Text1"}, {"Form4", "Text7"}},
    {70, {"Form3", "Text29"}, {"Form4", "Text4"}},
    {71, {"Form3", "Text2"}, {"Form4", "Text6"}},
    {72, {"Form3", "Text3"}, {"Form4", "Text5"}},
    {75, {"Form3", "l21"}, {"Form4", "l21"}},
    {76, {"Form3", "l22"}, {"Form4", "l22"}},
    {77, {"Form3", "l23"}, {"Form4", "l23"}},
    {78, {"Form3", "l24"}, {"Form4", "l24"}},
    {79, {"Form3", "l28"}, {"Form4", "l28"}},
    {80, {"Form3", "l25"}, {"Form4", "l25"}},
    {81, {"Form3", "l26"}, {"Form4", "l26"}},
    {82, {"Form3", "l27"}, {"Form4", "l27"}},
});
// Keeps this table and the header's count equal; a mismatch would also break the return type of
// ReportColumnMap, and the assert gives that failure a readable message.
static_assert(kMap.size() == kReportRows, "every row of the report");

} // namespace

// Returns the static table itself, which lives for the whole program.
const std::array<ReportRow, kReportRows>& ReportColumnMap() {
    return kMap;
}

} // namespace brumel
