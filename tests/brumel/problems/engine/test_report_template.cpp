// ExcelColumnLetter and the generated report template "templete2.xlsx", read back.
#include "brumel/problems/engine/report_columns.h"

#include "common/workbook/workbook.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace brumel {
namespace {

// Column 1 maps to B, so column A, whose row texts are checked below, is never a report column;
// zero, negatives and the 16-bit extremes must all give the empty string, not a letter.
TEST(ExcelColumnLetter, MapsReportColumnsOneToTwentyOntoBToU) {
    EXPECT_EQ(ExcelColumnLetter(1), "B");
    EXPECT_EQ(ExcelColumnLetter(2), "C");
    EXPECT_EQ(ExcelColumnLetter(19), "T");
    EXPECT_EQ(ExcelColumnLetter(20), "U");
    for (const int outside : {0, 21, -1, 255, -32768, 32767})
        EXPECT_EQ(ExcelColumnLetter(outside), "") << outside;
}

// The 58 rows a report writes.
const std::set<int> kReportRows = {3,  4,  5,  6,  7,  8,  9,  12, 13, 14, 15, 16, 19, 20, 21,
                                   22, 23, 24, 25, 26, 30, 31, 32, 33, 34, 35, 37, 40, 41, 42,
                                   45, 46, 47, 48, 49, 50, 51, 55, 56, 59, 60, 61, 62, 63, 64,
                                   65, 69, 70, 71, 72, 75, 76, 77, 78, 79, 80, 81, 82};

class ReportTemplate : public ::testing::Test {
  protected:
    // A fatal assertion here stops the test before its body runs, so the tests can dereference
    // book_ without checking it.
    void SetUp() override {
        auto opened = common::Workbook::open(std::string(BRUMEL_TEMPLATE_DIR) + "/templete2.xlsx");
        ASSERT_TRUE(opened) << opened.error();
        book_.emplace(std::move(opened.value()));
    }
    // Kept optional because a Workbook is only obtained from a successful open.
    std::optional<common::Workbook> book_;
};

TEST_F(ReportTemplate, HasWorksheetProblemWithHeadsAndEmptyReportArea) {
    // A std::set drops duplicates silently, so a repeated entry in kReportRows would show up here
    // as 57.
    ASSERT_EQ(kReportRows.size(), 58u);
    auto sheet = book_->worksheetNamed("Problem");
    ASSERT_TRUE(sheet) << sheet.error();
    EXPECT_FALSE(sheet->cellText("A1").empty());
    // Row 2 numbers the report columns: for c = 1, B2 must read "1".
    for (int c = 1; c <= kReportColumns; ++c)
        EXPECT_EQ(sheet->cellText(ExcelColumnLetter(c) + "2"), std::to_string(c));
    for (const int row : kReportRows)
        EXPECT_FALSE(sheet->cellText("A" + std::to_string(row)).empty()) << row;
    // Nothing in B3:U82: every report column is free.
    for (const common::CellContent& cell : sheet->cells())
        if (cell.ref.column >= 2 && cell.ref.column <= 21) {
            // Columns 2 to 21 are B to U. Heads may fill rows 1 and 2, but nothing may stand
            // lower.
            EXPECT_LE(cell.ref.row, 2) << cell.text;
        }
}

// Section headings stand in rows that reports never write.
TEST_F(ReportTemplate, SectionHeadingsAvoidReportRows) {
    auto sheet = book_->worksheetNamed("Problem");
    ASSERT_TRUE(sheet);
    std::set<std::string> sections;
    for (const common::CellContent& cell : sheet->cells()) {
        // rfind from position 0 matches only texts that begin with "Problem ", so a bare "Problem"
        // is skipped.
        if (cell.ref.column != 1 || cell.text.rfind("Problem ", 0) != 0) continue;
        sections.insert(cell.text);
        EXPECT_EQ(kReportRows.count(cell.ref.row), 0u) << cell.text;
    }
    // Comparing whole sets fails on a missing, extra or renamed heading.
    EXPECT_EQ(sections, (std::set<std::string>{"Problem 1", "Problem 2", "Problem 3", "Problem 4"}));
}

// The report writes display texts into the template's cells and reads them back.
TEST_F(ReportTemplate, TakesReportTexts) {
    auto sheet = book_->worksheetNamed("Problem");
    ASSERT_TRUE(sheet);
    const common::NumberSeparators seps{".", ","};
    ASSERT_TRUE(sheet->setCellDisplayText("C37", "1131.30", seps));
    // U82 is the last column and the last report row, the corner of the report area.
    ASSERT_TRUE(sheet->setCellDisplayText("U82", "9.9", seps));
    // The same separators are used for reading and writing, so the text must come back unchanged.
    EXPECT_EQ(sheet->cellText("C37", seps), "1131.30");
    EXPECT_EQ(sheet->cellText("U82", seps), "9.9");
}

} // namespace
} // namespace brumel
