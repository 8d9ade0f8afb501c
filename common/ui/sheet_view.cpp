/*
 * Turns a worksheet into a read-only table widget or an HTML table. showWorksheet sizes the table
 * from the used range's last row and column, counting from the first row and column. worksheetHtml
 * spans only the used range, from its first cell to its last. Both take cell texts formatted with
 * the locale's separators and right-align numbers.
 */
#include "sheet_view.h"

#include "common/ui/locale_numbers.h"

#include <QHeaderView>
#include <QTableWidget>

namespace common {

void showWorksheet(QTableWidget* table, const Worksheet& sheet) {
    table->clear();
    const auto range = sheet.usedRange();
    // Without a used range the table has 0 rows and 0 columns; with a last cell in row 5, column
    // 3, it has 5 rows and 3 columns.
    const int rows = range ? range->last.row : 0;
    const int columns = range ? range->last.column : 0;
    table->setRowCount(rows);
    table->setColumnCount(columns);
    QStringList headers;
    for (int c = 1; c <= columns; ++c)
        headers << QString::fromStdString(columnName(c));
    table->setHorizontalHeaderLabels(headers);
    for (const CellContent& cell : sheet.cells(localeSeparators())) {
        auto* item = new QTableWidgetItem(QString::fromStdString(cell.text));
        // Only enabled: the item can be neither selected nor edited.
        item->setFlags(Qt::ItemIsEnabled);
        if (cell.number) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Worksheet references are 1-based; the table's indices are 0-based.
        table->setItem(cell.ref.row - 1, cell.ref.column - 1, item);
    }
    table->resizeColumnsToContents();
}

QString worksheetHtml(const Worksheet& sheet) {
    const auto range = sheet.usedRange();
    QString html = "<table border='1' cellspacing='0' cellpadding='3'>";
    if (range) {
        // Keyed by (row, column) for a lookup at each grid position; emplace keeps the first cell
        // if a reference repeats.
        std::map<std::pair<int, int>, CellContent> byRef;
        for (const CellContent& cell : sheet.cells(localeSeparators()))
            byRef.emplace(std::make_pair(cell.ref.row, cell.ref.column), cell);
        for (int r = range->first.row; r <= range->last.row; ++r) {
            html += "<tr>";
            for (int c = range->first.column; c <= range->last.column; ++c) {
                const auto it = byRef.find({r, c});
                // A missing cell still gets an empty td, so the columns stay aligned.
                if (it == byRef.end()) {
                    html += "<td></td>";
                    continue;
                }
                html += it->second.number ? "<td align='right'>" : "<td>";
                // The text is escaped, so characters such as < in a cell stay literal.
                html += QString::fromStdString(it->second.text).toHtmlEscaped() + "</td>";
            }
            html += "</tr>";
        }
    }
    return html + "</table>";
}

} // namespace common
