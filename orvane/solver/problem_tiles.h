// Parts of the two problem lists: the green problem tiles and the read-only problem table that
// stands level with them (one table row beside each tile).
#pragma once

#include "common/ui/clickable_choice.h"

#include <QLabel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextBrowser>

namespace orvane {

// A green label with the problem number in white bold; a click, or Enter, Return or Space while it
// holds the focus, acts like the label's Click. A frame shows that it holds the focus.
class ProblemTile : public common::ClickableChoice<QLabel> {
    Q_OBJECT
  public:
    ProblemTile(const QString& objectName, const QString& caption, double pointSize, QWidget* parent);

  signals:
    void clicked();

  protected:
    void click() override { emit clicked(); }
    void paintEvent(QPaintEvent* event) override;
};

// Table rows of a problem list (kind Made, the problem number as the row's check): the tile of
// `problem`, whose click runs the window's tileClick(problem), and the problem table's view.
template <class W, int PointSize> QWidget* makeProblemTile(W& window, const int& problem, QWidget* parent) {
    auto* tile = new ProblemTile(QString(), QString::number(problem), PointSize, parent);
    QObject::connect(tile, &ProblemTile::clicked, &window, [&window, problem] { window.tileClick(problem); });
    return tile;
}
template <class W> QWidget* makeProblemTableView(W&, const int&, QWidget* parent) {
    return new QTextBrowser(parent);
}

struct ProblemTableCell {
    QString text;
    bool sought = false; // drawn as an unknown of the problem
};

struct ProblemTable {
    QString tileHeader;                  // heading of the column under the tiles
    QStringList headers;                 // headings of the other columns ("\n" breaks a line)
    QList<int> columnWidthsPx;           // widths of the other columns
    QList<QList<ProblemTableCell>> rows; // one row per tile, in tile order
    int headerHeightPx = 32;
    double pointSize = 8.0;
};

// Fills `view` (read-only) with `table` and places it in its parent so that the column under the
// tiles lies beneath `tiles` and each row stands level with its tile.
void placeProblemTable(QTextBrowser* view, const ProblemTable& table, const QList<QWidget*>& tiles);

} // namespace orvane
