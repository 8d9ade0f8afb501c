/*
 * Implements the regime table, an eleven-column QTableWidget. Row 0 holds the headings, and every
 * later row copies the texts its source widgets show when AppendRegimeRow runs. A frameless
 * QTableView shares the table's model, shows only row 0 and lies over the top of the viewport, so
 * the headings stay put while rows scroll. Signals keep that view's hidden rows, column widths and
 * horizontal scroll in step with the table. The table takes focus only by Tab, scrolls by keys
 * without a current cell, and frames itself in the highlight colour while focused.
 */
#include "brumel/problems/regime_table.h"

#include "common/ui/window_kit.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace brumel {

namespace {

// A column's heading and width in twips; the constructor and writeHeader turn the width into
// pixels.
struct RegimeColumn {
    const char* header;
    int widthTwips;
};

constexpr auto kColumns = std::to_array<RegimeColumn>({
    {" G[kg/s]", 900},
    {" L[kg/s]", 900},
    {" Tw,in [oC]", 1200},
    {"Tw,out[oC]", 1130},
    {" Ta,db[oC]", 1100},
    {" RH [%] ", 910},
    {"NTU[kW/(kJ/kg)]", 1650},
    {" Q [kW]", 950},
    {"Efficiency [%]", 1360},
    {" Range[oC]", 1190},
    {"Approach [oC]", 1510},
});
static_assert(kColumns.size() == kRegimeColumns, "a heading and width for every column");

// The keys that scroll the table: the rows (or the columns) and how far.
struct ScrollKey {
    int key;
    bool rows;
    QAbstractSlider::SliderAction action;
};
// Up/Down/PgUp/PgDn/Home/End drive the vertical scroll bar and Left/Right the horizontal one; any
// key not listed goes to QTableWidget's own handling.
constexpr auto kScrollKeys = std::to_array<ScrollKey>({
    {Qt::Key_Up, true, QAbstractSlider::SliderSingleStepSub},
    {Qt::Key_Down, true, QAbstractSlider::SliderSingleStepAdd},
    {Qt::Key_PageUp, true, QAbstractSlider::SliderPageStepSub},
    {Qt::Key_PageDown, true, QAbstractSlider::SliderPageStepAdd},
    {Qt::Key_Home, true, QAbstractSlider::SliderToMinimum},
    {Qt::Key_End, true, QAbstractSlider::SliderToMaximum},
    {Qt::Key_Left, false, QAbstractSlider::SliderSingleStepSub},
    {Qt::Key_Right, false, QAbstractSlider::SliderSingleStepAdd},
});

// Row 0 is the heading, so regimes start at row 1, which exists from construction.
constexpr int kFirstDataRow = 1;
constexpr int kRowHeightPx = 20;

// Yields the text of a line edit or label; any other widget, or a null source, gives an empty
// text.
QString displayedText(const QWidget* source) {
    if (const auto* field = qobject_cast<const QLineEdit*>(source)) return field->text();
    if (const auto* label = qobject_cast<const QLabel*>(source)) return label->text();
    return QString();
}

} // namespace

RegimeTable::RegimeTable(QWidget* parent) : QTableWidget(2, kRegimeColumns, parent) {
    setObjectName("fgTable");
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(kRowHeightPx);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    // Tab reaches the table and leaves it again; a click leaves the focus where it is.
    setFocusPolicy(Qt::TabFocus);
    // Tab moves out of the table rather than from cell to cell.
    setTabKeyNavigation(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (int c = 0; c < kRegimeColumns; ++c)
        setColumnWidth(c, common::twipsToPx(kColumns[c].widthTwips));
    setCell(1, 0, QString());

    headerRow_ = new QTableView(this);
    headerRow_->setObjectName("fgTableHeaderRow");
    // Sharing the model means the header view shows the very items of row 0, so writeHeader's
    // texts appear in both views without copying.
    headerRow_->setModel(model());
    headerRow_->horizontalHeader()->hide();
    headerRow_->verticalHeader()->hide();
    headerRow_->verticalHeader()->setDefaultSectionSize(kRowHeightPx);
    headerRow_->setFrameStyle(QFrame::NoFrame);
    headerRow_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    headerRow_->setSelectionMode(QAbstractItemView::NoSelection);
    headerRow_->setFocusPolicy(Qt::NoFocus);
    headerRow_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    headerRow_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int c = 0; c < kRegimeColumns; ++c)
        headerRow_->setColumnWidth(c, columnWidth(c));
    // Only row 0 shows in the header view: row 1 is hidden here, and rows inserted later are
    // hidden by the rowsInserted handler.
    for (int r = 1; r < rowCount(); ++r)
        headerRow_->setRowHidden(r, true);
    connect(model(), &QAbstractItemModel::rowsInserted, headerRow_,
            [this](const QModelIndex&, int first, int last) {
                for (int r = first; r <= last; ++r)
                    headerRow_->setRowHidden(r, r != 0);
            });
    connect(horizontalHeader(), &QHeaderView::sectionResized, headerRow_,
            [this](int column, int, int width) { headerRow_->setColumnWidth(column, width); });
    // The header view's own bar is off; it follows the table's horizontal scroll value so each
    // heading stays above its column.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, headerRow_->horizontalScrollBar(),
            &QScrollBar::setValue);
    viewport()->stackUnder(headerRow_);
    placeHeaderRow();
}

void RegimeTable::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    placeHeaderRow();
}

void RegimeTable::keyPressEvent(QKeyEvent* event) {
    const auto scroll = std::find_if(kScrollKeys.begin(), kScrollKeys.end(),
                                     [event](const ScrollKey& k) { return k.key == event->key(); });
    // A listed key held with Shift, Ctrl or Alt falls through to the default handling; the keypad
    // bit is masked out so keypad arrows scroll too.
    if (scroll == kScrollKeys.end() || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QTableWidget::keyPressEvent(event);
        return;
    }
    (scroll->rows ? verticalScrollBar() : horizontalScrollBar())->triggerAction(scroll->action);
    event->accept();
}

// The table scrolls as a whole and marks no cell: the focus goes to the frame, no current cell is
// chosen (which would scroll to it and draw a cell's focus rectangle).
void RegimeTable::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    selectionModel()->clearCurrentIndex();
    // Repaints so event() draws the highlight frame; focusOutEvent repaints likewise to remove it.
    update();
}

void RegimeTable::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    update();
}

// The frame line drawn in the highlight colour while the table has the focus.
bool RegimeTable::event(QEvent* event) {
    // The base paints first and the frame lines go over it, one rectangle per pixel of frame
    // width, each inset one more: a frame width of 2 draws insets 0 and 1.
    const bool handled = QTableWidget::event(event);
    if (event->type() == QEvent::Paint && hasFocus()) {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Highlight));
        painter.setBrush(Qt::NoBrush);
        for (int inset = 0; inset < frameWidth(); ++inset)
            painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
    }
    return handled;
}

void RegimeTable::placeHeaderRow() {
    const QRect area = viewport()->geometry();
    // The header view covers the viewport's top strip, one row 0 high, so it is placed again after
    // every resize.
    headerRow_->setGeometry(area.x(), area.y(), area.width(), rowHeight(0));
}

void RegimeTable::writeHeader() {
    for (int c = 0; c < kRegimeColumns; ++c) {
        setColumnWidth(c, common::twipsToPx(kColumns[c].widthTwips));
        setCell(0, c, QString::fromUtf8(kColumns[c].header));
    }
}

void RegimeTable::AppendRegimeRow() {
    // Row 1 already exists, so only the second regime on adds a row: with regimeRow_ 1 nothing is
    // inserted; with 2 a third row is appended at index 2.
    if (regimeRow_ > kFirstDataRow) insertRow(rowCount());
    for (int c = 0; c < kRegimeColumns; ++c)
        setCell(regimeRow_, c, displayedText(sources_[c]));
    updateGeometries(); // the scroll range includes the new row before scrolling to it
    scrollToItem(item(regimeRow_, 0));
    ++regimeRow_;
}

QString RegimeTable::cellText(int row, int column) const {
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->text() : QString();
}

void RegimeTable::setCell(int row, int column, const QString& text) {
    QTableWidgetItem* cell = item(row, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        // Cells are enabled but neither selectable nor editable.
        cell->setFlags(Qt::ItemIsEnabled);
        // Row 0 and column 0 are fixed: drawn in the heading style.
        if (row == 0 || column == 0) {
            cell->setBackground(palette().button());
            cell->setForeground(palette().buttonText());
        }
        setItem(row, column, cell);
    }
    cell->setText(text);
}

} // namespace brumel
