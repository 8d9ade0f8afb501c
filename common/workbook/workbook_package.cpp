// The .xlsx package: parts read from and written to the zip archive, relationships and content
// types, worksheets found by name, and the atomic save.
#include "common/workbook/workbook_internal.h"

#include <pugixml.hpp>
#include <zip.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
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

namespace workbook_detail {

// Case is folded byte by byte through std::tolower, so only single-byte letters match across case;
// texts of different length never match.
bool iequals(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// The whole text must be consumed and from_chars takes no spaces or '+': "12" gives 12, while
// "12a", " 12" and "" give nothing.
std::optional<long> toInt(std::string_view s) {
    long v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<double> toDouble(std::string_view s) {
    // Spaces, tabs and newlines are trimmed at both ends and one leading '+' is dropped, because
    // from_chars accepts neither.
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n'))
        s.remove_suffix(1);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    double v = 0.0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // A partial parse, an out-of-range value, or a non-finite result such as "inf" or "nan" gives
    // nothing.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The local name is what follows the first ':': "c:numRef" gives numRef, and an unprefixed name is
// returned whole.
std::string_view localName(const char* qname) {
    const std::string_view n(qname);
    const auto colon = n.find(':');
    return colon == std::string_view::npos ? n : n.substr(colon + 1);
}

// Matching on the local name lets callers ignore the prefix a producer chose; the namespace URI
// itself is not checked.
bool is(pugi::xml_node n, std::string_view local) {
    return n.type() == pugi::node_element && localName(n.name()) == local;
}

// Returns the first matching element child, or a null node when there is none.
pugi::xml_node child(pugi::xml_node parent, std::string_view local) {
    for (pugi::xml_node c : parent.children())
        if (is(c, local)) return c;
    return {};
}

std::vector<pugi::xml_node> children(pugi::xml_node parent, std::string_view local) {
    std::vector<pugi::xml_node> out;
    for (pugi::xml_node c : parent.children())
        if (is(c, local)) out.push_back(c);
    return out;
}

// The prefix of `sibling`'s name, colon included, is copied so new elements share it:
// "x:sheetData" with "row" gives "x:row".
std::string qualified(pugi::xml_node sibling, std::string_view local) {
    const std::string_view n(sibling.name());
    const auto colon = n.find(':');
    std::string out = colon == std::string_view::npos ? std::string() : std::string(n.substr(0, colon + 1));
    out += local;
    return out;
}

// New child `local` of `parent`, placed before the first child whose local name is in
// `successors` (schema order), else at the end.
pugi::xml_node insertOrdered(pugi::xml_node parent, std::string_view local,
                             std::initializer_list<std::string_view> successors) {
    // Children are scanned in document order, and the first one named in `successors` decides the
    // position.
    const std::string name = qualified(parent, local);
    for (pugi::xml_node c : parent.children()) {
        if (c.type() != pugi::node_element) continue;
        for (std::string_view s : successors)
            if (localName(c.name()) == s) return parent.insert_child_before(name.c_str(), c);
    }
    return parent.append_child(name.c_str());
}

// The attribute with a given local name (r:id may carry any prefix).
pugi::xml_attribute attribute(pugi::xml_node n, std::string_view local) {
    // Only the local name is compared, so any prefixed or unprefixed attribute of that name
    // matches, and the first one wins.
    for (pugi::xml_attribute a : n.attributes())
        if (localName(a.name()) == local) return a;
    return {};
}

namespace {
// Gathers pugixml's output into one string for both serialize overloads.
struct StringWriter : pugi::xml_writer {
    std::string text;
    void write(const void* data, std::size_t size) override {
        text.append(static_cast<const char*>(data), size);
    }
};
} // namespace

std::string serialize(const pugi::xml_document& doc) {
    StringWriter w;
    // format_raw writes no indentation or line breaks, so text nodes keep their exact content.
    doc.save(w, "", pugi::format_raw, pugi::encoding_utf8);
    return std::move(w.text);
}

std::string serialize(pugi::xml_node node) {
    StringWriter w;
    // Prints only this subtree, which lets canonical concatenate the children of a node.
    node.print(w, "", pugi::format_raw, pugi::encoding_utf8);
    return std::move(w.text);
}

// Attributes in sorted order and children: equal for equal xf records however written.
std::string canonical(pugi::xml_node n) {
    // Attributes are sorted and children are printed raw, in order: <xf b="1" a="2"/> and <xf
    // a="2" b="1"/> both give "xf a=2 b=1|".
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
    // encoding_auto detects the encoding from the declaration or byte order mark.
    const pugi::xml_parse_result r =
        doc.load_buffer(data.data(), data.size(), kParseFlags, pugi::encoding_auto);
    // A parse failure is reported only as false; callers treat the part as missing or damaged.
    if (!r) return false;
    // Written back as UTF-8 whatever it was read as.
    for (pugi::xml_node n : doc.children())
        if (n.type() == pugi::node_declaration && n.attribute("encoding"))
            n.attribute("encoding").set_value("UTF-8");
    return true;
}

void addDeclaration(pugi::xml_document& doc) {
    // The declaration is placed before every other node of the document.
    pugi::xml_node decl = doc.prepend_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    decl.append_attribute("standalone") = "yes";
}

// The folder keeps its trailing slash so a name can be appended directly: "xl/workbook.xml" gives
// "xl/", and a name without '/' gives "".
std::string folderOf(std::string_view part) {
    const auto slash = part.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(part.substr(0, slash + 1));
}

// The rels part lives in a _rels folder beside its part: "xl/workbook.xml" gives
// "xl/_rels/workbook.xml.rels".
std::string relsPartOf(std::string_view part) {
    const auto slash = part.rfind('/');
    const std::string_view base = slash == std::string_view::npos ? part : part.substr(slash + 1);
    return folderOf(part) + "_rels/" + std::string(base) + ".rels";
}

// A relationship target resolved against the folder of its source part, without the leading '/'.
std::string resolveTarget(std::string_view sourcePart, std::string_view target) {
    // A leading '/' makes the target relative to the package root; otherwise it is joined to the
    // source part's folder.
    std::string joined = !target.empty() && target.front() == '/'
                             ? std::string(target.substr(1))
                             : folderOf(sourcePart) + std::string(target);
    std::vector<std::string> segments;
    std::size_t start = 0;
    // The <= bound still visits the text after the last slash, or the whole text when there is no
    // slash; the break ends the loop there.
    while (start <= joined.size()) {
        const auto slash = joined.find('/', start);
        const std::string seg =
            joined.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // ".." pops one segment, and at the root it is ignored; "." and the empty segments from
        // doubled slashes vanish. From xl/workbook.xml, "../docProps/app.xml" gives
        // "docProps/app.xml".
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

// Names match ignoring case and removed parts are invisible; the pointer is into `parts`, so it
// becomes invalid once the vector grows.
Part* Book::findPart(std::string_view name) {
    for (Part& p : parts)
        if (!p.removed && iequals(p.name, name)) return &p;
    return nullptr;
}

// An existing part keeps its archive position and its spelling of the name; a new part goes to the
// end of the archive order.
Part& Book::partForWrite(const std::string& name) {
    if (Part* p = findPart(name)) return *p;
    parts.push_back(Part{name, {}, false, false});
    return parts.back();
}

// Target part of the workbook's first relationship whose type ends with `typeTail`.
std::string Book::workbookTarget(std::string_view typeTail) const {
    // External targets are skipped because they are not parts of the package; an empty string
    // means there is no such relationship.
    for (pugi::xml_node r : workbookRels.doc.document_element().children()) {
        if (!is(r, "Relationship") || iequals(r.attribute("TargetMode").value(), "External")) continue;
        if (endsWith(r.attribute("Type").value(), typeTail))
            return resolveTarget(workbook.name, r.attribute("Target").value());
    }
    return {};
}

// Only Override entries are consulted, not extension Defaults, and the leading '/' of PartName is
// stripped to compare with stored part names.
std::string Book::contentTypeOf(std::string_view part) const {
    for (pugi::xml_node o : contentTypes.doc.document_element().children()) {
        if (!is(o, "Override")) continue;
        std::string_view pn = o.attribute("PartName").value();
        if (!pn.empty() && pn.front() == '/') pn.remove_prefix(1);
        if (iequals(pn, part)) return o.attribute("ContentType").value();
    }
    return {};
}

// Stored names lack the '/' that PartName carries, so one is added here. A matching override is
// retyped in place; otherwise a new one is appended.
void Book::setOverride(std::string_view part, std::string_view type) {
    pugi::xml_node types = contentTypes.doc.document_element();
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

// children() collects the matches first, so removing nodes inside the loop is fine and every
// duplicate override for the part goes.
void Book::removeOverride(std::string_view part) {
    pugi::xml_node types = contentTypes.doc.document_element();
    for (pugi::xml_node o : children(types, "Override")) {
        std::string_view pn = o.attribute("PartName").value();
        if (!pn.empty() && pn.front() == '/') pn.remove_prefix(1);
        if (iequals(pn, part)) {
            types.remove_child(o);
            contentTypes.dirty = true;
        }
    }
}

// Picks the lowest free id of the form rIdN: with rId1, rId2 and rId4 in use, the new one is rId3.
std::string Book::addWorkbookRelationship(std::string_view type, std::string_view target) {
    pugi::xml_node rels = workbookRels.doc.document_element();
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

// A sheet is parsed once and kept in entry.loaded, so later calls share its edits until
// storeDirtyParts writes them back. A failure is not kept, so a damaged sheet is parsed again on
// the next call.
WorkbookResult<Sheet*> Book::load(SheetEntry& entry) {
    if (entry.loaded) return entry.loaded.get();
    const std::string damaged =
        "The worksheet \"" + entry.name + "\" of the workbook \"" + fileLabel() + "\" is damaged";
    // An unresolved relationship (empty partName) and a part absent from the archive give the same
    // missing-part error.
    const Part* part = entry.partName.empty() ? nullptr : findPart(entry.partName);
    if (!part) return WorkbookError{damaged + " (its part is missing)."};
    auto sheet = std::make_unique<Sheet>();
    sheet->name = entry.name;
    sheet->partName = part->name;
    if (!loadXml(sheet->doc, part->data)) return WorkbookError{damaged + " (not readable XML)."};
    sheet->root = sheet->doc.document_element();
    sheet->sheetData = child(sheet->root, "sheetData");
    // The root must be a worksheet element with a sheetData child.
    if (!is(sheet->root, "worksheet") || !sheet->sheetData) return WorkbookError{damaged + "."};
    // Positions are filled in before any cell is read, so every row and cell has an r from here
    // on.
    numberImplicitPositions(sheet->sheetData);
    entry.loaded = std::move(sheet);
    return entry.loaded.get();
}

// Rows and cells may leave out their position; give each its explicit r.
void Book::numberImplicitPositions(pugi::xml_node sheetData) {
    // A row without a valid r takes the number after the previous row: rows r=3, none, none become
    // 3, 4, 5, and a leading row without r becomes 1.
    long nextRow = 1;
    for (pugi::xml_node row : children(sheetData, "row")) {
        auto r = toInt(row.attribute("r").value());
        if (!r || *r < 1) {
            r = nextRow;
            if (!row.attribute("r")) row.append_attribute("r");
            row.attribute("r").set_value(*r);
        }
        nextRow = *r + 1;
        // Columns restart at 1 in each row; a cell without a parseable address takes the column
        // after the previous cell, so B2 followed by one without r becomes C2.
        int nextColumn = 1;
        for (pugi::xml_node c : children(row, "c")) {
            auto ref = parseCellAddress(c.attribute("r").value());
            if (!ref) {
                ref = CellRef{.row = static_cast<int>(*r), .column = nextColumn};
                // The new r becomes the cell's first attribute.
                if (!c.attribute("r")) c.prepend_attribute("r");
                c.attribute("r").set_value(cellAddress(*ref).c_str());
            }
            nextColumn = ref->column + 1;
        }
    }
}

// Every worksheet is loaded, even untouched ones, so formula cells anywhere lose their cached
// values; a sheet that fails to load is skipped.
void Book::dropFormulaResults() {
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
                    // The formula stays while its cached value goes; t described that value's
                    // type, so it goes too, and the sheet is marked for writing.
                    c.remove_child(v);
                    c.remove_attribute("t");
                    (*sheet)->dirty = true;
                }
            }
    }
    // When any formula was found or one was overwritten, a full calculation on load is requested
    // so the viewer recomputes the removed values.
    if (hasFormulas || formulaOverwritten) requestFullCalculation();
}

void Book::requestFullCalculation() {
    pugi::xml_node wb = workbook.doc.document_element();
    pugi::xml_node calcPr = child(wb, "calcPr");
    // A new calcPr goes before the first element that follows it in schema order.
    if (!calcPr)
        calcPr =
            insertOrdered(wb, "calcPr",
                          {"oleSize", "customWorkbookViews", "pivotCaches", "smartTagPr", "smartTagTypes",
                           "webPublishing", "fileRecoveryPr", "webPublishObjects", "extLst"});
    if (!calcPr.attribute("fullCalcOnLoad")) calcPr.append_attribute("fullCalcOnLoad");
    // When the value is already "1", nothing changes and the workbook is not marked dirty.
    if (std::string_view(calcPr.attribute("fullCalcOnLoad").value()) == "1") return;
    calcPr.attribute("fullCalcOnLoad").set_value("1");
    workbook.dirty = true;
}

// For each calcChain relationship, its target part is removed, along with the content-type
// override and the relationship itself.
void Book::removeCalcChain() {
    pugi::xml_node rels = workbookRels.doc.document_element();
    for (pugi::xml_node r : children(rels, "Relationship")) {
        if (!endsWith(r.attribute("Type").value(), kRelCalcChain)) continue;
        const std::string target = resolveTarget(workbook.name, r.attribute("Target").value());
        if (Part* p = findPart(target)) p->removed = true;
        removeOverride(target);
        rels.remove_child(r);
        workbookRels.dirty = true;
    }
}

// Nothing changes when no cell changed. Formula results are handled first, then the calc chain
// only after an overwritten formula, and chart caches last so they read the edited cells.
void Book::prepareForSave() {
    if (!cellsChanged) return;
    dropFormulaResults();
    if (formulaOverwritten) removeCalcChain();
    refreshChartCaches();
}

// Only parts that are present and changed are serialized back, and each is marked clean once
// stored.
void Book::storeDirtyParts() {
    for (XmlPart* x : {&contentTypes, &workbook, &workbookRels, &styles})
        if (x->present && x->dirty) {
            partForWrite(x->name).data = serialize(x->doc);
            x->dirty = false;
        }
    for (SheetEntry& entry : sheets)
        if (entry.loaded && entry.loaded->dirty) {
            partForWrite(entry.loaded->partName).data = serialize(entry.loaded->doc);
            entry.loaded->dirty = false;
        }
}

namespace {

// The function-local static exists on first use and is shared by every book in the process.
ArchiveWrittenHook& archiveWrittenHook() {
    static ArchiveWrittenHook hook;
    return hook;
}

// Empty when the archive at `path` holds exactly `written` (the parts not removed, in order),
// else what differs. Catches a write that was cut short without an error on the way.
std::string differenceFrom(const fs::path& path, const std::vector<Part>& written) {
    // The comparison is positional: the read-back entries must match the non-removed written parts
    // one for one in name, kind and bytes.
    std::vector<Part> read;
    if (auto status = readArchive(path, read); !status) return "the file written cannot be read back.";
    std::size_t next = 0;
    for (const Part& part : written) {
        if (part.removed) continue;
        if (next == read.size()) return "the part " + part.name + " is missing from the file written.";
        const Part& back = read[next++];
        if (back.name != part.name || back.directory != part.directory || back.data != part.data)
            return "the part " + part.name + " differs in the file written.";
    }
    if (next != read.size()) return "the file written holds parts that were not saved.";
    return {};
}

// The file's data on the disk before it is renamed over an old one; false with errno.
bool syncToDisk(const fs::path& path) {
    // O_CLOEXEC keeps the descriptor from child processes. fsync's errno is saved because close
    // may overwrite it, and it takes precedence when both fail.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    const int syncError = errno;
    const bool closed = ::close(fd) == 0;
    if (!synced) errno = syncError;
    return synced && closed;
}

} // namespace

ArchiveWrittenHook setArchiveWrittenHook(ArchiveWrittenHook hook) {
    // The old hook is moved out before the new one is installed, so the caller can put it back
    // later.
    ArchiveWrittenHook old = std::move(archiveWrittenHook());
    archiveWrittenHook() = std::move(hook);
    return old;
}

WorkbookStatus Book::writeTo(const fs::path& target) {
    // prepareForSave and storeDirtyParts change the in-memory book before writing, and those
    // changes remain even when the write fails.
    const std::string failed = "The workbook cannot be saved as \"" + target.string() + "\": ";
    prepareForSave();
    storeDirtyParts();

    // The archive is built as target.tmp beside the target, after any leftover from an earlier
    // attempt is deleted; the target is touched only by the final rename.
    fs::path temporary = target;
    temporary += ".tmp";
    std::error_code ec;
    fs::remove(temporary, ec);
    // Each failure deletes the temporary file and reports with the same message prefix.
    const auto fail = [&](const std::string& why) -> WorkbookStatus {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return WorkbookError{failed + why};
    };

    int code = 0;
    // On failure, zip_open fills `code`, which a zip_error_t turns into text.
    zip_t* archive = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (archive == nullptr) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const std::string why = zip_error_strerror(&error);
        zip_error_fini(&error);
        return fail(why + ".");
    }
    // zip_source_buffer keeps pointers until zip_close: the part texts stay in place
    // (nothing touches `parts` until then).
    for (const Part& part : parts) {
        if (part.removed) continue;
        zip_int64_t index = -1;
        if (part.directory) {
            index = zip_dir_add(archive, part.name.c_str(), ZIP_FL_ENC_UTF_8);
        } else {
            // With flag 0, libzip does not free the buffer, so the data stays owned by `parts`;
            // when the add fails, the source was not taken and is freed here.
            zip_source_t* source = zip_source_buffer(archive, part.data.data(), part.data.size(), 0);
            if (source != nullptr) {
                index = zip_file_add(archive, part.name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
                if (index < 0) zip_source_free(source);
            }
        }
        if (index < 0) {
            const std::string why = zip_strerror(archive);
            // zip_discard abandons the archive without writing it.
            zip_discard(archive);
            return fail(why + ".");
        }
    }
    // zip_close writes the whole archive (a full disk fails here).
    if (zip_close(archive) != 0) {
        // After a failed zip_close the handle is still open, so it is discarded.
        const std::string why = zip_strerror(archive);
        zip_discard(archive);
        return fail(why + ".");
    }
    // The hook runs on the closed file, before the read-back check, so a change it makes is caught
    // there.
    if (archiveWrittenHook()) archiveWrittenHook()(temporary);
    // Nothing replaces the old file unless it reads back whole and is on the disk.
    if (const std::string difference = differenceFrom(temporary, parts); !difference.empty())
        return fail(difference);
    // errno holds what syncToDisk left.
    if (!syncToDisk(temporary)) return fail(std::system_category().message(errno) + ".");
    // The rename replaces the target in one step; until then the old file is untouched.
    fs::rename(temporary, target, ec);
    if (ec) return fail(ec.message() + ".");
    return std::monostate{};
}

} // namespace workbook_detail

using namespace workbook_detail;

using workbook_detail::Book;
using workbook_detail::Part;
using workbook_detail::RawCell;
using workbook_detail::Sheet;
using workbook_detail::SheetEntry;

// ---------------------------------------------------------------------------------------------
// Opening

WorkbookStatus workbook_detail::readArchive(const fs::path& path, std::vector<Part>& parts) {
    // The existence and folder checks come first so these cases get plain messages instead of
    // libzip's.
    const std::string failed = "The workbook \"" + path.string() + "\" cannot be opened: ";
    std::error_code ec;
    if (!fs::exists(path, ec)) return WorkbookError{failed + "the file does not exist."};
    if (fs::is_directory(path, ec)) return WorkbookError{failed + "it is a folder."};
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (archive == nullptr) {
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
        // An entry whose stat fails is skipped rather than failing the open.
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st) != 0) continue;
        Part part;
        part.name = st.name;
        // A name ending in '/' is a directory entry, kept in archive order without data.
        if (!part.name.empty() && part.name.back() == '/') {
            part.directory = true;
            parts.push_back(std::move(part));
            continue;
        }
        // The declared size is checked first and the bytes actually read are checked again, so a
        // wrong size in the header cannot pass the limit.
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
        while ((got = zip_fread(file, buffer.data(), buffer.size())) > 0) {
            part.data.append(buffer.data(), static_cast<std::size_t>(got));
            // Reading stops once the limit is passed, so at most one buffer beyond it is held.
            if (part.data.size() > kMaxPartBytes) break;
        }
        const bool bad = got < 0 || part.data.size() > kMaxPartBytes;
        // The message is built before zip_fclose, which ends access to the file's error.
        const std::string why = got < 0 ? zip_file_strerror(file) : "the part " + part.name + " is too large";
        zip_fclose(file);
        if (bad) {
            zip_discard(archive);
            return WorkbookError{failed + why + "."};
        }
        parts.push_back(std::move(part));
    }
    // The archive was only read; zip_discard closes it without writing.
    zip_discard(archive);
    return std::monostate{};
}

// Opening fails unless the content types, package relationships, workbook part (root workbook) and
// workbook relationships all load; styles and shared strings are optional.
WorkbookResult<Workbook> Workbook::open(const fs::path& path) {
    auto book = std::make_unique<Book>();
    book->path = path;
    if (auto read = readArchive(path, book->parts); !read) return WorkbookError{read.error()};

    const std::string notWorkbook = "The file \"" + path.string() + "\" is not a workbook";
    // x.name is set even for a missing part; when the part is found, the archive's spelling
    // replaces it so a later store hits the same entry.
    auto loadPart = [&](workbook_detail::XmlPart& x, const std::string& name) {
        x.name = name;
        const Part* p = book->findPart(name);
        if (p == nullptr) return false;
        x.name = p->name;
        x.present = loadXml(x.doc, p->data);
        return x.present;
    };

    if (!loadPart(book->contentTypes, std::string(kContentTypesPart)))
        return WorkbookError{notWorkbook + " (no content types)."};
    workbook_detail::XmlPart packageRels;
    if (!loadPart(packageRels, std::string(kPackageRels)))
        return WorkbookError{notWorkbook + " (no relationships)."};
    std::string workbookPart;
    for (pugi::xml_node r : packageRels.doc.document_element().children())
        if (is(r, "Relationship") && endsWith(r.attribute("Type").value(), kRelOfficeDocument)) {
            // The source "" has no folder, so the target resolves from the package root.
            workbookPart = resolveTarget("", r.attribute("Target").value());
            break;
        }
    if (workbookPart.empty() || !loadPart(book->workbook, workbookPart) ||
        !is(book->workbook.doc.document_element(), "workbook"))
        return WorkbookError{notWorkbook + " (no workbook part)."};
    if (!loadPart(book->workbookRels, relsPartOf(book->workbook.name)))
        return WorkbookError{notWorkbook + " (the workbook has no relationships)."};

    if (const std::string stylesPart = book->workbookTarget(kRelStyles); !stylesPart.empty())
        loadPart(book->styles, stylesPart);
    if (const std::string stringsPart = book->workbookTarget(kRelSharedStrings); !stringsPart.empty()) {
        workbook_detail::XmlPart strings;
        // Each si is flattened to its text once, and a string's index is its position in si order.
        if (loadPart(strings, stringsPart))
            for (pugi::xml_node si : children(strings.doc.document_element(), "si"))
                book->sharedStrings.push_back(Book::richText(si));
    }

    // Sheets in workbook order, each followed through its relationship.
    pugi::xml_node rels = book->workbookRels.doc.document_element();
    for (pugi::xml_node s : children(child(book->workbook.doc.document_element(), "sheets"), "sheet")) {
        SheetEntry entry;
        entry.name = s.attribute("name").value();
        // An id that matches no relationship leaves partName empty and worksheet false, so the
        // sheet is neither listed nor loadable.
        const std::string_view id = attribute(s, "id").value();
        for (pugi::xml_node r : children(rels, "Relationship"))
            if (id == r.attribute("Id").value()) {
                entry.worksheet = endsWith(r.attribute("Type").value(), kRelWorksheet);
                entry.partName = resolveTarget(book->workbook.name, r.attribute("Target").value());
                break;
            }
        book->sheets.push_back(std::move(entry));
    }
    return Workbook(std::move(book));
}

Workbook::Workbook(std::unique_ptr<Book> book) : book_(std::move(book)) {}
Workbook::Workbook(Workbook&&) noexcept = default;
Workbook& Workbook::operator=(Workbook&&) noexcept = default;
Workbook::~Workbook() = default;

const fs::path& Workbook::path() const {
    return book_->path;
}

// Only entries whose relationship type ends in /worksheet are listed.
std::vector<std::string> Workbook::worksheetNames() const {
    std::vector<std::string> names;
    for (const SheetEntry& e : book_->sheets)
        if (e.worksheet) names.push_back(e.name);
    return names;
}

// `index` counts worksheets only, from zero, while the message shows it counted from one.
WorkbookResult<Worksheet> Workbook::worksheetAt(std::size_t index) {
    std::size_t seen = 0;
    for (SheetEntry& e : book_->sheets) {
        if (!e.worksheet) continue;
        if (seen++ != index) continue;
        auto sheet = book_->load(e);
        if (!sheet) return WorkbookError{sheet.error()};
        return Worksheet(book_.get(), *sheet);
    }
    return WorkbookError{"The workbook \"" + book_->fileLabel() + "\" has no worksheet " +
                         std::to_string(index + 1) + "."};
}

// The first worksheet whose name matches ignoring case is returned.
WorkbookResult<Worksheet> Workbook::worksheetNamed(std::string_view name) {
    for (SheetEntry& e : book_->sheets) {
        if (!e.worksheet || !iequals(e.name, name)) continue;
        auto sheet = book_->load(e);
        if (!sheet) return WorkbookError{sheet.error()};
        return Worksheet(book_.get(), *sheet);
    }
    return WorkbookError{"The workbook \"" + book_->fileLabel() + "\" has no worksheet \"" +
                         std::string(name) + "\"."};
}

WorkbookStatus Workbook::save() {
    return book_->writeTo(book_->path);
}

WorkbookStatus Workbook::saveAs(const fs::path& target) {
    auto saved = book_->writeTo(target);
    // The path changes only after a successful save, so a failed saveAs leaves save() aimed at the
    // old file.
    if (saved) book_->path = target;
    return saved;
}
} // namespace common
