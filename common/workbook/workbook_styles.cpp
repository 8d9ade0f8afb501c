// Number formats: the display of stored numbers, and cell styles that carry a format.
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

// Display of a number under an Excel format code, as far as the project's pattern formatter
// can follow it ("0", "#", ".", "E+00"); anything else shows as General.
std::string displayNumber(double value, std::string_view code, const NumberSeparators& seps) {
    // A negative value under a code with sections goes to General, because only the first section
    // is ever read; zero and positive values go on with the first section's text.
    if (const auto semi = code.find(';'); semi != std::string_view::npos) {
        if (value < 0.0) return formatPlain(value, seps); // sectioned formats: not followed
        code = code.substr(0, semi);
    }
    std::string pattern;
    for (char c : code)
        if (c != ',') pattern += c; // grouping is not shown
    // A code made only of commas is empty here and shows as General too.
    if (pattern.empty() || iequals(pattern, "General") || pattern == "@") return formatPlain(value, seps);
    bool percent = false;
    // A trailing percent sign scales the value by 100 before formatting: 0.125 under "0.0%" is
    // passed on as 12.5 with pattern "0.0", then "%" is appended.
    if (pattern.back() == '%') {
        percent = true;
        pattern.pop_back();
    }
    // The pattern must hold only digit placeholders, point and exponent characters and must start
    // with 0, # or a point. So literal text, quotes, colours or date letters, and a bare "E+00",
    // all fall back to General.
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
    // A leading sign is skipped and has no effect on the code.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    int intDigits = 0;
    int significantIntDigits = 0;
    int decimals = 0;
    bool point = false;
    while (i < text.size()) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            if (point) {
                ++decimals;
            } else {
                ++intDigits;
                // Leading integer zeros count as digits but not as significant ones: "0.5" has one
                // integer digit and no significant one.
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
        // At least one exponent zero is kept, so "3E" still yields an exponent part.
        exponent += std::string(static_cast<std::size_t>(std::max(expDigits, 1)), '0');
        // Scientific display has one integer digit: further integer digits become decimals.
        if (significantIntDigits > 1) decimals += significantIntDigits - 1;
    }
    // "#" is used only when no integer digit was seen and there is no exponent, so ".50" gives
    // "#.00".
    std::string code = (intDigits == 0 && exponent.empty()) ? "#" : "0";
    if (decimals > 0) code += "." + std::string(static_cast<std::size_t>(decimals), '0');
    return code + exponent;
}

void Book::ensureStyles() {
    // Returns at once once a stylesheet exists, so later calls never replace one that was loaded
    // or edited.
    if (styles.present) return;
    // The styles part is named beside the workbook part, in the same folder.
    styles.name = folderOf(workbook.name) + "styles.xml";
    styles.doc.reset();
    addDeclaration(styles.doc);
    pugi::xml_node ss = styles.doc.append_child("styleSheet");
    ss.append_attribute("xmlns") = std::string(kSpreadsheetNs).c_str();
    // This is a minimal stylesheet with one font, two fills, one border and a single cell format
    // at index 0. Every cell style index in this file falls back to that index-0 format.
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
    // The fixed text is parsed into a separate document and its top-level elements are copied
    // under styleSheet.
    frag.load_string(body);
    for (pugi::xml_node c : frag.children())
        ss.append_copy(c);
    styles.present = true;
    styles.dirty = true;
    // The part is registered with a relationship and a content type, so the package refers to it.
    addWorkbookRelationship(kStylesRelType, "styles.xml");
    setOverride(styles.name, kStylesContentType);
}

pugi::xml_node Book::cellXfs() {
    pugi::xml_node ss = styles.doc.document_element();
    pugi::xml_node xfs = child(ss, "cellXfs");
    if (!xfs) {
        // A new cellXfs is inserted ahead of whichever of these later siblings exist, which keeps
        // the element order of the stylesheet.
        xfs = insertOrdered(ss, "cellXfs", {"cellStyles", "dxfs", "tableStyles", "colors", "extLst"});
        xfs.append_attribute("count") = 0;
    }
    // An empty list gets an all-zero record, so index 0 always exists for the fallback in
    // styleWithFormat.
    if (children(xfs, "xf").empty()) {
        pugi::xml_node xf = xfs.append_child(qualified(xfs, "xf").c_str());
        for (const char* a : {"numFmtId", "fontId", "fillId", "borderId", "xfId"})
            xf.append_attribute(a) = 0;
        setCount(xfs, "xf");
        styles.dirty = true;
    }
    return xfs;
}

void Book::setCount(pugi::xml_node list, std::string_view item) {
    // The count attribute is made to equal the number of item children; it is overwritten if
    // present and added if not.
    const auto n = children(list, item).size();
    if (pugi::xml_attribute a = list.attribute("count"))
        a.set_value(static_cast<unsigned long long>(n));
    else
        list.append_attribute("count") = static_cast<unsigned long long>(n);
}

int Book::numberFormatId(std::string_view code) {
    // Built in and shown alike everywhere: General, "0", "0.00", "0.00E+00".
    for (const auto& b : kBuiltinFormats)
        if ((b.id == 0 || b.id == 1 || b.id == 2 || b.id == 11) && b.code == code) return b.id;
    pugi::xml_node ss = styles.doc.document_element();
    pugi::xml_node fmts = child(ss, "numFmts");
    // A new id is one past the highest custom id present, or kFirstCustomNumberFormat when there
    // are none. With ids 164 and 170 present, the next one is 171.
    int maxId = kFirstCustomNumberFormat - 1;
    if (fmts) {
        for (pugi::xml_node f : children(fmts, "numFmt")) {
            // An exact string match reuses the existing id, so the same code is never stored
            // twice.
            if (f.attribute("formatCode").value() == code) return f.attribute("numFmtId").as_int();
            maxId = std::max(maxId, f.attribute("numFmtId").as_int());
        }
    } else {
        // A new numFmts list goes first under styleSheet.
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
int Book::styleWithFormat(int baseXf, std::string_view code) {
    // The stylesheet must exist before numberFormatId reads or extends it.
    ensureStyles();
    const int fmtId = numberFormatId(code);
    pugi::xml_node xfs = cellXfs();
    const std::vector<pugi::xml_node> list = children(xfs, "xf");
    // An out-of-range base is replaced by record 0, which cellXfs guarantees.
    if (baseXf < 0 || baseXf >= static_cast<int>(list.size())) baseXf = 0;
    const pugi::xml_node base = list[static_cast<std::size_t>(baseXf)];
    // A base that already carries the format is returned unchanged, even if it has no
    // applyNumberFormat.
    if (base.attribute("numFmtId").as_int() == fmtId) return baseXf;

    // The candidate is built in a scratch document, so it is not itself part of the list while
    // matching.
    pugi::xml_document scratch;
    pugi::xml_node wanted = scratch.append_copy(base);
    if (!wanted.attribute("numFmtId")) wanted.prepend_attribute("numFmtId");
    wanted.attribute("numFmtId").set_value(fmtId);
    if (!wanted.attribute("applyNumberFormat")) wanted.append_attribute("applyNumberFormat");
    wanted.attribute("applyNumberFormat").set_value(1);
    // Records are compared in canonical form, so a matching record anywhere in the list is reused,
    // not only the base.
    const std::string key = canonical(wanted);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (canonical(list[i]) == key) return static_cast<int>(i);
    xfs.append_copy(wanted);
    setCount(xfs, "xf");
    styles.dirty = true;
    // The list was taken before the append, so its size is the index of the new record.
    return static_cast<int>(list.size());
}

std::string Book::formatCodeOfStyle(int xf) const {
    // With no stylesheet, every style shows as General.
    if (!styles.present) return "General";
    pugi::xml_node ss = styles.doc.document_element();
    const std::vector<pugi::xml_node> list = children(child(ss, "cellXfs"), "xf");
    if (xf < 0 || xf >= static_cast<int>(list.size())) return "General";
    const int id = list[static_cast<std::size_t>(xf)].attribute("numFmtId").as_int();
    // Custom records are searched before the built-in table, so a custom record with a built-in id
    // wins. An id found in neither place gives General.
    for (pugi::xml_node f : children(child(ss, "numFmts"), "numFmt"))
        if (f.attribute("numFmtId").as_int() == id) return f.attribute("formatCode").value();
    for (const auto& b : kBuiltinFormats)
        if (b.id == id) return std::string(b.code);
    return "General";
}

} // namespace workbook_detail

} // namespace common
