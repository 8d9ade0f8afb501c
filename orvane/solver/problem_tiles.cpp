/*
 * Sets up the green problem tiles and lays out the read-only problem table beside them, so that
 * each body row of the table stands level with its tile. ProblemTile fixes its colours and font
 * once in the constructor and paints its caption the way a plain label would, adding a frame while
 * it holds the focus. placeProblemTable configures the view, builds a QTextTable with one header
 * row and one row per tile, and takes each row's height from the spacing of the tiles. It then
 * measures the laid-out document, moves the view so the tile column lies under the tiles, and
 * raises the tiles above it.
 */
#include "problem_tiles.h"

#include "common/ui/window_kit.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QtMath>
#include <algorithm>

namespace orvane {
namespace {

const QColor kTileGreen(0, 128, 0);
const QColor kTileFocusFrame(255, 214, 0);
const QColor kHeaderFill(226, 230, 236);
const QColor kSoughtFill(255, 244, 204);
const QColor kSoughtInk(150, 20, 20);
const QColor kGivenInk(110, 110, 110);
const QColor kGrid(150, 150, 150);
constexpr double kGridPx = 1.0;
constexpr int kLayoutWidthPx = 4000; // wide enough that the fixed columns never wrap

// One cell of `rowHeightPx` (grid line included), its text centred vertically.
void writeCell(QTextTable* table, int row, int column, const QString& text, int rowHeightPx, int lines,
               const QTextCharFormat& chars, const QColor& fill, const QFontMetrics& metrics) {
    // A fixed line height puts the free space above the text: the same space goes below it as
    // the cell's bottom padding.
    const int space = rowHeightPx - static_cast<int>(kGridPx);
    // Example: rowHeightPx 32, one line, font height 13: space 31, below (31-13)/2 = 9, lineHeight
    // 22, bottom padding 31-22 = 9, so 9 px stand above and below the text. When the text is
    // taller than the row, below is 0 and the lines share the space.
    const int below = std::max(0, (space - metrics.height() * lines) / 2);
    const int lineHeight = (space - below) / std::max(1, lines);
    QTextTableCell cell = table->cellAt(row, column);
    QTextTableCellFormat cf = cell.format().toTableCellFormat();
    // An invalid colour, as the body rows of the tile column and unsought cells pass, gives a
    // white cell.
    cf.setBackground(fill.isValid() ? fill : QColor(Qt::white));
    cf.setTopPadding(0);
    cf.setBottomPadding(space - lineHeight * lines);
    cf.setLeftPadding(0);
    cf.setRightPadding(0);
    cell.setFormat(cf);
    QTextCursor c = cell.firstCursorPosition();
    QTextBlockFormat bf;
    bf.setAlignment(Qt::AlignCenter);
    bf.setLineHeight(lineHeight, QTextBlockFormat::FixedHeight);
    c.setBlockFormat(bf);
    QString shown = text;
    // Line separators keep every line inside the single block that carries the centring and the
    // fixed line height, matching lineCount's count of '\n' plus one.
    shown.replace('\n', QChar::LineSeparator);
    c.insertText(shown, chars);
}

int lineCount(const QString& text) {
    return static_cast<int>(text.count('\n')) + 1;
}

} // namespace

ProblemTile::ProblemTile(const QString& objectName, const QString& caption, double pointSize, QWidget* parent)
    : ClickableChoice(parent) {
    setObjectName(objectName);
    setText(caption);
    setAlignment(Qt::AlignCenter);
    // Without auto-fill the label would not paint the Window colour set in the palette below.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kTileGreen);
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
    QFont f = font();
    f.setPointSizeF(pointSize);
    f.setBold(true);
    setFont(f);
}

// Drawn as a plain label draws its caption: a label that takes the focus would lay its caption out
// through a text document instead, a pixel higher.
void ProblemTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    // The margin is taken off the contents rect, as a plain label does before drawing its caption.
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int flags =
        static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment())) | Qt::TextForceLeftToRight;
    style()->drawItemText(&painter, room, flags, palette(), isEnabled(), text(), foregroundRole());
    common::paintFocusFrame(this, painter, kTileFocusFrame);
}

void placeProblemTable(QTextBrowser* view, const ProblemTable& table, const QList<QWidget*>& tiles) {
    // A view with no tiles, or with a row count that differs from the tile count, is left
    // untouched.
    if (tiles.isEmpty() || table.rows.size() != tiles.size()) return;
    view->setReadOnly(true);
    view->setFrameShape(QFrame::NoFrame);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setTextInteractionFlags(Qt::NoTextInteraction);
    // The view never takes the focus, so Tab and the keys keep reaching the tiles.
    view->setFocusPolicy(Qt::NoFocus);
    view->viewport()->setCursor(Qt::ArrowCursor);
    // Only the table is white; the rest of the view shows the window's background.
    view->viewport()->setAutoFillBackground(false);
    view->setStyleSheet("QTextBrowser { background: transparent; }");

    QTextDocument* doc = view->document();
    doc->clear();
    doc->setDocumentMargin(0);
    QFont font = view->font();
    font.setPointSizeF(table.pointSize);
    doc->setDefaultFont(font);

    // One more column than the headers: the first column is the one under the tiles.
    const int columns = static_cast<int>(table.headers.size()) + 1;
    QTextTableFormat tf;
    tf.setBorder(kGridPx);
    tf.setBorderBrush(kGrid);
    tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    tf.setBorderCollapse(true);
    tf.setCellPadding(0);
    tf.setCellSpacing(0);
    tf.setMargin(0);
    tf.setHeaderRowCount(1);
    // The first column is as wide as the first tile, so the tile covers its cell.
    QList<QTextLength> widths{QTextLength(QTextLength::FixedLength, tiles.front()->width())};
    for (int w : table.columnWidthsPx)
        widths << QTextLength(QTextLength::FixedLength, w);
    tf.setColumnWidthConstraints(widths);

    QTextCursor cursor(doc);
    // One header row, then one body row per tile.
    QTextTable* grid = cursor.insertTable(static_cast<int>(tiles.size()) + 1, columns, tf);

    const QFontMetrics metrics(font);
    QTextCharFormat head;
    head.setFontWeight(QFont::Bold);
    writeCell(grid, 0, 0, table.tileHeader, table.headerHeightPx, lineCount(table.tileHeader), head,
              kHeaderFill, metrics);
    for (int c = 1; c < columns; ++c)
        writeCell(grid, 0, c, table.headers[c - 1], table.headerHeightPx, lineCount(table.headers[c - 1]),
                  head, kHeaderFill, metrics);

    QTextCharFormat sought;
    sought.setFontWeight(QFont::Bold);
    sought.setForeground(kSoughtInk);
    QTextCharFormat given;
    given.setForeground(kGivenInk);
    for (int r = 0; r < tiles.size(); ++r) {
        // A row's height is the distance to the next tile; the last row repeats the previous
        // distance, and a single tile uses its own height. Example: tiles at y 40, 72 and 104 give
        // three rows of 32.
        const int pitch = r + 1 < tiles.size()
                              ? tiles[r + 1]->y() - tiles[r]->y()
                              : (r > 0 ? tiles[r]->y() - tiles[r - 1]->y() : tiles[r]->height());
        // The tile column stays empty; the tiles are raised over these cells at the end.
        writeCell(grid, r + 1, 0, QString(), pitch, 1, given, QColor(), metrics);
        const QList<ProblemTableCell>& cells = table.rows[r];
        // A row with fewer cells than headers leaves its remaining cells unwritten.
        for (int c = 1; c < columns && c - 1 < cells.size(); ++c) {
            const ProblemTableCell& cell = cells[c - 1];
            writeCell(grid, r + 1, c, cell.text, pitch, lineCount(cell.text), cell.sought ? sought : given,
                      cell.sought ? kSoughtFill : QColor(), metrics);
        }
    }

    // Place the view so that the first body row lies level with the first tile.
    doc->setTextWidth(kLayoutWidthPx);
    QAbstractTextDocumentLayout* layout = doc->documentLayout();
    // With zero top padding, the top of the first body cell's block marks where that row starts.
    const QRectF firstRow = layout->blockBoundingRect(grid->cellAt(1, 0).firstCursorPosition().block());
    const QRectF whole = layout->frameBoundingRect(grid);
    const QRect tile = tiles.front()->geometry();
    const int left = tile.left() - qRound(firstRow.left());
    const int top = tile.top() - qRound(firstRow.top());
    // Rounding the frame's far edges up and adding one pixel keeps the last grid lines inside the
    // view.
    view->setGeometry(left, top, qCeil(whole.right()) + 1, qCeil(whole.bottom()) + 1);
    // Once the view is placed, the document is laid out again at the width the view actually has.
    doc->setTextWidth(view->width());
    for (QWidget* t : tiles)
        t->raise();
}

} // namespace orvane
