// Fills the heat-loss diagram workbook.
#include "lisket/engine/diagram_export.h"

namespace lisket {

namespace {

constexpr int kThicknessRow = 1;         // D1:H1
constexpr int kFirstTableRow = 4;        // B4, entry 1
constexpr int kFirstThicknessColumn = 4; // D
constexpr int kFirstTableColumn = 2;     // B

} // namespace

// Every text is parsed before the template is opened, so a text that is not a number returns its
// message without touching any file. After that, the first failing open, sheet lookup or cell
// write returns its status at once, before `saveAs` is reached.
common::WorkbookStatus ExportDiagram(const std::filesystem::path& templatePath,
                                     const std::filesystem::path& target, const DiagramExportInput& input,
                                     const common::NumberSeparators& seps) {
    std::array<double, kPipeThicknesses> thicknesses{};
    for (int i = 0; i < kPipeThicknesses; ++i) {
        const auto value = common::parseNumber(input.thicknessTexts[i], seps);
        if (!value)
            return common::WorkbookError{"The thickness \"" + input.thicknessTexts[i] +
                                         "\" is not a number."};
        thicknesses[i] = *value;
    }
    // The 19 x 7 numbers are kept in the same [row][column] layout as `input.table`, so
    // `table[r][c]` is written to the cell for entry (r, c).
    std::array<std::array<double, kDiagramColumns>, kDiagramDiameters> table{};
    for (int r = 0; r < kDiagramDiameters; ++r)
        for (int c = 0; c < kDiagramColumns; ++c) {
            const auto value = common::parseNumber(input.table[r][c], seps);
            if (!value)
                return common::WorkbookError{"The table value \"" + input.table[r][c] +
                                             "\" is not a number."};
            table[r][c] = *value;
        }

    auto book = common::Workbook::open(templatePath);
    if (!book) return common::WorkbookError{book.error()};
    auto sheet = book->firstWorksheet();
    if (!sheet) return common::WorkbookError{sheet.error()};
    // B1 gets the fluid temperature text exactly as given, without parsing, unlike every other
    // cell written here.
    if (auto written = sheet->setText("B1", input.fluidTemperatureText); !written) return written;
    for (int i = 0; i < kPipeThicknesses; ++i) {
        // Thickness i goes to row 1, column 4 + i: i = 0 gives D1 and i = 4 gives H1.
        const std::string address =
            common::cellAddress({.row = kThicknessRow, .column = kFirstThicknessColumn + i});
        if (auto written = sheet->setNumber(address, thicknesses[i]); !written) return written;
    }
    for (int c = 0; c < kDiagramColumns; ++c)
        for (int r = 0; r < kDiagramDiameters; ++r) {
            // Entry (r, c) goes to row 4 + r, column 2 + c: (0, 0) is B4 and (18, 6) is row 22,
            // column 8, that is H22.
            const std::string address =
                common::cellAddress({.row = kFirstTableRow + r, .column = kFirstTableColumn + c});
            if (auto written = sheet->setNumber(address, table[r][c]); !written) return written;
        }
    // Reached only after every cell write succeeded; the status of the save is the function's
    // result.
    return book->saveAs(target);
}

} // namespace lisket
