// Writes Pesmor's report template "Pesmor.xlsx" into the folder given as the only argument:
// worksheet "Moist Air", captions in column A, empty bordered value cells in column B.
#include "common/workbook/template_writer.h"

#include <string>
#include <vector>

namespace {

using namespace common::templates;

// Widths in libxlsxwriter's character units: 38 fits the longest caption, "Thermal Conductivity,
// lam  [W/mK]" at 33 characters, and merged A:B rows get 38 + 16 = 54, enough for the 48-character
// subtitle.
constexpr double kCaptionWidth = 38.0; // characters
constexpr double kValueWidth = 16.0;   // characters

enum class RowKind { Title, Subtitle, Heading, Value, Gap };

struct TemplateRow {
    // The loop subtracts 1 because libxlsxwriter counts rows from zero: row 4 becomes index 3,
    // which is cell A4.
    int row; // 1-based, as the cell addresses count
    const char* caption;
    RowKind kind;
};

// The captions keep their blanks: two before most units, a trailing one in rows 4 to 6 and a
// leading one in row 19. A5 and A6 are overwritten by every report.
const std::vector<TemplateRow> kRows{
    {1, "Pesmor", RowKind::Title},
    {2, "State and thermophysical properties of moist air", RowKind::Subtitle},
    {3, "INPUT DATA", RowKind::Heading},
    {4, "Absolute pressure, Pa  [bar] ", RowKind::Value},
    {5, "Dry bulb temperature [oC] ", RowKind::Value},
    {6, "Enthalpy [kJ/kg] ", RowKind::Value},
    {7, "", RowKind::Gap},
    {8, "OUTPUT OF CALCULATION", RowKind::Heading},
    {9, "Absolute pressure, Pa  [bar]", RowKind::Value},
    {10, "Dry bulb temperature, tdb  [oC]", RowKind::Value},
    {11, "Wet bulb temperature, twb  [oC]", RowKind::Value},
    {12, "Dew point  temperature, tdp  [oC]", RowKind::Value},
    {13, "Absolute humidity, x  [-]", RowKind::Value},
    {14, "Density, ro [kg/m3]", RowKind::Value},
    {15, "Enthalpy, h  [kJ/kg]", RowKind::Value},
    {16, "Vapor pressure, pv  [bar]", RowKind::Value},
    {17, "Relative humidity, RH  [%]", RowKind::Value},
    {18, "", RowKind::Gap},
    {19, " THERMOPHYSICAL PROPERTIES", RowKind::Heading},
    {20, "Specific Heat, cp  [kJ/kg]", RowKind::Value},
    {21, "Thermal Conductivity, lam  [W/mK]", RowKind::Value},
    {22, "Dynamic Viscosity, mi  [Pa s]", RowKind::Value},
    {23, "Prandtl Number, Pr  [-]", RowKind::Value},
};

// Returns false when the book cannot be created; otherwise the result rests on workbook_close,
// which writes the file, so a failed save also gives false.
bool writeTemplate(const std::string& folder) {
    lxw_workbook* book = newTemplateBook(folder, "Pesmor.xlsx", "Pesmor: moist air report", "Pesmor");
    if (book == nullptr) return false;

    lxw_worksheet* sheet = workbook_add_worksheet(book, "Moist Air");

    // Formats are made by the workbook and are released with it when it closes.
    lxw_format* title = boldFormat(book, 14);
    format_set_align(title, LXW_ALIGN_CENTER);
    lxw_format* subtitle = workbook_add_format(book);
    format_set_italic(subtitle);
    format_set_align(subtitle, LXW_ALIGN_CENTER);
    lxw_format* heading = boldFormat(book);
    lxw_format* caption = captionFormat(book);
    lxw_format* value = valueFormat(book);

    // Columns 0 and 1 are A and B; the null format sets no column-wide style.
    worksheet_set_column(sheet, 0, 0, kCaptionWidth, nullptr);
    worksheet_set_column(sheet, 1, 1, kValueWidth, nullptr);

    for (const TemplateRow& r : kRows) {
        const auto row = static_cast<lxw_row_t>(r.row - 1);
        switch (r.kind) {
        case RowKind::Title:
            // Title and subtitle span A:B so that their centre alignment centres them across both
            // columns.
            worksheet_merge_range(sheet, row, 0, row, 1, r.caption, title);
            break;
        case RowKind::Subtitle:
            worksheet_merge_range(sheet, row, 0, row, 1, r.caption, subtitle);
            break;
        case RowKind::Gap:
            // Gap rows 7 and 18 are merged empty with no format, leaving a plain break between
            // sections.
            worksheet_merge_range(sheet, row, 0, row, 1, "", nullptr);
            break;
        case RowKind::Heading:
            // Headings fill column A only; their B cell is left unwritten.
            worksheet_write_string(sheet, row, 0, r.caption, heading);
            break;
        case RowKind::Value:
            worksheet_write_string(sheet, row, 0, r.caption, caption);
            // The blank cell carries the value format, so column B is styled before any report
            // writes a number into it.
            worksheet_write_blank(sheet, row, 1, value);
            break;
        }
    }
    return workbook_close(book) == LXW_NO_ERROR;
}

} // namespace

// Argument handling and the exit code are left to runTemplateWriter, which is given the file name
// and writeTemplate.
int main(int argc, char** argv) {
    return runTemplateWriter(argc, argv, "Pesmor.xlsx", writeTemplate);
}
