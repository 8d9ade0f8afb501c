// The state of an open workbook and the helpers its parts share; the parts are
// workbook_package.cpp (zip, relationships, atomic save), workbook_cells.cpp (addresses, cell
// values and their display), workbook_styles.cpp (number formats) and workbook_charts.cpp
// (chart caches). Not for use outside common/workbook/.
#pragma once

#include "common/workbook/workbook.h"

#include <pugixml.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace common {

namespace fs = std::filesystem;

namespace workbook_detail {

inline constexpr unsigned kParseFlags = pugi::parse_full | pugi::parse_ws_pcdata_single;
inline constexpr std::size_t kMaxPartBytes = 256u * 1024u * 1024u; // a larger part is refused (zip bomb)
inline constexpr int kFirstCustomNumberFormat = 164;               // ids below are built in
inline constexpr std::size_t kMaxCellTextLength = 32767;           // characters a cell can hold

inline constexpr std::string_view kContentTypesPart = "[Content_Types].xml";
inline constexpr std::string_view kPackageRels = "_rels/.rels";
inline constexpr std::string_view kRelOfficeDocument = "/officeDocument";
inline constexpr std::string_view kRelWorksheet = "/worksheet";
inline constexpr std::string_view kRelStyles = "/styles";
inline constexpr std::string_view kRelSharedStrings = "/sharedStrings";
inline constexpr std::string_view kRelCalcChain = "/calcChain";
inline constexpr std::string_view kStylesRelType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
inline constexpr std::string_view kStylesContentType =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml";
inline constexpr std::string_view kChartContentType =
    "application/vnd.openxmlformats-officedocument.drawingml.chart+xml";
inline constexpr std::string_view kSpreadsheetNs =
    "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

// Built-in number formats that the display can follow (others show as General).
struct BuiltinFormat {
    int id;
    std::string_view code;
};
inline constexpr auto kBuiltinFormats = std::to_array<BuiltinFormat>({
    {0, "General"},
    {1, "0"},
    {2, "0.00"},
    {3, "#,##0"},
    {4, "#,##0.00"},
    {9, "0%"},
    {10, "0.00%"},
    {11, "0.00E+00"},
    {49, "@"},
});

// ---- strings, XML and part paths (workbook_package.cpp)

bool iequals(std::string_view a, std::string_view b);
bool endsWith(std::string_view s, std::string_view tail);
std::optional<long> toInt(std::string_view s);
std::optional<double> toDouble(std::string_view s);
std::string_view localName(const char* qname);
bool is(pugi::xml_node n, std::string_view local);
pugi::xml_node child(pugi::xml_node parent, std::string_view local);
std::vector<pugi::xml_node> children(pugi::xml_node parent, std::string_view local);
std::string qualified(pugi::xml_node sibling, std::string_view local);
pugi::xml_node insertOrdered(pugi::xml_node parent, std::string_view local,
                             std::initializer_list<std::string_view> successors);
pugi::xml_attribute attribute(pugi::xml_node n, std::string_view local);
std::string serialize(const pugi::xml_document& doc);
std::string serialize(pugi::xml_node node);
std::string canonical(pugi::xml_node n);
bool loadXml(pugi::xml_document& doc, std::string_view data);
void addDeclaration(pugi::xml_document& doc);
std::string folderOf(std::string_view part);
std::string relsPartOf(std::string_view part);
std::string resolveTarget(std::string_view sourcePart, std::string_view target);

// ---- cell texts and ranges (workbook_cells.cpp)

std::string rangeText(const CellRange& r);
CellRange unite(const CellRange& a, const CellRange& b);
std::string numberToXml(double value);
std::string validUtf8(std::string_view in);
bool isEscapeAt(std::string_view s, std::size_t i);
std::string encodeCellText(std::string_view text);
void appendUtf8(std::string& out, std::uint32_t cp);
std::string decodeCellText(std::string_view stored);

// ---- number formats (workbook_styles.cpp)

std::string displayNumber(double value, std::string_view code, const NumberSeparators& seps);
std::string formatShowing(std::string_view text, const NumberSeparators& seps);

struct Part {
    std::string name;
    std::string data;
    bool directory = false;
    bool removed = false;
};

struct XmlPart {
    std::string name;
    pugi::xml_document doc;
    bool present = false;
    bool dirty = false;
};

// A cell's stored value.
struct RawCell {
    CellRef ref;
    std::string value; // the number as stored, or the text
    bool numeric = false;
    int style = 0;
};

struct Sheet {
    std::string name;
    std::string partName;
    pugi::xml_document doc;
    pugi::xml_node root;
    pugi::xml_node sheetData;
    bool dirty = false;
};

struct SheetEntry {
    std::string name;
    std::string partName; // empty when its relationship cannot be followed
    bool worksheet = false;
    std::unique_ptr<Sheet> loaded;
};

struct Book {
    fs::path path;
    std::vector<Part> parts; // archive order
    XmlPart contentTypes;
    XmlPart workbook;
    XmlPart workbookRels;
    XmlPart styles;
    std::vector<std::string> sharedStrings;
    std::vector<SheetEntry> sheets;
    bool cellsChanged = false;
    bool formulaOverwritten = false;
    std::string fileLabel() const { return path.filename().string(); }

    // ---- package: parts, relationships, content types, sheets, save (workbook_package.cpp)
    Part* findPart(std::string_view name);
    Part& partForWrite(const std::string& name);
    // Target part of the workbook's first relationship whose type ends with `typeTail`.
    std::string workbookTarget(std::string_view typeTail) const;
    std::string contentTypeOf(std::string_view part) const;
    void setOverride(std::string_view part, std::string_view type);
    void removeOverride(std::string_view part);
    std::string addWorkbookRelationship(std::string_view type, std::string_view target);
    WorkbookResult<Sheet*> load(SheetEntry& entry);
    // Rows and cells may leave out their position; give each its explicit r.
    static void numberImplicitPositions(pugi::xml_node sheetData);
    void dropFormulaResults();
    void requestFullCalculation();
    void removeCalcChain();
    void prepareForSave();
    void storeDirtyParts();
    WorkbookStatus writeTo(const fs::path& target);

    // ---- styles: number formats (workbook_styles.cpp)
    void ensureStyles();
    pugi::xml_node cellXfs();
    static void setCount(pugi::xml_node list, std::string_view item);
    int numberFormatId(std::string_view code);
    // The cellXfs index that is `baseXf` with the number format `code`: an existing equal
    // record when there is one, else a new one.
    int styleWithFormat(int baseXf, std::string_view code);
    std::string formatCodeOfStyle(int xf) const;

    // ---- cells: stored values and their display (workbook_cells.cpp)
    std::optional<RawCell> rawCell(pugi::xml_node c) const;
    static std::string richText(pugi::xml_node holder);
    CellContent display(const RawCell& raw, const NumberSeparators& seps) const;
    std::vector<RawCell> rawCells(const Sheet& sheet) const;

    // ---- charts: cached values rebuilt from the cells (workbook_charts.cpp)
    // Chart caches follow the cells: a reference "Sheet!$B$4:$B$21" gets a new cache from the
    // cells, any other reference loses its cache so the viewer reads the cells itself.
    void refreshChartCaches();
    static void collectRefs(pugi::xml_node n, std::vector<pugi::xml_node>& out);
    // Cells of a one-area reference "Sheet1!$B$4:$B$21" or "'Moist Air'!B2", row by row;
    // an empty cell is an empty optional.
    std::optional<std::vector<std::optional<RawCell>>> cellsOfReference(std::string_view formula);
    void rebuildCache(pugi::xml_node cache, const std::vector<std::optional<RawCell>>& cells,
                      bool numeric) const;
};

// Every part of the archive at `path`, in archive order (workbook_package.cpp).
WorkbookStatus readArchive(const fs::path& path, std::vector<Part>& parts);

// Test seam: runs on the temporary file of a save once libzip has closed it, before it is read
// back and renamed (a test damages it there). Returns the previous one; none by default.
using ArchiveWrittenHook = std::function<void(const fs::path& temporary)>;
ArchiveWrittenHook setArchiveWrittenHook(ArchiveWrittenHook hook);

} // namespace workbook_detail
} // namespace common
