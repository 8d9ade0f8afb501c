// Read-only views of a saved workbook's worksheet: a grid for windows, HTML for printing.
#pragma once

#include "common/workbook/workbook.h"

#include <QString>

class QTableWidget;

namespace common {

// Fills `table` with the used range of the worksheet, numbers right-aligned.
void showWorksheet(QTableWidget* table, const Worksheet& sheet);
// The used range as an HTML table (for printing).
QString worksheetHtml(const Worksheet& sheet);

} // namespace common
