// Cells: addresses, values set, cleared and written as a window displays them, and read back.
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

// A range covering one cell is written as its single address ("B4"), not as "B4:B4".
std::string rangeText(const CellRange& r) {
    return r.first == r.last ? cellAddress(r.first) : cellAddress(r.first) + ":" + cellAddress(r.last);
}

// Smallest rectangle holding both ranges: A1:B2 united with D5:D5 gives A1:D5.
CellRange unite(const CellRange& a, const CellRange& b) {
    return {{.row = std::min(a.first.row, b.first.row), .column = std::min(a.first.column, b.first.column)},
            {.row = std::max(a.last.row, b.last.row), .column = std::max(a.last.column, b.last.column)}};
}

// Shortest text that reads back as the same double; "1E+20" style exponent.
std::string numberToXml(double value) {
    // -0.0 compares equal to 0.0, so this assignment turns negative zero into positive zero before
    // formatting.
    if (value == 0.0) value = 0.0; // no "-0"
    std::array<char, 64> buf{};
    // std::to_chars without a precision gives the shortest text that parses back to the same
    // double, e.g. 1e20 as "1e+20", which the loop below turns into "1E+20".
    const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    // When conversion fails the result is an empty string.
    std::string s(buf.data(), ec == std::errc() ? end : buf.data());
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

// Bytes of a UTF-8 text, invalid sequences replaced by U+FFFD.
std::string validUtf8(std::string_view in) {
    static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(in.size());
    std::size_t i = 0;
    while (i < in.size()) {
        const auto b = static_cast<unsigned char>(in[i]);
        std::size_t len = 0;
        std::uint32_t cp = 0;
        // The lead byte fixes the sequence length and the starting bits of the code point; a
        // continuation byte or 0xF8 and above leaves len at 0 and is replaced.
        if (b < 0x80) {
            len = 1;
            cp = b;
        } else if ((b & 0xE0) == 0xC0) {
            len = 2;
            cp = b & 0x1Fu;
        } else if ((b & 0xF0) == 0xE0) {
            len = 3;
            cp = b & 0x0Fu;
        } else if ((b & 0xF8) == 0xF0) {
            len = 4;
            cp = b & 0x07u;
        }
        // A sequence cut off by the end of the input is invalid.
        bool good = len > 0 && i + len <= in.size();
        for (std::size_t k = 1; good && k < len; ++k) {
            const auto cont = static_cast<unsigned char>(in[i + k]);
            if ((cont & 0xC0) != 0x80) good = false;
            cp = (cp << 6) | (cont & 0x3Fu);
        }
        if (good) {
            // Rejects overlong forms (C0 80 decodes to 0, below the 0x80 minimum for two bytes),
            // values past U+10FFFF, surrogates and the two noncharacters U+FFFE and U+FFFF.
            static constexpr std::array<std::uint32_t, 5> kMinForLength{0, 0, 0x80, 0x800, 0x10000};
            good = cp >= kMinForLength[len] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF) &&
                   cp != 0xFFFE && cp != 0xFFFF;
        }
        if (good) {
            out.append(in.substr(i, len));
            i += len;
        } else {
            out += kReplacement;
            // Only the lead byte is consumed on failure, so decoding resumes at the next byte and
            // a broken sequence yields one replacement per bad byte.
            ++i;
        }
    }
    return out;
}

bool isEscapeAt(std::string_view s, std::size_t i) {
    // Matches exactly seven characters "_x", four hex digits of either case, "_"; e.g. "_x000A_".
    if (i + 7 > s.size() || s[i] != '_' || s[i + 1] != 'x' || s[i + 6] != '_') return false;
    for (std::size_t k = i + 2; k < i + 6; ++k)
        if (std::isxdigit(static_cast<unsigned char>(s[k])) == 0) return false;
    return true;
}

// Cell text as stored: control characters as _xHHHH_, and a literal "_xHHHH_" kept literal
// by escaping its underscore.
std::string encodeCellText(std::string_view text) {
    // Invalid UTF-8 is repaired first, so every stored text is valid UTF-8.
    const std::string valid = validUtf8(text);
    std::string out;
    for (std::size_t i = 0; i < valid.size(); ++i) {
        const auto c = static_cast<unsigned char>(valid[i]);
        // Tab and newline stay literal; other control bytes below 0x20 (carriage return becomes
        // "_x000D_") are escaped. At an underscore that starts an escape-like run only that '_' is
        // escaped, as "_x005F_", so "_x0041_" is stored as "_x005F_x0041_".
        if ((c < 0x20 && c != '\t' && c != '\n') || isEscapeAt(valid, i)) {
            std::array<char, 8> esc{};
            std::snprintf(esc.data(), esc.size(), "_x%04X_", static_cast<unsigned>(c));
            out += esc.data();
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// Only three byte lengths are needed: decodeCellText passes at most four hex digits, so values
// never exceed 0xFFFF.
void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Reverses encodeCellText: "_x005F_x0041_" gives '_' from the escape, then "x0041_" copied as it
// stands, restoring "_x0041_".
std::string decodeCellText(std::string_view stored) {
    std::string out;
    for (std::size_t i = 0; i < stored.size();) {
        if (isEscapeAt(stored, i)) {
            appendUtf8(out, static_cast<std::uint32_t>(
                                std::stoul(std::string(stored.substr(i + 2, 4)), nullptr, 16)));
            i += 7;
        } else {
            out += stored[i++];
        }
    }
    return out;
}

// Gives nothing for a cell whose r is not an address, an inline string without is, a missing v, a
// shared-string index out of range, or a numeric cell whose text is not a number; rawCells and
// usedRange then skip the cell.
std::optional<RawCell> Book::rawCell(pugi::xml_node c) const {
    RawCell cell;
    const auto ref = parseCellAddress(c.attribute("r").value());
    if (!ref) return std::nullopt;
    cell.ref = *ref;
    // A missing s reads as style 0.
    cell.style = c.attribute("s").as_int();
    const std::string_view type = c.attribute("t").value();
    pugi::xml_node v = child(c, "v");
    if (type == "inlineStr") {
        pugi::xml_node is = child(c, "is");
        if (!is) return std::nullopt;
        cell.value = richText(is);
        return cell;
    }
    if (!v) return std::nullopt;
    const std::string_view stored = v.text().get();
    if (type == "s") {
        const auto index = toInt(stored);
        if (!index || *index < 0 || *index >= static_cast<long>(sharedStrings.size())) return std::nullopt;
        cell.value = sharedStrings[static_cast<std::size_t>(*index)];
    } else if (type == "str") {
        cell.value = decodeCellText(stored);
    } else if (type == "b") {
        // Any stored value other than "1" reads as FALSE.
        cell.value = stored == "1" ? "TRUE" : "FALSE";
    } else if (type == "e" || type == "d") {
        // Error and date cells keep their stored text as it stands.
        cell.value = std::string(stored);
    } else {
        // No type, or any type not handled above, is treated as a number; only this branch marks
        // the cell numeric, which display() relies on.
        if (!toDouble(stored)) return std::nullopt;
        cell.value = std::string(stored);
        cell.numeric = true;
    }
    return cell;
}

std::string Book::richText(pugi::xml_node holder) {
    // A direct t child wins; otherwise the t of every rich-text run is joined in order.
    if (pugi::xml_node t = child(holder, "t")) return decodeCellText(t.text().get());
    std::string out;
    for (pugi::xml_node r : children(holder, "r"))
        out += decodeCellText(child(r, "t").text().get());
    return out;
}

CellContent Book::display(const RawCell& raw, const NumberSeparators& seps) const {
    // Non-numeric cells show their stored text; numeric ones are formatted with the number format
    // of their style.
    CellContent out{raw.ref, raw.value, std::nullopt};
    if (raw.numeric) {
        out.number = toDouble(raw.value);
        out.text = displayNumber(*out.number, formatCodeOfStyle(raw.style), seps);
    }
    return out;
}

// Cells come in document order, so the listing is row by row only as far as the file keeps its
// rows and cells sorted.
std::vector<RawCell> Book::rawCells(const Sheet& sheet) const {
    std::vector<RawCell> out;
    for (pugi::xml_node row : children(sheet.sheetData, "row"))
        for (pugi::xml_node c : children(row, "c"))
            if (auto raw = rawCell(c)) out.push_back(std::move(*raw));
    return out;
}

} // namespace workbook_detail

using namespace workbook_detail;

// ---------------------------------------------------------------------------------------------
// Worksheet

namespace {

WorkbookError badAddress(std::string_view address) {
    return WorkbookError{"\"" + std::string(address) + "\" is not a cell address."};
}

// The row element for `row`, inserted in ascending order when missing.
pugi::xml_node rowFor(pugi::xml_node sheetData, int row) {
    // Assumes rows are sorted by r: with rows 2 and 5, row 4 is inserted before row 5, and row 7
    // is appended after it.
    for (pugi::xml_node r : children(sheetData, "row")) {
        const long at = r.attribute("r").as_int();
        if (at == row) return r;
        if (at > row) {
            pugi::xml_node n = sheetData.insert_child_before(qualified(sheetData, "row").c_str(), r);
            n.append_attribute("r") = row;
            return n;
        }
    }
    pugi::xml_node n = sheetData.append_child(qualified(sheetData, "row").c_str());
    n.append_attribute("r") = row;
    return n;
}

// The style a new cell takes: its row's when the row has one, else its column's.
int inheritedStyle(pugi::xml_node root, pugi::xml_node row, int column) {
    // A row style counts only when customFormat is true; otherwise the first col element whose
    // min..max covers the column decides, and one without a style attribute gives 0.
    if (row.attribute("customFormat").as_bool() && row.attribute("s")) return row.attribute("s").as_int();
    for (pugi::xml_node cols : children(root, "cols"))
        for (pugi::xml_node col : children(cols, "col"))
            if (col.attribute("min").as_int() <= column && column <= col.attribute("max").as_int())
                return col.attribute("style").as_int();
    return 0;
}

pugi::xml_node existingCell(pugi::xml_node sheetData, CellRef ref) {
    for (pugi::xml_node r : children(sheetData, "row")) {
        // Rows are matched by number and cells by the column parsed from their r, so a cell with
        // an unparsable r is never found.
        if (r.attribute("r").as_int() != ref.row) continue;
        for (pugi::xml_node c : children(r, "c")) {
            const auto at = parseCellAddress(c.attribute("r").value());
            if (at && at->column == ref.column) return c;
        }
    }
    return {};
}

void widenDimension(pugi::xml_node root, CellRef ref) {
    pugi::xml_node dim = child(root, "dimension");
    if (!dim) {
        const std::string name = qualified(root, "dimension");
        pugi::xml_node sheetPr = child(root, "sheetPr");
        // A missing dimension is placed after sheetPr when present, else as the first child of the
        // worksheet.
        dim = sheetPr ? root.insert_child_after(name.c_str(), sheetPr) : root.prepend_child(name.c_str());
        dim.append_attribute("ref") = cellAddress(ref).c_str();
        return;
    }
    const auto current = parseCellRange(dim.attribute("ref").value());
    // An existing range grows to include the cell (A1:C3 plus E2 gives A1:E3); an unparsable ref
    // is replaced by the single cell.
    const CellRange wanted = current ? unite(*current, {ref, ref}) : CellRange{ref, ref};
    if (!dim.attribute("ref")) dim.append_attribute("ref");
    dim.attribute("ref").set_value(rangeText(wanted).c_str());
}

} // namespace

const std::string& Worksheet::name() const {
    return sheet_->name;
}

namespace {

// Removes a cell's value (formula, cached result, text) and its type; keeps r and s.
void dropValue(pugi::xml_node c, Book& book) {
    // Children are copied into a vector first, since removing nodes while walking the live child
    // list would break the iteration.
    for (pugi::xml_node n : std::vector<pugi::xml_node>(c.children().begin(), c.children().end())) {
        // Records that a formula was lost, which the header ties to removing the calculation chain
        // on save.
        if (is(n, "f")) book.formulaOverwritten = true;
        if (is(n, "f") || is(n, "v") || is(n, "is")) c.remove_child(n);
    }
    // Value-related attributes go with the value; r and s are left in place.
    for (const char* a : {"t", "cm", "vm"})
        c.remove_attribute(a);
}

// The cell at `ref`, created in ascending order when missing, its value removed, the row's
// spans dropped and the dimension widened.
pugi::xml_node cellForWrite(Sheet& sheet, Book& book, CellRef ref) {
    pugi::xml_node row = rowFor(sheet.sheetData, ref.row);
    pugi::xml_node cell;
    for (pugi::xml_node c : children(row, "c")) {
        const auto at = parseCellAddress(c.attribute("r").value());
        // Cells without a parsable r are passed over when looking for the slot.
        if (!at) continue;
        if (at->column == ref.column) {
            cell = c;
            break;
        }
        // The new cell goes before the first cell with a higher column, keeping columns ascending
        // within the row.
        if (at->column > ref.column) {
            cell = row.insert_child_before(qualified(row, "c").c_str(), c);
            break;
        }
    }
    if (!cell) {
        pugi::xml_node before;
        for (pugi::xml_node n : row.children())
            if (is(n, "extLst")) before = n;
        cell = before ? row.insert_child_before(qualified(row, "c").c_str(), before)
                      : row.append_child(qualified(row, "c").c_str());
    }
    if (!cell.attribute("r")) {
        cell.append_attribute("r") = cellAddress(ref).c_str();
        // Only a freshly created cell takes the row or column style, and only when it is nonzero.
        if (const int s = inheritedStyle(sheet.root, row, ref.column); s != 0) cell.append_attribute("s") = s;
    }
    dropValue(cell, book);
    // The spans hint may no longer cover the new column, so it is removed rather than recomputed.
    row.remove_attribute("spans");
    widenDimension(sheet.root, ref);
    sheet.dirty = true;
    book.cellsChanged = true;
    return cell;
}

void appendValue(pugi::xml_node cell, const std::string& text) {
    cell.append_child(qualified(cell, "v").c_str()).text().set(text.c_str());
}

} // namespace

WorkbookStatus Worksheet::setNumber(std::string_view address, double value, std::string_view numberFormat) {
    const auto ref = parseCellAddress(address);
    if (!ref) return badAddress(address);
    // Checked before cellForWrite, so a rejected value leaves the sheet untouched.
    if (!std::isfinite(value))
        return WorkbookError{"The cell " + cellAddress(*ref) +
                             " cannot hold a value that is not a finite number."};
    pugi::xml_node cell = cellForWrite(*sheet_, *book_, *ref);
    if (!numberFormat.empty()) {
        const int style = book_->styleWithFormat(cell.attribute("s").as_int(), numberFormat);
        // The s attribute is written only when the style index actually changes, so a matching
        // format adds nothing to the cell.
        if (style != cell.attribute("s").as_int()) {
            if (!cell.attribute("s")) cell.append_attribute("s");
            cell.attribute("s").set_value(style);
        }
    }
    appendValue(cell, numberToXml(value));
    return std::monostate{};
}

WorkbookStatus Worksheet::setText(std::string_view address, std::string_view text) {
    const auto ref = parseCellAddress(address);
    if (!ref) return badAddress(address);
    // Counts characters by skipping UTF-8 continuation bytes: "é" is two bytes but one character.
    const auto characters = static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    if (characters > kMaxCellTextLength)
        return WorkbookError{"The text for the cell " + cellAddress(*ref) + " is longer than " +
                             std::to_string(kMaxCellTextLength) + " characters."};
    pugi::xml_node cell = cellForWrite(*sheet_, *book_, *ref);
    // Text is always written inline as an is/t pair, not through the shared-string table.
    cell.append_attribute("t") = "inlineStr";
    pugi::xml_node t =
        cell.append_child(qualified(cell, "is").c_str()).append_child(qualified(cell, "t").c_str());
    const std::string stored = encodeCellText(text);
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
    // Leading or trailing blanks, a newline or a double space ask readers through
    // xml:space="preserve" to keep whitespace as written.
    if (!stored.empty() && (blank(stored.front()) || blank(stored.back()) ||
                            stored.find('\n') != std::string::npos || stored.find("  ") != std::string::npos))
        t.append_attribute("xml:space") = "preserve";
    t.text().set(stored.c_str());
    return std::monostate{};
}

WorkbookStatus Worksheet::clear(std::string_view address) {
    const auto ref = parseCellAddress(address);
    if (!ref) return badAddress(address);
    pugi::xml_node cell = existingCell(sheet_->sheetData, *ref);
    // Clearing a missing cell succeeds without marking anything changed.
    if (!cell) return std::monostate{};
    dropValue(cell, *book_);
    // Only a cell with no style and nothing left inside is removed; a styled cell stays as an
    // empty formatted cell.
    if (!cell.attribute("s") && !cell.first_child()) cell.parent().remove_child(cell);
    sheet_->dirty = true;
    book_->cellsChanged = true;
    return std::monostate{};
}

WorkbookStatus Worksheet::setCellDisplayText(std::string_view address, std::string_view text,
                                             const NumberSeparators& seps) {
    // Order matters: empty text clears, text parseParseable as a number becomes a number with a
    // format showing the same digits, and only the rest is stored as text.
    if (text.empty()) return clear(address);
    if (const auto number = parseNumber(text, seps))
        return setNumber(address, *number, formatShowing(text, seps));
    return setText(address, text);
}

std::vector<CellContent> Worksheet::cells(const NumberSeparators& seps) const {
    std::vector<CellContent> out;
    for (const RawCell& raw : book_->rawCells(*sheet_))
        out.push_back(book_->display(raw, seps));
    return out;
}

// Empty, missing, invalid and unreadable cells all give nothing.
std::optional<CellContent> Worksheet::cell(std::string_view address, const NumberSeparators& seps) const {
    const auto ref = parseCellAddress(address);
    if (!ref) return std::nullopt;
    pugi::xml_node c = existingCell(sheet_->sheetData, *ref);
    if (!c) return std::nullopt;
    const auto raw = book_->rawCell(c);
    if (!raw) return std::nullopt;
    return book_->display(*raw, seps);
}

std::string Worksheet::cellText(std::string_view address, const NumberSeparators& seps) const {
    const auto c = cell(address, seps);
    return c ? c->text : std::string();
}

std::optional<CellRange> Worksheet::usedRange() const {
    std::optional<CellRange> used;
    for (const RawCell& raw : book_->rawCells(*sheet_))
        used = used ? unite(*used, {raw.ref, raw.ref}) : CellRange{raw.ref, raw.ref};
    return used;
}

std::map<int, double> Worksheet::columnWidths() const {
    std::map<int, double> widths;
    for (pugi::xml_node cols : children(sheet_->root, "cols"))
        for (pugi::xml_node col : children(cols, "col")) {
            if (!col.attribute("width")) continue;
            // Bounds are clamped to 1..kMaxWorksheetColumns, and later col elements overwrite
            // widths of earlier ones for the same column.
            const int first = std::max(1, col.attribute("min").as_int());
            const int last = std::min(kMaxWorksheetColumns, col.attribute("max").as_int());
            // At most 256 columns per col element: min=1 max=16384 gives entries 1 through 256
            // only.
            const int shown = std::min(last, first + 255); // a style over all columns is not 16384 entries
            for (int c = first; c <= shown; ++c)
                widths[c] = col.attribute("width").as_double();
        }
    return widths;
}

std::vector<CellRange> Worksheet::mergedRanges() const {
    std::vector<CellRange> out;
    for (pugi::xml_node m : children(child(sheet_->root, "mergeCells"), "mergeCell"))
        if (const auto r = parseCellRange(m.attribute("ref").value())) out.push_back(*r);
    return out;
}
} // namespace common
