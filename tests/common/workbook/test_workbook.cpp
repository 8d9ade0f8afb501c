// The report workbook layer: addresses, finding worksheets, cell writes read back after a save,
// parts kept byte for byte, formula and chart caches, failed saves.
#include "common/workbook/workbook.h"
#include "common/workbook/workbook_internal.h"
#include "tests/common/file_size_limit.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <zip.h>

#include <unistd.h>

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using common::CellRef;
using common::NumberSeparators;
using common::Workbook;

using Parts = std::map<std::string, std::string>;

const NumberSeparators kPoint{".", ","};
const NumberSeparators kComma{",", "."};

// ---- archives written and read independently of the layer

void writeZip(const fs::path& path, const Parts& parts) {
    int error = 0;
    // ZIP_TRUNCATE makes a second call on the same path replace the archive, which tests rely on
    // when they overwrite the fixture's Report.xlsx with other parts.
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(z, nullptr);
    for (const auto& [name, data] : parts) {
        // The last argument 0 keeps libzip from freeing the map's strings. libzip reads the
        // sources only when zip_close runs, so parts must stay alive until then; it does, because
        // the caller holds the map for the whole call.
        zip_source_t* s = zip_source_buffer(z, data.data(), data.size(), 0);
        ASSERT_NE(s, nullptr);
        ASSERT_GE(zip_file_add(z, name.c_str(), s, ZIP_FL_ENC_UTF_8), 0);
    }
    // The archive file is written at this point, so a failure to write shows up here and not at
    // zip_file_add.
    ASSERT_EQ(zip_close(z), 0);
}

// Reads every entry of an archive into a map from part name to raw bytes, using libzip directly so
// that checks do not depend on the layer under test. If the file cannot be opened it returns an
// empty map, and a later parts.at() then fails in the test.
Parts readZip(const fs::path& path) {
    Parts parts;
    int error = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (z == nullptr) return parts;
    // Entries are visited by index, and the map is keyed by name, so two archives compare equal
    // regardless of the order in which their entries were stored.
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st);
        // The buffer is sized from the entry's uncompressed size, so zip_fread fills it exactly.
        std::string data(st.size, '\0');
        zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
        // An empty entry keeps its zero-length string and needs no read.
        if (st.size > 0) zip_fread(f, data.data(), st.size);
        zip_fclose(f);
        parts[st.name] = data;
    }
    // Closes the archive without writing anything back, so reading never changes the file.
    zip_discard(z);
    return parts;
}

// Returns the file's raw bytes, used to prove that a file was left exactly as it was.
std::string fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// EXPECT rather than ASSERT: if the text does not parse, the failure is recorded but the empty
// document is still returned, so later node lookups give null nodes instead of aborting the
// helper.
pugi::xml_document parse(const std::string& xml) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(xml.c_str()));
    return doc;
}

// ---- a workbook written by hand: a chart sheet first, then "Results" in sheet2.xml, then
// "Sheet1" in sheet1.xml (given by an absolute target); shared strings, two styles, formulas
// with cached values and a calculation chain, a chart over Results!B1:B3.

constexpr const char* kXmlDecl = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";
constexpr const char* kMainNs = R"(xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")";
constexpr const char* kRelNs =
    R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")";
// Relationship types are this prefix plus a short name such as "worksheet" or "calcChain".
const std::string kRelType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// The target is stored as given: a relative target resolves against the folder of the part that
// owns the .rels file, while one starting with "/" is absolute within the package, and the
// handmade workbook uses both.
std::string rel(const std::string& id, const std::string& type, const std::string& target) {
    return "<Relationship Id=\"" + id + "\" Type=\"" + kRelType + type + "\" Target=\"" + target + "\"/>";
}

std::string rels(const std::string& body) {
    return std::string(kXmlDecl) +
           R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)" + body +
           "</Relationships>";
}

// Builds a content-type override; the type argument is appended after
// "application/vnd.openxmlformats-officedocument.".
std::string override(const std::string& part, const std::string& type) {
    return "<Override PartName=\"" + part +
           "\" ContentType=\"application/vnd.openxmlformats-officedocument." + type + "\"/>";
}

// Builds the parts listed in the comment above, kept apart from the layer so that every test
// starts from the same known bytes.
Parts handmadeWorkbook() {
    Parts p;
    p["[Content_Types].xml"] =
        std::string(kXmlDecl) +
        R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)" +
        R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)" +
        R"(<Default Extension="xml" ContentType="application/xml"/>)" +
        override("/xl/workbook.xml", "spreadsheetml.sheet.main+xml") +
        override("/xl/worksheets/sheet1.xml", "spreadsheetml.worksheet+xml") +
        override("/xl/worksheets/sheet2.xml", "spreadsheetml.worksheet+xml") +
        override("/xl/chartsheets/sheet1.xml", "spreadsheetml.chartsheet+xml") +
        override("/xl/drawings/drawing1.xml", "drawing+xml") +
        override("/xl/charts/chart1.xml", "drawingml.chart+xml") +
        override("/xl/styles.xml", "spreadsheetml.styles+xml") +
        override("/xl/sharedStrings.xml", "spreadsheetml.sharedStrings+xml") +
        override("/xl/calcChain.xml", "spreadsheetml.calcChain+xml") + "</Types>";
    // The package's root relationship points to the workbook part with a relative target, unlike
    // minimalWorkbook, which uses an absolute one.
    p["_rels/.rels"] = rels(rel("rId1", "officeDocument", "xl/workbook.xml"));
    // Neither sheetId nor part name follows the listed order: Chart1 has sheetId 3, Results
    // sheetId 1 and Sheet1 sheetId 2. A lookup must therefore go by position among the sheet
    // elements and skip the chart sheet to reach Results first.
    p["xl/workbook.xml"] = std::string(kXmlDecl) + "<workbook " + kMainNs + " " + kRelNs +
                           "><bookViews><workbookView/></bookViews><sheets>"
                           R"(<sheet name="Chart1" sheetId="3" r:id="rId3"/>)"
                           R"(<sheet name="Results" sheetId="1" r:id="rId1"/>)"
                           R"(<sheet name="Sheet1" sheetId="2" r:id="rId2"/>)"
                           "</sheets></workbook>";
    // rId1 is relative to xl/ and resolves to xl/worksheets/sheet2.xml; rId2 is already absolute
    // and resolves to the same folder's sheet1.xml.
    p["xl/_rels/workbook.xml.rels"] =
        rels(rel("rId1", "worksheet", "worksheets/sheet2.xml") +
             rel("rId2", "worksheet", "/xl/worksheets/sheet1.xml") +
             rel("rId3", "chartsheet", "chartsheets/sheet1.xml") + rel("rId4", "styles", "styles.xml") +
             rel("rId5", "sharedStrings", "sharedStrings.xml") + rel("rId6", "calcChain", "calcChain.xml"));
    // Results: A1 caption, B1 number, A3 caption, B3 bordered and empty, C3 a formula, D3 "0.00".
    p["xl/worksheets/sheet2.xml"] =
        std::string(kXmlDecl) + "<worksheet " + kMainNs + " " + kRelNs +
        R"(><dimension ref="A1:D3"/><sheetData>)"
        R"(<row r="1" spans="1:4"><c r="A1" t="s"><v>0</v></c><c r="B1"><v>2</v></c></row>)"
        R"(<row r="3" spans="1:4"><c r="A3" t="s"><v>1</v></c><c r="B3" s="1"/>)"
        R"(<c r="C3"><f>B1*3</f><v>6</v></c><c r="D3" s="2"/></row>)"
        "</sheetData></worksheet>";
    // Sheet1: a formula over Results, and a row whose cells leave out their positions.
    p["xl/worksheets/sheet1.xml"] =
        std::string(kXmlDecl) + "<worksheet " + kMainNs + "><sheetData>" +
        R"(<row r="1"><c r="A1"><v>99</v></c><c r="B1" t="str"><f>Results!A1</f><v>old</v></c></row>)" +
        R"(<row r="2"><c><v>5</v></c><c t="inlineStr"><is><t>x</t></is></c></row>)" +
        "</sheetData></worksheet>";
    // The chart sheet is reached only through its own relationships, then the drawing's, then the
    // chart part.
    p["xl/chartsheets/sheet1.xml"] = std::string(kXmlDecl) + "<chartsheet " + kMainNs + " " + kRelNs +
                                     R"(><drawing r:id="rId1"/></chartsheet>)";
    // "../drawings" resolves against xl/chartsheets/, which gives xl/drawings/drawing1.xml.
    p["xl/chartsheets/_rels/sheet1.xml.rels"] = rels(rel("rId1", "drawing", "../drawings/drawing1.xml"));
    p["xl/drawings/drawing1.xml"] =
        std::string(kXmlDecl) +
        R"(<xdr:wsDr xmlns:xdr="http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing"/>)";
    p["xl/drawings/_rels/drawing1.xml.rels"] = rels(rel("rId1", "chart", "../charts/chart1.xml"));
    // The series name refers to two areas and has a stale text cache. The values refer to B1:B3
    // with ptCount 3 but hold only point 0, value 2, which matches B1; B2 does not exist and B3 is
    // empty.
    p["xl/charts/chart1.xml"] =
        std::string(kXmlDecl) +
        R"(<c:chartSpace xmlns:c="http://schemas.openxmlformats.org/drawingml/2006/chart"><c:chart><c:plotArea>)"
        R"(<c:scatterChart><c:ser><c:tx><c:strRef><c:f>(Results!$A$1,Results!$A$3)</c:f>)"
        R"(<c:strCache><c:ptCount val="1"/><c:pt idx="0"><c:v>stale</c:v></c:pt></c:strCache></c:strRef></c:tx>)"
        R"(<c:yVal><c:numRef><c:f>Results!$B$1:$B$3</c:f><c:numCache><c:formatCode>General</c:formatCode>)"
        R"(<c:ptCount val="3"/><c:pt idx="0"><c:v>2</c:v></c:pt></c:numCache></c:numRef></c:yVal>)"
        R"(</c:ser></c:scatterChart></c:plotArea></c:chart></c:chartSpace>)";
    // There is no numFmts element, so any custom format the layer adds needs a new numFmts
    // element. cellXfs index 1 carries borderId 1 and index 2 carries built-in numFmtId 2; B3 and
    // D3 of Results point to these.
    p["xl/styles.xml"] =
        std::string(kXmlDecl) + "<styleSheet " + kMainNs + ">" +
        R"(<fonts count="1"><font><sz val="11"/><name val="Calibri"/></font></fonts>)" +
        R"(<fills count="2"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills>)" +
        R"(<borders count="2"><border/><border><left style="thin"/><right style="thin"/></border></borders>)" +
        R"(<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>)" +
        R"(<cellXfs count="3"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>)" +
        R"(<xf numFmtId="0" fontId="0" fillId="0" borderId="1" xfId="0" applyBorder="1"/>)" +
        R"(<xf numFmtId="2" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/></cellXfs>)" +
        R"(<cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles></styleSheet>)";
    // Index 0 is escaped markup that must read back as "Caption & <one>"; index 1 is split into
    // two runs that must read back joined as "Rich text".
    p["xl/sharedStrings.xml"] = std::string(kXmlDecl) + "<sst " + kMainNs +
                                R"( count="2" uniqueCount="2"><si><t>Caption &amp; &lt;one&gt;</t></si>)"
                                R"(<si><r><t>Rich </t></r><r><t>text</t></r></si></sst>)";
    // The i attribute holds a sheetId: C3 on Results (sheetId 1) and B1 on Sheet1 (sheetId 2) are
    // the two formula cells of the workbook.
    p["xl/calcChain.xml"] = std::string(kXmlDecl) + "<calcChain " + kMainNs +
                            R"(><c r="C3" i="1"/><c r="B1" i="2"/></calcChain>)";
    // Indented, CR LF lines: kept byte for byte when not edited.
    p["docProps/app.xml"] =
        "<?xml version=\"1.0\"?>\r\n<Properties>\r\n    <Application>Test</Application>\r\n"
        "</Properties>\r\n";
    return p;
}

// One worksheet, no styles, no shared strings.
Parts minimalWorkbook() {
    // The part is named data.xml and the relationship id is rId7, so the tests using it cannot
    // depend on conventional names or ids.
    Parts p;
    p["[Content_Types].xml"] =
        std::string(kXmlDecl) +
        R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)" +
        R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)" +
        R"(<Default Extension="xml" ContentType="application/xml"/>)" +
        override("/xl/workbook.xml", "spreadsheetml.sheet.main+xml") +
        override("/xl/worksheets/data.xml", "spreadsheetml.worksheet+xml") + "</Types>";
    p["_rels/.rels"] = rels(rel("rId1", "officeDocument", "/xl/workbook.xml"));
    p["xl/workbook.xml"] = std::string(kXmlDecl) + "<workbook " + kMainNs + " " + kRelNs +
                           R"(><sheets><sheet name="Data" sheetId="1" r:id="rId7"/></sheets></workbook>)";
    p["xl/_rels/workbook.xml.rels"] = rels(rel("rId7", "worksheet", "worksheets/data.xml"));
    p["xl/worksheets/data.xml"] =
        std::string(kXmlDecl) + "<worksheet " + kMainNs + "><sheetData/></worksheet>";
    return p;
}

// The <c> element of a cell in a worksheet part.
pugi::xml_node cellNode(const pugi::xml_document& sheet, const std::string& address) {
    // pugixml ignores namespaces, so the prefix-less name c matches the cells in the default
    // SpreadsheetML namespace. A missing cell gives a null node, which the tests treat as false.
    return sheet.select_node(("//c[@r='" + address + "']").c_str()).node();
}

// The format code a cell shows, found through styles.xml.
struct CellStyle {
    // The format code is empty when the xf's numFmtId is neither in the built-in map of styleOf
    // nor defined in numFmts.
    std::string formatCode;
    // -1 marks that no xf was found for the cell's style index.
    int borderId = -1;
};

// Resolves a cell's s attribute to an xf in cellXfs, then the xf's numFmtId to a code. For
// example, B3 in the handmade Results has s=1, giving borderId 1 and numFmtId 0, which is
// "General"; D3 has s=2, giving numFmtId 2, which is "0.00". Each call parses both parts again.
CellStyle styleOf(const Parts& parts, const std::string& sheetPart, const std::string& address) {
    const auto sheet = parse(parts.at(sheetPart));
    const auto styles = parse(parts.at("xl/styles.xml"));
    // A missing s attribute reads as 0, the default xf, which matches how a cell without a style
    // is shown.
    const int s = cellNode(sheet, address).attribute("s").as_int();
    const auto xfs = styles.select_nodes("/styleSheet/cellXfs/xf");
    // An index past the last xf returns the default CellStyle, with an empty code and borderId -1.
    if (s >= static_cast<int>(xfs.size())) return {};
    const pugi::xml_node xf = xfs[static_cast<std::size_t>(s)].node();
    CellStyle out;
    out.borderId = xf.attribute("borderId").as_int();
    const int id = xf.attribute("numFmtId").as_int();
    // Only the built-in ids these tests meet are mapped.
    const std::map<int, std::string> builtin{{0, "General"}, {1, "0"}, {2, "0.00"}, {11, "0.00E+00"}};
    if (builtin.count(id) != 0) out.formatCode = builtin.at(id);
    // A numFmts entry with the same id overrides the built-in map, so added formats (ids 164 and
    // up) resolve to their own codes.
    for (auto f : styles.select_nodes("/styleSheet/numFmts/numFmt"))
        if (f.node().attribute("numFmtId").as_int() == id)
            out.formatCode = f.node().attribute("formatCode").value();
    return out;
}

class WorkbookTest : public ::testing::Test {
  protected:
    // Gives each test its own folder and a fresh copy of the handmade workbook at Report.xlsx, so
    // the tests can run in any order and can overwrite book_.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        // Parameterized test names contain '/', which would otherwise create nested folders.
        for (char& c : name)
            if (c == '/') c = '-';
        // The process id keeps parallel test processes from sharing a folder. remove_all clears
        // anything left by an earlier run that was killed before TearDown.
        dir_ = fs::temp_directory_path() / ("workbook-test-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        book_ = dir_ / "Report.xlsx";
        writeZip(book_, handmadeWorkbook());
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
    fs::path book_;
};

// ---- addresses

struct AddressCase {
    const char* text;
    // nullopt means the text must be rejected.
    std::optional<CellRef> ref;
};

// Lets gtest print a case as its quoted text instead of the struct's bytes.
void PrintTo(const AddressCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class CellAddressTest : public ::testing::TestWithParam<AddressCase> {};

// Each valid case must also survive a round trip. cellAddress may give different text (no '$',
// upper case), but parsing that text must yield the same CellRef.
TEST_P(CellAddressTest, Parses) {
    const auto& c = GetParam();
    EXPECT_EQ(common::parseCellAddress(c.text), c.ref) << c.text;
    if (c.ref) {
        EXPECT_EQ(common::parseCellAddress(common::cellAddress(*c.ref)), c.ref);
    }
}

// A1 references as the .xlsx format defines them: columns A to XFD (16384), rows 1 to 1048576.
INSTANTIATE_TEST_SUITE_P(
    Addresses, CellAddressTest,
    ::testing::Values(AddressCase{"B4", CellRef{.row = 4, .column = 2}},
                      AddressCase{"$AB$12", CellRef{.row = 12, .column = 28}},
                      AddressCase{"b4", CellRef{.row = 4, .column = 2}},
                      AddressCase{"Z1", CellRef{.row = 1, .column = 26}},
                      AddressCase{"AA1", CellRef{.row = 1, .column = 27}},
                      AddressCase{"XFD1048576", CellRef{.row = 1048576, .column = 16384}},
                      AddressCase{"XFE1", std::nullopt}, AddressCase{"A1048577", std::nullopt},
                      AddressCase{"B0", std::nullopt}, AddressCase{"4B", std::nullopt},
                      AddressCase{"B", std::nullopt}, AddressCase{"", std::nullopt},
                      AddressCase{"B4 ", std::nullopt}, AddressCase{"B-4", std::nullopt}),
    // Named after the address, its signs in words: "$AB$12" gives "DollarABDollar12".
    [](const ::testing::TestParamInfo<AddressCase>& p) {
        // gtest names may hold only letters, digits and underscores, so '$', blank and '-' are
        // spelled out, and an empty text is named "Empty".
        std::string name;
        for (const char c : std::string(p.param.text))
            name += c == '$' ? "Dollar" : c == ' ' ? "Blank" : c == '-' ? "Minus" : std::string(1, c);
        return name.empty() ? std::string("Empty") : name;
    });

// Column names count in base 26 without a zero digit: 26 is Z and 27 is AA; 52 is AZ; 703 = 26·26
// + 26 + 1 is AAA because 702 is ZZ; 16384 is the last column, XFD.
TEST(CellAddress, ColumnNames) {
    EXPECT_EQ(common::columnName(1), "A");
    EXPECT_EQ(common::columnName(26), "Z");
    EXPECT_EQ(common::columnName(27), "AA");
    EXPECT_EQ(common::columnName(52), "AZ");
    EXPECT_EQ(common::columnName(703), "AAA");
    EXPECT_EQ(common::columnName(16384), "XFD");
    // A range given with its corners reversed comes back as top-left to bottom-right.
    EXPECT_EQ(common::parseCellRange("C3:A1"),
              (common::CellRange{{.row = 1, .column = 1}, {.row = 3, .column = 3}}));
}

// ---- finding worksheets

TEST_F(WorkbookTest, FirstWorksheetIsFirstInWorkbookOrderNotSheet1Xml) {
    // book.error() is printed only on failure, so a broken open shows its message in the test log.
    auto book = Workbook::open(book_);
    ASSERT_TRUE(book) << book.error();
    // The chart sheet is left out of the worksheet names, and the names keep workbook order.
    EXPECT_EQ(book->worksheetNames(), (std::vector<std::string>{"Results", "Sheet1"}));

    auto first = book->firstWorksheet();
    ASSERT_TRUE(first) << first.error();
    EXPECT_EQ(first->name(), "Results");
    EXPECT_EQ(first->cellText("A1"), "Caption & <one>");
    EXPECT_EQ(first->cellText("A3"), "Rich text");
    EXPECT_EQ(first->cellText("B1"), "2");

    // Indexes count from 0 here, while the error message below counts from 1: index 2 reports "no
    // worksheet 3".
    auto second = book->worksheetAt(1); // its relationship target is absolute
    ASSERT_TRUE(second) << second.error();
    EXPECT_EQ(second->name(), "Sheet1");
    EXPECT_EQ(second->cellText("A1"), "99");
    EXPECT_EQ(second->cellText("B1"), "old"); // a formula's cached text
    // Cells without an r attribute take positions one after another in their row, starting at
    // column A.
    EXPECT_EQ(second->cellText("A2"), "5");   // cells without positions count from A
    EXPECT_EQ(second->cellText("B2"), "x");

    // Name lookup ignores case.
    auto byName = book->worksheetNamed("results");
    ASSERT_TRUE(byName);
    EXPECT_EQ(byName->name(), "Results");

    const auto third = book->worksheetAt(2);
    ASSERT_FALSE(third);
    EXPECT_NE(third.error().find("no worksheet 3"), std::string::npos) << third.error();
    // The error quotes the requested name.
    const auto chart = book->worksheetNamed("Chart1"); // a chart sheet is no worksheet
    ASSERT_FALSE(chart);
    EXPECT_NE(chart.error().find("\"Chart1\""), std::string::npos) << chart.error();
}

// ---- display texts written, saved, reopened and read back

struct DisplayCase {
    const char* name;
    // The text as a window shows it, in the separators of seps.
    const char* text; // as a window shows it
    NumberSeparators seps;
    const char* shown;            // read back after reopening
    // nullopt means the text must come back as text.
    std::optional<double> number; // the stored number, or text
};

// Prints only the name, as some texts hold control bytes.
void PrintTo(const DisplayCase& c, std::ostream* os) {
    *os << c.name;
}

// Combines the fixture with parameters, so each case writes into its own fresh copy of the
// handmade workbook.
class DisplayTextTest : public WorkbookTest, public ::testing::WithParamInterface<DisplayCase> {};

// B3 has a style of its own and F7 lies in a row and column that do not yet exist, so both the
// restyling path and the cell-creation path are checked for each text.
TEST_P(DisplayTextTest, ReadsBackAsShown) {
    const DisplayCase& c = GetParam();
    {
        // The inner scope destroys this Workbook before the file is opened again, so the read-back
        // sees only what save() wrote.
        auto book = Workbook::open(book_);
        ASSERT_TRUE(book) << book.error();
        auto sheet = book->firstWorksheet();
        ASSERT_TRUE(sheet);
        ASSERT_TRUE(sheet->setCellDisplayText("B3", c.text, c.seps)); // a bordered template cell
        ASSERT_TRUE(sheet->setCellDisplayText("F7", c.text, c.seps)); // a new cell
        const auto saved = book->save();
        ASSERT_TRUE(saved) << saved.error();
    }
    auto book = Workbook::open(book_);
    ASSERT_TRUE(book) << book.error();
    auto sheet = book->firstWorksheet();
    ASSERT_TRUE(sheet);
    for (const char* address : {"B3", "F7"}) {
        // The same separators are passed when reading, so "998,17" is shown back in comma form.
        const auto cell = sheet->cell(address, c.seps);
        ASSERT_TRUE(cell) << address;
        EXPECT_EQ(cell->text, c.shown) << address;
        EXPECT_EQ(cell->number.has_value(), c.number.has_value()) << address;
        if (c.number && cell->number) {
            EXPECT_DOUBLE_EQ(*cell->number, *c.number) << address;
        }
    }
    EXPECT_EQ(styleOf(readZip(book_), "xl/worksheets/sheet2.xml", "B3").borderId, 1) << "template style kept";
}

// A text that is a number in the locale is stored as that number, formatted to show its digits ("1,5"
// is 15: grouping ignored); other text stays text. 954.0, 7.1035E-01, 2.3946E+00, 2.3990E-03, 4.57
// and 998,17 (998.17 with a point) are texts of worked examples.
INSTANTIATE_TEST_SUITE_P(
    Texts, DisplayTextTest,
    ::testing::Values(
        DisplayCase{"OneDecimal", "954.0", kPoint, "954.0", 954.0},
        DisplayCase{"Scientific", "7.1035E-01", kPoint, "7.1035E-01", 0.71035},
        DisplayCase{"ScientificPositive", "2.3946E+00", kPoint, "2.3946E+00", 2.3946},
        DisplayCase{"ScientificSmall", "2.3990E-03", kPoint, "2.3990E-03", 0.002399},
        DisplayCase{"TwoDecimals", "4.57", kPoint, "4.57", 4.57},
        DisplayCase{"FourDecimalsZero", "0.0000", kPoint, "0.0000", 0.0},
        DisplayCase{"Negative", "-12.50", kPoint, "-12.50", -12.5},
        DisplayCase{"Whole", "2", kPoint, "2", 2.0},
        DisplayCase{"GroupingIgnored", "1,5", kPoint, "15", 15.0},
        DisplayCase{"CommaLocale", "998,17", kComma, "998,17", 998.17},
        DisplayCase{"ExponentWithoutSign", "1.5E3", kPoint, "1.5E3", 1500.0},
        DisplayCase{"NoIntegerDigit", ".5", kPoint, ".5", 0.5},
        DisplayCase{"Formula", "H2O", kPoint, "H2O", std::nullopt},
        DisplayCase{"YourData", "-", kPoint, "-", std::nullopt},
        DisplayCase{"Refrigerant", "R717(l)", kPoint, "R717(l)", std::nullopt},
        DisplayCase{"MarkupCharacters", "a & b < c > d \"e\"", kPoint, "a & b < c > d \"e\"", std::nullopt},
        DisplayCase{"OuterBlanks", "  Enthalpy [kJ/kg] ", kPoint, "  Enthalpy [kJ/kg] ", std::nullopt},
        DisplayCase{"BlanksOnly", "   ", kPoint, "   ", std::nullopt},
        DisplayCase{"ControlCharacters",
                    "a\x01"
                    "b\rc\nd\te",
                    kPoint,
                    "a\x01"
                    "b\rc\nd\te",
                    std::nullopt},
        DisplayCase{"EscapeLookalike", "_x0041_", kPoint, "_x0041_", std::nullopt},
        DisplayCase{"NotANumber", "1.2.3", kPoint, "1.2.3", std::nullopt},
        DisplayCase{"Infinity", "inf", kPoint, "inf", std::nullopt},
        DisplayCase{"DegreeSign",
                    "\xC2\xB0"
                    "C",
                    kPoint,
                    "\xC2\xB0"
                    "C",
                    std::nullopt}),
    [](const ::testing::TestParamInfo<DisplayCase>& p) { return std::string(p.param.name); });

// 0xFF cannot occur in UTF-8; the byte must come back as U+FFFD, whose UTF-8 form is EF BF BD,
// while the text around it is kept.
TEST_F(WorkbookTest, InvalidUtf8IsReplacedNotWrittenRaw) {
    {
        auto book = Workbook::open(book_);
        ASSERT_TRUE(book);
        ASSERT_TRUE(book->firstWorksheet()->setText("B3", "a\xFF"
                                                          "b"));
        ASSERT_TRUE(book->save());
    }
    auto book = Workbook::open(book_);
    ASSERT_TRUE(book);
    EXPECT_EQ(book->firstWorksheet()->cellText("B3"), "a\xEF\xBF\xBD"
                                                      "b");
}

// Each write below aims at a different path of the style logic. B3 keeps its border and gains
// "0.0". E3 gets a new plain xf with "0.0", which E4's "1.5" reuses. D3's "0.00" already shows
// "4.57", so D3 keeps xf 2. setNumber without a format leaves B1 unstyled. E5 gets "0.0000".
TEST_F(WorkbookTest, NumberFormatJoinsTheCellsStyleAndIsShared) {
    {
        auto book = Workbook::open(book_);
        ASSERT_TRUE(book);
        auto sheet = book->firstWorksheet();
        ASSERT_TRUE(sheet->setCellDisplayText("B3", "954.0", kPoint)); // bordered, General
        ASSERT_TRUE(sheet->setCellDisplayText("E3", "998.2", kPoint)); // new cell, no style
        ASSERT_TRUE(sheet->setCellDisplayText("E4", "1.5", kPoint));   // same format as E3
        ASSERT_TRUE(sheet->setCellDisplayText("D3", "4.57", kPoint));  // already "0.00"
        ASSERT_TRUE(sheet->setNumber("B1", 3.25));                     // keeps its own format
        ASSERT_TRUE(sheet->setNumber("E5", 0.5, "0.0000"));
        ASSERT_TRUE(book->save());
    }
    const Parts parts = readZip(book_);
    const std::string sheet = "xl/worksheets/sheet2.xml";
    // The shown digits decide the format: "954.0" has one decimal, so the format is "0.0".
    EXPECT_EQ(styleOf(parts, sheet, "B3").formatCode, "0.0");
    EXPECT_EQ(styleOf(parts, sheet, "B3").borderId, 1);
    EXPECT_EQ(styleOf(parts, sheet, "E3").formatCode, "0.0");
    EXPECT_EQ(styleOf(parts, sheet, "E3").borderId, 0);
    EXPECT_EQ(styleOf(parts, sheet, "D3").formatCode, "0.00");
    EXPECT_EQ(styleOf(parts, sheet, "E5").formatCode, "0.0000");

    const auto sheetXml = parse(parts.at(sheet));
    EXPECT_EQ(cellNode(sheetXml, "E3").attribute("s").as_int(),
              cellNode(sheetXml, "E4").attribute("s").as_int());
    // The existing xf is reused and not copied when its format already shows the text.
    EXPECT_EQ(cellNode(sheetXml, "D3").attribute("s").as_int(), 2);
    EXPECT_FALSE(cellNode(sheetXml, "B1").attribute("s"));

    const auto styles = parse(parts.at("xl/styles.xml"));
    const auto xfs = styles.select_node("/styleSheet/cellXfs").node();
    // The count attribute must agree with the real number of xf elements after the additions.
    EXPECT_EQ(xfs.attribute("count").as_int(),
              static_cast<int>(styles.select_nodes("/styleSheet/cellXfs/xf").size()));
    // Base 3 + (border, "0.0") + (plain, "0.0") + (plain, "0.0000").
    EXPECT_EQ(xfs.attribute("count").as_int(), 6);
    const auto fmts = styles.select_node("/styleSheet/numFmts").node();
    // The new numFmts element must come before fonts, as the first child of styleSheet, to keep
    // the schema order.
    EXPECT_EQ(std::string(styles.document_element().first_child().name()), "numFmts"); // schema order
    // Only "0.0" and "0.0000" are added; "0.00" is built-in id 2 and needs no entry.
    EXPECT_EQ(fmts.attribute("count").as_int(), 2);
    for (auto f : styles.select_nodes("/styleSheet/numFmts/numFmt"))
        EXPECT_GE(f.node().attribute("numFmtId").as_int(), 164);
}

// The minimal workbook has no styles part, yet showing "954.0" needs a format, so the save must
// add the part together with its relationship and its content-type override.
TEST_F(WorkbookTest, StylesAreCreatedWhenTheWorkbookHasNone) {
    writeZip(book_, minimalWorkbook());
    {
        auto book = Workbook::open(book_);
        ASSERT_TRUE(book) << book.error();
        ASSERT_TRUE(book->firstWorksheet()->setCellDisplayText("A1", "954.0", kPoint));
        ASSERT_TRUE(book->save());
    }
    const Parts parts = readZip(book_);
    ASSERT_EQ(parts.count("xl/styles.xml"), 1u);
    EXPECT_NE(parts.at("xl/_rels/workbook.xml.rels").find("styles.xml"), std::string::npos);
    EXPECT_NE(parts.at("[Content_Types].xml").find("/xl/styles.xml"), std::string::npos);
    auto book = Workbook::open(book_);
    ASSERT_TRUE(book);
    EXPECT_EQ(book->firstWorksheet()->cellText("A1"), "954.0");
}

// ---- structure of the edited worksheet

TEST_F(WorkbookTest, CellsAndRowsGoInAscendingOrderSpansDroppedDimensionWidened) {
    {
        auto book = Workbook::open(book_);
        ASSERT_TRUE(book);
        auto sheet = book->firstWorksheet();
        ASSERT_TRUE(sheet->setText("Z1", "last"));
        ASSERT_TRUE(sheet->setText("C1", "middle"));
        ASSERT_TRUE(sheet->setNumber("B2", 1.0));  // a new row between 1 and 3
        ASSERT_TRUE(sheet->setNumber("A10", 2.0)); // a new row at the end
        // NaN is refused, so B4 must not appear after the save.
        ASSERT_FALSE(sheet->setNumber("B4", std::nan("")));
        ASSERT_TRUE(book->save());
    }
    const auto sheet = parse(readZip(book_).at("xl/worksheets/sheet2.xml"));
    std::vector<std::string> order;
    for (auto row : sheet.select_nodes("//sheetData/row")) {
        order.push_back(std::string("row ") + row.node().attribute("r").value());
        for (auto c : row.node().children("c"))
            order.push_back(c.attribute("r").value());
    }
    // Cells are sorted by column within a row, and rows are sorted by number.
    EXPECT_EQ(order, (std::vector<std::string>{"row 1", "A1", "B1", "C1", "Z1", "row 2", "B2", "row 3", "A3",
                                               "B3", "C3", "D3", "row 10", "A10"}));
    // The edited row 1 loses its spans attribute, while row 3, which was not touched, keeps its
    // own.
    EXPECT_FALSE(sheet.select_node("//row[@r='1']").node().attribute("spans"));
    EXPECT_TRUE(sheet.select_node("//row[@r='3']").node().attribute("spans"))
        << "an unchanged row keeps its spans";
    // The dimension grows from A1:D3 to cover Z1 and A10, giving A1:Z10.
    EXPECT_STREQ(sheet.select_node("//dimension").node().attribute("ref").value(), "A1:Z10");
    EXPECT_FALSE(cellNode(sheet, "B4")) << "a rejected write adds nothing";
}

// B3 first gets a value and a save, so the second session clears a stored value and not a fresh
// edit.
TEST_F(WorkbookTest, EmptyTextClearsValueButKeepsStyle) {
    {
        auto book = Workbook::open(book_);
        ASSERT_TRUE(book);
        auto sheet = book->firstWorksheet();
        ASSERT_TRUE(sheet->setCellDisplayText("B3", "12.5", kPoint));
        ASSERT_TRUE(book->save());
    }
    {
        auto book = Workbook::open(book_);
        ASSERT_TRUE(book);
        auto sheet = book->firstWorksheet();
        ASSERT_EQ(sheet->cellText("B3"), "12.5");
        ASSERT_TRUE(sheet->setCellDisplayText("B3", "", kPoint)); // styled cell
        ASSERT_TRUE(sheet->setCellDisplayText("B1", "", kPoint)); // plain cell
        // Clearing a cell that does not exist succeeds and changes nothing; only an invalid
        // address fails.
        ASSERT_TRUE(sheet->clear("H9"));                          // nothing there
        ASSERT_FALSE(sheet->clear("9H"));
        ASSERT_TRUE(book->save());
    }
    auto book = Workbook::open(book_);
    ASSERT_TRUE(book);
    auto sheet = book->firstWorksheet();
    // cell() gives nothing for a cell that has a style but no value.
    EXPECT_FALSE(sheet->cell("B3"));
    EXPECT_FALSE(sheet->cell("B1"));
    const auto xml = parse(readZip(book_).at("xl/worksheets/sheet2.xml"));
    EXPECT_EQ(styleOf(readZip(book_), "xl/worksheets/sheet2.xml", "B3").borderId, 1);
    // B3 remains as an empty element that keeps its border style, while the unstyled B1 is removed
    // entirely.
    EXPECT_FALSE(cellNode(xml, "B3").first_child());
    EXPECT_FALSE(cellNode(xml, "B1"));
}

// No save here: cells() and usedRange() must already reflect the unsaved write to E5.
TEST_F(WorkbookTest, CellsAndUsedRangeForTheReportView) {
    auto book = Workbook::open(book_);
    ASSERT_TRUE(book);
    auto sheet = book->firstWorksheet();
    ASSERT_TRUE(sheet->setCellDisplayText("E5", "2.3946E+00", kPoint));
    std::vector<std::pair<std::string, std::string>> seen;
    // cells() yields only cells with a value, in row-then-column order. The styled empty B3 and D3
    // are absent, and C3 shows its cached result "6".
    for (const auto& c : sheet->cells())
        seen.emplace_back(common::cellAddress(c.ref), c.text);
    EXPECT_EQ(
        seen,
        (std::vector<std::pair<std::string, std::string>>{
            {"A1", "Caption & <one>"}, {"B1", "2"}, {"A3", "Rich text"}, {"C3", "6"}, {"E5", "2.3946E+00"}}));
    // The range runs from A1 to the newly written E5, so rows 1–5 and columns 1–5.
    EXPECT_EQ(sheet->usedRange(), (common::CellRange{{.row = 1, .column = 1}, {.row = 5, .column = 5}}));
}

// ---- what a save writes

TEST_F(WorkbookTest, PartsNotEditedKeepTheirBytes) {
    // Captured before any edit, so every untouched part, including app.xml with its CR LF lines,
    // can be compared byte for byte.
    const Parts before = readZip(book_);
    {
        auto book = Workbook::open(book_);
        ASSERT_TRUE(book);
        ASSERT_TRUE(book->firstWorksheet()->setText("B3", "H2O"));
        ASSERT_TRUE(book->save());
    }
    const Parts after = readZip(book_);
    // Edited: the worksheet; follows from it: formula results dropped (Sheet1, workbook's
    // calcPr), the chart cache.
    const std::set<std::string> edited{"xl/worksheets/sheet2.xml", "xl/worksheets/sheet1.xml",
                                       "xl/workbook.xml", "xl/charts/chart1.xml"};
    // Equal counts mean the save neither added nor dropped any part.
    EXPECT_EQ(after.size(), before.size());
    for (const auto& [name, data] : before) {
        if (edited.count(name) != 0) continue;
        ASSERT_EQ(after.count(name), 1u) << name;
        EXPECT_EQ(after.at(name), data) << name;
    }
    EXPECT_NE(after.at("xl/worksheets/sheet2.xml"), before.at("xl/worksheets/sheet2.xml"));
}

// Changing B1, an input of C3, must drop every cached formula result in the workbook, on both
// sheets, and must request a full recalculation on load.
TEST_F(WorkbookTest, ChangedCellsDropFormulaResultsAndAskForRecalculation) {
    {
        auto book = Workbook::open(book_);
        ASSERT_TRUE(book);
        ASSERT_TRUE(book->firstWorksheet()->setNumber("B1", 7.0));
        ASSERT_TRUE(book->save());
    }
    const Parts parts = readZip(book_);
    const auto results = parse(parts.at("xl/worksheets/sheet2.xml"));
    const auto other = parse(parts.at("xl/worksheets/sheet1.xml"));
    EXPECT_STREQ(cellNode(results, "C3").child_value("f"), "B1*3");
    // The formula text stays while its stale cached value goes.
    EXPECT_FALSE(cellNode(results, "C3").child("v"));
    EXPECT_FALSE(cellNode(other, "B1").child("v"));
    // The t="str" type described the cached text and is dropped with it.
    EXPECT_FALSE(cellNode(other, "B1").attribute("t"));
    EXPECT_STREQ(
        parse(parts.at("xl/workbook.xml")).select_node("//calcPr").node().attribute("fullCalcOnLoad").value(),
        "1");
    // Writing a plain value over a non-formula cell leaves the calculation chain in place.
    EXPECT_EQ(parts.count("xl/calcChain.xml"), 1u) << "no formula was overwritten";
}

// Overwriting C3's formula leaves calcChain.xml listing a cell that no longer has a formula, so
// the part goes along with its workbook relationship and its content-type override.
TEST_F(WorkbookTest, OverwrittenFormulaRemovesCalculationChain) {
    {
        auto book = Workbook::open(book_);
        ASSERT_TRUE(book);
        ASSERT_TRUE(book->firstWorksheet()->setCellDisplayText("C3", "42.0", kPoint));
        ASSERT_TRUE(book->save());
    }
    const Parts parts = readZip(book_);
    EXPECT_EQ(parts.count("xl/calcChain.xml"), 0u);
    EXPECT_EQ(parts.at("xl/_rels/workbook.xml.rels").find("calcChain"), std::string::npos);
    EXPECT_EQ(parts.at("[Content_Types].xml").find("calcChain"), std::string::npos);
    const auto workbook = parse(parts.at("xl/workbook.xml"));
    const auto calcPr = workbook.select_node("//calcPr").node();
    EXPECT_STREQ(calcPr.attribute("fullCalcOnLoad").value(), "1");
    // calcPr is added where the schema puts it; in this workbook that is directly after sheets.
    EXPECT_STREQ(calcPr.previous_sibling().name(), "sheets") << "calcPr in schema order";
    const auto sheet = parse(parts.at("xl/worksheets/sheet2.xml"));
    EXPECT_FALSE(cellNode(sheet, "C3").child("f"));

    // Reopening proves that the package stays consistent after the part has been removed.
    auto book = Workbook::open(book_);
    ASSERT_TRUE(book) << book.error();
    EXPECT_EQ(book->firstWorksheet()->cellText("C3"), "42.0");
}

// B1 becomes 10 and B3 becomes 30.5 while B2 stays absent, so the cache for B1:B3 gets points 0
// and 2 only, and ptCount stays 3, the length of the range.
TEST_F(WorkbookTest, ChartCachesFollowTheCells) {
    {
        auto book = Workbook::open(book_);
        ASSERT_TRUE(book);
        auto sheet = book->firstWorksheet();
        ASSERT_TRUE(sheet->setNumber("B1", 10.0));
        ASSERT_TRUE(sheet->setNumber("B3", 30.5));
        ASSERT_TRUE(book->save());
    }
    const auto chart = parse(readZip(book_).at("xl/charts/chart1.xml"));
    const auto cache = chart.select_node("//c:numRef/c:numCache").node();
    ASSERT_TRUE(cache);
    EXPECT_STREQ(cache.child("c:ptCount").attribute("val").value(), "3");
    std::vector<std::pair<std::string, std::string>> points;
    for (auto pt : cache.children("c:pt"))
        points.emplace_back(pt.attribute("idx").value(), pt.child_value("c:v"));
    // Numbers are written as short text: 10, not 10.0.
    EXPECT_EQ(points, (std::vector<std::pair<std::string, std::string>>{{"0", "10"}, {"2", "30.5"}}));
    EXPECT_STREQ(cache.child_value("c:formatCode"), "General");
    // A reference of two areas is not followed: its cache goes, the viewer reads the cells.
    EXPECT_FALSE(chart.select_node("//c:strCache"));
    EXPECT_TRUE(chart.select_node("//c:strRef/c:f"));
}

TEST_F(WorkbookTest, SaveAsWritesTheNewFileAndLeavesTheTemplate) {
    // The template's bytes before any work, to show that saveAs and later saves never touch it.
    const std::string pristine = fileBytes(book_);
    const fs::path working = dir_ / "working.xlsx";
    {
        auto book = Workbook::open(book_);
        ASSERT_TRUE(book);
        ASSERT_TRUE(book->firstWorksheet()->setText("B3", "first"));
        ASSERT_TRUE(book->saveAs(working));
        // After saveAs the workbook points to the new file, so the following save() writes there.
        EXPECT_EQ(book->path(), working);
        ASSERT_TRUE(book->firstWorksheet()->setText("B3", "second"));
        ASSERT_TRUE(book->save());
    }
    EXPECT_EQ(fileBytes(book_), pristine);
    auto book = Workbook::open(working);
    ASSERT_TRUE(book);
    EXPECT_EQ(book->firstWorksheet()->cellText("B3"), "second");
    // No temporary file may remain next to the files.
    for (const auto& entry : fs::directory_iterator(dir_))
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

// ---- failures

struct FailedSaveCase {
    const char* name;
    // Prepares the folder and gives the target; empty: save() in place.
    fs::path (*target)(const fs::path& dir, const fs::path& book);
};

void PrintTo(const FailedSaveCase& c, std::ostream* os) {
    *os << c.name;
}

class FailedSaveTest : public WorkbookTest, public ::testing::WithParamInterface<FailedSaveCase> {};

// A failed save, whether in place or to a new name, must report "cannot be saved", must leave
// Report.xlsx unchanged, must keep the workbook's path, and must leave no temporary file anywhere
// under the folder.
TEST_P(FailedSaveTest, LeavesTheOldFileIntact) {
    const std::string before = fileBytes(book_);
    auto book = Workbook::open(book_);
    ASSERT_TRUE(book);
    ASSERT_TRUE(book->firstWorksheet()->setText("B3", "changed"));
    const fs::path target = GetParam().target(dir_, book_);
    const auto saved = target.empty() ? book->save() : book->saveAs(target);
    ASSERT_FALSE(saved);
    EXPECT_NE(saved.error().find("cannot be saved"), std::string::npos) << saved.error();
    EXPECT_EQ(fileBytes(book_), before);
    // A failed saveAs must not move the workbook to the new path.
    EXPECT_EQ(book->path(), book_);
    // Searched recursively, so files inside the blocking folders are checked too.
    for (const auto& entry : fs::recursive_directory_iterator(dir_))
        EXPECT_EQ(entry.path().filename().string().find(".tmp."), std::string::npos) << entry.path();
}

INSTANTIATE_TEST_SUITE_P(
    Targets, FailedSaveTest,
    ::testing::Values(FailedSaveCase{"TargetIsAFolder",
                                     [](const fs::path& dir, const fs::path&) {
                                         // A non-empty folder stands where the new file should go.
                                         fs::create_directories(dir / "folder.xlsx" / "inside");
                                         return dir / "folder.xlsx";
                                     }},
                      FailedSaveCase{"FolderMissing", [](const fs::path& dir,
                                                         const fs::path&) { return dir / "no" / "r.xlsx"; }},
                      FailedSaveCase{"TemporaryFileBlocked",
                                     [](const fs::path&, const fs::path& book) {
                                         // A non-empty folder where the temporary file would go.
                                         fs::path blocker = book;
                                         // The blocker's name is the workbook's path with ".tmp"
                                         // appended.
                                         blocker += ".tmp";
                                         fs::create_directories(blocker / "inside");
                                         return fs::path();
                                     }}),
    [](const ::testing::TestParamInfo<FailedSaveCase>& p) { return std::string(p.param.name); });

// A full disk (a file-size limit far below the workbook's size): the save says so, the old file
// keeps its bytes, a new name is not created, and no temporary file is left.
struct FullDiskCase {
    const char* name;
    bool targetExists;
    // Passed to FileSizeLimit and set only around saveAs.
    rlim_t limitBytes;
};

void PrintTo(const FullDiskCase& c, std::ostream* os) {
    *os << c.name;
}

class FullDiskTest : public WorkbookTest, public ::testing::WithParamInterface<FullDiskCase> {};

// The workbook is saved under a limit far below its size, either over an existing copy or to a new
// name. The existing copy must keep its bytes, the new name must not appear, and only the two
// files may remain.
TEST_P(FullDiskTest, ReportsTheFailureAndKeepsTheOldFile) {
    const FullDiskCase& c = GetParam();
    const fs::path target = dir_ / "working.xlsx";
    // A byte copy of the template makes the replacement case.
    if (c.targetExists) fs::copy_file(book_, target);
    const std::string before = c.targetExists ? fileBytes(target) : std::string();
    auto book = Workbook::open(book_);
    ASSERT_TRUE(book);
    // Letters that deflate cannot shrink much: the archive grows well beyond 1500 bytes.
    std::string noise;
    // A fixed start and a fixed update give the same 4000 letters on every run. Each step
    // multiplies and adds to seed, then takes the bits from 16 upward modulo 26 to pick a letter
    // from a to z.
    for (unsigned seed = 1; noise.size() < 4000;) {
        seed = seed * 1103515245u + 12345u;
        noise.push_back(static_cast<char>('a' + (seed >> 16) % 26));
    }
    ASSERT_TRUE(book->firstWorksheet()->setText("B3", noise));
    // Declared outside the inner scope so the result outlives the limit, which ends with that
    // scope; the checks and file reads below run without a limit.
    common::WorkbookStatus saved = std::monostate{};
    {
        const FileSizeLimit full(c.limitBytes);
        // Without an active limit the save could succeed for a reason unrelated to the test.
        ASSERT_TRUE(full.active());
        saved = book->saveAs(target);
    }
    ASSERT_FALSE(saved);
    EXPECT_NE(saved.error().find("cannot be saved"), std::string::npos) << saved.error();
    // An existing target is still there; a new target has not been created.
    EXPECT_EQ(fs::exists(target), c.targetExists);
    if (c.targetExists) {
        EXPECT_EQ(fileBytes(target), before);
    }
    // Only the template and the target may be in the folder, so no temporary or partial file is
    // left.
    for (const auto& entry : fs::directory_iterator(dir_))
        EXPECT_TRUE(entry.path() == book_ || entry.path() == target) << entry.path();
}

// A limit of 0 stops the first byte; 1500 lets part of the archive be written before the write
// fails.
INSTANTIATE_TEST_SUITE_P(Targets, FullDiskTest,
                         ::testing::Values(FullDiskCase{"OldFileNothingFits", true, 0},
                                           FullDiskCase{"OldFileHalfFits", true, 1500},
                                           FullDiskCase{"NewFileHalfFits", false, 1500}),
                         [](const ::testing::TestParamInfo<FullDiskCase>& p) {
                             return std::string(p.param.name);
                         });

// A temporary file that libzip closed without an error but that does not hold what was saved
// (cut short, or another archive) never replaces the old file.
struct DamagedWriteCase {
    const char* name;
    // Called with the temporary file's path after libzip has closed it without error, before it
    // would replace the target.
    void (*damage)(const fs::path& temporary);
};

void PrintTo(const DamagedWriteCase& c, std::ostream* os) {
    *os << c.name;
}

class DamagedWriteTest : public WorkbookTest, public ::testing::WithParamInterface<DamagedWriteCase> {};

// A hook damages the temporary file after it was written, and the save must then detect the damage
// and fail, with the target keeping its old bytes and no leftover files.
TEST_P(DamagedWriteTest, NeverReplacesTheOldFile) {
    const fs::path target = dir_ / "working.xlsx";
    fs::copy_file(book_, target);
    const std::string before = fileBytes(target);
    auto book = Workbook::open(book_);
    ASSERT_TRUE(book);
    ASSERT_TRUE(book->firstWorksheet()->setText("B3", "changed"));
    // The previous hook is put back right after saveAs and before any ASSERT, so other tests run
    // with the hook as it was.
    const auto previous = common::workbook_detail::setArchiveWrittenHook(GetParam().damage);
    const auto saved = book->saveAs(target);
    common::workbook_detail::setArchiveWrittenHook(previous);
    ASSERT_FALSE(saved);
    EXPECT_NE(saved.error().find("cannot be saved"), std::string::npos) << saved.error();
    EXPECT_EQ(fileBytes(target), before);
    for (const auto& entry : fs::directory_iterator(dir_))
        EXPECT_TRUE(entry.path() == book_ || entry.path() == target) << entry.path();
}

INSTANTIATE_TEST_SUITE_P(
    Temporary, DamagedWriteTest,
    ::testing::Values(
        DamagedWriteCase{
            "CutToHalf",
            [](const fs::path& temporary) { fs::resize_file(temporary, fs::file_size(temporary) / 2); }},
        DamagedWriteCase{
            "CutByItsLastByte",
            [](const fs::path& temporary) { fs::resize_file(temporary, fs::file_size(temporary) - 1); }},
        DamagedWriteCase{"Empty", [](const fs::path& temporary) { fs::resize_file(temporary, 0); }},
        DamagedWriteCase{"APartMissing",
                         [](const fs::path& temporary) {
                             // A well-formed archive that lacks styles.xml, a part the save had
                             // written.
                             Parts parts = handmadeWorkbook();
                             parts.erase("xl/styles.xml");
                             writeZip(temporary, parts);
                         }},
        DamagedWriteCase{"TheOldContent",
                         [](const fs::path& temporary) { writeZip(temporary, handmadeWorkbook()); }}),
    [](const ::testing::TestParamInfo<DamagedWriteCase>& p) { return std::string(p.param.name); });

struct OpenFailureCase {
    const char* name;
    void (*make)(const fs::path& path);
    // The message must contain this text and must also name the file.
    const char* cause; // part of the message
};

void PrintTo(const OpenFailureCase& c, std::ostream* os) {
    *os << c.name;
}

class OpenFailureTest : public WorkbookTest, public ::testing::WithParamInterface<OpenFailureCase> {};

// Each case makes broken.xlsx its own way; open must fail with the cause and the file's name.
TEST_P(OpenFailureTest, NamesTheCause) {
    const fs::path path = dir_ / "broken.xlsx";
    GetParam().make(path);
    const auto book = Workbook::open(path);
    ASSERT_FALSE(book);
    EXPECT_NE(book.error().find(GetParam().cause), std::string::npos) << book.error();
    EXPECT_NE(book.error().find("broken.xlsx"), std::string::npos) << book.error();
}

INSTANTIATE_TEST_SUITE_P(
    Files, OpenFailureTest,
    ::testing::Values(
        OpenFailureCase{"Missing", [](const fs::path&) {}, "does not exist"},
        OpenFailureCase{"Folder", [](const fs::path& p) { fs::create_directories(p); }, "is a folder"},
        OpenFailureCase{"NotAZip", [](const fs::path& p) { std::ofstream(p) << "Report\n"; }, "not an .xlsx"},
        OpenFailureCase{"NoWorkbookPart",
                        [](const fs::path& p) {
                            // A valid archive without the workbook part.
                            Parts parts = minimalWorkbook();
                            parts.erase("xl/workbook.xml");
                            writeZip(p, parts);
                        },
                        "not a workbook"},
        OpenFailureCase{"DamagedXml",
                        [](const fs::path& p) {
                            Parts parts = minimalWorkbook();
                            // Unclosed elements, so the workbook part does not parse.
                            parts["xl/workbook.xml"] = "<workbook><sheets>";
                            writeZip(p, parts);
                        },
                        "not a workbook"}),
    [](const ::testing::TestParamInfo<OpenFailureCase>& p) { return std::string(p.param.name); });

// The workbook part is valid, so open still succeeds; the broken worksheet is reported only when
// it is asked for, by its sheet name in quotes and with "damaged".
TEST_F(WorkbookTest, DamagedWorksheetIsReportedWhenAsked) {
    Parts parts = minimalWorkbook();
    parts["xl/worksheets/data.xml"] = "<worksheet><sheetData>";
    writeZip(book_, parts);
    auto book = Workbook::open(book_);
    ASSERT_TRUE(book) << book.error();
    const auto sheet = book->firstWorksheet();
    ASSERT_FALSE(sheet);
    EXPECT_NE(sheet.error().find("\"Data\""), std::string::npos) << sheet.error();
    EXPECT_NE(sheet.error().find("damaged"), std::string::npos) << sheet.error();
}

TEST_F(WorkbookTest, RefusedWritesChangeNothing) {
    auto book = Workbook::open(book_);
    ASSERT_TRUE(book);
    auto sheet = book->firstWorksheet();
    // Empty text, row 0, digits before letters, a column past XFD and a range are all refused with
    // the same message.
    for (const char* address : {"", "B0", "1B", "XFE1", "B4:C5"}) {
        const auto written = sheet->setCellDisplayText(address, "1.0", kPoint);
        ASSERT_FALSE(written) << address;
        EXPECT_NE(written.error().find("not a cell address"), std::string::npos) << written.error();
    }
    // Reading an invalid address gives empty text.
    EXPECT_EQ(sheet->cellText("B0"), "");

    // A cell holds at most 32767 characters (not bytes).
    std::string longest;
    // 32767 degree signs take 65534 bytes but count as 32767 characters, exactly the limit, so
    // this write is accepted.
    for (int i = 0; i < 32767; ++i)
        longest += "\xC2\xB0";
    EXPECT_TRUE(sheet->setText("B3", longest));
    // 32768 one-byte characters exceed the limit by one and must be refused.
    const auto tooLong = sheet->setText("B3", std::string(32768, 'x'));
    ASSERT_FALSE(tooLong);
    EXPECT_NE(tooLong.error().find("longer than 32767"), std::string::npos) << tooLong.error();
    // The refused write leaves the earlier accepted text in place.
    EXPECT_EQ(sheet->cellText("B3"), longest);
}

TEST_F(WorkbookTest, MergedRangesAndColumnWidths) {
    Parts parts = minimalWorkbook();
    parts["xl/worksheets/data.xml"] =
        std::string(kXmlDecl) + "<worksheet " + kMainNs +
        R"(><cols><col min="1" max="1" width="36.7" customWidth="1"/><col min="2" max="3" width="15"/></cols>)"
        R"(<sheetData/><mergeCells count="1"><mergeCell ref="A1:B1"/></mergeCells></worksheet>)";
    writeZip(book_, parts);
    auto book = Workbook::open(book_);
    ASSERT_TRUE(book);
    auto sheet = book->firstWorksheet();
    // A col element covering min to max gives every column in between the same width, so columns 2
    // and 3 both get 15; customWidth does not change the result.
    EXPECT_EQ(sheet->columnWidths(), (std::map<int, double>{{1, 36.7}, {2, 15.0}, {3, 15.0}}));
    EXPECT_EQ(sheet->mergedRanges(),
              (std::vector<common::CellRange>{{{.row = 1, .column = 1}, {.row = 1, .column = 2}}}));
    // With an empty sheetData there is no used range, even though columns and a merged range are
    // defined.
    EXPECT_FALSE(sheet->usedRange());
}

} // namespace
