// Part of the window kit: a window's design is its table of controls. Each row names a control
// (its objectName), its kind, caption, place and size in twips, the frame it stands in, and the
// data the window reads of it (an entry box's engine input and check, a test value); buildControls()
// makes the widgets in table order, keeps each in the window's member named by the row, installs each
// entry box's check (common/ui/entry_row.h) and gives the index of the kept controls by name, which
// reports and result tables read (nothing searches the widget tree). Twin windows differ in their
// tables.
#pragma once

#include "common/ui/entry_field.h"
#include "common/ui/entry_row.h"
#include "common/ui/window_kit.h"

#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMargins>
#include <QPushButton>
#include <concepts>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace common {

enum class ControlKind {
    Caption, // a label with fixed text beside another control
    Label,   // a plain label the program writes into (a flag, a title value)
    Result,  // a framed, filled result label, empty until a result is written
    Overlay, // a result label over an entry box, hidden until shown ("Unknown")
    Entry,   // a numeric entry box (typing filter; its check on leaving is its row's)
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
    // What the window reads of its row besides the kit: an entry box's engine input and check
    // (common::Entry, which the kit installs), a test value, a list entry's number.
    RowData data{};
    bool hidden = false;
    // Kind Made: makes the widget in `parent`; its name, place and font then come from the row.
    QWidget* (*make)(W& window, const RowData& data, QWidget* parent) = nullptr;
    // Text alignment of a caption, label or box when it is not the look's for its kind.
    Qt::Alignment alignment = {};
    bool bold = false; // the look's font in bold (a heading)
};

// A control kept in the window's member of the same name: KEPT(W, Label17) gives the member
// &W::Label17 with its control name "Label17" (and "Label17Caption" for a caption beside it), so
// that each name is written once. A member named otherwise than its control is written out.
template <class W, class Widget> struct Kept {
    Widget* W::*member;
    const char* name;
    const char* captionName;
};
#define KEPT(W, control)                                                                                     \
    (::common::Kept<W, std::remove_pointer_t<decltype(W::control)>>{&W::control, #control,                   \
                                                                    #control "Caption"})

// A row of a kept control, becoming the row of whichever table holds it:
//   row(KEPT(Form2, Label21), ControlKind::Result, "", loss(960), &Form2::Frame3)
template <class W, class Widget> struct KeptRow {
    Kept<W, Widget> kept;
    ControlKind kind;
    std::string_view caption;
    TwipsPlace place;
    QGroupBox* W::*frame;
    bool hidden = false;
    Qt::Alignment alignment = {};
    bool bold = false;

    template <class RowData, class... Extra> constexpr operator Control<W, RowData, Extra...>() const {
        return {.member = kept.member,
                .kind = kind,
                .name = kept.name,
                .caption = caption,
                .place = place,
                .frame = frame,
                .hidden = hidden,
                .alignment = alignment,
                .bold = bold};
    }
};
template <class W, class Widget>
constexpr KeptRow<W, Widget> row(Kept<W, Widget> kept, ControlKind kind, std::string_view caption,
                                 TwipsPlace place, QGroupBox* W::*frame = nullptr) {
    return {kept, kind, caption, place, frame};
}

// What a row sets past its frame, named instead of counted out in its braces:
//   hidden(Row{&W::Label8, ControlKind::Caption, "Label8", "Please wait ...", place})
//   heading(row(KEPT(W, Label10), ControlKind::Caption, "THERMODYNAMIC PROPERTIES", place), Qt::AlignLeft)
// A row written out or a kept row.
template <class Row>
concept TableRow = requires(Row row) {
    row.hidden = true;
    row.alignment = Qt::Alignment{};
    row.bold = true;
};
template <TableRow Row> constexpr Row hidden(Row row) {
    row.hidden = true;
    return row;
}
// A bold caption with its own alignment.
template <TableRow Row> constexpr Row heading(Row row, Qt::Alignment alignment) {
    row.bold = true;
    row.alignment = alignment;
    return row;
}
// A caption, label or box whose text has its own alignment.
template <TableRow Row> constexpr Row aligned(Row row, Qt::Alignment alignment) {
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
// A kept row of kind Made, becoming the row of whichever table holds it:
//   made(row(KEPT(Form1, Option1), ControlKind::Made, "", place, &Form1::Frame1), &makeOption)
template <class W, class Widget, class RowData> struct MadeRow {
    KeptRow<W, Widget> kept;
    QWidget* (*make)(W& window, const RowData& data, QWidget* parent);

    template <class... Extra> constexpr operator Control<W, RowData, Extra...>() const {
        Control<W, RowData, Extra...> row = kept;
        row.kind = ControlKind::Made;
        row.make = make;
        return row;
    }
};
template <class W, class Widget, class RowData>
constexpr MadeRow<W, Widget, RowData>
made(KeptRow<W, Widget> row, QWidget* (*make)(W& window, const RowData& data, QWidget* parent)) {
    return {row, make};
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
    EntryRules entries;                              // the program's way with its entry boxes
};

// An entry box a table built, with its check as installed: what a test over every window's entry
// rows reads.
struct BuiltEntry {
    QLineEdit* box = nullptr;
    EntryTest test;
    QLineEdit* partner = nullptr; // Order
    bool own = false;             // the window's own check runs last
};

// The controls a window built from its tables, by control name: what a report, a hand-over or a
// result table reaches by name. Filled by buildControls with every row that keeps its control in a
// member (a caption the program never changes is not in it); the first row of a name stays. A
// window built from several tables adds their indexes into its one. It also lists the entry boxes
// whose checks the tables installed, in table order.
class ControlIndex {
  public:
    void keep(std::string_view name, QWidget* control);
    void keepEntry(const BuiltEntry& entry) { entries_.push_back(entry); }
    void add(const ControlIndex& more);
    const std::vector<BuiltEntry>& entries() const { return entries_; }

  private:
    friend QWidget* controlOf(const ControlIndex& controls, std::string_view name);
    std::map<std::string, QWidget*, std::less<>> byName_;
    std::vector<BuiltEntry> entries_;
};

// The control of that name in `controls`, or nullptr.
QWidget* controlOf(const ControlIndex& controls, std::string_view name);

namespace detail {
inline QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
QWidget* makeControl(ControlKind kind, const QString& name, const QString& caption, const QRect& place,
                     QWidget* parent, const ControlLook& look);
QWidget* placeMade(QWidget* made, const QString& name, const QRect& place, const ControlLook& look);

// The entry check a row's data holds (itself or through a pointer), or nullptr.
template <class W, class RowData> const EntryCheck<W>* entryCheckOf(const RowData& data) {
    if constexpr (requires {
                      { data.check } -> std::convertible_to<const EntryCheck<W>&>;
                  })
        return &data.check;
    else if constexpr (requires {
                           { data->check } -> std::convertible_to<const EntryCheck<W>&>;
                       })
        return data ? &data->check : nullptr;
    else
        return nullptr;
}
} // namespace detail

// Makes the controls of `table` in `area` of `window` (row order: a frame before the rows in it)
// and keeps each in its member; rows outside a frame stand in `area`. An entry box whose row data
// holds a check (common::Entry) gets it, as the look's rules say. `W` may also be a plain struct
// keeping one repeated row of a window's controls. Gives the index of the kept controls.
template <class W, class RowData, class... Extra>
ControlIndex buildControlsIn(W& window, QWidget& area, std::span<const Control<W, RowData, Extra...>> table,
                             const ControlLook& look) {
    ControlIndex index;
    std::vector<std::pair<QLineEdit*, const EntryCheck<W>*>> entries;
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
                    index.keep(row.name, built);
                }
            },
            row.member);
        if (const EntryCheck<W>* check = detail::entryCheckOf<W>(row.data)) {
            if (auto* box = qobject_cast<NumericField*>(built)) {
                watchEntry(window, box, *check, look.entries);
                entries.emplace_back(box, check);
            }
        }
    }
    // Partners stand anywhere in the table: named once every row is built.
    for (const auto& [box, check] : entries)
        index.keepEntry(
            {box, *check, check->partner ? window.*check->partner : nullptr, check->own != nullptr});
    return index;
}

// Makes the controls of `table` in `window` and keeps each in its member. Rows outside a frame
// stand in `client` where given (a main window's central widget, a frame child's client area),
// else in the window itself; a plain struct `W` needs `client`. Gives the index of the kept controls.
template <class W, class RowData>
ControlIndex buildControls(W& window, std::span<const Control<W, RowData>> table, const ControlLook& look,
                           QWidget* client = nullptr) {
    if constexpr (std::is_base_of_v<QWidget, W>)
        return buildControlsIn<W, RowData>(window, client ? *client : static_cast<QWidget&>(window), table,
                                           look);
    else
        return buildControlsIn<W, RowData>(window, *client, table, look);
}

// The text a control shows: a label's or box's text, a list's current entry; empty otherwise.
QString shownText(const QWidget* control);

} // namespace common
