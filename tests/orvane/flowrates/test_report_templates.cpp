// Orvane's generated report templates: a caption for every cell the reports fill, filling and
// reading back, and (when LibreOffice is installed) what a spreadsheet application shows.
#include "common/workbook/workbook.h"
#include "tests/common/office_csv.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using common::NumberSeparators;
using common::Workbook;

// Handed to setCellDisplayText with every text in fill(). The report texts below use a point as
// decimal mark, as in "2.3946E+00".
const NumberSeparators kPoint{".", ","};
// Templates are only read from here; fill() saves its filled copies in the test's own directory.
const fs::path kTemplateDir = ORVANE_TEMPLATE_DIR;

// Rows the report cell maps write, per template.
std::vector<int> rows(std::initializer_list<std::pair<int, int>> spans) {
    // Expands inclusive spans: {{2, 4}, {6, 6}} gives 2, 3, 4, 6. Rows between spans, such as 13
    // and 24 to 25 for Report.xlsx, are not checked.
    std::vector<int> out;
    for (const auto& [first, last] : spans)
        for (int r = first; r <= last; ++r)
            out.push_back(r);
    return out;
}

// Describes one template: its file name, the value columns the reports write, and the rows those
// columns are written in.
struct TemplateCase {
    const char* file;
    std::vector<const char*> columns;
    std::vector<int> rows;
};

// gtest calls PrintTo to show a parameter in its output, so a failing case names its file instead
// of dumping the struct's bytes.
void PrintTo(const TemplateCase& c, std::ostream* os) {
    *os << c.file;
}

class TemplateTest : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(TemplateTest, EveryMappedCellHasACaptionAndIsEmpty) {
    const TemplateCase& c = GetParam();
    auto book = Workbook::open(kTemplateDir / c.file);
    ASSERT_TRUE(book) << book.error();
    auto sheet = book->firstWorksheet();
    ASSERT_TRUE(sheet) << sheet.error();
    // Row 1's column A must carry the title, which contains "Orvane".
    EXPECT_NE(sheet->cellText("A1").find("Orvane"), std::string::npos) << "title line";
    for (int row : c.rows) {
        const std::string caption = sheet->cellText("A" + std::to_string(row));
        EXPECT_FALSE(caption.empty()) << c.file << " row " << row;
        for (const char* column : c.columns) {
            const std::string address = column + std::to_string(row);
            // Every mapped value cell must be empty, so no value in the template can appear in a
            // report that leaves that cell unfilled.
            EXPECT_FALSE(sheet->cell(address)) << c.file << " " << address << " holds a value";
        }
    }
    const auto widths = sheet->columnWidths();
    ASSERT_EQ(widths.count(1), 1u);
    // Widths must be set for column 1 (A) and for each value column after it. With the columns B
    // and C of Report18and20, that is columns 2 and 3.
    for (int column = 2; column <= static_cast<int>(c.columns.size()) + 1; ++column)
        EXPECT_EQ(widths.count(column), 1u) << column;
}

INSTANTIATE_TEST_SUITE_P(
    Orvane, TemplateTest,
    ::testing::Values(TemplateCase{"Report.xlsx", {"B"}, rows({{2, 12}, {14, 23}, {26, 32}})},
                      TemplateCase{"Report18and20.xlsx", {"B", "C"}, rows({{3, 13}, {15, 24}, {27, 33}})},
                      TemplateCase{"Report-Con.xlsx", {"B"}, rows({{3, 8}, {10, 19}, {22, 27}})},
                      TemplateCase{"Report-Eva.xlsx", {"B"}, rows({{3, 12}, {14, 19}, {22, 27}})}),
    [](const ::testing::TestParamInfo<TemplateCase>& p) {
        // gtest parameter names may hold only letters, digits and underscores, so the extension is
        // cut and hyphens are removed: "Report-Con.xlsx" becomes "ReportCon".
        std::string name = p.param.file;
        name = name.substr(0, name.find('.'));
        name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
        return name;
    });

// A single-solution report: counter flow, water on both sides (displayed texts as the windows
// show them).
struct ReportCell {
    const char* address;
    const char* text;
};

// Empty texts such as B15 and B16 are part of the check: they must be written and read back as
// empty.
const std::vector<ReportCell> kCounterFlowReport{
    {"B2", "2"},      {"B3", "H2O"},     {"B4", "2.3946E+00"}, {"B5", "2.3990E-03"}, {"B6", "1"},
    {"B7", "998.17"}, {"B8", "4176.02"}, {"B9", "3.00"},       {"B10", "88.0"},      {"B11", "42.0"},
    {"B12", "65.0"},  {"B14", "H2O"},    {"B15", ""},          {"B16", ""},          {"B17", "1"},
    {"B20", "3.50"},  {"B21", "15.0"},   {"B22", "54.4"},      {"B23", "34.7"},      {"B26", "4.57"},
    {"B27", "137.9"}, {"B28", "1.52"},   {"B29", "0.8571"},    {"B30", "0.6300"},    {"B31", "30.2"},
    {"B32", "30.2"},
};

class FilledReportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The directory is named by process id and test name, so parallel test processes and the
        // tests of this fixture never share one. Removing it first drops anything left by an
        // earlier run that did not reach TearDown.
        dir_ = fs::temp_directory_path() /
               ("report-templates-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The template filled and saved as a working copy; the template itself stays pristine.
    fs::path fill(const std::string& templateName, const std::vector<ReportCell>& cells) {
        const fs::path working = dir_ / templateName;
        auto book = Workbook::open(kTemplateDir / templateName);
        // Uses EXPECT and returns an empty path because gtest's ASSERT macros only work in void
        // functions. Callers assert that the path is not empty.
        EXPECT_TRUE(book) << book.error();
        if (!book) return {};
        auto sheet = book->firstWorksheet();
        EXPECT_TRUE(sheet) << sheet.error();
        if (!sheet) return {};
        for (const ReportCell& c : cells)
            EXPECT_TRUE(sheet->setCellDisplayText(c.address, c.text, kPoint)) << c.address;
        // A failed save is only recorded and the path is still returned, so the caller's later
        // open of that path fails.
        const auto saved = book->saveAs(working);
        EXPECT_TRUE(saved) << saved.error();
        return working;
    }

    fs::path dir_;
};

TEST_F(FilledReportTest, ReadsBackAsTheWindowsShowed) {
    // The template's bytes are read before filling and compared at the end, which proves that
    // fill() wrote only its working copy.
    const std::string pristine = [] {
        std::ifstream in(kTemplateDir / "Report.xlsx", std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }();
    const fs::path working = fill("Report.xlsx", kCounterFlowReport);
    ASSERT_FALSE(working.empty());
    auto book = Workbook::open(working);
    ASSERT_TRUE(book) << book.error();
    auto sheet = book->firstWorksheet();
    ASSERT_TRUE(sheet);
    for (const ReportCell& c : kCounterFlowReport)
        EXPECT_EQ(sheet->cellText(c.address), c.text) << c.address;
    // The display text "1.52" must come back as a stored number, while "H2O" at B3 stays text and
    // has no number.
    EXPECT_EQ(sheet->cell("B28")->number, 1.52);
    EXPECT_FALSE(sheet->cell("B3")->number);
    EXPECT_EQ(sheet->cellText("A27"), "Q [kW]");
    // The used range ends at row 32, column 2, because B32 is the last cell kCounterFlowReport
    // fills.
    EXPECT_EQ(sheet->usedRange(), (common::CellRange{{1, 1}, {32, 2}}));

    std::ifstream in(kTemplateDir / "Report.xlsx", std::ios::binary);
    std::ostringstream now;
    now << in.rdbuf();
    EXPECT_EQ(now.str(), pristine);
}

// ---- LibreOffice, headless: the file as a spreadsheet application reads it

// The first worksheet as CSV rows (cells as shown), converted in a profile of its own.
std::optional<std::vector<std::vector<std::string>>>
convertToCsv(const fs::path& office, const fs::path& workbook, const fs::path& scratch) {
    // The CSV is written to scratch/csv and named after the workbook's stem, so Report.xlsx and
    // formulas.xlsx convert side by side in one directory.
    const fs::path out = scratch / "csv";
    fs::create_directories(out);
    const std::string csvName = workbook.stem().string() + ".csv";
    if (!testsupport::convertWithOffice(office, workbook, out, csvName)) return std::nullopt;
    std::ifstream in(out / csvName);
    if (!in) return std::nullopt;
    std::vector<std::vector<std::string>> table;
    std::string line;
    while (std::getline(in, line)) {
        // Each line starts with one empty field, so an empty line gives one empty cell and a
        // trailing comma gives a final empty field.
        std::vector<std::string> fields(1);
        bool inQuotes = false;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const char c = line[i];
            // Only a quote inside quotes that is followed by another quote is taken as a literal
            // quote. So "a""b",c yields the two fields a"b and c, and commas inside quotes stay in
            // the field.
            if (c == '"') {
                if (inQuotes && i + 1 < line.size() && line[i + 1] == '"') {
                    fields.back() += '"';
                    ++i;
                } else {
                    inQuotes = !inQuotes;
                }
            } else if (c == ',' && !inQuotes) {
                fields.emplace_back();
            } else {
                fields.back() += c;
            }
        }
        table.push_back(fields);
    }
    return table;
}

std::string csvCell(const std::vector<std::vector<std::string>>& table, const std::string& address) {
    // Rows and columns are 1-based. A row or column beyond the CSV reads as an empty string, the
    // same as an empty cell, and this is what the expected empty texts such as B15 rely on.
    const auto ref = common::parseCellAddress(address);
    if (!ref || ref->row > static_cast<int>(table.size())) return {};
    const auto& row = table[static_cast<std::size_t>(ref->row - 1)];
    return ref->column > static_cast<int>(row.size()) ? std::string()
                                                      : row[static_cast<std::size_t>(ref->column - 1)];
}

// One worksheet: B1 = 2, C1 = B1*3 with the stale cached result 6.
void writeFormulaWorkbook(const fs::path& path) {
    const std::string decl = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";
    const std::string relNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    // These are the five parts of a minimal package: content types, package relationships,
    // workbook, workbook relationships and one sheet. C1 caches 6, which is B1*3 for the stored B1
    // = 2.
    const std::map<std::string, std::string> parts{
        {"[Content_Types].xml",
         decl +
             R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
             R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
             R"(<Default Extension="xml" ContentType="application/xml"/>)"
             R"(<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>)"
             R"(<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>)"
             R"(</Types>)"},
        {"_rels/.rels",
         decl +
             R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
             R"(<Relationship Id="rId1" Type=")" +
             relNs + R"(/officeDocument" Target="xl/workbook.xml"/></Relationships>)"},
        {"xl/workbook.xml",
         decl +
             R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
             R"(xmlns:r=")" +
             relNs + R"("><sheets><sheet name="Data" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
        {"xl/_rels/workbook.xml.rels",
         decl +
             R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
             R"(<Relationship Id="rId1" Type=")" +
             relNs + R"(/worksheet" Target="worksheets/sheet1.xml"/></Relationships>)"},
        {"xl/worksheets/sheet1.xml",
         decl + R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)"
                R"(<row r="1"><c r="A1" t="inlineStr"><is><t>x</t></is></c><c r="B1"><v>2</v></c>)"
                R"(<c r="C1"><f>B1*3</f><v>6</v></c></row></sheetData></worksheet>)"},
    };
    int error = 0;
    // ZIP_TRUNCATE replaces any file already at path.
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(z, nullptr);
    for (const auto& [name, data] : parts)
        ASSERT_GE(zip_file_add(z, name.c_str(), zip_source_buffer(z, data.data(), data.size(), 0), 0), 0);
    ASSERT_EQ(zip_close(z), 0);
}

TEST_F(FilledReportTest, SpreadsheetApplicationShowsTheFilledValues) {
    const auto office = testsupport::findOffice();
    if (!office) GTEST_SKIP() << "LibreOffice (soffice) is not installed";

    const fs::path report = fill("Report.xlsx", kCounterFlowReport);
    ASSERT_FALSE(report.empty());
    // dir_ serves as scratch, so the CSV output is removed with the rest of the test's files in
    // TearDown.
    const auto table = convertToCsv(*office, report, dir_);
    ASSERT_TRUE(table) << "no CSV from LibreOffice";
    for (const ReportCell& c : kCounterFlowReport)
        EXPECT_EQ(csvCell(*table, c.address), c.text) << c.address;
    // A caption with a comma comes through whole: LibreOffice quotes "Th,in [oC]", and
    // convertToCsv keeps the comma inside the quotes.
    EXPECT_EQ(csvCell(*table, "A10"), "Th,in [oC]");

    // A changed input of a formula: the application recalculates instead of showing the
    // cached result.
    const fs::path formulas = dir_ / "formulas.xlsx";
    writeFormulaWorkbook(formulas);
    {
        auto book = Workbook::open(formulas);
        ASSERT_TRUE(book) << book.error();
        // Sets B1 to 7 and saves in place, leaving C1's cached 6. The CSV can show 21 = 7 × 3 only
        // if the application recalculates.
        ASSERT_TRUE(book->firstWorksheet()->setNumber("B1", 7.0));
        ASSERT_TRUE(book->save());
    }
    const auto recalculated = convertToCsv(*office, formulas, dir_);
    ASSERT_TRUE(recalculated);
    EXPECT_EQ(csvCell(*recalculated, "B1"), "7");
    EXPECT_EQ(csvCell(*recalculated, "C1"), "21");
}

} // namespace
