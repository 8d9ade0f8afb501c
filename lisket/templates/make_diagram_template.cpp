// Writes Lisket's heat-loss diagram template "Template.xlsx" into the folder given as the only
// argument: the chart sheet "Chart1" first and active, then the worksheet "Sheet1" with the
// fixed captions of the data block B4:H22 (19 diameters) that the chart plots.
#include "common/workbook/template_writer.h"

#include <string>

namespace {

using namespace common::templates;

constexpr int kFirstDataRow = 4;   // rows as the cell addresses count
constexpr int kLastDataRow = 22;   // 19 diameters
constexpr double kLineWidth = 3.0; // pt

struct Series {
    const char* name;
    char column; // heat-loss column, plotted on the horizontal axis
    lxw_color_t colour;
};

constexpr Series kSeries[] = {
    {"Bare Pipe", 'C', 0xFF0000}, {"tins1", 'D', 0xFF9900}, {"tins2", 'E', 0xFF6600},
    {"tins3", 'F', 0x3366FF},     {"tins4", 'G', 0xFF00FF}, {"tins5", 'H', 0xFFFF00},
};

std::string range(char column) {
    const std::string c(1, column);
    return "=Sheet1!$" + c + "$" + std::to_string(kFirstDataRow) + ":$" + c + "$" +
           std::to_string(kLastDataRow);
}

// Logarithmic axis from `min` to `max` with whole-number labels and both gridlines.
void logAxis(lxw_chart_axis* axis, const char* title, double min, double max) {
    chart_axis_set_name(axis, title);
    chart_axis_set_log_base(axis, 10);
    chart_axis_set_min(axis, min);
    chart_axis_set_max(axis, max);
    chart_axis_set_num_format(axis, "0");
    chart_axis_major_gridlines_set_visible(axis, LXW_TRUE);
    chart_axis_minor_gridlines_set_visible(axis, LXW_TRUE);
}

void writeCaptions(lxw_worksheet* sheet) {
    worksheet_write_string(sheet, 1, 1, "Outside Diameter of Pipe", nullptr); // B2
    worksheet_write_string(sheet, 1, 2, "Bare Pipe", nullptr);                // C2
    for (int i = 1; i <= 5; ++i)                                              // D2:H2
        worksheet_write_string(sheet, 1, static_cast<lxw_col_t>(2 + i),
                               ("Insulation " + std::to_string(i)).c_str(), nullptr);
    worksheet_write_string(sheet, 2, 1, "mm", nullptr); // B3
    for (lxw_col_t c = 2; c <= 7; ++c)                  // C3:H3
        worksheet_write_string(sheet, 2, c, "W/m", nullptr);
}

bool writeTemplate(const std::string& folder) {
    lxw_workbook* book = newTemplateBook(folder, "Template.xlsx", "Lisket: pipe heat loss diagram", "Lisket");
    if (book == nullptr) return false;

    lxw_chartsheet* chartSheet = workbook_add_chartsheet(book, "Chart1");
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Sheet1");
    writeCaptions(sheet);

    lxw_chart* chart = workbook_add_chart(book, LXW_CHART_SCATTER_SMOOTH);
    for (const Series& s : kSeries) {
        // Heat loss across, diameter up.
        lxw_chart_series* series = chart_add_series(chart, range(s.column).c_str(), range('B').c_str());
        chart_series_set_name(series, s.name);
        chart_series_set_marker_type(series, LXW_CHART_MARKER_NONE);
        lxw_chart_line line{};
        line.color = s.colour;
        line.width = static_cast<float>(kLineWidth);
        chart_series_set_line(series, &line);
    }
    chart_title_off(chart);
    chart_legend_set_position(chart, LXW_CHART_LEGEND_NONE);
    logAxis(chart->x_axis, "Heat Loss [W/m]", 10, 10000);
    logAxis(chart->y_axis, "Outside Pipe Diameter [mm]", 10, 1000);
    lxw_chart_font turned{};
    turned.rotation = -90;
    chart_axis_set_name_font(chart->y_axis, &turned);

    chartsheet_set_chart(chartSheet, chart);
    chartsheet_activate(chartSheet);
    return workbook_close(book) == LXW_NO_ERROR;
}

} // namespace

int main(int argc, char** argv) {
    return runTemplateWriter(argc, argv, "Template.xlsx", writeTemplate);
}
