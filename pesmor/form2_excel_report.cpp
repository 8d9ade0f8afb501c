#include "form2_excel_report.h"

#include <QHeaderView>

namespace pesmor {
namespace {

using common::twipsRect;

constexpr double kButtonPointSize = 10;
// Rows of the report worksheet (title to Prandtl number), all shown without scrolling.
constexpr int kReportRows = 23;

// The grid at the top left (6430 twips wide, as high as the report's rows need), the three buttons
// stacked at its right.
common::ReportWindowLayout reportLayout() {
    return {
        .objectName = "Form2",
        .title = "EXCEL",
        .size = QSize(common::twipsToPx(9000), common::twipsToPx(7340)),
        .viewName = "OLE1",
        .view = twipsRect(120, 120, 6430, 7100),
        .save = {"Command1", "Save to excel file", twipsRect(6700, 120, 2160, 500)},
        .print = {"Command2", "Print", twipsRect(6700, 780, 2160, 500)},
        .back = {"Command3", "Back", twipsRect(6700, 1440, 2160, 500)},
        .pathName = "Text1",
        .buttonFont = common::fontWith(QFont(), kButtonPointSize, false),
        .rowsShown = kReportRows,
    };
}

} // namespace

Form2::Form2(QWidget* parent)
    : common::ReportWindow(reportLayout(),
                           {"Save to file", "Tesk5_Pesmor.xlsx", "Report successfuly saved fo file!"},
                           parent) {
    // Column B takes the grid's width beside the captions.
    OLE1->horizontalHeader()->setStretchLastSection(true);
}

} // namespace pesmor
