/*
 * Reads an .xlsx package fully into memory, edits worksheet cells in place and writes the package
 * back. Workbook::open loads every archive entry as a Part, parses content types, relationships,
 * the workbook, styles and shared strings into a Book, and lists the sheets. Worksheets are parsed
 * on first access and cached in their SheetEntry; Worksheet setters edit that pugixml tree and set
 * the dirty and cellsChanged flags, and number formats become styles.xml records through
 * styleWithFormat. On save, writeTo drops stale formula results, the calculation chain and chart
 * caches as needed, serializes each dirty tree into its Part, and writes all parts to a temporary
 * archive renamed over the target.
 */
#include "common/workbook/workbook.h"

#include <pugixml.hpp>
#include <zip.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <list>
#include <set>
#include <system_error>

namespace common {

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------------------------
// Cell addresses

std::string columnName(int column) {
    // Builds a bijective base-26 name from the right: 28 gives rest 1 ('B') and column 1, then
    // rest 0 ('A'), so "AB". A zero or negative column gives an empty string.
    std::string name;
    while (column > 0) {
        const int rest = (column - 1) % 26;
        name.insert(name.begin(), static_cast<char>('A' + rest));
        column = (column - 1) / 26;
    }
    return name;
}

std::string cellAddress(CellRef ref) {
    // Nothing is range-checked here, so the result parses back only for a positive row and column;
    // row 0 gives "A0", which parseCellAddress refuses.
    return columnName(ref.column) + std::to_string(ref.row);
}

std::optional<CellRef> parseCellAddress(std::string_view address) {
    // An optional '$' may precede the letters and the digits, and letters may be in either case,
    // so "$b$12" gives row 12, column 2.
    std::size_t i = 0;
    if (i < address.size() && address[i] == '$') ++i;
    long column = 0;
    const std::size_t letters = i;
    while (i < address.size() && std::isalpha(static_cast<unsigned char>(address[i])) != 0) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(address[i])));
        // isalpha may accept letters outside A to Z in some locales; those are refused after
        // upper-casing.
        if (c < 'A' || c > 'Z') return std::nullopt;
        column = column * 26 + (c - 'A' + 1);
        // Testing the limit at every step stops the sum before it can overflow a long, however
        // many letters follow.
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
    // No digits, anything after the digits, or row 0 refuses the address, so "A", "A1 " and "A0"
    // all give nullopt.
    if (i == digits || i != address.size() || row < 1) return std::nullopt;
    return CellRef{static_cast<int>(row), static_cast<int>(column)};
}

std::optional<CellRange> parseCellRange(std::string_view range) {
    // Only the first colon splits; with a second colon the tail "B2:C3" is not an address, so the
    // whole range is refused.
    const auto colon = range.find(':');
    if (colon == std::string_view::npos) {
        const auto one = parseCellAddress(range);
        if (!one) return std::nullopt;
        return CellRange{*one, *one};
    }
    const auto first = parseCellAddress(range.substr(0, colon));
    const auto last = parseCellAddress(range.substr(colon + 1));
    if (!first || !last) return std::nullopt;
    // Corners are normalised, so "C5:A1" and "A5:C1" both give A1:C5.
    return CellRange{{std::min(first->row, last->row), std::min(first->column, last->column)},
                     {std::max(first->row, last->row), std::max(first->column, last->column)}};
}

namespace {

std::string rangeText(const CellRange& r) {
    // A one-cell range prints as a single address, "A1" rather than "A1:A1".
    return r.first == r.last ? cellAddress(r.first) : cellAddress(r.first) + ":" + cellAddress(r.last);
}

CellRange unite(const CellRange& a, const CellRange& b) {
    // Smallest range covering both: A1:B2 with D3:D3 gives A1:D3.
    return {{std::min(a.first.row, b.first.row), std::min(a.first.column, b.first.column)},
            {std::max(a.last.row, b.last.row), std::max(a.last.column, b.last.column)}};
}

// ---------------------------------------------------------------------------------------------
// Package constants

constexpr unsigned kParseFlags = pugi::parse_full | pugi::parse_ws_pcdata_single;
constexpr std::size_t kMaxPartBytes = 256u * 1024u * 1024u; // a larger part is refused (zip bomb)
constexpr int kFirstCustomNumberFormat = 164;               // ids below are built in
constexpr std::size_t kMaxCellTextLength = 32767;           // characters a cell can hold

constexpr std::string_view kContentTypesPart = "[Content_Types].xml";
constexpr std::string_view kPackageRels = "_rels/.rels";
// The relationship type constants are matched with endsWith as tails of a relationship's Type, so
// the same tail matches whatever base URI precedes it.
constexpr std::string_view kRelOfficeDocument = "/officeDocument";
constexpr std::string_view kRelWorksheet = "/worksheet";
constexpr std::string_view kRelStyles = "/styles";
constexpr std::string_view kRelSharedStrings = "/sharedStrings";
constexpr std::string_view kRelCalcChain = "/calcChain";
// Written only when ensureStyles creates a stylesheet; reading matches the "/styles" tail instead.
constexpr std::string_view kStylesRelType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
constexpr std::string_view kStylesContentType =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml";
// refreshChartCaches recognises chart parts only through an Override carrying this type.
constexpr std::string_view kChartContentType =
    "application/vnd.openxmlformats-officedocument.drawingml.chart+xml";
constexpr std::string_view kSpreadsheetNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

// Built-in number formats that the display can follow (others show as General).
struct BuiltinFormat {
    int id;
    std::string_view code;
};
// formatCodeOfStyle names a built-in id from this table, and numberFormatId reuses only ids 0, 1,
// 2 and 11 from it; an id absent here, such as 14, displays as General.
constexpr std::array<BuiltinFormat, 9> kBuiltinFormats{{{0, "General"},
                                                        {1, "0"},
                                                        {2, "0.00"},
                                                        {3, "#,##0"},
                                                        {4, "#,##0.00"},
                                                        {9, "0%"},
                                                        {10, "0.00%"},
                                                        {11, "0.00E+00"},
                                                        {49, "@"}}};

// ---------------------------------------------------------------------------------------------
// Small string helpers

bool iequals(std::string_view a, std::string_view b) {
    // Case folding through tolower on unsigned char, used for part names, sheet names and
    // "External"; strings of different length are unequal without comparing.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool endsWith(std::string_view s, std::string_view tail) {
    // A tail longer than the string never matches; an empty tail always does.
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

std::optional<long> toInt(std::string_view s) {
    long v = 0;
    // from_chars takes no leading '+' or blanks and the end check refuses trailing text, so "12"
    // parses but " 12", "+12" and "12a" do not.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<double> toDouble(std::string_view s) {
    // Blanks are trimmed and one leading '+' dropped because from_chars accepts neither: "
    // +1.5\n" reads as 1.5.
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n'))
        s.remove_suffix(1);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    double v = 0.0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars reads "inf" and "nan", so the isfinite test is what keeps them out.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Shortest text that reads back as the same double; "1E+20" style exponent.
std::string numberToXml(double value) {
    // -0.0 compares equal to 0.0, so this assignment stores positive zero in its place.
    if (value == 0.0) value = 0.0; // no "-0"
    std::array<char, 64> buf{};
    // to_chars without a format gives the shortest round-trip form, e.g. 0.1 as "0.1" and 1e20 as
    // "1e+20", which the loop turns into "1E+20"; on failure the text is empty.
    const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value);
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
        // len stays 0 for a continuation byte or a lead byte of 0xF8 and above, and a sequence cut
        // off by the end of the input also fails.
        bool good = len > 0 && i + len <= in.size();
        for (std::size_t k = 1; good && k < len; ++k) {
            const auto cont = static_cast<unsigned char>(in[i + k]);
            if ((cont & 0xC0) != 0x80) good = false;
            cp = (cp << 6) | (cont & 0x3Fu);
        }
        if (good) {
            // Indexed by sequence length: a two-byte form must encode at least 0x80, three bytes
            // at least 0x800, four at least 0x10000, which refuses overlong forms; surrogates,
            // values above 0x10FFFF and U+FFFE/U+FFFF are refused as well.
            static constexpr std::array<std::uint32_t, 5> kMinForLength{0, 0, 0x80, 0x800, 0x10000};
            good = cp >= kMinForLength[len] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF) &&
                   cp != 0xFFFE && cp != 0xFFFF;
        }
        if (good) {
            out.append(in.substr(i, len));
            i += len;
        } else {
            out += kReplacement;
            // Only the lead byte is consumed on failure, so the overlong pair C0 80 yields two
            // U+FFFD: it decodes to 0, below the two-byte minimum, and the lone 80 then has no
            // valid length.
            ++i;
        }
    }
    return out;
}

bool isEscapeAt(std::string_view s, std::size_t i) {
    // Exactly seven characters, "_x", four hex digits in either case, "_"; the bounds test comes
    // first so the indexing stays inside s.
    if (i + 7 > s.size() || s[i] != '_' || s[i + 1] != 'x' || s[i + 6] != '_') return false;
    for (std::size_t k = i + 2; k < i + 6; ++k)
        if (std::isxdigit(static_cast<unsigned char>(s[k])) == 0) return false;
    return true;
}

// Cell text as stored: control characters as _xHHHH_, and a literal "_xHHHH_" kept literal
// by escaping its underscore.
std::string encodeCellText(std::string_view text) {
    // Validation runs first, so escaping only sees well-formed UTF-8; multi-byte sequences pass
    // through byte by byte because all their bytes are 0x80 or above.
    const std::string valid = validUtf8(text);
    std::string out;
    for (std::size_t i = 0; i < valid.size(); ++i) {
        const auto c = static_cast<unsigned char>(valid[i]);
        // Tab and newline stay literal while carriage return becomes "_x000D_". A '_' that begins
        // a literal "_x0041_" is written as "_x005F_" followed by "x0041_", so decoding gives the
        // original text back.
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

void appendUtf8(std::string& out, std::uint32_t cp) {
    // Only the one- to three-byte forms exist because decodeCellText passes at most four hex
    // digits, i.e. values up to 0xFFFF.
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

std::string decodeCellText(std::string_view stored) {
    std::string out;
    for (std::size_t i = 0; i < stored.size();) {
        // Each escape is decoded and scanning resumes after it, so "_x005F_x0041_" yields "_" and
        // then the literal "x0041_", i.e. "_x0041_".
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

// ---------------------------------------------------------------------------------------------
// Namespace-tolerant pugixml helpers: elements are matched by local name, new elements take
// the prefix of their parent.

std::string_view localName(const char* qname) {
    // The prefix up to the first colon is dropped: "x:row" and "row" both give "row".
    const std::string_view n(qname);
    const auto colon = n.find(':');
    return colon == std::string_view::npos ? n : n.substr(colon + 1);
}

bool is(pugi::xml_node n, std::string_view local) {
    // Only element nodes match, never text, comments or declarations.
    return n.type() == pugi::node_element && localName(n.name()) == local;
}

pugi::xml_node child(pugi::xml_node parent, std::string_view local) {
    // First match in document order, else a null node, on which further pugixml lookups yield
    // empty results, so calls like children(child(...)) stay harmless.
    for (pugi::xml_node c : parent.children())
        if (is(c, local)) return c;
    return {};
}

std::vector<pugi::xml_node> children(pugi::xml_node parent, std::string_view local) {
    // Collected into a vector so callers can remove or insert siblings while walking the result.
    std::vector<pugi::xml_node> out;
    for (pugi::xml_node c : parent.children())
        if (is(c, local)) out.push_back(c);
    return out;
}

std::string qualified(pugi::xml_node sibling, std::string_view local) {
    const std::string_view n(sibling.name());
    const auto colon = n.find(':');
    // The given node's prefix with its colon is copied: "x:sheetData" gives "x:row", "sheetData"
    // gives just "row".
    std::string out = colon == std::string_view::npos ? std::string() : std::string(n.substr(0, colon + 1));
    out += local;
    return out;
}

// New child `local` of `parent`, placed before the first child whose local name is in
// `successors` (schema order), else at the end.
pugi::xml_node insertOrdered(pugi::xml_node parent, std::string_view local,
                             std::initializer_list<std::string_view> successors) {
    // Example: adding cellXfs to a styleSheet holding numFmts, fonts and cellStyles puts it before
    // cellStyles.
    const std::string name = qualified(parent, local);
    for (pugi::xml_node c : parent.children()) {
        if (c.type() != pugi::node_element) continue;
        // The first element in document order that is any of the successors decides the place.
        for (std::string_view s : successors)
            if (localName(c.name()) == s) return parent.insert_child_before(name.c_str(), c);
    }
    return parent.append_child(name.c_str());
}

// The attribute with a given local name (r:id may carry any prefix).
pugi::xml_attribute attribute(pugi::xml_node n, std::string_view local) {
    // Any prefix matches, and so does an unprefixed name, so "r:id" and "id" are both found by
    // "id"; the first such attribute wins.
    for (pugi::xml_attribute a : n.attributes())
        if (localName(a.name()) == local) return a;
    return {};
}

struct StringWriter : pugi::xml_writer {
    // pugixml's output chunks are appended in the order they arrive.
    std::string text;
    void write(const void* data, std::size_t size) override {
        text.append(static_cast<const char*>(data), size);
    }
};

std::string serialize(const pugi::xml_document& doc) {
    StringWriter w;
    // format_raw adds no indentation or newlines, so text content, whitespace included, is written
    // exactly as held; the document's declaration node is part of the output.
    doc.save(w, "", pugi::format_raw, pugi::encoding_utf8);
    return std::move(w.text);
}

std::string serialize(pugi::xml_node node) {
    StringWriter w;
    // Prints one node without any declaration; canonical uses it for child subtrees.
    node.print(w, "", pugi::format_raw, pugi::encoding_utf8);
    return std::move(w.text);
}

// Attributes in sorted order and children: equal for equal xf records however written.
std::string canonical(pugi::xml_node n) {
    // Attribute order is sorted away, so numFmtId=2 fontId=1 and fontId=1 numFmtId=2 give the same
    // key; child subtrees are compared as serialized text, where attribute order still counts.
    std::vector<std::pair<std::string, std::string>> attrs;
    for (pugi::xml_attribute a : n.attributes())
        attrs.emplace_back(a.name(), a.value());
    std::sort(attrs.begin(), attrs.end());
    std::string out = n.name();
    for (const auto& [k, v] : attrs)
        out += " " + k + "=" + v;
    out += "|";
    for (pugi::xml_node c : n.children())
        out += serialize(c);
    return out;
}

bool loadXml(pugi::xml_document& doc, std::string_view data) {
    const pugi::xml_parse_result r =
        doc.load_buffer(data.data(), data.size(), kParseFlags, pugi::encoding_auto);
    if (!r) return false;
    // Written back as UTF-8 whatever it was read as.
    for (pugi::xml_node n : doc.children())
        if (n.type() == pugi::node_declaration && n.attribute("encoding"))
            n.attribute("encoding").set_value("UTF-8");
    return true;
}

void addDeclaration(pugi::xml_document& doc) {
    // Used only for documents built here from scratch; parsed parts keep their own declaration.
    pugi::xml_node decl = doc.prepend_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    decl.append_attribute("standalone") = "yes";
}

// ---------------------------------------------------------------------------------------------
// Part names

std::string folderOf(std::string_view part) {
    // The folder keeps its trailing slash so it can be prefixed directly: "xl/workbook.xml" gives
    // "xl/", a bare name gives "".
    const auto slash = part.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(part.substr(0, slash + 1));
}

std::string relsPartOf(std::string_view part) {
    // The rels part lies in a _rels folder beside its source: "xl/workbook.xml" gives
    // "xl/_rels/workbook.xml.rels".
    const auto slash = part.rfind('/');
    const std::string_view base = slash == std::string_view::npos ? part : part.substr(slash + 1);
    return folderOf(part) + "_rels/" + std::string(base) + ".rels";
}

// A relationship target resolved against the folder of its source part, without the leading '/'.
std::string resolveTarget(std::string_view sourcePart, std::string_view target) {
    // A leading '/' makes the target package-absolute; otherwise it is relative to the source's
    // folder.
    std::string joined = !target.empty() && target.front() == '/'
                             ? std::string(target.substr(1))
                             : folderOf(sourcePart) + std::string(target);
    std::vector<std::string> segments;
    std::size_t start = 0;
    // Splits on '/', drops empty and "." segments, and lets ".." remove the previous one but never
    // climb above the root: "../media/a.png" from "xl/drawings/d1.xml" gives "xl/media/a.png",
    // "/xl/styles.xml" gives "xl/styles.xml".
    while (start <= joined.size()) {
        const auto slash = joined.find('/', start);
        const std::string seg =
            joined.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (seg == "..") {
            if (!segments.empty()) segments.pop_back();
        } else if (!seg.empty() && seg != ".") {
            segments.push_back(seg);
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    std::string out;
    for (const auto& s : segments)
        out += (out.empty() ? "" : "/") + s;
    return out;
}

// ---------------------------------------------------------------------------------------------
// Number formats for display

// Display of a number under an Excel format code, as far as the project's pattern formatter
// can follow it ("0", "#", ".", "E+00"); anything else shows as General.
std::string displayNumber(double value, std::string_view code, const NumberSeparators& seps) {
    // Only the first section of a ";" format is used; a negative value, which would take another
    // section, falls back to formatPlain.
    if (const auto semi = code.find(';'); semi != std::string_view::npos) {
        if (value < 0.0) return formatPlain(value, seps); // sectioned formats: not followed
        code = code.substr(0, semi);
    }
    std::string pattern;
    // Commas are removed, so "#,##0.00" is handled as "###0.00".
    for (char c : code)
        if (c != ',') pattern += c; // grouping is not shown
    if (pattern.empty() || iequals(pattern, "General") || pattern == "@") return formatPlain(value, seps);
    bool percent = false;
    // A trailing '%' multiplies the value by 100 and is appended after formatting: 0.125 under
    // "0.00%" is formatted as 12.5 with "0.00" and then gets "%".
    if (pattern.back() == '%') {
        percent = true;
        pattern.pop_back();
    }
    // Only patterns made of 0 # . E + - that start with a placeholder or point reach
    // formatPattern; "[Red]0" or a code with quoted text goes to formatPlain.
    const bool simple = !pattern.empty() && pattern.find_first_not_of("0#.E+-") == std::string::npos &&
                        (pattern.front() == '0' || pattern.front() == '#' || pattern.front() == '.');
    if (!simple) return formatPlain(value, seps);
    const std::string shown = formatPattern(percent ? value * 100.0 : value, pattern, seps);
    return percent ? shown + "%" : shown;
}

// A format code that shows a parsed display text with the same digits: the count of decimals
// and the exponent's form. "954.0" -> "0.0", "7.1035E-01" -> "0.0000E+00", "12" -> "0".
std::string formatShowing(std::string_view text, const NumberSeparators& seps) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    int intDigits = 0;
    int significantIntDigits = 0;
    int decimals = 0;
    bool point = false;
    // Digits before the decimal separator are integer digits; both separators come from seps, a
    // group separator is skipped only before the point, and the first other character ends the
    // mantissa.
    while (i < text.size()) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            if (point) {
                ++decimals;
            } else {
                ++intDigits;
                // Leading zeros are not significant: "007" has three integer digits but one
                // significant.
                if (c != '0' || significantIntDigits > 0) ++significantIntDigits;
            }
            ++i;
        } else if (!point && !seps.decimal.empty() && text.substr(i, seps.decimal.size()) == seps.decimal) {
            point = true;
            i += seps.decimal.size();
        } else if (!point && !seps.group.empty() && text.substr(i, seps.group.size()) == seps.group) {
            i += seps.group.size();
        } else {
            break;
        }
    }
    std::string exponent;
    // Trace for "123E5": three significant integer digits and no decimals; no sign after E gives
    // "E-", one exponent digit gives "E-0", and two decimals are added, so the code is "0.00E-0".
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        exponent = "E+"; // a sign in the text: always shown
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        else
            exponent = "E-"; // no sign in the text: only a minus shown
        int expDigits = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            ++expDigits;
            ++i;
        }
        exponent += std::string(static_cast<std::size_t>(std::max(expDigits, 1)), '0');
        // Scientific display has one integer digit: further integer digits become decimals.
        if (significantIntDigits > 1) decimals += significantIntDigits - 1;
    }
    // Without integer digits and without an exponent the placeholder is "#", so ".5" gives "#.0";
    // an exponent keeps "0" for the one integer digit.
    std::string code = (intDigits == 0 && exponent.empty()) ? "#" : "0";
    if (decimals > 0) code += "." + std::string(static_cast<std::size_t>(decimals), '0');
    return code + exponent;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Workbook state

namespace workbook_detail {

// One archive entry held in memory; removed hides it from findPart and from writing while keeping
// its slot in archive order.
struct Part {
    std::string name;
    std::string data;
    // Set for names ending in '/'; such parts carry no data and are written back as directory
    // entries.
    bool directory = false;
    bool removed = false;
};

// A part kept as a parsed tree: present means found and parsed, or created by ensureStyles; dirty
// means the tree must be serialized into its Part before writing.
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
    // True only after the stored text parsed as a finite double, which display relies on when it
    // dereferences the parsed number.
    bool numeric = false;
    // Index into cellXfs from the cell's s attribute, 0 when absent.
    int style = 0;
};

struct Sheet {
    std::string name;
    std::string partName;
    // root and sheetData are nodes of doc; the Sheet sits behind a unique_ptr, so its address and
    // every Worksheet pointer to it stay valid if the sheets vector reallocates.
    pugi::xml_document doc;
    pugi::xml_node root;
    pugi::xml_node sheetData;
    bool dirty = false;
};

struct SheetEntry {
    std::string name;
    std::string partName; // empty when its relationship cannot be followed
    // True only when the relationship's Type ends with "/worksheet"; other entries are listed but
    // never loaded as worksheets.
    bool worksheet = false;
    // Null until load parses the part; afterwards every Worksheet for this sheet shares it.
    std::unique_ptr<Sheet> loaded;
};

struct Book {
    fs::path path;
    // Archive order is kept so the written package lists entries as read, with new parts at the
    // end.
    std::vector<Part> parts; // archive order
    XmlPart contentTypes;
    XmlPart workbook;
    XmlPart workbookRels;
    XmlPart styles;
    // Decoded texts of the sharedStrings part, indexed by cells of type "s"; setText stores text
    // inline, so this list is only read.
    std::vector<std::string> sharedStrings;
    std::vector<SheetEntry> sheets;
    // Set by every cell write or clear; prepareForSave does nothing while it is false.
    bool cellsChanged = false;
    // Set when a write or clear removed an f element; save then requests full recalculation and
    // removes the calculation chain.
    bool formulaOverwritten = false;

    Part* findPart(std::string_view name) {
        // Names compare case-insensitively, so "XL/Workbook.xml" finds "xl/workbook.xml"; removed
        // parts are skipped.
        for (Part& p : parts)
            if (!p.removed && iequals(p.name, name)) return &p;
        return nullptr;
    }

    Part& partForWrite(const std::string& name) {
        // An existing part is reused in place; a new name is appended at the end of archive order
        // with empty data.
        if (Part* p = findPart(name)) return *p;
        parts.push_back(Part{name, {}, false, false});
        return parts.back();
    }

    std::string fileLabel() const { return path.filename().string(); }

    // ---- relationships and content types

    // Target part of the workbook's first relationship whose type ends with `typeTail`.
    std::string workbookTarget(std::string_view typeTail) const {
        // External targets point outside the package and are skipped; the target resolves against
        // the workbook's folder, so "styles.xml" beside "xl/workbook.xml" gives "xl/styles.xml".
        for (pugi::xml_node r : workbookRels.doc.document_element().children()) {
            if (!is(r, "Relationship") || iequals(r.attribute("TargetMode").value(), "External")) continue;
            if (endsWith(r.attribute("Type").value(), typeTail))
                return resolveTarget(workbook.name, r.attribute("Target").value());
        }
        return {};
    }

    std::string contentTypeOf(std::string_view part) const {
        // Only Override entries are consulted; a part typed through a Default extension entry
        // yields an empty string.
        for (pugi::xml_node o : contentTypes.doc.document_element().children()) {
            if (!is(o, "Override")) continue;
            std::string_view pn = o.attribute("PartName").value();
            if (!pn.empty() && pn.front() == '/') pn.remove_prefix(1);
            if (iequals(pn, part)) return o.attribute("ContentType").value();
        }
        return {};
    }

    void setOverride(std::string_view part, std::string_view type) {
        pugi::xml_node types = contentTypes.doc.document_element();
        // PartName is compared in its stored form with a leading slash; an existing Override is
        // retyped, otherwise a new one is appended.
        const std::string partName = "/" + std::string(part);
        for (pugi::xml_node o : types.children())
            if (is(o, "Override") && iequals(o.attribute("PartName").value(), partName)) {
                o.attribute("ContentType").set_value(std::string(type).c_str());
                contentTypes.dirty = true;
                return;
            }
        pugi::xml_node o = types.append_child(qualified(types, "Override").c_str());
        o.append_attribute("PartName") = partName.c_str();
        o.append_attribute("ContentType") = std::string(type).c_str();
        contentTypes.dirty = true;
    }

    void removeOverride(std::string_view part) {
        pugi::xml_node types = contentTypes.doc.document_element();
        // A copied list is walked, so removing while looping is harmless; every matching Override
        // goes.
        for (pugi::xml_node o : children(types, "Override")) {
            std::string_view pn = o.attribute("PartName").value();
            if (!pn.empty() && pn.front() == '/') pn.remove_prefix(1);
            if (iequals(pn, part)) {
                types.remove_child(o);
                contentTypes.dirty = true;
            }
        }
    }

    std::string addWorkbookRelationship(std::string_view type, std::string_view target) {
        pugi::xml_node rels = workbookRels.doc.document_element();
        // The smallest free number is taken: with rId1 and rId3 in use the new id is rId2.
        std::set<std::string> used;
        for (pugi::xml_node r : rels.children())
            used.insert(r.attribute("Id").value());
        int n = 1;
        while (used.count("rId" + std::to_string(n)) != 0)
            ++n;
        const std::string id = "rId" + std::to_string(n);
        pugi::xml_node r = rels.append_child(qualified(rels, "Relationship").c_str());
        r.append_attribute("Id") = id.c_str();
        r.append_attribute("Type") = std::string(type).c_str();
        r.append_attribute("Target") = std::string(target).c_str();
        workbookRels.dirty = true;
        return id;
    }

    // ---- styles

    void ensureStyles() {
        // Runs only when the workbook has no usable styles part; an existing stylesheet is left as
        // it is.
        if (styles.present) return;
        // Named beside the workbook part so that the relative target "styles.xml" added below
        // resolves to exactly this name.
        styles.name = folderOf(workbook.name) + "styles.xml";
        styles.doc.reset();
        addDeclaration(styles.doc);
        pugi::xml_node ss = styles.doc.append_child("styleSheet");
        ss.append_attribute("xmlns") = std::string(kSpreadsheetNs).c_str();
        // A minimal stylesheet: one font, two fills, one border, one xf in each xf list and the
        // Normal cell style, so cellXfs index 0 is the default style.
        const char* body =
            "<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
            "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
            "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
            "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
            "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/>"
            "</cellStyleXfs>"
            "<cellXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
            "</cellXfs>"
            "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>";
        pugi::xml_document frag;
        frag.load_string(body);
        for (pugi::xml_node c : frag.children())
            ss.append_copy(c);
        // present lets storeDirtyParts write the new tree and keeps this setup from running twice.
        styles.present = true;
        styles.dirty = true;
        addWorkbookRelationship(kStylesRelType, "styles.xml");
        // Registers the content type of the new part so the package declares it.
        setOverride(styles.name, kStylesContentType);
    }

    pugi::xml_node cellXfs() {
        pugi::xml_node ss = styles.doc.document_element();
        pugi::xml_node xfs = child(ss, "cellXfs");
        // A stylesheet without cellXfs gets one in schema order, starting at count 0.
        if (!xfs) {
            xfs = insertOrdered(ss, "cellXfs", {"cellStyles", "dxfs", "tableStyles", "colors", "extLst"});
            xfs.append_attribute("count") = 0;
        }
        // At least one xf is guaranteed so styleWithFormat can fall back to index 0.
        if (children(xfs, "xf").empty()) {
            pugi::xml_node xf = xfs.append_child(qualified(xfs, "xf").c_str());
            for (const char* a : {"numFmtId", "fontId", "fillId", "borderId", "xfId"})
                xf.append_attribute(a) = 0;
            setCount(xfs, "xf");
            styles.dirty = true;
        }
        return xfs;
    }

    static void setCount(pugi::xml_node list, std::string_view item) {
        // count is set to the actual number of items, so it stays right after every append.
        const auto n = children(list, item).size();
        if (pugi::xml_attribute a = list.attribute("count"))
            a.set_value(static_cast<unsigned long long>(n));
        else
            list.append_attribute("count") = static_cast<unsigned long long>(n);
    }

    int numberFormatId(std::string_view code) {
        // Built in and shown alike everywhere: General, "0", "0.00", "0.00E+00".
        for (const auto& b : kBuiltinFormats)
            if ((b.id == 0 || b.id == 1 || b.id == 2 || b.id == 11) && b.code == code) return b.id;
        // Other codes, built-in ones like "0%" included, become custom numFmt records, reusing one
        // whose code text is identical; styles.doc must already hold a styleSheet, which
        // styleWithFormat ensures before calling.
        pugi::xml_node ss = styles.doc.document_element();
        pugi::xml_node fmts = child(ss, "numFmts");
        // Custom ids start at 164: with records 164 and 170 the next is 171, with none it is 164.
        int maxId = kFirstCustomNumberFormat - 1;
        if (fmts) {
            for (pugi::xml_node f : children(fmts, "numFmt")) {
                if (f.attribute("formatCode").value() == code) return f.attribute("numFmtId").as_int();
                maxId = std::max(maxId, f.attribute("numFmtId").as_int());
            }
        } else {
            // numFmts is the first element of styleSheet in schema order, hence prepended.
            fmts = ss.prepend_child(qualified(ss, "numFmts").c_str());
        }
        pugi::xml_node f = fmts.append_child(qualified(fmts, "numFmt").c_str());
        f.append_attribute("numFmtId") = maxId + 1;
        f.append_attribute("formatCode") = std::string(code).c_str();
        setCount(fmts, "numFmt");
        styles.dirty = true;
        return maxId + 1;
    }

    // The cellXfs index that is `baseXf` with the number format `code`: an existing equal
    // record when there is one, else a new one.
    int styleWithFormat(int baseXf, std::string_view code) {
        // ensureStyles first, so a workbook without styles gains one before any format is added.
        ensureStyles();
        const int fmtId = numberFormatId(code);
        pugi::xml_node xfs = cellXfs();
        const std::vector<pugi::xml_node> list = children(xfs, "xf");
        // An unknown base style falls back to the default xf 0.
        if (baseXf < 0 || baseXf >= static_cast<int>(list.size())) baseXf = 0;
        const pugi::xml_node base = list[static_cast<std::size_t>(baseXf)];
        // The base already shows this format: the cell keeps its style and no record is added.
        if (base.attribute("numFmtId").as_int() == fmtId) return baseXf;

        // The candidate is built in a scratch document so the stylesheet changes only when no
        // equal record exists.
        pugi::xml_document scratch;
        pugi::xml_node wanted = scratch.append_copy(base);
        if (!wanted.attribute("numFmtId")) wanted.prepend_attribute("numFmtId");
        wanted.attribute("numFmtId").set_value(fmtId);
        // The candidate also carries applyNumberFormat set to 1, and that takes part in the
        // comparison below.
        if (!wanted.attribute("applyNumberFormat")) wanted.append_attribute("applyNumberFormat");
        wanted.attribute("applyNumberFormat").set_value(1);
        const std::string key = canonical(wanted);
        // An existing xf with the same name, attributes and children is reused, so a second
        // "0.000" cell on the same base style shares the record made for the first.
        for (std::size_t i = 0; i < list.size(); ++i)
            if (canonical(list[i]) == key) return static_cast<int>(i);
        xfs.append_copy(wanted);
        setCount(xfs, "xf");
        styles.dirty = true;
        // list was taken before the append, so its size is the new record's index.
        return static_cast<int>(list.size());
    }

    std::string formatCodeOfStyle(int xf) const {
        // Without a styles part every cell shows General.
        if (!styles.present) return "General";
        pugi::xml_node ss = styles.doc.document_element();
        const std::vector<pugi::xml_node> list = children(child(ss, "cellXfs"), "xf");
        if (xf < 0 || xf >= static_cast<int>(list.size())) return "General";
        const int id = list[static_cast<std::size_t>(xf)].attribute("numFmtId").as_int();
        // Custom numFmt records are searched before the built-in table, so a record reusing a
        // built-in id takes precedence; an id found in neither shows General.
        for (pugi::xml_node f : children(child(ss, "numFmts"), "numFmt"))
            if (f.attribute("numFmtId").as_int() == id) return f.attribute("formatCode").value();
        for (const auto& b : kBuiltinFormats)
            if (b.id == id) return std::string(b.code);
        return "General";
    }

    // ---- cells

    std::optional<RawCell> rawCell(pugi::xml_node c) const {
        // nullopt for an unparseable r, a missing v (an empty styled cell), a shared string index
        // out of range or a non-numeric value in a number cell.
        RawCell cell;
        const auto ref = parseCellAddress(c.attribute("r").value());
        if (!ref) return std::nullopt;
        cell.ref = *ref;
        cell.style = c.attribute("s").as_int();
        const std::string_view type = c.attribute("t").value();
        pugi::xml_node v = child(c, "v");
        // Inline strings keep their text in is rather than v, so they are handled before v is
        // required.
        if (type == "inlineStr") {
            pugi::xml_node is = child(c, "is");
            if (!is) return std::nullopt;
            cell.value = richText(is);
            return cell;
        }
        if (!v) return std::nullopt;
        const std::string_view stored = v.text().get();
        // Type s indexes sharedStrings and is refused when negative or past the end.
        if (type == "s") {
            const auto index = toInt(stored);
            if (!index || *index < 0 || *index >= static_cast<long>(sharedStrings.size()))
                return std::nullopt;
            cell.value = sharedStrings[static_cast<std::size_t>(*index)];
        } else if (type == "str") {
            // str holds a formula's text result, stored with _xHHHH_ escapes.
            cell.value = decodeCellText(stored);
        } else if (type == "b") {
            // Exactly "1" is TRUE, any other stored value FALSE.
            cell.value = stored == "1" ? "TRUE" : "FALSE";
        } else if (type == "e" || type == "d") {
            // Errors and dates pass through as their stored text and are not numeric.
            cell.value = std::string(stored);
        } else {
            // No t, "n" or any other type is read as a number, which must parse as a finite
            // double.
            if (!toDouble(stored)) return std::nullopt;
            cell.value = std::string(stored);
            cell.numeric = true;
        }
        return cell;
    }

    static std::string richText(pugi::xml_node holder) {
        // A plain t wins; otherwise the text is the concatenation of each run's t, and other
        // children are ignored.
        if (pugi::xml_node t = child(holder, "t")) return decodeCellText(t.text().get());
        std::string out;
        for (pugi::xml_node r : children(holder, "r"))
            out += decodeCellText(child(r, "t").text().get());
        return out;
    }

    CellContent display(const RawCell& raw, const NumberSeparators& seps) const {
        // Text and non-numeric values pass through unchanged; number is set only for numeric
        // cells.
        CellContent out{raw.ref, raw.value, std::nullopt};
        if (raw.numeric) {
            out.number = toDouble(raw.value);
            // The cell's style picks the format code, so 0.125 in a "0.00%" cell goes through
            // displayNumber's percent path.
            out.text = displayNumber(*out.number, formatCodeOfStyle(raw.style), seps);
        }
        return out;
    }

    // ---- sheets

    WorkbookResult<Sheet*> load(SheetEntry& entry) {
        // Parsed once per entry; a failure caches nothing, so the error comes back on every call.
        if (entry.loaded) return entry.loaded.get();
        const std::string damaged =
            "The worksheet \"" + entry.name + "\" of the workbook \"" + fileLabel() + "\" is damaged";
        // An empty partName, from a sheet without a relationship, and a part absent from the
        // archive both count as missing.
        const Part* part = entry.partName.empty() ? nullptr : findPart(entry.partName);
        if (!part) return WorkbookError{damaged + " (its part is missing)."};
        auto sheet = std::make_unique<Sheet>();
        sheet->name = entry.name;
        sheet->partName = part->name;
        if (!loadXml(sheet->doc, part->data)) return WorkbookError{damaged + " (not readable XML)."};
        sheet->root = sheet->doc.document_element();
        sheet->sheetData = child(sheet->root, "sheetData");
        // The root must be a worksheet holding sheetData, which all row and cell access goes
        // through.
        if (!is(sheet->root, "worksheet") || !sheet->sheetData) return WorkbookError{damaged + "."};
        // Runs before any lookup because rowFor, existingCell and cellForWrite find rows and cells
        // only by their r. These additions do not mark the sheet dirty, so they reach the file
        // only when the sheet is written for another reason.
        numberImplicitPositions(sheet->sheetData);
        entry.loaded = std::move(sheet);
        return entry.loaded.get();
    }

    // Rows and cells may leave out their position; give each its explicit r.
    static void numberImplicitPositions(pugi::xml_node sheetData) {
        // A row without a valid r takes the number after the previous row, so after r="4" comes 5;
        // the first row defaults to 1.
        long nextRow = 1;
        for (pugi::xml_node row : children(sheetData, "row")) {
            auto r = toInt(row.attribute("r").value());
            if (!r || *r < 1) {
                r = nextRow;
                if (!row.attribute("r")) row.append_attribute("r");
                row.attribute("r").set_value(*r);
            }
            nextRow = *r + 1;
            // Columns restart at 1 in each row; a cell without r follows the previous cell, so one
            // after C5 becomes D5.
            int nextColumn = 1;
            for (pugi::xml_node c : children(row, "c")) {
                auto ref = parseCellAddress(c.attribute("r").value());
                if (!ref) {
                    ref = CellRef{static_cast<int>(*r), nextColumn};
                    if (!c.attribute("r")) c.prepend_attribute("r");
                    c.attribute("r").set_value(cellAddress(*ref).c_str());
                }
                nextColumn = ref->column + 1;
            }
        }
    }

    std::vector<RawCell> rawCells(const Sheet& sheet) const {
        // Document order, row by row; cells that rawCell refuses are skipped.
        std::vector<RawCell> out;
        for (pugi::xml_node row : children(sheet.sheetData, "row"))
            for (pugi::xml_node c : children(row, "c"))
                if (auto raw = rawCell(c)) out.push_back(std::move(*raw));
        return out;
    }

    // ---- save

    void dropFormulaResults() {
        // Cached formula results may be stale once cells change, so every formula cell loses its v
        // and t; this loads every worksheet, and one that fails to load is skipped.
        bool hasFormulas = false;
        for (SheetEntry& entry : sheets) {
            if (!entry.worksheet) continue;
            auto sheet = load(entry);
            if (!sheet) continue;
            for (pugi::xml_node row : children((*sheet)->sheetData, "row"))
                for (pugi::xml_node c : children(row, "c")) {
                    if (!child(c, "f")) continue;
                    hasFormulas = true;
                    if (pugi::xml_node v = child(c, "v")) {
                        c.remove_child(v);
                        c.remove_attribute("t");
                        (*sheet)->dirty = true;
                    }
                }
        }
        // Recalculation is asked for when any formula exists or one was overwritten, so the
        // removed results are computed again on load.
        if (hasFormulas || formulaOverwritten) requestFullCalculation();
    }

    void requestFullCalculation() {
        pugi::xml_node wb = workbook.doc.document_element();
        // When missing, calcPr goes before the first of the listed later elements, else at the
        // end.
        pugi::xml_node calcPr = child(wb, "calcPr");
        if (!calcPr)
            calcPr =
                insertOrdered(wb, "calcPr",
                              {"oleSize", "customWorkbookViews", "pivotCaches", "smartTagPr", "smartTagTypes",
                               "webPublishing", "fileRecoveryPr", "webPublishObjects", "extLst"});
        if (!calcPr.attribute("fullCalcOnLoad")) calcPr.append_attribute("fullCalcOnLoad");
        // Already "1": the workbook part stays clean and is not rewritten.
        if (std::string_view(calcPr.attribute("fullCalcOnLoad").value()) == "1") return;
        calcPr.attribute("fullCalcOnLoad").set_value("1");
        workbook.dirty = true;
    }

    void removeCalcChain() {
        pugi::xml_node rels = workbookRels.doc.document_element();
        // A copied list is walked, so removals are harmless; the chain part is marked removed, its
        // Override dropped and its relationship deleted, leaving no reference to it.
        for (pugi::xml_node r : children(rels, "Relationship")) {
            if (!endsWith(r.attribute("Type").value(), kRelCalcChain)) continue;
            const std::string target = resolveTarget(workbook.name, r.attribute("Target").value());
            if (Part* p = findPart(target)) p->removed = true;
            removeOverride(target);
            rels.remove_child(r);
            workbookRels.dirty = true;
        }
    }

    // Chart caches follow the cells: a reference "Sheet!$B$4:$B$21" gets a new cache from the
    // cells, any other reference loses its cache so the viewer reads the cells itself.
    void refreshChartCaches() {
        for (Part& part : parts) {
            // Only parts whose Override gives the chart content type are visited; directories and
            // removed parts are skipped.
            if (part.removed || part.directory || contentTypeOf(part.name) != kChartContentType) continue;
            pugi::xml_document doc;
            // A chart that does not parse is left as it was.
            if (!loadXml(doc, part.data)) continue;
            bool changed = false;
            std::vector<pugi::xml_node> refs;
            collectRefs(doc.document_element(), refs);
            for (pugi::xml_node ref : refs) {
                const bool numeric = is(ref, "numRef");
                pugi::xml_node cache = child(ref, numeric ? "numCache" : "strCache");
                // A reference without a cache has nothing to refresh.
                if (!cache) continue;
                changed = true;
                const auto cells = cellsOfReference(child(ref, "f").text().get());
                // Other sheets' names, multi-area references and areas over the size cap land
                // here; the cache is dropped rather than left stale.
                if (!cells) {
                    ref.remove_child(cache);
                    continue;
                }
                rebuildCache(cache, *cells, numeric);
            }
            // Only charts that had at least one cache are serialized again; the others keep their
            // bytes.
            if (changed) part.data = serialize(doc);
        }
    }

    static void collectRefs(pugi::xml_node n, std::vector<pugi::xml_node>& out) {
        for (pugi::xml_node c : n.children()) {
            // A numRef or strRef is not searched further, so nested references are never collected
            // twice.
            if (is(c, "numRef") || is(c, "strRef"))
                out.push_back(c);
            else
                collectRefs(c, out);
        }
    }

    // Cells of a one-area reference "Sheet1!$B$4:$B$21" or "'Moist Air'!B2", row by row;
    // an empty cell is an empty optional.
    std::optional<std::vector<std::optional<RawCell>>> cellsOfReference(std::string_view formula) {
        // The last '!' splits, so a '!' inside a quoted sheet name stays in the name.
        const auto bang = formula.rfind('!');
        if (bang == std::string_view::npos) return std::nullopt;
        std::string_view sheetPart = formula.substr(0, bang);
        std::string sheetName;
        // Quoted names lose their outer quotes and each doubled quote becomes one: "'Q1''s data'"
        // gives "Q1's data".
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
        // Names match case-insensitively among worksheets only; a match that fails to load ends
        // the search with no sheet.
        for (SheetEntry& entry : sheets)
            if (entry.worksheet && iequals(entry.name, sheetName)) {
                auto loaded = load(entry);
                if (loaded) sheet = *loaded;
                break;
            }
        if (sheet == nullptr) return std::nullopt;
        // Cell count of the area, capped at the worksheet row limit so a whole-sheet area does not
        // allocate a huge vector.
        const long count = static_cast<long>(range->last.row - range->first.row + 1) *
                           (range->last.column - range->first.column + 1);
        if (count > kMaxWorksheetRows) return std::nullopt;
        std::vector<std::optional<RawCell>> out(static_cast<std::size_t>(count));
        const int width = range->last.column - range->first.column + 1;
        for (const RawCell& raw : rawCells(*sheet)) {
            if (raw.ref.row < range->first.row || raw.ref.row > range->last.row ||
                raw.ref.column < range->first.column || raw.ref.column > range->last.column)
                continue;
            // Row-major index: in B4:C5, width 2, cell C5 gets (5-4)*2 + (3-2) = 3.
            const auto index = static_cast<std::size_t>((raw.ref.row - range->first.row) * width +
                                                        (raw.ref.column - range->first.column));
            out[index] = raw;
        }
        return out;
    }

    void rebuildCache(pugi::xml_node cache, const std::vector<std::optional<RawCell>>& cells,
                      bool numeric) const {
        // The cache's own format code is kept; General when it had none.
        std::string formatCode = "General";
        if (pugi::xml_node fc = child(cache, "formatCode")) formatCode = fc.text().get();
        // Every child goes, so the cache is rebuilt from the cells alone.
        while (pugi::xml_node c = cache.first_child())
            cache.remove_child(c);
        if (numeric)
            cache.append_child(qualified(cache, "formatCode").c_str()).text().set(formatCode.c_str());
        // ptCount is the size of the area, empty cells included, so each pt keeps its position
        // through idx.
        cache.append_child(qualified(cache, "ptCount").c_str())
            .append_attribute("val")
            .set_value(static_cast<unsigned long long>(cells.size()));
        for (std::size_t i = 0; i < cells.size(); ++i) {
            // Empty cells get no pt, and a numeric cache also skips text cells.
            if (!cells[i] || (numeric && !cells[i]->numeric)) continue;
            pugi::xml_node pt = cache.append_child(qualified(cache, "pt").c_str());
            pt.append_attribute("idx") = static_cast<unsigned long long>(i);
            // Numbers go in as stored; strings take the display text with default-constructed
            // separators, so a number in a string cache is formatted under its style.
            const std::string text = numeric ? cells[i]->value : display(*cells[i], {}).text;
            pt.append_child(qualified(cache, "v").c_str()).text().set(text.c_str());
        }
    }

    void prepareForSave() {
        // With no cell changed, no formula, chain or chart is touched before writing.
        if (!cellsChanged) return;
        // Formula results are dropped first, the chain only when a formula was overwritten, and
        // chart caches are rebuilt last from the cells as they now stand.
        dropFormulaResults();
        if (formulaOverwritten) removeCalcChain();
        refreshChartCaches();
    }

    void storeDirtyParts() {
        // A tree not present, such as styles in a workbook that neither had nor created them, is
        // not written.
        for (XmlPart* x : {&contentTypes, &workbook, &workbookRels, &styles})
            if (x->present && x->dirty) {
                // partForWrite appends a part for a tree new in this session, such as a created
                // styles.xml.
                partForWrite(x->name).data = serialize(x->doc);
                x->dirty = false;
            }
        for (SheetEntry& entry : sheets)
            if (entry.loaded && entry.loaded->dirty) {
                partForWrite(entry.loaded->partName).data = serialize(entry.loaded->doc);
                entry.loaded->dirty = false;
            }
    }

    WorkbookStatus writeTo(const fs::path& target) {
        // All parts are in memory; the archive is built under a .tmp name and renamed over the
        // target only after zip_close succeeds, so a failed save leaves the target as it was.
        const std::string failed = "The workbook cannot be saved as \"" + target.string() + "\": ";
        prepareForSave();
        storeDirtyParts();

        fs::path temporary = target;
        temporary += ".tmp";
        std::error_code ec;
        // A leftover temporary is removed first; an error here is ignored.
        fs::remove(temporary, ec);

        int code = 0;
        // ZIP_TRUNCATE starts from an empty archive even if the old temporary could not be
        // removed.
        zip_t* archive = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
        if (archive == nullptr) {
            zip_error_t error;
            zip_error_init_with_code(&error, code);
            const std::string why = zip_error_strerror(&error);
            zip_error_fini(&error);
            return WorkbookError{failed + why + "."};
        }
        // zip_source_buffer keeps pointers until zip_close: the part texts stay in place
        // (nothing touches `parts` until then).
        for (const Part& part : parts) {
            if (part.removed) continue;
            zip_int64_t index = -1;
            if (part.directory) {
                index = zip_dir_add(archive, part.name.c_str(), ZIP_FL_ENC_UTF_8);
            } else {
                // freep 0: libzip leaves the buffer alone, since it belongs to the part.
                zip_source_t* source = zip_source_buffer(archive, part.data.data(), part.data.size(), 0);
                if (source != nullptr) {
                    // ZIP_FL_OVERWRITE lets a repeated name replace the earlier entry instead of
                    // failing.
                    index =
                        zip_file_add(archive, part.name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
                    // A source that zip_file_add did not take must be freed here.
                    if (index < 0) zip_source_free(source);
                }
            }
            if (index < 0) {
                const std::string why = zip_strerror(archive);
                // The unfinished archive is discarded and its temporary file removed.
                zip_discard(archive);
                fs::remove(temporary, ec);
                return WorkbookError{failed + why + "."};
            }
        }
        // zip_close does the actual writing; on failure the archive is still open and must be
        // discarded.
        if (zip_close(archive) != 0) {
            const std::string why = zip_strerror(archive);
            zip_discard(archive);
            fs::remove(temporary, ec);
            return WorkbookError{failed + why + "."};
        }
        // An existing target file is replaced by the rename.
        fs::rename(temporary, target, ec);
        if (ec) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return WorkbookError{failed + ec.message() + "."};
        }
        return std::monostate{};
    }
};

} // namespace workbook_detail

using workbook_detail::Book;
using workbook_detail::Part;
using workbook_detail::RawCell;
using workbook_detail::Sheet;
using workbook_detail::SheetEntry;

// ---------------------------------------------------------------------------------------------
// Opening

namespace {

WorkbookStatus readArchive(const fs::path& path, std::vector<Part>& parts) {
    const std::string failed = "The workbook \"" + path.string() + "\" cannot be opened: ";
    std::error_code ec;
    // Existence and folder are checked first for plain messages; error codes from these checks are
    // not reported.
    if (!fs::exists(path, ec)) return WorkbookError{failed + "the file does not exist."};
    if (fs::is_directory(path, ec)) return WorkbookError{failed + "it is a folder."};
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (archive == nullptr) {
        // ZIP_ER_NOZIP means the file is not a zip archive at all.
        if (code == ZIP_ER_NOZIP) return WorkbookError{failed + "it is not an .xlsx file."};
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const std::string why = zip_error_strerror(&error);
        zip_error_fini(&error);
        return WorkbookError{failed + why + "."};
    }
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        // An entry whose stat fails is skipped and will be missing from a rewritten archive.
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st) != 0) continue;
        Part part;
        part.name = st.name;
        // A name ending in '/' is a directory entry, kept without data so it is written back.
        if (!part.name.empty() && part.name.back() == '/') {
            part.directory = true;
            parts.push_back(std::move(part));
            continue;
        }
        // The declared size is checked before reading, when the archive records one.
        if ((st.valid & ZIP_STAT_SIZE) != 0 && st.size > kMaxPartBytes) {
            zip_discard(archive);
            return WorkbookError{failed + "the part " + part.name + " is too large."};
        }
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        if (file == nullptr) {
            const std::string why = zip_strerror(archive);
            zip_discard(archive);
            return WorkbookError{failed + why + "."};
        }
        std::array<char, 65536> buffer{};
        zip_int64_t got = 0;
        // Reading stops once the data passes the limit, because the declared size may be absent or
        // wrong.
        while ((got = zip_fread(file, buffer.data(), buffer.size())) > 0) {
            part.data.append(buffer.data(), static_cast<std::size_t>(got));
            if (part.data.size() > kMaxPartBytes) break;
        }
        // got below 0 is a read error; otherwise the only failure left is the size limit.
        const bool bad = got < 0 || part.data.size() > kMaxPartBytes;
        // The error text is taken before zip_fclose releases the file.
        const std::string why = got < 0 ? zip_file_strerror(file) : "the part " + part.name + " is too large";
        zip_fclose(file);
        if (bad) {
            zip_discard(archive);
            return WorkbookError{failed + why + "."};
        }
        parts.push_back(std::move(part));
    }
    // Opened read-only, so discarding only closes it; all data now lives in parts, and a later
    // save may replace the file.
    zip_discard(archive);
    return std::monostate{};
}

} // namespace

WorkbookResult<Workbook> Workbook::open(const fs::path& path) {
    auto book = std::make_unique<Book>();
    book->path = path;
    if (auto read = readArchive(path, book->parts); !read) return WorkbookError{read.error()};

    const std::string notWorkbook = "The file \"" + path.string() + "\" is not a workbook";
    // The requested name stays when the part is absent, so a later created part can use it; when
    // found, the archive's own spelling replaces it, since findPart ignores case. Returns whether
    // the part exists and parsed.
    auto loadPart = [&](workbook_detail::XmlPart& x, const std::string& name) {
        x.name = name;
        const Part* p = book->findPart(name);
        if (p == nullptr) return false;
        x.name = p->name;
        x.present = loadXml(x.doc, p->data);
        return x.present;
    };

    // Content types, package relationships, the workbook and its relationships are required;
    // styles and shared strings are optional.
    if (!loadPart(book->contentTypes, std::string(kContentTypesPart)))
        return WorkbookError{notWorkbook + " (no content types)."};
    workbook_detail::XmlPart packageRels;
    if (!loadPart(packageRels, std::string(kPackageRels)))
        return WorkbookError{notWorkbook + " (no relationships)."};
    std::string workbookPart;
    for (pugi::xml_node r : packageRels.doc.document_element().children())
        if (is(r, "Relationship") && endsWith(r.attribute("Type").value(), kRelOfficeDocument)) {
            // Package relationships resolve against the package root, hence the empty source:
            // "xl/workbook.xml" and "/xl/workbook.xml" give the same part.
            workbookPart = resolveTarget("", r.attribute("Target").value());
            break;
        }
    if (workbookPart.empty() || !loadPart(book->workbook, workbookPart) ||
        !is(book->workbook.doc.document_element(), "workbook"))
        return WorkbookError{notWorkbook + " (no workbook part)."};
    // Derived from the workbook's archive spelling, so "xl/workbook.xml" looks for
    // "xl/_rels/workbook.xml.rels".
    if (!loadPart(book->workbookRels, relsPartOf(book->workbook.name)))
        return WorkbookError{notWorkbook + " (the workbook has no relationships)."};

    // A missing or unparseable styles part leaves styles.present false, and ensureStyles creates
    // one on the first formatted write.
    if (const std::string stylesPart = book->workbookTarget(kRelStyles); !stylesPart.empty())
        loadPart(book->styles, stylesPart);
    // Shared strings are decoded once here; the part's tree is not kept.
    if (const std::string stringsPart = book->workbookTarget(kRelSharedStrings); !stringsPart.empty()) {
        workbook_detail::XmlPart strings;
        if (loadPart(strings, stringsPart))
            for (pugi::xml_node si : children(strings.doc.document_element(), "si"))
                book->sharedStrings.push_back(Book::richText(si));
    }

    // Sheets in workbook order, each followed through its relationship.
    pugi::xml_node rels = book->workbookRels.doc.document_element();
    // Every sheet element becomes an entry in workbook order; worksheetAt counts only the
    // worksheet ones.
    for (pugi::xml_node s : children(child(book->workbook.doc.document_element(), "sheets"), "sheet")) {
        SheetEntry entry;
        entry.name = s.attribute("name").value();
        // The relationship id is found by local name, so any prefix on it works.
        const std::string_view id = attribute(s, "id").value();
        for (pugi::xml_node r : children(rels, "Relationship"))
            if (id == r.attribute("Id").value()) {
                entry.worksheet = endsWith(r.attribute("Type").value(), kRelWorksheet);
                entry.partName = resolveTarget(book->workbook.name, r.attribute("Target").value());
                break;
            }
        // An entry whose id has no relationship keeps an empty partName and worksheet false, so it
        // is never offered as a worksheet.
        book->sheets.push_back(std::move(entry));
    }
    return Workbook(std::move(book));
}

// The Book is owned here; Worksheet objects hold raw pointers into it.
Workbook::Workbook(std::unique_ptr<Book> book) : book_(std::move(book)) {}
// Moving transfers the unique_ptr, so the Book keeps its address and existing Worksheets stay
// attached.
Workbook::Workbook(Workbook&&) noexcept = default;
Workbook& Workbook::operator=(Workbook&&) noexcept = default;
Workbook::~Workbook() = default;

const fs::path& Workbook::path() const {
    return book_->path;
}

std::vector<std::string> Workbook::worksheetNames() const {
    // Only entries with a worksheet relationship, in workbook order.
    std::vector<std::string> names;
    for (const SheetEntry& e : book_->sheets)
        if (e.worksheet) names.push_back(e.name);
    return names;
}

WorkbookResult<Worksheet> Workbook::worksheetAt(std::size_t index) {
    // index is zero-based and counts worksheets only: with another kind of sheet between two
    // worksheets, index 1 is still the second worksheet. The message shows index + 1.
    std::size_t seen = 0;
    for (SheetEntry& e : book_->sheets) {
        if (!e.worksheet) continue;
        if (seen++ != index) continue;
        auto sheet = book_->load(e);
        if (!sheet) return WorkbookError{sheet.error()};
        // The Worksheet points at the Book and the cached Sheet, so its edits are what save
        // writes.
        return Worksheet(book_.get(), *sheet);
    }
    return WorkbookError{"The workbook \"" + book_->fileLabel() + "\" has no worksheet " +
                         std::to_string(index + 1) + "."};
}

WorkbookResult<Worksheet> Workbook::worksheetNamed(std::string_view name) {
    for (SheetEntry& e : book_->sheets) {
        // Case-insensitive; the first matching worksheet is taken.
        if (!e.worksheet || !iequals(e.name, name)) continue;
        auto sheet = book_->load(e);
        if (!sheet) return WorkbookError{sheet.error()};
        return Worksheet(book_.get(), *sheet);
    }
    return WorkbookError{"The workbook \"" + book_->fileLabel() + "\" has no worksheet \"" +
                         std::string(name) + "\"."};
}

WorkbookStatus Workbook::save() {
    // Overwrites the file the workbook was read from, through the temporary.
    return book_->writeTo(book_->path);
}

WorkbookStatus Workbook::saveAs(const fs::path& target) {
    auto saved = book_->writeTo(target);
    // The path moves to the new file only after a successful write, so a later save() goes there.
    if (saved) book_->path = target;
    return saved;
}

// ---------------------------------------------------------------------------------------------
// Worksheet

namespace {

WorkbookError badAddress(std::string_view address) {
    return WorkbookError{"\"" + std::string(address) + "\" is not a cell address."};
}

// The row element for `row`, inserted in ascending order when missing.
pugi::xml_node rowFor(pugi::xml_node sheetData, int row) {
    // Rows stay ascending by r: a new row 5 goes before the first row with r above 5, or at the
    // end.
    for (pugi::xml_node r : children(sheetData, "row")) {
        // as_int reads a missing or bad r as 0; load has already numbered every row.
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
    // The row's s counts only with customFormat set; otherwise the first col covering the column
    // decides, then 0. Example: a col with min=2 max=4 style=7 gives a new cell in column C style
    // 7.
    if (row.attribute("customFormat").as_bool() && row.attribute("s")) return row.attribute("s").as_int();
    for (pugi::xml_node cols : children(root, "cols"))
        for (pugi::xml_node col : children(cols, "col"))
            if (col.attribute("min").as_int() <= column && column <= col.attribute("max").as_int())
                return col.attribute("style").as_int();
    return 0;
}

pugi::xml_node existingCell(pugi::xml_node sheetData, CellRef ref) {
    for (pugi::xml_node r : children(sheetData, "row")) {
        // Cells match on the column parsed from r; a cell whose r does not parse is never found.
        if (r.attribute("r").as_int() != ref.row) continue;
        for (pugi::xml_node c : children(r, "c")) {
            const auto at = parseCellAddress(c.attribute("r").value());
            if (at && at->column == ref.column) return c;
        }
    }
    return {};
}

void widenDimension(pugi::xml_node root, CellRef ref) {
    // A missing dimension is created after sheetPr, or as the first child, holding only the new
    // cell.
    pugi::xml_node dim = child(root, "dimension");
    if (!dim) {
        const std::string name = qualified(root, "dimension");
        pugi::xml_node sheetPr = child(root, "sheetPr");
        dim = sheetPr ? root.insert_child_after(name.c_str(), sheetPr) : root.prepend_child(name.c_str());
        dim.append_attribute("ref") = cellAddress(ref).c_str();
        return;
    }
    const auto current = parseCellRange(dim.attribute("ref").value());
    // An unparseable ref is replaced by the cell alone; otherwise it is widened, so A1:C5 plus E2
    // gives A1:E5.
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
    // Children are copied first because removing nodes while walking the live range would break
    // the loop.
    for (pugi::xml_node n : std::vector<pugi::xml_node>(c.children().begin(), c.children().end())) {
        // Overwriting a formula is recorded on the Book so save requests recalculation and drops
        // the calculation chain.
        if (is(n, "f")) book.formulaOverwritten = true;
        if (is(n, "f") || is(n, "v") || is(n, "is")) c.remove_child(n);
    }
    // t, cm and vm describe the old value and go with it; r and s stay.
    for (const char* a : {"t", "cm", "vm"})
        c.remove_attribute(a);
}

// The cell at `ref`, created in ascending order when missing, its value removed, the row's
// spans dropped and the dimension widened.
pugi::xml_node cellForWrite(Sheet& sheet, Book& book, CellRef ref) {
    // The row is created when missing; its cells are scanned in column order for the target or the
    // first cell after it.
    pugi::xml_node row = rowFor(sheet.sheetData, ref.row);
    pugi::xml_node cell;
    for (pugi::xml_node c : children(row, "c")) {
        const auto at = parseCellAddress(c.attribute("r").value());
        // Cells with an unparseable r are skipped and never used as an insertion point.
        if (!at) continue;
        if (at->column == ref.column) {
            cell = c;
            break;
        }
        if (at->column > ref.column) {
            cell = row.insert_child_before(qualified(row, "c").c_str(), c);
            break;
        }
    }
    // Past every cell: the new c goes before a trailing extLst so that element stays last, or at
    // the end.
    if (!cell) {
        pugi::xml_node before;
        for (pugi::xml_node n : row.children())
            if (is(n, "extLst")) before = n;
        cell = before ? row.insert_child_before(qualified(row, "c").c_str(), before)
                      : row.append_child(qualified(row, "c").c_str());
    }
    // Only a new cell lacks r; it takes the style inherited from its row or column, while an
    // existing cell keeps its own s.
    if (!cell.attribute("r")) {
        cell.append_attribute("r") = cellAddress(ref).c_str();
        if (const int s = inheritedStyle(sheet.root, row, ref.column); s != 0) cell.append_attribute("s") = s;
    }
    dropValue(cell, book);
    // spans may no longer cover the row's cells, so they are removed rather than recomputed.
    row.remove_attribute("spans");
    widenDimension(sheet.root, ref);
    sheet.dirty = true;
    // cellsChanged makes the next save drop formula results and refresh chart caches.
    book.cellsChanged = true;
    return cell;
}

void appendValue(pugi::xml_node cell, const std::string& text) {
    // The cell has just lost its old value, so this v is its only one.
    cell.append_child(qualified(cell, "v").c_str()).text().set(text.c_str());
}

} // namespace

WorkbookStatus Worksheet::setNumber(std::string_view address, double value, std::string_view numberFormat) {
    const auto ref = parseCellAddress(address);
    if (!ref) return badAddress(address);
    // Refused before cellForWrite, so a bad value leaves the sheet untouched.
    if (!std::isfinite(value))
        return WorkbookError{"The cell " + cellAddress(*ref) +
                             " cannot hold a value that is not a finite number."};
    pugi::xml_node cell = cellForWrite(*sheet_, *book_, *ref);
    if (!numberFormat.empty()) {
        // Derived from the cell's current style, existing or inherited, with only the number
        // format changed.
        const int style = book_->styleWithFormat(cell.attribute("s").as_int(), numberFormat);
        // s is written only when the style changes, so a cell at style 0 with a matching format
        // gets no s.
        if (style != cell.attribute("s").as_int()) {
            if (!cell.attribute("s")) cell.append_attribute("s");
            cell.attribute("s").set_value(style);
        }
    }
    // With t removed by dropValue, this v is read back as a number.
    appendValue(cell, numberToXml(value));
    return std::monostate{};
}

WorkbookStatus Worksheet::setText(std::string_view address, std::string_view text) {
    const auto ref = parseCellAddress(address);
    if (!ref) return badAddress(address);
    // Counts code points by skipping UTF-8 continuation bytes, so "é" is two bytes but one
    // character; counted on the input, before invalid bytes are replaced.
    const auto characters = static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    if (characters > kMaxCellTextLength)
        return WorkbookError{"The text for the cell " + cellAddress(*ref) + " is longer than " +
                             std::to_string(kMaxCellTextLength) + " characters."};
    pugi::xml_node cell = cellForWrite(*sheet_, *book_, *ref);
    // The text is kept in the cell as an inline string, not in the shared strings part.
    cell.append_attribute("t") = "inlineStr";
    pugi::xml_node t =
        cell.append_child(qualified(cell, "is").c_str()).append_child(qualified(cell, "t").c_str());
    const std::string stored = encodeCellText(text);
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
    // xml:space="preserve" is set for a leading or trailing blank, a newline, or two spaces in a
    // row.
    if (!stored.empty() && (blank(stored.front()) || blank(stored.back()) ||
                            stored.find('\n') != std::string::npos || stored.find("  ") != std::string::npos))
        t.append_attribute("xml:space") = "preserve";
    t.text().set(stored.c_str());
    return std::monostate{};
}

WorkbookStatus Worksheet::clear(std::string_view address) {
    const auto ref = parseCellAddress(address);
    if (!ref) return badAddress(address);
    // Only an existing cell is touched; clearing an absent cell succeeds without marking anything
    // dirty.
    pugi::xml_node cell = existingCell(sheet_->sheetData, *ref);
    if (!cell) return std::monostate{};
    dropValue(cell, *book_);
    // A cell left with no style and no children is removed; a styled cell stays as an empty
    // formatted cell. The dimension is not narrowed.
    if (!cell.attribute("s") && !cell.first_child()) cell.parent().remove_child(cell);
    sheet_->dirty = true;
    book_->cellsChanged = true;
    return std::monostate{};
}

WorkbookStatus Worksheet::setCellDisplayText(std::string_view address, std::string_view text,
                                             const NumberSeparators& seps) {
    // Empty text clears the cell rather than storing an empty string.
    if (text.empty()) return clear(address);
    // Text that parseNumber reads with these separators is stored as a number under the code
    // formatShowing derives from the same text, so "954.0" keeps its one decimal as "0.0".
    if (const auto number = parseNumber(text, seps))
        return setNumber(address, *number, formatShowing(text, seps));
    return setText(address, text);
}

std::vector<CellContent> Worksheet::cells(const NumberSeparators& seps) const {
    std::vector<CellContent> out;
    // Only cells with a readable value, in sheet order; styled empty cells are left out.
    for (const RawCell& raw : book_->rawCells(*sheet_))
        out.push_back(book_->display(raw, seps));
    return out;
}

std::optional<CellContent> Worksheet::cell(std::string_view address, const NumberSeparators& seps) const {
    const auto ref = parseCellAddress(address);
    if (!ref) return std::nullopt;
    // A missing cell and an empty or unreadable one both give nullopt.
    pugi::xml_node c = existingCell(sheet_->sheetData, *ref);
    if (!c) return std::nullopt;
    const auto raw = book_->rawCell(c);
    if (!raw) return std::nullopt;
    return book_->display(*raw, seps);
}

std::string Worksheet::cellText(std::string_view address, const NumberSeparators& seps) const {
    const auto c = cell(address, seps);
    // Empty string for any cell without a value.
    return c ? c->text : std::string();
}

std::optional<CellRange> Worksheet::usedRange() const {
    std::optional<CellRange> used;
    // Bounds over value-bearing cells only, whatever the dimension element says; nullopt for a
    // sheet without any.
    for (const RawCell& raw : book_->rawCells(*sheet_))
        used = used ? unite(*used, {raw.ref, raw.ref}) : CellRange{raw.ref, raw.ref};
    return used;
}

std::map<int, double> Worksheet::columnWidths() const {
    std::map<int, double> widths;
    for (pugi::xml_node cols : children(sheet_->root, "cols"))
        for (pugi::xml_node col : children(cols, "col")) {
            // Entries without a width are skipped; a later col entry overwrites an earlier one for
            // the same column.
            if (!col.attribute("width")) continue;
            const int first = std::max(1, col.attribute("min").as_int());
            const int last = std::min(kMaxWorksheetColumns, col.attribute("max").as_int());
            // At most 256 columns per entry: min=1 max=16384 gives columns 1 to 256.
            const int shown = std::min(last, first + 255); // a style over all columns is not 16384 entries
            for (int c = first; c <= shown; ++c)
                widths[c] = col.attribute("width").as_double();
        }
    return widths;
}

std::vector<CellRange> Worksheet::mergedRanges() const {
    std::vector<CellRange> out;
    // Unparseable refs are skipped; each range comes back normalised by parseCellRange.
    for (pugi::xml_node m : children(child(sheet_->root, "mergeCells"), "mergeCell"))
        if (const auto r = parseCellRange(m.attribute("ref").value())) out.push_back(*r);
    return out;
}

} // namespace common
