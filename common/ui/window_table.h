// Part of the window kit: a window's design is its table of controls. Each row names a control
// (its objectName), its kind, caption, place and size in twips, the frame it stands in, and its
// display format or leave check; buildControls() makes the widgets in table order and keeps each
// in the window's member named by the row, so nothing is looked up by name afterwards. Twin
// windows differ in their tables.
#pragma once

#include "common/ui/entry_field.h"
#include "common/ui/window_kit.h"

#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <span>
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

struct NoCheck {};

template <class W, class Check = NoCheck, class... Extra> struct Control {
    ControlMember<W, Extra...> member;
    ControlKind kind = ControlKind::Caption;
    const char* name = ""; // objectName: the control name
    const char* caption = "";
    TwipsPlace place;
    QGroupBox* W::*frame = nullptr; // the frame it stands in; nullptr: the window itself
    const char* format = nullptr;   // display pattern of a result ("###0.0")
    Check check{};                  // leave check of an entry box, read by the window
    bool hidden = false;
    // Kind Made: makes the widget in `parent`; its name, place and font then come from the row.
    QWidget* (*make)(W& window, const Check& check, QWidget* parent) = nullptr;
    // Alignment of a caption or label when it is not the look's.
    Qt::Alignment alignment = {};
};

// Fonts and looks shared by the rows of one window.
struct ControlLook {
    QFont font;               // every control
    QFont frameFont;          // frame captions (their children keep `font`)
    QFont buttonFont;         // push buttons
    ResultLabelStyle result;  // result labels
    ResultLabelStyle overlay; // overlays
    Qt::Alignment captionAlignment = Qt::AlignRight | Qt::AlignVCenter;
    Qt::Alignment entryAlignment = Qt::AlignCenter;
};

namespace detail {
QWidget* makeControl(ControlKind kind, const QString& name, const QString& caption, const QRect& place,
                     QWidget* parent, const ControlLook& look);
QWidget* placeMade(QWidget* made, const QString& name, const QRect& place, const ControlLook& look);
} // namespace detail

// Makes the controls of `table` in `area` of `window` (row order: a frame before the rows in it)
// and keeps each in its member; rows outside a frame stand in `area`.
template <class W, class Check, class... Extra>
void buildControlsIn(W& window, QWidget& area, std::span<const Control<W, Check, Extra...>> table,
                     const ControlLook& look) {
    for (const Control<W, Check, Extra...>& row : table) {
        QWidget* parent = row.frame ? static_cast<QWidget*>(window.*row.frame) : &area;
        ControlLook rowLook = look;
        if (row.alignment) rowLook.captionAlignment = row.alignment;
        QWidget* built =
            row.kind == ControlKind::Made
                ? detail::placeMade(row.make(window, row.check, parent), QString::fromUtf8(row.name),
                                    row.place.px(), look)
                : detail::makeControl(row.kind, QString::fromUtf8(row.name), QString::fromUtf8(row.caption),
                                      row.place.px(), parent, rowLook);
        if (row.hidden) built->hide();
        std::visit(
            [&](auto member) {
                using Member = decltype(member);
                if constexpr (!std::is_same_v<Member, std::monostate>) {
                    using Widget = std::remove_pointer_t<std::remove_reference_t<decltype(window.*member)>>;
                    auto* widget = qobject_cast<Widget*>(built);
                    Q_ASSERT_X(widget, row.name, "the row's kind does not fit its member");
                    window.*member = widget;
                }
            },
            row.member);
    }
}

// Makes the controls of `table` in `window` (row order: a frame before the rows in it) and keeps
// each in its member.
template <class W, class Check>
void buildControls(W& window, std::span<const Control<W, Check>> table, const ControlLook& look) {
    buildControlsIn<W, Check>(window, window, table, look);
}

} // namespace common
