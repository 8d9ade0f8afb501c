// Chart caches rebuilt from the cells their series refer to.
#include "common/workbook/workbook_internal.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <set>
#include <system_error>

namespace common {

namespace workbook_detail {

// Chart caches follow the cells: a reference "Sheet!$B$4:$B$21" gets a new cache from the
// cells, any other reference loses its cache so the viewer reads the cells itself.
void Book::refreshChartCaches() {
    // Only live chart parts are visited, and the type comes from the Override entries of the
    // content types, so a chart part typed only by its extension is left as it is.
    for (Part& part : parts) {
        if (part.removed || part.directory || contentTypeOf(part.name) != kChartContentType) continue;
        pugi::xml_document doc;
        // A chart part that does not parse is skipped and keeps its bytes exactly as read.
        if (!loadXml(doc, part.data)) continue;
        bool changed = false;
        std::vector<pugi::xml_node> refs;
        // Every numRef and strRef in the chart is gathered, at any depth, before any of them is
        // changed.
        collectRefs(doc.document_element(), refs);
        for (pugi::xml_node ref : refs) {
            const bool numeric = is(ref, "numRef");
            pugi::xml_node cache = child(ref, numeric ? "numCache" : "strCache");
            // A reference without its matching cache has nothing to refresh; the part is rewritten
            // only when at least one reference had a cache.
            if (!cache) continue;
            changed = true;
            // The formula is the text of the f child. A missing f gives an empty text, which has
            // no '!' and so is rejected.
            const auto cells = cellsOfReference(child(ref, "f").text().get());
            if (!cells) {
                // The cache is dropped whenever the reference cannot be resolved. That covers no
                // sheet prefix, a range that does not parse, an unknown or unloadable sheet, or
                // too many cells.
                ref.remove_child(cache);
                continue;
            }
            rebuildCache(cache, *cells, numeric);
        }
        // The whole chart document is serialized back into the part's bytes.
        if (changed) part.data = serialize(doc);
    }
}

// Descent stops at a numRef or strRef, so nothing nested inside one is collected; other elements
// are searched in document order.
void Book::collectRefs(pugi::xml_node n, std::vector<pugi::xml_node>& out) {
    for (pugi::xml_node c : n.children()) {
        if (is(c, "numRef") || is(c, "strRef"))
            out.push_back(c);
        else
            collectRefs(c, out);
    }
}

// Cells of a one-area reference "Sheet1!$B$4:$B$21" or "'Moist Air'!B2", row by row;
// an empty cell is an empty optional.
std::optional<std::vector<std::optional<RawCell>>> Book::cellsOfReference(std::string_view formula) {
    // rfind splits at the last '!', so a '!' inside a quoted sheet name stays in the sheet part.
    const auto bang = formula.rfind('!');
    if (bang == std::string_view::npos) return std::nullopt;
    std::string_view sheetPart = formula.substr(0, bang);
    std::string sheetName;
    // A quoted name loses its outer quotes and each doubled quote becomes one: "'Bob''s'!A1" names
    // the sheet Bob's.
    if (sheetPart.size() >= 2 && sheetPart.front() == '\'' && sheetPart.back() == '\'') {
        sheetPart = sheetPart.substr(1, sheetPart.size() - 2);
        for (std::size_t i = 0; i < sheetPart.size(); ++i) {
            sheetName += sheetPart[i];
            if (sheetPart[i] == '\'' && i + 1 < sheetPart.size() && sheetPart[i + 1] == '\'') ++i;
        }
    } else {
        sheetName = std::string(sheetPart);
    }
    const auto range = parseCellRange(formula.substr(bang + 1));
    if (!range) return std::nullopt;
    Sheet* sheet = nullptr;
    // The first worksheet whose name matches ignoring case is loaded on demand; if it fails to
    // load, the search stops there instead of trying a later entry.
    for (SheetEntry& entry : sheets)
        if (entry.worksheet && iequals(entry.name, sheetName)) {
            auto loaded = load(entry);
            if (loaded) sheet = *loaded;
            break;
        }
    if (sheet == nullptr) return std::nullopt;
    // Rows times columns: B4:B21 is 18 rows by 1 column, 18 cells. The count is taken in long and
    // checked before anything is allocated.
    const long count = static_cast<long>(range->last.row - range->first.row + 1) *
                       (range->last.column - range->first.column + 1);
    if (count > kMaxWorksheetRows) return std::nullopt;
    // Every slot starts empty, so cells the sheet does not store stay empty optionals.
    std::vector<std::optional<RawCell>> out(static_cast<std::size_t>(count));
    const int width = range->last.column - range->first.column + 1;
    for (const RawCell& raw : rawCells(*sheet)) {
        if (raw.ref.row < range->first.row || raw.ref.row > range->last.row ||
            raw.ref.column < range->first.column || raw.ref.column > range->last.column)
            continue;
        // Row-major index: in B4:C5 (width 2), C5 lands at (5-4)*2 + (3-2) = 3.
        const auto index = static_cast<std::size_t>((raw.ref.row - range->first.row) * width +
                                                    (raw.ref.column - range->first.column));
        out[index] = raw;
    }
    return out;
}

void Book::rebuildCache(pugi::xml_node cache, const std::vector<std::optional<RawCell>>& cells,
                        bool numeric) const {
    // The old formatCode is read before the cache is cleared so a numeric cache keeps it; General
    // is used when there was none.
    std::string formatCode = "General";
    if (pugi::xml_node fc = child(cache, "formatCode")) formatCode = fc.text().get();
    // Clearing every child also drops any other elements the cache held.
    while (pugi::xml_node c = cache.first_child())
        cache.remove_child(c);
    // New elements take the cache's own prefix, so "c:numCache" receives "c:formatCode",
    // "c:ptCount" and "c:pt".
    if (numeric) cache.append_child(qualified(cache, "formatCode").c_str()).text().set(formatCode.c_str());
    // ptCount is the full range size with empty cells included, so each point's idx stays its
    // position in the range.
    cache.append_child(qualified(cache, "ptCount").c_str())
        .append_attribute("val")
        .set_value(static_cast<unsigned long long>(cells.size()));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Empty cells, and text cells in a numeric cache, get no pt; the gap in idx stands for
        // them.
        if (!cells[i] || (numeric && !cells[i]->numeric)) continue;
        pugi::xml_node pt = cache.append_child(qualified(cache, "pt").c_str());
        pt.append_attribute("idx") = static_cast<unsigned long long>(i);
        // A numeric point keeps the number as stored; a text point uses the cell's display with
        // default separators.
        const std::string text = numeric ? cells[i]->value : display(*cells[i], {}).text;
        pt.append_child(qualified(cache, "v").c_str()).text().set(text.c_str());
    }
}

} // namespace workbook_detail

} // namespace common
