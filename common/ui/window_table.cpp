/*
 * Makes the widget of each table row with the window's shared look, and keeps the by-name index
 * through which result tables and reports reach controls. makeControl builds the kit's own kinds,
 * placeMade names and places a widget that a row made itself, and shownText reads back what a
 * label, box or list shows.
 */
#include "window_table.h"

namespace common::detail {

QWidget* makeControl(ControlKind kind, const QString& name, const QString& caption, const QRect& place,
                     QWidget* parent, const ControlLook& look) {
    QWidget* w = nullptr;
    switch (kind) {
    case ControlKind::Caption:
        w = makeCaption(parent, caption, place, look.captionAlignment);
        // makeCaption always makes a QLabel, so this cast holds.
        static_cast<QLabel*>(w)->setWordWrap(look.captionWordWrap);
        if (look.captionColour.isValid()) {
            QPalette palette = w->palette();
            palette.setColor(QPalette::WindowText, look.captionColour);
            w->setPalette(palette);
        }
        break;
    case ControlKind::Label: {
        auto* label = new QLabel(caption, parent);
        label->setAlignment(look.captionAlignment);
        w = label;
        break;
    }
    case ControlKind::Result: {
        auto* label = makeResultLabel(parent, name, place, look.result);
        // makeResultLabel centres the text; the look's alignment replaces that here.
        label->setAlignment(look.resultAlignment);
        // A frame's width lives in its contents margins: only a look that asks for air replaces them.
        if (!look.resultMargins.isNull()) label->setContentsMargins(look.resultMargins);
        w = label;
        break;
    }
    case ControlKind::Overlay:
        w = makeResultLabel(parent, name, place, look.overlay);
        // The caption is its fixed text, and it stays hidden until the program shows it.
        static_cast<QLabel*>(w)->setText(caption);
        w->hide();
        break;
    case ControlKind::Entry: {
        auto* box = new NumericField(name, parent);
        box->setAlignment(look.entryAlignment);
        box->setFrame(look.entryFrame);
        w = box;
        break;
    }
    case ControlKind::Box:
        w = new QLineEdit(caption, parent);
        break;
    case ControlKind::Button: {
        auto* button = makeButton(parent, name, caption, place, look.buttonFont);
        button->setAutoDefault(false);
        w = button;
        break;
    }
    case ControlKind::List:
        w = new QComboBox(parent);
        break;
    case ControlKind::Made:
        // Made rows are built by buildControlsIn through the row's make and placeMade, so this
        // case returns before the naming and placing below.
        Q_ASSERT_X(false, "makeControl", "a made control comes from its row's make");
        return nullptr;
    case ControlKind::Frame: {
        auto* frame = new QGroupBox(caption, parent);
        frame->setFont(look.frameFont);
        w = frame;
        break;
    }
    }
    w->setObjectName(name);
    w->setGeometry(place);
    // Buttons keep the buttonFont that makeButton set and frames keep the frameFont, so only the
    // other kinds take the common font.
    if (kind != ControlKind::Button && kind != ControlKind::Frame) w->setFont(look.font);
    return w;
}

QWidget* placeMade(QWidget* made, const QString& name, const QRect& place, const ControlLook& look) {
    made->setObjectName(name);
    made->setGeometry(place);
    made->setFont(look.font);
    return made;
}

} // namespace common::detail

namespace common {

void ControlIndex::keep(std::string_view name, QWidget* control) {
    // emplace keeps an existing entry, so the first control kept under a name wins; an empty name
    // or a null control is not indexed.
    if (!name.empty() && control) byName_.emplace(std::string(name), control);
}

void ControlIndex::add(const ControlIndex& more) {
    for (const auto& [name, control] : more.byName_)
        byName_.emplace(name, control);
    // Entries are appended without any check for duplicates, so adding the same index twice lists
    // its entry boxes twice.
    entries_.insert(entries_.end(), more.entries_.begin(), more.entries_.end());
}

QWidget* controlOf(const ControlIndex& controls, std::string_view name) {
    // The map's transparent comparator lets a string_view be looked up without building a
    // std::string.
    const auto found = controls.byName_.find(name);
    return found == controls.byName_.end() ? nullptr : found->second;
}

QString shownText(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (const auto* box = qobject_cast<const QLineEdit*>(control)) return box->text();
    if (const auto* list = qobject_cast<const QComboBox*>(control)) return list->currentText();
    return {};
}

} // namespace common
