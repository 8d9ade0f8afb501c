/*
 * Builds the cell lists of the condenser and evaporator "EXCEL" reports from the flow-rate window
 * and the condenser or evaporator results window. Each report has a fixed map: a template name, a
 * fluid-name lookup, a formula lookup, a getter for the results window and a table of cells, each
 * saying where its text comes from. reportJob walks that table in order and copies each control's
 * shown text, so the report holds what the windows display. The exported lookups differ only in
 * how the first fluid and water are spelled.
 */
#include "phase_change_reports.h"

#include "common/ui/window_table.h"
#include "orvane/flowrates/engine/fluid_properties.h"
#include "orvane/flowrates/phase_change_flow_rate_window.h"
#include "orvane/orvane_app.h"
#include "orvane/solver/form6_condenser.h"
#include "orvane/solver/form7_evaporator.h"

#include <array>
#include <span>

namespace orvane {
namespace {

// Where a cell's text comes from.
enum class From {
    PhaseChangeName,    // the name of the fluid chosen in the phase-change list
    SinglePhaseFormula, // the formula of the fluid chosen in the single-phase list
    Window,             // a label or box of the flow-rate window
    Results,            // a result label of the condenser or evaporator window
};

// address is the template cell to write; control is a control's name in the flow-rate window's or
// the results window's control index, read only for Window and Results cells.
struct Cell {
    const char* address;
    From from;
    const char* control = nullptr;
};

struct ReportMap {
    const char* templateName;
    std::optional<QString> (*phaseChangeName)(int);
    std::optional<QString> (*singlePhaseFormula)(int);
    const PhaseChangeWindow* (*results)();
    std::span<const Cell> cells; // in the order of writing
};

constexpr std::array<const char*, flowrates::kPhaseChangeFluidCount> kCondenserNames = {
    "Steam", "R717", "R11", "R12", "R22", "R134a", "Your Data"};
constexpr std::array<const char*, flowrates::kPhaseChangeFluidCount> kEvaporatorNames = {
    "Water", "R717", "R11", "R12", "R22", "R134a", "Your Data"};
// The single-phase fluid's formula; the evaporator report writes water by name.
std::optional<QString> formula(int fluidIndex, const char* water) {
    using flowrates::FluidIndex;
    // A position outside the list, such as the -1 of a list with nothing chosen, gives nothing;
    // reportJob then writes an empty cell.
    if (fluidIndex < 0 || fluidIndex >= flowrates::kFluidCount) return std::nullopt;
    const auto fluid = static_cast<FluidIndex>(fluidIndex);
    // Checked before the formula table, so the table's entries at the Your Data and water
    // positions are never read here.
    if (fluid == FluidIndex::YourData) return QStringLiteral("Your Data");
    if (fluid == FluidIndex::Water) return QString::fromLatin1(water);
    const std::string_view f = flowrates::kFluidFormulas[static_cast<std::size_t>(fluidIndex)];
    return QString::fromLatin1(f.data(), static_cast<qsizetype>(f.size()));
}

// Bounds are checked against the array's own size: with 7 names, index 7 or -1 gives nothing.
template <std::size_t N> std::optional<QString> entry(const std::array<const char*, N>& names, int index) {
    if (index < 0 || index >= static_cast<int>(N)) return std::nullopt;
    return QString::fromLatin1(names[static_cast<std::size_t>(index)]);
}

// Cells of Report-Con.xlsx: the condensing fluid in B3 to B8, the cold fluid in B10 to B15, then
// the condenser window's results. The addresses follow the template's rows, and rows without a
// cell stay blank.
constexpr auto kCondenserCells = std::to_array<Cell>({
    {"B3", From::PhaseChangeName},     {"B4", From::Window, "Label6"},   {"B5", From::Window, "Label5"},
    {"B6", From::Window, "Label4"},    {"B7", From::Window, "Text24"},   {"B8", From::Window, "Text1"},
    {"B10", From::SinglePhaseFormula}, {"B11", From::Window, "Label20"}, {"B12", From::Window, "Label21"},
    {"B13", From::Window, "Text25"},   {"B14", From::Window, "Text32"},  {"B15", From::Window, "Text33"},
    {"B16", From::Results, "Label20"}, // Wc
    {"B17", From::Results, "Label21"}, // Tc,in
    {"B18", From::Results, "Label22"}, // Tc,out
    {"B19", From::Results, "Label23"}, // Tc,ave
    {"B22", From::Results, "Label14"}, // UA
    {"B23", From::Results, "Label15"}, // Q
    {"B24", From::Results, "Label16"}, // NTU
    {"B25", From::Results, "Label17"}, // Omega
    {"B26", From::Results, "Label18"}, // effectiveness
    {"B27", From::Results, "Label19"}, // dTfluids
});

// Same scheme for Report-Eva.xlsx, where the hot fluid sits above the evaporating fluid. The
// phase-change cells still come first, so both maps read their windows in the same order.
constexpr auto kEvaporatorCells = std::to_array<Cell>({
    {"B14", From::PhaseChangeName},    {"B15", From::Window, "Label23"}, {"B16", From::Window, "Label24"},
    {"B17", From::Window, "Label25"},  {"B18", From::Window, "Text4"},   {"B19", From::Window, "Text3"},
    {"B3", From::SinglePhaseFormula},  {"B4", From::Window, "Label2"},   {"B5", From::Window, "Label3"},
    {"B6", From::Window, "Text2"},     {"B7", From::Window, "Text30"},   {"B8", From::Window, "Text31"},
    {"B9", From::Results, "Label13"},  // Wh
    {"B10", From::Results, "Label14"}, // Th,in
    {"B11", From::Results, "Label15"}, // Th,out
    {"B12", From::Results, "Label16"}, // Th,ave
    {"B22", From::Results, "Label17"}, // UA
    {"B23", From::Results, "Label18"}, // Q
    {"B24", From::Results, "Label19"}, // NTU
    {"B25", From::Results, "Label20"}, // Omega
    {"B26", From::Results, "Label21"}, // effectiveness
    {"B27", From::Results, "Label22"}, // dTfluids
});

// Text of a result label of the condenser or evaporator window; empty when it is not loaded.
QString resultText(const PhaseChangeWindow* results, const char* name) {
    // Looks the control up by name in the results window's control index and reads the text it
    // shows.
    return results ? common::shownText(common::controlOf(results->controls(), name)) : QString();
}

ReportJob reportJob(const ReportMap& map, const PhaseChangeFlowWindow& window) {
    // Fetched once, so every Results cell of one job reads the same window, or all of them read
    // empty when it is null.
    const PhaseChangeWindow* results = map.results();
    ReportJob job;
    job.templateName = map.templateName;
    for (const Cell& cell : map.cells) {
        QString text;
        switch (cell.from) {
        case From::PhaseChangeName:
            text = map.phaseChangeName(window.pcList->currentIndex()).value_or(QString());
            break;
        case From::SinglePhaseFormula:
            text = map.singlePhaseFormula(window.spList->currentIndex()).value_or(QString());
            break;
        case From::Window:
            text = common::shownText(common::controlOf(window.controls(), cell.control));
            break;
        case From::Results:
            text = resultText(results, cell.control);
            break;
        }
        // Every cell is added, empty or not, so the job holds one entry per map cell in map order.
        job.cells.push_back({cell.address, text});
    }
    return job;
}

} // namespace

std::optional<QString> CondenserFluidName(int phaseChangeFluid) {
    return entry(kCondenserNames, phaseChangeFluid);
}
std::optional<QString> EvaporatorFluidName(int phaseChangeFluid) {
    return entry(kEvaporatorNames, phaseChangeFluid);
}
std::optional<QString> CondenserColdFormula(int fluidIndex) {
    return formula(fluidIndex, "H2O");
}
std::optional<QString> EvaporatorHotFormula(int fluidIndex) {
    return formula(fluidIndex, "Water");
}

ReportJob CondenserReportJob(const PhaseChangeFlowWindow& form3) {
    // Built on first use and kept. The lambda returns existingForm6's result as the results-window
    // pointer type that the map stores.
    static const ReportMap map{"Report-Con.xlsx", CondenserFluidName, CondenserColdFormula,
                               []() -> const PhaseChangeWindow* { return existingForm6(); }, kCondenserCells};
    return reportJob(map, form3);
}

ReportJob EvaporatorReportJob(const PhaseChangeFlowWindow& form9) {
    static const ReportMap map{"Report-Eva.xlsx", EvaporatorFluidName, EvaporatorHotFormula,
                               []() -> const PhaseChangeWindow* { return existingForm7(); },
                               kEvaporatorCells};
    return reportJob(map, form9);
}

} // namespace orvane
