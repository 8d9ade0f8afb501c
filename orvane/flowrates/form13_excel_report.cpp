#include "form13_excel_report.h"

#include "common/ui/modal.h"
#include "orvane/orvane_app.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <algorithm>

namespace orvane {

namespace {

using common::twipsRect;

// Room for the second column of a two-solution report: 1750 x 350 twips.
constexpr QSize kTwoSolutionGrowthPx(common::twipsToPx(1750), common::twipsToPx(350));
constexpr double kButtonPointSize = 12;

// The button column keeps its right edge; it widens to the left where "Save to EXCEL" would
// otherwise touch its edges.
constexpr int kButtonPaddingPx = 6;
QRect buttonPlace(int top) {
    const QRect place = twipsRect(6600, top, 2040, 500);
    const QFontMetrics metrics(common::verdana(kButtonPointSize, true));
    const int width =
        std::max(place.width(), metrics.horizontalAdvance("Save to EXCEL") + 2 * kButtonPaddingPx);
    return QRect(place.right() + 1 - width, place.top(), width, place.height());
}

// Rows of the single-solution report, shown without scrolling.
constexpr int kSingleSolutionRows = 32;

common::ReportWindowLayout reportLayout() {
    return {
        .objectName = "Form13",
        .title = "Excel report",
        .size = QSize(common::twipsToPx(8835), common::twipsToPx(10170)),
        .viewName = "OLE1",
        .view = twipsRect(120, 120, 6315, 9855),
        .save = {"Command1", "Save to EXCEL", buttonPlace(8040)},
        .print = {"Command3", "Print", buttonPlace(8760)},
        .back = {"Command2", "Back", buttonPlace(9480)},
        .pathName = "Text1",
        .buttonFont = common::verdana(kButtonPointSize, true),
        .enlargement = kTwoSolutionGrowthPx,
    };
}

} // namespace

Form13::Form13(QWidget* parent)
    : common::ReportWindow(reportLayout(),
                           {"Save to file", "Tesk9_Report.xlsx", "Report successfuly saved fo file!"},
                           parent) {
    // Rows as high as lets the single-solution report fit the view.
    // The header is not polished yet: its height from its font and section margins.
    const int header = std::max(OLE1->horizontalHeader()->sizeHint().height(),
                                OLE1->horizontalHeader()->fontMetrics().height() + 8);
    const int room = OLE1->height() - 2 * OLE1->frameWidth() - header;
    const int rowHeight = std::min(OLE1->verticalHeader()->defaultSectionSize(), room / kSingleSolutionRows);
    OLE1->verticalHeader()->setMinimumSectionSize(rowHeight);
    OLE1->verticalHeader()->setDefaultSectionSize(rowHeight);
}

} // namespace orvane
