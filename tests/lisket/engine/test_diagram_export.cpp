// The heat-loss diagram workbook: cells, sheet order, chart series and caches read back from
// the saved file, untouched parts kept, and failures that leave the previous copy as it was.
#include "lisket/engine/diagram_export.h"
#include "lisket/engine/diagram_table.h"
#include "lisket_test_support.h"
#include "tests/common/office_csv.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <zip.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

using lisket_test::kPoint;

namespace {

namespace fs = std::filesystem;

const common::NumberSeparators kComma{",", "."};

// The template shipped with the program; every test exports from it into its own folder, and two
// tests compare it byte for byte, so no test may write to it.
const fs::path kTemplate = fs::path(LISKET_TEMPLATE_DIR) / lisket::kDiagramTemplateName;

// Every part of an .xlsx package by name.
std::map<std::string, std::string> readZip(const fs::path& path) {
    // Keyed by part name, so two packages compare as sets of named parts whatever order the
    // archive lists them in.
    std::map<std::string, std::string> parts;
    int error = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_RDONLY, &error);
    // An archive that will not open yields an empty map; a later parts.at() then throws
    // std::out_of_range and fails the test instead of reading garbage.
    if (!z) return parts;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        // The buffer is sized from the entry's uncompressed size as reported by libzip, so the
        // bytes read are the part as stored before compression.
        zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st);
        std::string data(st.size, '\0');
        zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
        // A zero-sized entry keeps its empty string and is still recorded under its name, so part
        // listings stay complete.
        if (st.size > 0) zip_fread(f, data.data(), st.size);
        zip_fclose(f);
        parts[st.name] = std::move(data);
    }
    // zip_discard closes the archive without writing anything back, so reading never alters the
    // file under test.
    zip_discard(z);
    return parts;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Read in binary mode so the comparison of template and copy before and after an export is
    // exact, with no newline translation.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

pugi::xml_document parse(const std::string& xml) {
    pugi::xml_document doc;
    // The parse result is not checked; a malformed part leaves an empty document, so the XPath
    // selections below find nothing and their expectations fail.
    doc.load_buffer(xml.data(), xml.size());
    return doc;
}

// The single-pipe test data through the table, as the table worker shows it.
lisket::DiagramExportInput testInput(const common::NumberSeparators& seps, std::string fluid) {
    // Arguments in the order T1 143, Tout 20, k 0.07, e 0.95, WC 1, then the five insulation
    // thicknesses in mm.
    const auto table = lisket::DiagramTable(143, 20, 0.07, 0.95, 1, {20, 50, 75, 100, 150});
    // EXPECT rather than ASSERT because this helper returns a value; an unsolved table is still
    // handed on and the test's own checks then fail.
    EXPECT_TRUE(table.outcome.solved());
    // The thickness captions are typed in the same order as the numeric thicknesses, and the table
    // texts are formatted with the caller's separators, so the comma test gets comma decimals
    // throughout.
    return lisket::DiagramExportInput{
        std::move(fluid), {"20", "50", "75", "100", "150"}, lisket::DiagramTableTexts(table, seps)};
}

// Each test gets a fresh temporary folder named after the test, so tests never share an output
// file and a crashed run's leftovers are cleared at the next start.
class DiagramExport : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(kTemplate)) << kTemplate;
        folder_ =
            fs::temp_directory_path() /
            ("lisket_diagram_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears whatever an earlier, interrupted run of the same test left behind before the
        // folder is created again.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        target_ = folder_ / lisket::kDiagramTemplateName;
    }
    void TearDown() override { fs::remove_all(folder_); }

    void exportTestData() {
        // Point separators both for formatting the table texts and for the export's own reading of
        // them; the fluid text is "143".
        const auto saved = lisket::ExportDiagram(kTemplate, target_, testInput(kPoint, "143"), kPoint);
        ASSERT_TRUE(saved.ok()) << saved.error();
    }

    fs::path folder_;
    fs::path target_;
};

TEST_F(DiagramExport, WritesTheInputsAndTheTableAsShown) {
    const std::string pristine = readFile(kTemplate);
    exportTestData();
    EXPECT_EQ(readFile(kTemplate), pristine); // the shipped template stays as it is

    // Read back through the project's own workbook reader rather than raw XML, so the cells are
    // checked as values and texts.
    auto book = common::Workbook::open(target_);
    ASSERT_TRUE(book) << book.error();
    auto sheet = book->firstWorksheet();
    ASSERT_TRUE(sheet) << sheet.error();
    // Chart1 is listed before Sheet1 in the workbook (see the next test), so this expects
    // firstWorksheet to pass over the chart sheet.
    EXPECT_EQ(sheet->name(), "Sheet1");

    const auto b1 = sheet->cell("B1");
    ASSERT_TRUE(b1.has_value());
    EXPECT_FALSE(b1->number.has_value()); // text, as typed
    EXPECT_EQ(b1->text, "143");
    // The thicknesses typed; D4 and C13 the worked example's D 10 and D 100 losses; C22 and H22
    // those of D 1000, pinned from an earlier run.
    const std::map<std::string, double> numbers{
        {"D1", 20},   {"E1", 50},      {"F1", 75},    {"G1", 100},      {"H1", 150},    {"B4", 10},
        {"D4", 29.2}, {"C13", 710.51}, {"B22", 1000}, {"C22", 5677.78}, {"H22", 195.52}};
    // Layout: row 1 holds the thicknesses in D..H, column B rows 4..22 the diameters 10..1000,
    // column C the bare loss and D..H the insulated losses; D4 is the D 10 loss at 20 mm, 29.20 in
    // the table. The exact comparison holds because each number is read from the two-decimal text.
    for (const auto& [address, value] : numbers) {
        const auto cell = sheet->cell(address);
        ASSERT_TRUE(cell.has_value()) << address;
        ASSERT_TRUE(cell->number.has_value()) << address;
        EXPECT_EQ(*cell->number, value) << address;
    }
    EXPECT_EQ(sheet->cellText("B2"), "Outside Diameter of Pipe");
    EXPECT_EQ(sheet->cellText("H2"), "Insulation 5");
    EXPECT_EQ(sheet->cellText("C3"), "W/m");
    // The 19 diameters fill rows 4 to 22 (4 + 18), so row 23 must stay empty.
    EXPECT_FALSE(sheet->cell("B23").has_value());
}

TEST_F(DiagramExport, KeepsTheChartSheetFirstAndActive) {
    exportTestData();
    const auto parts = readZip(target_);
    const auto workbook = parse(parts.at("xl/workbook.xml"));
    std::vector<std::string> sheets;
    // local-name() matching ignores namespace prefixes, which pugixml's XPath would otherwise have
    // to resolve.
    for (const auto& s : workbook.select_nodes("//*[local-name()='sheet']"))
        sheets.push_back(s.node().attribute("name").value());
    EXPECT_EQ(sheets, (std::vector<std::string>{"Chart1", "Sheet1"}));
    const auto view = workbook.select_node("//*[local-name()='workbookView']").node();
    // activeTab defaults to 0 when absent in this check, so a workbook without the attribute also
    // passes; index 0 is Chart1.
    EXPECT_EQ(view.attribute("activeTab").as_int(0), 0);
    const auto chartSheet = parse(parts.at("xl/chartsheets/sheet1.xml"));
    EXPECT_TRUE(
        chartSheet.select_node("//*[local-name()='sheetView']").node().attribute("tabSelected").as_bool());
}

TEST_F(DiagramExport, SixSeriesOverRows4To22WithUpdatedCaches) {
    exportTestData();
    const auto chart = parse(readZip(target_).at("xl/charts/chart1.xml"));
    const auto series = chart.select_nodes("//*[local-name()='ser']");
    // One series for the bare pipe and one per insulation thickness.
    ASSERT_EQ(series.size(), 6u);
    const char* names[] = {"Bare Pipe", "tins1", "tins2", "tins3", "tins4", "tins5"};
    // Series i reads its losses from columns[i]: C for the bare pipe, D..H for the five
    // thicknesses.
    const char* columns = "CDEFGH";
    // The last point of each curve: the losses of the 1000 mm pipe, pinned from an earlier run.
    const double lastLoss[] = {5677.78, 1015.87, 490.74, 349.60, 274.39, 195.52};
    for (std::size_t i = 0; i < series.size(); ++i) {
        const pugi::xml_node ser = series[i].node();
        EXPECT_STREQ(ser.select_node(".//*[local-name()='tx']//*[local-name()='v']").node().text().get(),
                     names[i]);
        const std::string c(1, columns[i]);
        const pugi::xml_node x = ser.select_node("*[local-name()='xVal']").node();
        const pugi::xml_node y = ser.select_node("*[local-name()='yVal']").node();
        // The losses are the x values and the diameters in column B the y values, so each curve
        // plots diameter against heat loss over rows 4 to 22.
        EXPECT_EQ(std::string(x.select_node(".//*[local-name()='f']").node().text().get()),
                  "Sheet1!$" + c + "$4:$" + c + "$22")
            << names[i];
        EXPECT_STREQ(y.select_node(".//*[local-name()='f']").node().text().get(), "Sheet1!$B$4:$B$22")
            << names[i];
        // 19 cached points, one per row 4..22.
        EXPECT_EQ(x.select_node(".//*[local-name()='ptCount']").node().attribute("val").as_int(), 19)
            << names[i];
        // Point index 18 is row 22, the 1000 mm pipe; index 0 below is row 4, the 10 mm pipe.
        EXPECT_DOUBLE_EQ(
            x.select_node(".//*[local-name()='pt'][@idx='18']/*[local-name()='v']").node().text().as_double(),
            lastLoss[i])
            << names[i];
        EXPECT_DOUBLE_EQ(
            y.select_node(".//*[local-name()='pt'][@idx='18']/*[local-name()='v']").node().text().as_double(),
            1000)
            << names[i];
        EXPECT_DOUBLE_EQ(
            y.select_node(".//*[local-name()='pt'][@idx='0']/*[local-name()='v']").node().text().as_double(),
            10)
            << names[i];
    }
    // Point index 9 is row 13, the 100 mm pipe, so the bare series must cache the same 710.51 as
    // cell C13.
    EXPECT_DOUBLE_EQ(
        series[0]
            .node()
            .select_node("*[local-name()='xVal']//*[local-name()='pt'][@idx='9']/*[local-name()='v']")
            .node()
            .text()
            .as_double(),
        710.51); // worked example
}

TEST_F(DiagramExport, PartsNotEditedKeepTheirBytes) {
    exportTestData();
    const auto before = readZip(kTemplate);
    const auto after = readZip(target_);
    std::set<std::string> beforeNames, afterNames, changed;
    for (const auto& [name, bytes] : before)
        beforeNames.insert(name);
    for (const auto& [name, bytes] : after) {
        afterNames.insert(name);
        // A part missing from the template counts as changed; together with the name check below,
        // no part may be added or dropped.
        if (!before.count(name) || before.at(name) != bytes) changed.insert(name);
    }
    EXPECT_EQ(afterNames, beforeNames);
    // The cells, the chart caches and the strings the cells refer to.
    const std::set<std::string> edited{"xl/worksheets/sheet1.xml", "xl/charts/chart1.xml",
                                       "xl/sharedStrings.xml"};
    // Only parts the export edits may differ; an edited part that happens to be unchanged still
    // passes.
    for (const auto& name : changed)
        EXPECT_TRUE(edited.count(name)) << name << " changed";
}

TEST_F(DiagramExport, CommaLocaleKeepsTheFluidTextAndReadsTheNumbers) {
    // The comma separators go both into the table texts and into the export, so the export must
    // parse "710,51" style texts back into numbers.
    const auto saved = lisket::ExportDiagram(kTemplate, target_, testInput(kComma, "143,5"), kComma);
    ASSERT_TRUE(saved.ok()) << saved.error();
    auto book = common::Workbook::open(target_);
    ASSERT_TRUE(book) << book.error();
    auto sheet = book->firstWorksheet();
    ASSERT_TRUE(sheet);
    const auto b1 = sheet->cell("B1");
    ASSERT_TRUE(b1.has_value());
    // The fluid text stays text and keeps its comma; it is not converted into a number.
    EXPECT_FALSE(b1->number.has_value());
    EXPECT_EQ(b1->text, "143,5");
    // Parsed from the comma texts, the numbers equal those of the point-separator export.
    EXPECT_EQ(sheet->cell("C13")->number, 710.51); // worked example
    EXPECT_EQ(sheet->cell("H22")->number, 195.52); // pinned from an earlier run
    EXPECT_EQ(sheet->cell("E1")->number, 50);
}

TEST_F(DiagramExport, FailuresLeaveThePreviousCopyAsItWas) {
    exportTestData();
    // Snapshot of a good copy; each failing export below must leave these exact bytes.
    const std::string previous = readFile(target_);

    // A template path inside the fresh folder that was never created.
    const auto missing =
        lisket::ExportDiagram(folder_ / "none.xlsx", target_, testInput(kPoint, "150"), kPoint);
    EXPECT_FALSE(missing.ok());
    EXPECT_FALSE(missing.error().empty());
    EXPECT_EQ(readFile(target_), previous);

    auto badText = testInput(kPoint, "150");
    // Row index 5 is the 60 mm pipe and column 3 its loss at the second thickness (column 0 holds
    // the diameter, 1 the bare loss); "x" is no number with either separator, so the export
    // refuses.
    badText.table[5][3] = "x";
    const auto refused = lisket::ExportDiagram(kTemplate, target_, badText, kPoint);
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(readFile(target_), previous);
}

TEST_F(DiagramExport, AFolderInTheCopysPlaceIsAFailure) {
    // A directory occupies the copy's path, so the export cannot put a file there.
    fs::create_directories(target_);
    const auto saved = lisket::ExportDiagram(kTemplate, target_, testInput(kPoint, "143"), kPoint);
    EXPECT_FALSE(saved.ok());
    EXPECT_FALSE(saved.error().empty());
    // The failure leaves the directory in place rather than removing it.
    EXPECT_TRUE(fs::is_directory(target_));
}

// ---- LibreOffice, headless: the copy as a spreadsheet application reads it -------------------

std::vector<std::string> lines(const fs::path& path) {
    std::ifstream in(path);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) {
        // Strips a trailing carriage return so CRLF output compares the same as LF output.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(line);
    }
    return out;
}

TEST_F(DiagramExport, SpreadsheetApplicationReadsTheValues) {
    const auto office = testsupport::findOffice();
    // Skips rather than fails on machines without LibreOffice.
    if (!office) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    exportTestData();
    // CSV, one file per sheet, cells as shown.
    const std::string filter =
        "csv:Text - txt - csv (StarCalc):44,34,UTF8,1,,0,false,true,false,false,false,-1";
    const fs::path out = folder_ / "csv";
    fs::create_directories(out);
    testsupport::convertWithOffice(*office, target_, out, "Template-Sheet1.csv", filter);
    const auto sheet = lines(out / "Template-Sheet1.csv");
    // Sheet1 holds data down to row 22, so fewer lines means the conversion produced nothing
    // usable.
    ASSERT_GE(sheet.size(), 22u) << "no CSV of Sheet1 from LibreOffice";
    // rfind(text, 0) == 0 is a starts-with test; the line begins with the empty A1, then B1 143,
    // the empty C1 and the thicknesses D1..H1.
    EXPECT_EQ(sheet[0].rfind(",143,,20,50,75,100,150", 0), 0u) << sheet[0];
    // Row 22, the 1000 mm pipe: pinned from an earlier run.
    EXPECT_EQ(sheet[21].rfind(",1000,5677.78,1015.87,490.74,349.6,274.39,195.52", 0), 0u) << sheet[21];
}

} // namespace
