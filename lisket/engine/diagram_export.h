// The heat-loss diagram workbook: a copy of "Template.xlsx" filled with the single-pipe inputs
// and the heat-loss table as shown, saved atomically.
#pragma once

#include "common/core/number_text.h"
#include "common/workbook/workbook.h"
#include "lisket/engine/diagram_table.h"

#include <array>
#include <filesystem>
#include <string>

namespace lisket {

inline constexpr const char* kDiagramTemplateName = "Template.xlsx";

struct DiagramExportInput {
    std::string fluidTemperatureText;                         // B1, stored as the text
    std::array<std::string, kPipeThicknesses> thicknessTexts; // D1:H1, stored as numbers
    DiagramTexts table;                                       // B4:H22, stored as numbers
};

// Opens `templatePath`, writes B1 (text), D1:H1 and B4:H22 (numbers read from the texts with
// `seps`, so the shown rounding is kept) into its first worksheet and saves the result as
// `target` (a temporary file renamed over it). Every text is read before anything is opened;
// on failure the message names the cause and `target` is left as it was.
common::WorkbookStatus ExportDiagram(const std::filesystem::path& templatePath,
                                     const std::filesystem::path& target, const DiagramExportInput& input,
                                     const common::NumberSeparators& seps);

} // namespace lisket
