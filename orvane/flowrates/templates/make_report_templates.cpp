// Writes Orvane's four report templates into the folder given as the only argument:
// a title line, row captions with units in column A, empty bordered value cells in B (and C).
#include <xlsxwriter.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace {

// A fixed creation time, so each run writes the same document properties instead of taking the
// current clock.
constexpr std::time_t kTemplateDate = 1704067200; // 2024-01-01 00:00 UTC: reproducible files
// Column widths are in Excel's character units: A holds the captions, B and C the values.
constexpr double kCaptionWidth = 36.0;            // characters
constexpr double kValueWidth = 15.0;              // characters

// A Heading row gets only a bold caption in column A, with no border and no value cells.
enum class RowKind { Value, Heading };

struct TemplateRow {
    // writeTemplate subtracts 1 for libxlsxwriter's zero-based rows: row 3 is written at index 2,
    // which holds cell B3 for its value.
    int row; // 1-based, as the cell addresses count
    const char* caption;
    RowKind kind;
};

struct ReportTemplate {
    const char* fileName;
    const char* title;
    // Also decides how many columns get the value width and whether the "Solution 1" and "Solution
    // 2" headings are written.
    int valueColumns; // 1: column B; 2: columns B and C
    std::vector<TemplateRow> rows;
};

// The rows of one fluid side: mass and volume flow, pressure, density, specific heat.
const char* const kMassFlow = "Mass flow rate, M [kg/s]";
const char* const kVolumeFlow = "Volume flow rate, V [m3/s]";
const char* const kPressure = "Pressure, p [bar]";
const char* const kDensity = "Density, ro [kg/m3]";
const char* const kSpecificHeat = "Specific heat, cp [J/(kg K)]";

// Rows 13 and 24 are left out as spacers. shift moves every row down: the two-solution template
// passes 1, so Flow arrangement lands on row 3 and row 2 stays free for the Solution headings, and
// Th,in moves from row 10 to 11.
std::vector<TemplateRow> generalRows(int shift) {
    std::vector<TemplateRow> rows{
        {2, "Flow arrangement", RowKind::Value},
        {3, "Hot fluid", RowKind::Value},
        {4, kMassFlow, RowKind::Value},
        {5, kVolumeFlow, RowKind::Value},
        {6, kPressure, RowKind::Value},
        {7, kDensity, RowKind::Value},
        {8, kSpecificHeat, RowKind::Value},
        {9, "Wh [kW/K]", RowKind::Value},
        {10, "Th,in [oC]", RowKind::Value},
        {11, "Th,out [oC]", RowKind::Value},
        {12, "Th,ave [oC]", RowKind::Value},
        {14, "Cold fluid", RowKind::Value},
        {15, kMassFlow, RowKind::Value},
        {16, kVolumeFlow, RowKind::Value},
        {17, kPressure, RowKind::Value},
        {18, kDensity, RowKind::Value},
        {19, kSpecificHeat, RowKind::Value},
        {20, "Wc [kW/K]", RowKind::Value},
        {21, "Tc,in [oC]", RowKind::Value},
        {22, "Tc,out [oC]", RowKind::Value},
        {23, "Tc,ave [oC]", RowKind::Value},
        {25, "Operating point", RowKind::Heading},
        {26, "UA [kW/K]", RowKind::Value},
        {27, "Q [kW]", RowKind::Value},
        {28, "NTU [-]", RowKind::Value},
        {29, "Omega [-]", RowKind::Value},
        {30, "Effectiveness [-]", RowKind::Value},
        {31, "dTfluids [oC]", RowKind::Value},
        {32, "LMTD [oC]", RowKind::Value},
    };
    for (auto& r : rows)
        r.row += shift;
    return rows;
}

// The condenser and evaporator templates use the rows that the report cell maps address in column
// B: B3 to B27 with gaps, plus a Heading on row 21 that no cell writes.
std::vector<ReportTemplate> templates() {
    return {
        {"Report.xlsx", "Orvane: heat exchanger report", 1, generalRows(0)},
        {"Report18and20.xlsx", "Orvane: heat exchanger report, two solutions", 2, generalRows(1)},
        {"Report-Con.xlsx",
         "Orvane: condenser report",
         1,
         {
             {3, "Condensing fluid", RowKind::Value},
             {4, kMassFlow, RowKind::Value},
             {5, "Condensing temperature, Tcon [oC]", RowKind::Value},
             {6, "Saturation pressure, ps [bar]", RowKind::Value},
             {7, "Vapour enthalpy, hv [kJ/kg]", RowKind::Value},
             {8, "Liquid enthalpy, hl [kJ/kg]", RowKind::Value},
             {10, "Cold fluid", RowKind::Value},
             {11, kMassFlow, RowKind::Value},
             {12, kVolumeFlow, RowKind::Value},
             {13, kPressure, RowKind::Value},
             {14, kDensity, RowKind::Value},
             {15, kSpecificHeat, RowKind::Value},
             {16, "Wc [kW/K]", RowKind::Value},
             {17, "Tc,in [oC]", RowKind::Value},
             {18, "Tc,out [oC]", RowKind::Value},
             {19, "Tc,ave [oC]", RowKind::Value},
             {21, "Operating point", RowKind::Heading},
             {22, "UA [kW/K]", RowKind::Value},
             {23, "Q [kW]", RowKind::Value},
             {24, "NTU [-]", RowKind::Value},
             {25, "Omega [-]", RowKind::Value},
             {26, "Effectiveness [-]", RowKind::Value},
             {27, "dTfluids [oC]", RowKind::Value},
         }},
        {"Report-Eva.xlsx",
         "Orvane: evaporator report",
         1,
         {
             {3, "Hot fluid", RowKind::Value},
             {4, kMassFlow, RowKind::Value},
             {5, kVolumeFlow, RowKind::Value},
             {6, kPressure, RowKind::Value},
             {7, kDensity, RowKind::Value},
             {8, kSpecificHeat, RowKind::Value},
             {9, "Wh [kW/K]", RowKind::Value},
             {10, "Th,in [oC]", RowKind::Value},
             {11, "Th,out [oC]", RowKind::Value},
             {12, "Th,ave [oC]", RowKind::Value},
             {14, "Evaporating fluid", RowKind::Value},
             {15, kMassFlow, RowKind::Value},
             {16, "Evaporating temperature, Teva [oC]", RowKind::Value},
             {17, "Saturation pressure, ps [bar]", RowKind::Value},
             {18, "Vapour enthalpy, hv [kJ/kg]", RowKind::Value},
             {19, "Liquid enthalpy, hl [kJ/kg]", RowKind::Value},
             {21, "Operating point", RowKind::Heading},
             {22, "UA [kW/K]", RowKind::Value},
             {23, "Q [kW]", RowKind::Value},
             {24, "NTU [-]", RowKind::Value},
             {25, "Omega [-]", RowKind::Value},
             {26, "Effectiveness [-]", RowKind::Value},
             {27, "dTfluids [oC]", RowKind::Value},
         }},
    };
}

bool writeTemplate(const ReportTemplate& t, const std::string& folder) {
    const std::string path = folder + "/" + t.fileName;
    lxw_workbook* book = workbook_new(path.c_str());
    // workbook_new gives null when the workbook cannot be created, and nothing is written then.
    if (book == nullptr) return false;

    // Zero-initialised, so every property left unset stays null and is not written.
    lxw_doc_properties props{};
    // The struct's fields are declared char*, hence the casts of the string literals.
    props.title = const_cast<char*>(t.title);
    props.company = const_cast<char*>("Orvane");
    props.created = kTemplateDate;
    workbook_set_properties(book, &props);

    lxw_worksheet* sheet = workbook_add_worksheet(book, "Report");

    lxw_format* title = workbook_add_format(book);
    format_set_bold(title);
    format_set_font_size(title, 13);
    lxw_format* heading = workbook_add_format(book);
    format_set_bold(heading);
    lxw_format* columnHeading = workbook_add_format(book);
    format_set_bold(columnHeading);
    format_set_align(columnHeading, LXW_ALIGN_CENTER);
    format_set_border(columnHeading, LXW_BORDER_THIN);
    lxw_format* caption = workbook_add_format(book);
    format_set_border(caption, LXW_BORDER_THIN);
    // Value cells are bordered and right-aligned, so the numbers filled in later line up on the
    // right.
    lxw_format* value = workbook_add_format(book);
    format_set_border(value, LXW_BORDER_THIN);
    format_set_align(value, LXW_ALIGN_RIGHT);

    worksheet_set_column(sheet, 0, 0, kCaptionWidth, nullptr);
    // Sets columns 1 to valueColumns: B alone, or B and C for the two-solution template.
    worksheet_set_column(sheet, 1, static_cast<lxw_col_t>(t.valueColumns), kValueWidth, nullptr);

    // The title goes in A1, with no border.
    worksheet_write_string(sheet, 0, 0, t.title, title);
    // The Solution headings sit in B2 and C2, the row that generalRows(1) leaves free.
    if (t.valueColumns == 2) {
        worksheet_write_string(sheet, 1, 1, "Solution 1", columnHeading);
        worksheet_write_string(sheet, 1, 2, "Solution 2", columnHeading);
    }
    for (const TemplateRow& r : t.rows) {
        const auto row = static_cast<lxw_row_t>(r.row - 1);
        if (r.kind == RowKind::Heading) {
            worksheet_write_string(sheet, row, 0, r.caption, heading);
            continue;
        }
        worksheet_write_string(sheet, row, 0, r.caption, caption);
        // Blank cells are written with the value format, so their borders show before any value is
        // filled in.
        for (int c = 1; c <= t.valueColumns; ++c)
            worksheet_write_blank(sheet, row, static_cast<lxw_col_t>(c), value);
    }
    // The file is written on close, so a failure at that point also returns false.
    return workbook_close(book) == LXW_NO_ERROR;
}

} // namespace

// Exit status is 2 for a wrong argument count and 1 at the first template that cannot be written,
// otherwise 0. After a failure the later templates are not tried, and the earlier ones stay on
// disk.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    for (const ReportTemplate& t : templates()) {
        if (!writeTemplate(t, argv[1])) {
            std::fprintf(stderr, "cannot write %s/%s\n", argv[1], t.fileName);
            return 1;
        }
    }
    return 0;
}
