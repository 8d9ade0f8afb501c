// Part of the window kit: a window's design is its table of controls. Each row names a control
// (its objectName), its kind, caption, place and size in twips, the frame it stands in, and the
// data the window reads of it (a leave check, a test value); buildControls() makes the widgets in table order
// and keeps each in the window's member named by the row, so nothing is looked up by name afterwards. Twin
// windows differ in their tables.
#pragma once

#include "common/ui/entry_field.h"
#include "common/ui/window_kit.h"

#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMargins>
#include <QPushButton>
#include <span>
#include <string_view>
#include <variant>

namespace common {

// Left, top, width and height in twips.
struct TwipsPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    constexpr QRect px() const { return twipsRect(left, top, width, height); }
};

enum class ControlKind {
    Caption, // a label with fixed text beside another control
    Label,   // a plain label the program writes into (a flag, a title value)
    Result,  // a framed, filled result label, empty until a result is written
    Overlay, // a result label over an entry box, hidden until shown ("Unknown")
    Entry,   // a numeric entry box (typing filter; its leave check comes from the row)
    Box,     // a plain text box (a hidden parameter or flag)
    Button,
    List,  // a drop-down list
    Frame, // a captioned frame holding the rows that name it
    Made,  // a widget of the window's own class, made by the row's `make`
};

// Where the built control is kept: a member of the window of the kind's widget type, or nothing
// (a caption the program never changes). `Extra` are pointers to the window's own widget classes
// (`InputField*`), kept by rows of kind Made.
template <class W, class... Extra>
using ControlMember = std::variant<std::monostate, QLabel * W::*, NumericField * W::*, QLineEdit * W::*,
                                   QPushButton * W::*, QComboBox * W::*, QGroupBox * W::*, Extra W::*...>;

// The row data of a table whose windows read none.
struct NoData {};

template <class W, class RowData = NoData, class... Extra> struct Control {
    ControlMember<W, Extra...> member;
    ControlKind kind = ControlKind::Caption;
    std::string_view name = {}; // objectName: the control name
    std::string_view caption = {};
    TwipsPlace place;
    QGroupBox* W::*frame = nullptr; // the frame it stands in; nullptr: the window itself
    // What the window reads of its row besides the kit: an entry box's leave check, a test
    // value, a list entry's number.
    RowData data{};
    bool hidden = false;
    // Kind Made: makes the widget in `parent`; its name, place and font then come from the row.
    QWidget* (*make)(W& window, const RowData& data, QWidget* parent) = nullptr;
    // Text alignment of a caption, label or box when it is not the look's for its kind.
    Qt::Alignment alignment = {};
    bool bold = false; // the look's font in bold (a heading)
};

// What a row sets past its frame, named instead of counted out in its braces:
//   hidden(Row{&W::Label8, ControlKind::Caption, "Label8", "Please wait ...", place})
//   heading(Row{...}, Qt::AlignLeft | Qt::AlignVCenter)
template <class W, class RowData, class... Extra>
Control<W, RowData, Extra...> hidden(Control<W, RowData, Extra...> row) {
    row.hidden = true;
    return row;
}
// A bold caption with its own alignment.
template <class W, class RowData, class... Extra>
Control<W, RowData, Extra...> heading(Control<W, RowData, Extra...> row, Qt::Alignment alignment) {
    row.bold = true;
    row.alignment = alignment;
    return row;
}
// A caption, label or box whose text has its own alignment.
template <class W, class RowData, class... Extra>
Control<W, RowData, Extra...> aligned(Control<W, RowData, Extra...> row, Qt::Alignment alignment) {
    row.alignment = alignment;
    return row;
}
// A row of kind Made: `make` makes its widget.
template <class W, class RowData, class... Extra>
Control<W, RowData, Extra...> made(Control<W, RowData, Extra...> row,
                                   QWidget* (*make)(W& window, const RowData& data, QWidget* parent)) {
    row.kind = ControlKind::Made;
    row.make = make;
    return row;
}

// Fonts and looks shared by the rows of one window.
struct ControlLook {
    QFont font;               // every control
    QFont frameFont;          // frame captions (their children keep `font`)
    QFont buttonFont;         // push buttons
    ResultLabelStyle result;  // result labels
    ResultLabelStyle overlay; // overlays
    Qt::Alignment captionAlignment = Qt::AlignRight | Qt::AlignVCenter;
    Qt::Alignment entryAlignment = Qt::AlignCenter;
    Qt::Alignment resultAlignment = Qt::AlignCenter; // result labels
    QMargins resultMargins;                          // result labels: air inside the frame
    bool entryFrame = true;                          // entry boxes drawn with their frame
    QColor captionColour;                            // caption text colour; invalid: the palette's
    bool captionWordWrap = false;                    // captions break onto further lines (column headings)
};

namespace detail {
inline QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
QWidget* makeControl(ControlKind kind, const QString& name, const QString& caption, const QRect& place,
                     QWidget* parent, const ControlLook& look);
QWidget* placeMade(QWidget* made, const QString& name, const QRect& place, const ControlLook& look);
} // namespace detail

// Makes the controls of `table` in `area` of `window` (row order: a frame before the rows in it)
// and keeps each in its member; rows outside a frame stand in `area`. `W` may also be a plain
// struct keeping one repeated row of a window's controls.
template <class W, class RowData, class... Extra>
void buildControlsIn(W& window, QWidget& area, std::span<const Control<W, RowData, Extra...>> table,
                     const ControlLook& look) {
    for (const Control<W, RowData, Extra...>& row : table) {
        QWidget* parent = row.frame ? static_cast<QWidget*>(window.*row.frame) : &area;
        QWidget* built = row.kind == ControlKind::Made
                             ? detail::placeMade(row.make(window, row.data, parent), detail::text(row.name),
                                                 row.place.px(), look)
                             : detail::makeControl(row.kind, detail::text(row.name),
                                                   detail::text(row.caption), row.place.px(), parent, look);
        if (row.hidden) built->hide();
        if (row.alignment) {
            if (auto* label = qobject_cast<QLabel*>(built)) label->setAlignment(row.alignment);
            if (auto* box = qobject_cast<QLineEdit*>(built)) box->setAlignment(row.alignment);
        }
        if (row.bold) {
            QFont bold = built->font();
            bold.setBold(true);
            built->setFont(bold);
        }
        std::visit(
            [&](auto member) {
                using Member = decltype(member);
                if constexpr (!std::is_same_v<Member, std::monostate>) {
                    using Widget = std::remove_pointer_t<std::remove_reference_t<decltype(window.*member)>>;
                    auto* widget = qobject_cast<Widget*>(built);
                    Q_ASSERT_X(widget, "buildControls", "a row's kind does not fit its member");
                    window.*member = widget;
                }
            },
            row.member);
    }
}

// Makes the controls of `table` in `window` and keeps each in its member. Rows outside a frame
// stand in `client` where given (a main window's central widget, a frame child's client area),
// else in the window itself; a plain struct `W` needs `client`.
template <class W, class RowData>
void buildControls(W& window, std::span<const Control<W, RowData>> table, const ControlLook& look,
                   QWidget* client = nullptr) {
    if constexpr (std::is_base_of_v<QWidget, W>)
        buildControlsIn<W, RowData>(window, client ? *client : static_cast<QWidget&>(window), table, look);
    else
        buildControlsIn<W, RowData>(window, *client, table, look);
}

// The control a row of `table` keeps in `window`, by the row's name: reports and hand-overs name
// the controls they read as the design does, and read them through the window's table instead of
// searching its widgets. nullptr when no row of that name keeps its control.
template <class W, class RowData, class... Extra>
QWidget* controlOf(const W& window, std::span<const Control<W, RowData, Extra...>> table,
                   std::string_view name) {
    for (const Control<W, RowData, Extra...>& row : table) {
        if (row.name != name) continue;
        QWidget* found = nullptr;
        std::visit(
            [&](auto member) {
                if constexpr (!std::is_same_v<decltype(member), std::monostate>) {
                    if constexpr (std::is_convertible_v<decltype(window.*member), QWidget*>)
                        found = window.*member;
                }
            },
            row.member);
        if (found) return found;
    }
    return nullptr;
}

// The text a control shows: a label's or box's text, a list's current entry; empty otherwise.
QString shownText(const QWidget* control);

} // namespace common
