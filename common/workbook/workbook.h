// Report workbooks (.xlsx): open a file, find a worksheet, set or clear cells by address,
// save atomically and read the cells back for display. Plain C++ on libzip and pugixml.
//
// A workbook is read whole into memory on open; parts that are not edited are written back
// with the same bytes. Typical use:
//
//     auto book = common::Workbook::open(path);
//     if (!book) return showMessage(book.error());
//     auto sheet = book->firstWorksheet();
//     if (!sheet) return showMessage(sheet.error());
//     sheet->setCellDisplayText("B4", "2.3946E+00", seps);
//     if (auto saved = book->save(); !saved) showMessage(saved.error());
#pragma once

#include "common/core/cell_address.h"
#include "common/core/number_text.h"

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace common {

// A failure, with a message that names its cause (shown to the user as it stands).
struct WorkbookError {
    std::string message;
};

// A value or a WorkbookError.
template <class T> class [[nodiscard]] WorkbookResult {
  public:
    WorkbookResult(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    WorkbookResult(WorkbookError error) : state_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const noexcept { return state_.index() == 0; }
    explicit operator bool() const noexcept { return ok(); }

    T& value() & { return std::get<0>(state_); }
    const T& value() const& { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    // The failure's message; empty when ok().
    const std::string& error() const noexcept {
        static const std::string none;
        return ok() ? none : std::get<1>(state_).message;
    }

  private:
    std::variant<T, WorkbookError> state_;
};

// Success or a WorkbookError.
using WorkbookStatus = WorkbookResult<std::monostate>;

// One cell read back from a worksheet.
struct CellContent {
    CellRef ref;
    std::string text;             // as displayed: numbers through the cell's number format
    std::optional<double> number; // the stored value of a numeric cell
};

namespace workbook_detail {
struct Book;
struct Sheet;
} // namespace workbook_detail

// A worksheet of an open Workbook. A light handle: valid while its Workbook lives.
class Worksheet {
  public:
    const std::string& name() const;

    // Number; `numberFormat` is a format code such as "0.0", "0.00" or "0.0000E+00".
    // Without one the cell keeps its style and so its own number format.
    WorkbookStatus setNumber(std::string_view address, double value, std::string_view numberFormat = {});
    // Text, stored as is (no conversion to a number).
    WorkbookStatus setText(std::string_view address, std::string_view text);
    // Value removed; a styled cell keeps its style.
    WorkbookStatus clear(std::string_view address);
    // A text as a window displays it: a number in the locale (parseNumber) is stored as that
    // number with a format showing the same digits ("954.0" -> 954 in "0.0"); an empty text
    // clears the cell; anything else is stored as text.
    WorkbookStatus setCellDisplayText(std::string_view address, std::string_view text,
                                      const NumberSeparators& seps);

    // Every cell holding a value, row by row, left to right.
    std::vector<CellContent> cells(const NumberSeparators& seps = {}) const;
    // One cell; nothing when it is empty or the address is invalid.
    std::optional<CellContent> cell(std::string_view address, const NumberSeparators& seps = {}) const;
    // The displayed text of one cell; empty when it is empty.
    std::string cellText(std::string_view address, const NumberSeparators& seps = {}) const;
    // The smallest range holding every cell with a value; nothing for an empty worksheet.
    std::optional<CellRange> usedRange() const;

    // Column widths set in the worksheet, in characters of the default font, by column number.
    std::map<int, double> columnWidths() const;
    // Merged areas.
    std::vector<CellRange> mergedRanges() const;

  private:
    friend class Workbook;
    Worksheet(workbook_detail::Book* book, workbook_detail::Sheet* sheet) : book_(book), sheet_(sheet) {}
    workbook_detail::Book* book_;
    workbook_detail::Sheet* sheet_;
};

// An .xlsx workbook held in memory.
//
// On save, when cells were changed: cached results of formula cells are dropped and the
// workbook asks for a full recalculation on load; an overwritten formula removes the
// calculation chain; chart caches are rebuilt from the cells they refer to (or dropped
// where the reference cannot be followed), so a viewer draws the new values.
class Workbook {
  public:
    static WorkbookResult<Workbook> open(const std::filesystem::path& path);

    Workbook(Workbook&&) noexcept;
    Workbook& operator=(Workbook&&) noexcept;
    ~Workbook();

    // The file opened, or the last path saved to.
    const std::filesystem::path& path() const;

    // Worksheet names in workbook order (chart sheets left out).
    std::vector<std::string> worksheetNames() const;
    // The worksheet at a 0-based position among worksheets (0 = the first worksheet, what
    // spreadsheet automation calls worksheet 1), in workbook order.
    WorkbookResult<Worksheet> worksheetAt(std::size_t index);
    WorkbookResult<Worksheet> firstWorksheet() { return worksheetAt(0); }
    // By name, ignoring ASCII case as spreadsheet applications do.
    WorkbookResult<Worksheet> worksheetNamed(std::string_view name);

    // Writes to path(): OUT.tmp in the same folder, then renamed over the file. A failed
    // save leaves the existing file as it was.
    WorkbookStatus save();
    // The same to another file; on success path() becomes `target`.
    WorkbookStatus saveAs(const std::filesystem::path& target);

  private:
    explicit Workbook(std::unique_ptr<workbook_detail::Book> book);
    std::unique_ptr<workbook_detail::Book> book_;
};

} // namespace common
