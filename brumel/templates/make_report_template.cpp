// Writes Brumel's report template "templete2.xlsx" into the folder given as the only argument:
// worksheet "Problem" with a title in row 1, report-column heads "1".."20" over B..U in row 2,
// the quantity and unit of each report row in column A, section headings in rows that reports
// never write, and bordered empty report cells B3:U82.
#include "common/workbook/template_writer.h"

#include <string>

namespace {

using namespace common::templates;

// worksheet_set_column takes widths in character units.
constexpr double kCaptionWidth = 58.0; // characters
constexpr double kValueWidth = 10.0;   // characters
// 1-based bounds of the bordered blank cells; they cover rows 3..82, the same range the report
// rows use.
constexpr int kFirstReportRow = 3;
constexpr int kLastReportRow = 82;
// In libxlsxwriter's 0-based columns, 1..20 are B..U; the same numbers label the column heads.
constexpr int kReportColumns = 20; // B..U

// Value rows get the caption format, Section rows a 12-point bold, and Heading rows bold italic.
enum class RowKind { Value, Section, Heading };

struct TemplateRow {
    // writeTemplate subtracts 1 because libxlsxwriter counts rows from 0.
    int row; // 1-based, as the cell addresses count
    const char* caption;
    RowKind kind;
};

// The 58 report rows with their quantities, and the headings between them.
constexpr TemplateRow kRows[] = {
    {2, "Problem 1", RowKind::Section},
    {3, "Water mass flow rate, [kg/s]", RowKind::Value},
    {4, "Air mass flow rate, [kg/s]", RowKind::Value},
    {5, "Water temperature IN, [oC]", RowKind::Value},
    {6, "Water temperature OUT, [oC]", RowKind::Value},
    {7, "Ambient air pressure, [bar]", RowKind::Value},
    {8, "Ambient dry bulb temperature IN, [oC]", RowKind::Value},
    {9, "Ambient air relative humidity IN, [%]", RowKind::Value},
    {11, "Performance indicators", RowKind::Heading},
    {12, "Number of transfer units NTU (1), [kW/(kJ/kg)]", RowKind::Value},
    {13, "Heat capacity, [kW]", RowKind::Value},
    {14, "Cooling degree, [-]", RowKind::Value},
    {15, "Range, [oC]", RowKind::Value},
    {16, "Approach, [oC]", RowKind::Value},
    {18, "Ambient air parameters", RowKind::Heading},
    {19, "Outlet (exhaust) air dry bulb temperature, [oC]", RowKind::Value},
    {20, "Outlet (exhaust) air wet bulb temperature, [oC]", RowKind::Value},
    {21, "Enthalpy of outlet air, [kJ/kg]", RowKind::Value},
    {22, "Relative humidity of outlet air, [%]", RowKind::Value},
    {23, "Absolute humidity of outlet air, [-]", RowKind::Value},
    {24, "Wet bulb temperature of inlet air, [oC]", RowKind::Value},
    {25, "Enthalpy of inlet air, [kJ/kg]", RowKind::Value},
    {26, "Absolute humidity of inlet air, [-]", RowKind::Value},
    {27, "Problem 2", RowKind::Section},
    {29, "Name plate data", RowKind::Heading},
    {30, "Water mass flow rate, [kg/s]", RowKind::Value},
    {31, "Air mass flow rate, [kg/s]", RowKind::Value},
    {32, "Water temperature IN, [oC]", RowKind::Value},
    {33, "Water temperature OUT, [oC]", RowKind::Value},
    {34, "Ambient wet bulb temperature IN, [oC]", RowKind::Value},
    {35, "Ambient dry bulb temperature IN, [oC]", RowKind::Value},
    {37, "Design heat capacity Qd, [kW]", RowKind::Value},
    {39, "Design air and water inlet data", RowKind::Heading},
    {40, "Ambient dry bulb temperature IN, [oC]", RowKind::Value},
    {41, "Ambient wet bulb temperature IN, [oC]", RowKind::Value},
    {42, "Water temperature IN, [oC]", RowKind::Value},
    {44, "Acceptance test", RowKind::Heading},
    {45, "Water temperature OUT for NTU (2) = const., [oC]", RowKind::Value},
    {46, "Heat capacity Qa, [kW]", RowKind::Value},
    {47, "(Qa - Qd) / Qd * 100, [%]", RowKind::Value},
    {48, "Number of transfer units NTU (2), [kW/(kJ/kg)]", RowKind::Value},
    {49, "Cooling degree, [-]", RowKind::Value},
    {50, "Range, [oC]", RowKind::Value},
    {51, "Approach, [oC]", RowKind::Value},
    {52, "Problem 3", RowKind::Section},
    {54, "New flow rates", RowKind::Heading},
    {55, "Water mass flow rate (3), [kg/s]", RowKind::Value},
    {56, "Air mass flow rate (3), [kg/s]", RowKind::Value},
    {58, "Performance indicators", RowKind::Heading},
    {59, "Ratio L(3) / G(3), [-]", RowKind::Value},
    {60, "Number of transfer units NTU (3), [kW/(kJ/kg)]", RowKind::Value},
    {61, "Heat capacity (3), [kW]", RowKind::Value},
    {62, "Water temperature OUT, [oC]", RowKind::Value},
    {63, "Cooling degree, [-]", RowKind::Value},
    {64, "Range, [oC]", RowKind::Value},
    {65, "Approach, [oC]", RowKind::Value},
    {66, "Problem 4", RowKind::Section},
    {68, "Input data", RowKind::Heading},
    {69, "Desired heat capacity (4), [kW]", RowKind::Value},
    {70, "Water temperature IN (4), [oC]", RowKind::Value},
    {71, "Ambient dry bulb temperature IN (4), [oC]", RowKind::Value},
    {72, "Ambient wet bulb temperature IN (4), [oC]", RowKind::Value},
    {74, "Performance indicators", RowKind::Heading},
    {75, "Water mass flow rate (4), [kg/s]", RowKind::Value},
    {76, "Air mass flow rate (4), [kg/s]", RowKind::Value},
    {77, "L / G (4), [-]", RowKind::Value},
    {78, "Water temperature OUT (4), [oC]", RowKind::Value},
    {79, "Number of transfer units NTU (4), [kW/(kJ/kg)]", RowKind::Value},
    {80, "Cooling degree, [-]", RowKind::Value},
    {81, "Range, [oC]", RowKind::Value},
    {82, "Approach, [oC]", RowKind::Value},
};

// Returns false when the book cannot be created or when workbook_close, which writes the file,
// reports an error.
bool writeTemplate(const std::string& folder) {
    lxw_workbook* book = newTemplateBook(folder, "templete2.xlsx", "Brumel: cooling tower report", "Brumel");
    if (book == nullptr) return false;

    // The report session looks this sheet up by name, so it must stay "Problem".
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Problem");

    lxw_format* title = boldFormat(book, 13);
    lxw_format* section = boldFormat(book, 12);
    lxw_format* heading = boldFormat(book);
    format_set_italic(heading);
    lxw_format* columnHead = columnHeadFormat(book);
    lxw_format* caption = captionFormat(book);
    lxw_format* value = valueFormat(book);

    // Column A holds the captions; columns B..U hold the report values.
    worksheet_set_column(sheet, 0, 0, kCaptionWidth, nullptr);
    worksheet_set_column(sheet, 1, kReportColumns, kValueWidth, nullptr);
    // Rows 1 and 2 and column A stay in view while scrolling.
    worksheet_freeze_panes(sheet, 2, 1);

    worksheet_write_string(sheet, 0, 0, "Brumel: cooling tower report, one column per report", title);
    // The heads go in row 2 (index 1), one per report column.
    for (int c = 1; c <= kReportColumns; ++c)
        worksheet_write_string(sheet, 1, static_cast<lxw_col_t>(c), std::to_string(c).c_str(), columnHead);
    // Every report cell gets the value format even while empty, so the grid shows before any
    // report is written.
    for (int row = kFirstReportRow; row <= kLastReportRow; ++row)
        for (int c = 1; c <= kReportColumns; ++c)
            worksheet_write_blank(sheet, static_cast<lxw_row_t>(row - 1), static_cast<lxw_col_t>(c), value);
    // The blank loop never touches column A, so the captions can be written after it. Row 2's
    // "Problem 1" sits in A2, beside the column heads.
    for (const TemplateRow& r : kRows) {
        // const_cast is needed because worksheet_write_string takes a non-const format pointer; f
        // is const only inside this loop.
        const lxw_format* f = r.kind == RowKind::Value     ? caption
                              : r.kind == RowKind::Section ? section
                                                           : heading;
        worksheet_write_string(sheet, static_cast<lxw_row_t>(r.row - 1), 0, r.caption,
                               const_cast<lxw_format*>(f));
    }
    // workbook_close writes the file and frees the book, so its result is the result of the whole
    // template.
    return workbook_close(book) == LXW_NO_ERROR;
}

} // namespace

// The folder argument and the exit code are handled by runTemplateWriter, which is given
// writeTemplate as its callback.
int main(int argc, char** argv) {
    return runTemplateWriter(argc, argv, "templete2.xlsx", writeTemplate);
}
