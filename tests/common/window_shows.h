// What a window shows, written as short expectations and checked against the window's own controls
// by name (never those of a window it owns, such as a dialog over it with controls of the same names):
//
//   "l8=20.00"     the control shows exactly this text (a label's, a box's, a list's entry); a label
//                  must also be shown. "Text3=" is an empty box.
//   "~l8=20.0"     the text begins so (a value whose last digits are rounded)
//   "-Label12"     the control is hidden
//   "-Label32=3.00" hidden, and still holding this text (hidden, not emptied)
//   "red:Text3"    the box is painted red (its base colour 255, 0, 0); "white:Text3" white
//   "focus:Text3"  the control has the focus
//
// Shown and hidden are the control's own flag, as the old windows' Visible (a label in a hidden
// frame still counts as shown). A name that no control of the window has, or that two have, fails
// the expectation, so a misspelt or missing control never passes. In a test function:
//
//   COMPARE_SHOWN(*w, {"Label12=99.6", "-Label14", "red:Text2", "focus:Text2"});
//   COMPARE_SHOWN(*w, expected); // a QStringList from a _data() row
#pragma once

#include "common/ui/window_table.h"

#include <QApplication>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace shown_checks {

// True when `control` stands in `window` itself, not in a window that `window` owns.
inline bool standsIn(const QWidget* control, const QWidget* window) {
    for (const QWidget* w = control->parentWidget(); w; w = w->parentWidget()) {
        if (w == window) return true;
        if (w->isWindow()) return false;
    }
    return false;
}

// The window's own controls of that name.
inline QList<QWidget*> ownControls(const QWidget& window, const QString& name) {
    QList<QWidget*> own;
    for (QWidget* control : window.findChildren<QWidget*>(name))
        if (standsIn(control, &window)) own << control;
    return own;
}

// The mismatch of one expectation, or an empty text when it holds.
inline QString mismatch(const QWidget& window, const QString& expectation) {
    QString rest = expectation;
    enum class Check { Text, Begins, Hidden, HiddenText, Red, White, Focus } check = Check::Text;
    if (rest.startsWith("red:")) {
        check = Check::Red;
        rest = rest.mid(4);
    } else if (rest.startsWith("white:")) {
        check = Check::White;
        rest = rest.mid(6);
    } else if (rest.startsWith("focus:")) {
        check = Check::Focus;
        rest = rest.mid(6);
    } else if (rest.startsWith('~')) {
        check = Check::Begins;
        rest = rest.mid(1);
    } else if (rest.startsWith('-')) {
        rest = rest.mid(1);
        check = rest.contains('=') ? Check::HiddenText : Check::Hidden;
    }
    const qsizetype eq = rest.indexOf('=');
    const bool withText = check == Check::Text || check == Check::Begins || check == Check::HiddenText;
    if (withText && eq < 0) return expectation + ": no text given (name=text)";
    const QString name = withText ? rest.left(eq) : rest;
    const QString text = withText ? rest.mid(eq + 1) : QString();

    const QList<QWidget*> found = ownControls(window, name);
    if (found.isEmpty()) return expectation + ": the window has no control " + name;
    if (found.size() > 1) return expectation + ": the window has more than one control " + name;
    QWidget* control = found.first();
    const QString shows = common::shownText(control);
    const bool hidden = control->isHidden();

    switch (check) {
    case Check::Text:
        if (shows != text) return expectation + ": shows \"" + shows + "\"";
        if (hidden && qobject_cast<QLabel*>(control)) return expectation + ": the label is hidden";
        return {};
    case Check::Begins:
        if (!shows.startsWith(text)) return expectation + ": shows \"" + shows + "\"";
        return {};
    case Check::HiddenText:
        if (!hidden) return expectation + ": shown";
        if (shows != text) return expectation + ": holds \"" + shows + "\"";
        return {};
    case Check::Hidden:
        return hidden ? QString() : expectation + ": shown";
    case Check::Red:
    case Check::White: {
        auto* box = qobject_cast<QLineEdit*>(control);
        if (!box) return expectation + ": not a box";
        const QColor colour = box->palette().color(QPalette::Base);
        const QColor wanted = check == Check::Red ? QColor(255, 0, 0) : QColor(255, 255, 255);
        return colour == wanted ? QString() : expectation + ": painted " + colour.name();
    }
    case Check::Focus: {
        const QWidget* focused = QApplication::focusWidget();
        if (focused == control) return {};
        return expectation + ": the focus is in " + (focused ? focused->objectName() : QString("no control"));
    }
    }
    return {};
}

} // namespace shown_checks

// Every expectation that does not hold, each with what the window shows instead; empty when all hold.
inline QStringList shownMismatches(const QWidget& window, const QStringList& expectations) {
    QStringList mismatches;
    for (const QString& e : expectations)
        if (const QString m = shown_checks::mismatch(window, e); !m.isEmpty()) mismatches << m;
    return mismatches;
}

// The window's one control of that name, or nullptr (none, or more than one).
inline QWidget* ownControl(const QWidget& window, const QString& name) {
    const QList<QWidget*> found = shown_checks::ownControls(window, name);
    return found.size() == 1 ? found.first() : nullptr;
}

// In a test function: every expectation holds, or the test fails listing those that do not.
#define COMPARE_SHOWN(window, ...)                                                                           \
    QCOMPARE(shownMismatches((window), QStringList(__VA_ARGS__)), QStringList())
