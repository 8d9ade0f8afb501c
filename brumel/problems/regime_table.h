// The regime table fgTable of both Problem 1 windows: one row per successful calculation with the
// flows, temperatures, humidity and indicators as the window displays them.
#pragma once

#include <QTableView>
#include <QTableWidget>

#include <array>

namespace brumel {

inline constexpr int kRegimeColumns = 11;

// The widget (field or result label) whose displayed text a column copies.
using RegimeSources = std::array<const QWidget*, kRegimeColumns>;

// The table takes the focus from the keyboard, after the window's fields and buttons: the arrow
// keys, PgUp/PgDn, Home and End scroll it, and a frame in the highlight colour shows the focus.
class RegimeTable : public QTableWidget {
    Q_OBJECT
  public:
    // Two rows at the start: row 0 the header, row 1 for the first regime.
    explicit RegimeTable(QWidget* parent = nullptr);

    // The widgets the columns copy, in column order (G, L, tw,in, tw,out, tdb, RH, NTU, Q,
    // cooling degree, range, approach).
    void setSources(const RegimeSources& sources) { sources_ = sources; }

    // Activation: header texts and column widths again; the rows and the counter stay.
    void writeHeader();
    // Writes the next regime into row RegimeRow (a new row from the second on) and counts on.
    void AppendRegimeRow();

    int RegimeRow() const { return regimeRow_; }
    // The text of cell (row, column), empty when the cell holds nothing.
    QString cellText(int row, int column) const;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

  private:
    void setCell(int row, int column, const QString& text);
    void placeHeaderRow();

    // Row 0 drawn once more over the top of the scrolled rows, so the header never scrolls away.
    QTableView* headerRow_ = nullptr;

    RegimeSources sources_{};
    int regimeRow_ = 1;
};

} // namespace brumel
