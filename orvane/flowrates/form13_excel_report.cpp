#include "form13_excel_report.h"

#include "common/ui/modal.h"
#include "orvane/orvane_app.h"

namespace {
common::SingleWindow<Form13>& slot() {
    static common::SingleWindow<Form13> s;
    return s;
}

using common::twipsRect;

// Room for the second column of a two-solution report: 1750 x 350 twips in whole pixels.
constexpr QSize kTwoSolutionGrowthPx(116, 23);
constexpr double kButtonPointSize = 12;

common::ReportWindowLayout reportLayout() {
    return {
        .objectName = "Form13",
        .title = "Excel report",
        .size = QSize(common::twipsToPx(8835), common::twipsToPx(10170)),
        .viewName = "OLE1",
        .view = twipsRect(120, 120, 6315, 9855),
        .save = {"Command1", "Save to EXCEL", twipsRect(6600, 8040, 2040, 500)},
        .print = {"Command3", "Print", twipsRect(6600, 8760, 2040, 500)},
        .back = {"Command2", "Back", twipsRect(6600, 9480, 2040, 500)},
        .pathName = "Text1",
        .buttonFont = common::verdana(kButtonPointSize, true),
        .enlargement = kTwoSolutionGrowthPx,
    };
}

} // namespace

Form13& form13() {
    return slot().get();
}
Form13* existingForm13() {
    return slot().existing();
}
void discardForm13() {
    slot().discard();
}

Form13::Form13(QWidget* parent)
    : common::ReportWindow(reportLayout(),
                           {"Save to file", "Tesk9_Report.xlsx", "Report successfuly saved fo file!"},
                           parent) {}
