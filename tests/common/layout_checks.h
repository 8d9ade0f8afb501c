// A window's layout as the user sees it: shown controls that cover one another, controls that
// stick out of their frame or window, and overlay boxes that do not cover their labels exactly.
// Each check returns one line per fault, empty when the layout is sound.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <QWidget>

#include <utility>

namespace layout {

inline QString describe(const QWidget* w) {
    const QRect g = w->geometry();
    return QStringLiteral("%1 (%2,%3 %4x%5)")
        .arg(w->objectName().isEmpty() ? QStringLiteral("<unnamed>") : w->objectName())
        .arg(g.x())
        .arg(g.y())
        .arg(g.width())
        .arg(g.height());
}

// Shown in the window, whether or not the window itself is on the screen.
inline bool shownIn(const QWidget* w, const QWidget* container) {
    return !w->isHidden() && w->isVisibleTo(container);
}

// A frame or plain panel holds controls of the window; other widgets (views, lists) are
// controls whose inner parts belong to Qt.
inline bool holdsControls(const QWidget* w) {
    const char* type = w->metaObject()->className();
    return qobject_cast<const QGroupBox*>(w) || qstrcmp(type, "QWidget") == 0 || qstrcmp(type, "QFrame") == 0;
}

inline QList<QWidget*> shownChildren(QWidget* container) {
    QList<QWidget*> out;
    for (QWidget* c : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!c->isWindow() && shownIn(c, container)) out << c;
    return out;
}

// Pairs of shown siblings, at every level below `window`, that cover one another; controls named
// in `mayOverlap` are exempt.
inline QStringList overlaps(QWidget* window, const QSet<QString>& mayOverlap = {}) {
    QStringList faults;
    QList<QWidget*> containers{window};
    while (!containers.isEmpty()) {
        QWidget* container = containers.takeFirst();
        const QList<QWidget*> children = shownChildren(container);
        for (int i = 0; i < children.size(); ++i) {
            if (holdsControls(children[i])) containers << children[i];
            for (int j = i + 1; j < children.size(); ++j) {
                if (mayOverlap.contains(children[i]->objectName()) ||
                    mayOverlap.contains(children[j]->objectName()))
                    continue;
                if (children[i]->geometry().intersects(children[j]->geometry()))
                    faults << describe(children[i]) + " covers " + describe(children[j]);
            }
        }
    }
    return faults;
}

// Shown controls, at every level below `window`, that reach beyond their parent.
inline QStringList outsideTheirFrame(QWidget* window) {
    QStringList faults;
    QList<QWidget*> containers{window};
    while (!containers.isEmpty()) {
        QWidget* container = containers.takeFirst();
        for (QWidget* c : shownChildren(container)) {
            if (holdsControls(c)) containers << c;
            if (!container->rect().contains(c->geometry()))
                faults << describe(c) + " outside " + describe(container);
        }
    }
    return faults;
}

// Each box laid over a label (shown instead of it) stands exactly where the label stands.
inline QStringList overlaysOffTheirLabels(QWidget* window,
                                          const QList<std::pair<QString, QString>>& boxOverLabel) {
    QStringList faults;
    for (const auto& [boxName, labelName] : boxOverLabel) {
        auto* box = window->findChild<QWidget*>(boxName);
        auto* label = window->findChild<QWidget*>(labelName);
        if (!box || !label) {
            faults << QStringLiteral("%1 or %2 missing").arg(boxName, labelName);
            continue;
        }
        if (box->parentWidget() != label->parentWidget() || box->geometry() != label->geometry())
            faults << describe(box) + " is not laid over " + describe(label);
    }
    return faults;
}

// Rows and columns of a grid that the user cannot read whole without scrolling: cut by the edge of
// the grid or beyond it. The grid must have been laid out (shown).
inline QStringList cutOffInGrid(QTableView* grid) {
    QStringList faults;
    const QRect seen = grid->viewport()->rect();
    for (int r = 0; r < grid->model()->rowCount(); ++r) {
        const int top = grid->rowViewportPosition(r);
        if (!grid->isRowHidden(r) && (top < 0 || top + grid->rowHeight(r) > seen.height()))
            faults << QStringLiteral("%1 row %2 not shown whole").arg(grid->objectName()).arg(r + 1);
    }
    for (int c = 0; c < grid->model()->columnCount(); ++c) {
        const int left = grid->columnViewportPosition(c);
        if (!grid->isColumnHidden(c) && (left < 0 || left + grid->columnWidth(c) > seen.width()))
            faults << QStringLiteral("%1 column %2 not shown whole").arg(grid->objectName()).arg(c + 1);
    }
    return faults;
}

// The caption a user reads on a control: a label's text, a button's text, a frame's title.
inline QString captionOf(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<const QPushButton*>(w)) return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    return {};
}

} // namespace layout
