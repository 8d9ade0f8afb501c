/*
 * Turns the general-mode flow-rate and problem windows into a list of spreadsheet cells for a
 * report job. The job is built from control texts exactly as they are displayed. Form2 is always
 * read; Form8 is read only when it exists, and its cells are otherwise blank. When Form2's Text6
 * is "0", one column of cells is written from a fixed map. Otherwise two solution columns are
 * written, B and C, and Text7 chooses which of two source sets fills column C. Fluid cells take a
 * chemical formula from the list position rather than a control's text.
 */
#include "general_report.h"

#include "common/ui/locale_numbers.h"
#include "orvane/flowrates/engine/fluid_properties.h"
#include "orvane/flowrates/form2_general_flow_rates.h"
#include "orvane/orvane_app.h"
#include "orvane/solver/form5_flow_arrangement.h"
#include "orvane/solver/form8_general_problem.h"

#include <QComboBox>
#include <QLineEdit>
#include <array>

namespace orvane {
namespace {

// The report names the flow arrangement: Form2's Text1 takes the arrangement chosen in Form5
// when that is a whole number from 1 to 8, and keeps its text otherwise.
void setArrangementNumber(Form2& form) {
    const Form5* arrangementWindow = existingForm5();
    if (!arrangementWindow || !arrangementWindow->Text1) return;
    const auto n = common::toNumber(arrangementWindow->Text1->text());
    // Example: "3" writes 3; "2.5", "0" and "9" leave Text1 as it was. The range is checked before
    // the cast, so the cast never sees an out-of-range value.
    if (n && *n >= 1 && *n <= 8 && *n == static_cast<int>(*n))
        form.Text1->setText(QString::number(static_cast<int>(*n)));
}

// A cell's source: the control named name in Form8 when fromForm8 is set, else in Form2. An empty
// name marks a formula row, which is never read.
struct Source {
    bool fromForm8;
    const char* name;
};
constexpr Source F2(const char* n) {
    return {false, n};
}
constexpr Source F8(const char* n) {
    return {true, n};
}

// One report row and its sources: column B, then column C for problem 18 and for problem 20.
struct TwoColumnRow {
    int row;
    Source b;
    Source c18;
    Source c20;
};

} // namespace

std::optional<QString> FluidFormula(int fluidIndex) {
    using flowrates::FluidIndex;
    // An unselected list returns -1 here, so its formula cell is skipped rather than written.
    if (fluidIndex < 0 || fluidIndex >= flowrates::kFluidCount) return std::nullopt;
    const auto fluid = static_cast<FluidIndex>(fluidIndex);
    if (fluid == FluidIndex::YourData) return QStringLiteral("-");
    // The formula table is indexed by the same list position as the fluid list.
    const std::string_view formula = flowrates::kFluidFormulas[static_cast<std::size_t>(fluidIndex)];
    // The explicit length is passed because a string_view need not end in a null.
    QString text = QString::fromLatin1(formula.data(), static_cast<qsizetype>(formula.size()));
    // The general report marks the two liquids.
    if (fluid == FluidIndex::AmmoniaLiquid || fluid == FluidIndex::R22Liquid) text += QStringLiteral("(l)");
    return text;
}

// Cells are pushed in table order, not address order; for example, B3 comes after B12.
ReportJob GeneralReportJob() {
    Form2& f2 = form2();
    // Form8 may be absent; every Form8 source then reads as an empty string.
    const Form8* f8 = existingForm8();
    // This runs before any read, so the B2 and row-3 cells carry the updated arrangement number.
    setArrangementNumber(f2);
    // The text a control shows; nothing when the general problem window is not there.
    auto read = [&](Source s) {
        if (!s.fromForm8) return common::shownText(common::controlOf(f2.controls(), s.name));
        return f8 ? common::shownText(common::controlOf(f8->controls(), s.name)) : QString();
    };
    const auto hotFormula = FluidFormula(f2.Combo1->currentIndex());
    const auto coldFormula = FluidFormula(f2.Combo2->currentIndex());

    ReportJob job;
    // Any text other than "0" selects the two-solution report.
    if (f2.Text6->text() == "0") {
        job.templateName = "Report.xlsx";
        // WriteReport, in the order of writing.
        static const std::pair<const char*, Source> map[] = {
            {"B2", F2("Text1")},    {"B4", F2("Label2")},   {"B5", F2("Label3")},   {"B6", F2("Text24")},
            {"B7", F2("Text30")},   {"B8", F2("Text31")},   {"B9", F8("Label10")},  {"B10", F8("Label11")},
            {"B11", F8("Label12")}, {"B12", F8("Label13")}, {"B3", F2("")},         {"B15", F2("Label15")},
            {"B16", F2("Label12")}, {"B17", F2("Text25")},  {"B18", F2("Text5")},   {"B19", F2("Text4")},
            {"B20", F8("Label21")}, {"B21", F8("Label22")}, {"B22", F8("Label23")}, {"B23", F8("Label24")},
            {"B14", F2("")},        {"B26", F8("Label14")}, {"B27", F8("Label15")}, {"B28", F8("Label16")},
            {"B29", F8("Label17")}, {"B30", F8("Label18")}, {"B31", F8("Label19")}, {"B32", F8("Label20")},
        };
        for (const auto& [cell, source] : map) {
            const std::string address(cell);
            // B3 and B14 take the hot and the cold fluid formula. With no formula (nothing
            // selected), the cell is left out entirely rather than written blank.
            if (address == "B3") {
                if (hotFormula) job.cells.push_back({cell, *hotFormula});
            } else if (address == "B14") {
                if (coldFormula) job.cells.push_back({cell, *coldFormula});
            } else {
                job.cells.push_back({cell, read(source)});
            }
        }
        return job;
    }

    job.templateName = "Report18and20.xlsx";
    job.twoSolutions = true;
    // Any text other than "18" takes the problem-20 sources for column C.
    const bool problem18 = f2.Text7->text() == "18";
    // A column without a solution (its Q label empty) is written nothing.
    const bool columnB = !read(F8("Label15")).isEmpty();
    const bool columnC = !read(F8("Label35")).isEmpty();
    // WriteReport18 / WriteReport20: row, column B, column C of problem 18, of problem 20.
    // Rows 4 and 15 take the hot and the cold fluid formula.
    static const TwoColumnRow rows[] = {
        {3, F2("Text1"), F2("Text1"), F2("Text1")},
        {5, F2("Label2"), F2("Label23"), F2("Label23")},
        {6, F2("Label3"), F2("Label24"), F2("Label24")},
        {7, F2("Text24"), F2("Text24"), F2("Text24")},
        {8, F2("Label4"), F2("Label21"), F2("Label4")},
        {9, F2("Label5"), F2("Label22"), F2("Label5")},
        {10, F8("Label10"), F8("Label10"), F8("Label32")},
        {11, F8("Label11"), F8("Label33"), F8("Label11")},
        {12, F8("Label12"), F8("Label12"), F8("Label12")},
        {13, F8("Label13"), F8("Label34"), F8("Label13")},
        {4, F2(""), F2(""), F2("")},
        {16, F2("Label15"), F2("Label27"), F2("Label27")},
        {17, F2("Label12"), F2("Label28"), F2("Label28")},
        {18, F2("Text25"), F2("Text25"), F2("Text25")},
        {19, F2("Label11"), F2("Label11"), F2("Label25")},
        {20, F2("Label6"), F2("Label6"), F2("Label26")},
        {21, F8("Label21"), F8("Label41"), F8("Label21")},
        {22, F8("Label22"), F8("Label22"), F8("Label42")},
        {23, F8("Label23"), F8("Label23"), F8("Label23")},
        {24, F8("Label24"), F8("Label24"), F8("Label43")},
        {15, F2(""), F2(""), F2("")},
        {27, F8("Label14"), F8("Label14"), F8("Label14")},
        {28, F8("Label15"), F8("Label35"), F8("Label35")},
        {29, F8("Label16"), F8("Label36"), F8("Label36")},
        {30, F8("Label17"), F8("Label37"), F8("Label37")},
        {31, F8("Label18"), F8("Label38"), F8("Label38")},
        {32, F8("Label19"), F8("Label39"), F8("Label39")},
        {33, F8("Label20"), F8("Label40"), F8("Label40")},
    };
    for (const TwoColumnRow& row : rows) {
        // Formula rows are written to each column that has a solution. The same formula goes in B
        // and C.
        if (row.row == 4 || row.row == 15) {
            const auto& formula = row.row == 4 ? hotFormula : coldFormula;
            if (formula && columnB) job.cells.push_back({"B" + std::to_string(row.row), *formula});
            if (formula && columnC) job.cells.push_back({"C" + std::to_string(row.row), *formula});
            continue;
        }
        if (columnB) job.cells.push_back({"B" + std::to_string(row.row), read(row.b)});
        // Example, problem 20: row 8 takes Form2 Label4 in both columns, while row 10 takes Form8
        // Label10 in B and Label32 in C.
        if (columnC)
            job.cells.push_back({"C" + std::to_string(row.row), read(problem18 ? row.c18 : row.c20)});
    }
    return job;
}

} // namespace orvane
