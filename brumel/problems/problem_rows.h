// The problem windows described as tables of the window kit: the row type, the look, the input
// frame fed from the table of the 38 input fields, and frames of captioned result labels.
#pragma once

#include "brumel/problems/input_fields.h"
#include "brumel/problems/problem_window.h"
#include "brumel/problems/regime_table.h"
#include "brumel/problems/tower_sketch.h"
#include "common/ui/shown_results.h"
#include "common/ui/window_table.h"

#include <QRect>
#include <initializer_list>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace brumel {

// A row of a problem window: an entry box's check is its row of the input field table.
template <class W>
using ProblemRow = common::Control<W, const InputFieldRow*, InputField*, TowerSketch*, RegimeTable*>;

// Every control in the client's own font; captions left-aligned.
common::ControlLook problemLook(const QWidget& client);

// The widget a row keeps in `window`, or nullptr (a caption kept nowhere).
template <class W> QWidget* keptBy(const W& window, const ProblemRow<W>& row) {
    QWidget* kept = nullptr;
    std::visit(
        [&](auto member) {
            if constexpr (!std::is_same_v<decltype(member), std::monostate>) kept = window.*member;
        },
        row.member);
    return kept;
}

// Builds the rows in the window's client and keeps them as the window's table, which the window
// keeps as long as it lives (its controlTable()). The rows list the input fields top to bottom and
// the buttons left to right, which is the keyboard order; a made control that Tab reaches (the
// regime table) comes last.
template <class W> void buildProblemControls(W& window, std::span<const ProblemRow<W>> rows) {
    common::buildControlsIn(window, *window.client(), rows, problemLook(*window.client()));
    std::vector<QWidget*> fields;
    std::vector<QWidget*> buttons;
    std::vector<QWidget*> last;
    for (const ProblemRow<W>& row : rows) {
        if (row.kind == common::ControlKind::Button) buttons.push_back(keptBy(window, row));
        if (row.data) fields.push_back(keptBy(window, row)); // the row of an input field
        if (QWidget* made =
                row.kind == common::ControlKind::Made && !row.data ? keptBy(window, row) : nullptr;
            made && (made->focusPolicy() & Qt::TabFocus))
            last.push_back(made);
    }
    buttons.insert(buttons.end(), last.begin(), last.end());
    window.keepKeyboardOrder(fields, buttons);
    window.keepTable([&window, rows](std::string_view name) { return common::controlOf(window, rows, name); },
                     [&window, rows](std::span<const common::ResultText> texts) {
                         common::showResultTexts(window, rows, texts);
                     });
}

template <class W> QWidget* makeInputField(W& window, const InputFieldRow* const& field, QWidget* parent) {
    auto* box = new InputField(*field, window, parent);
    box->setAlignment(Qt::AlignCenter);
    return box;
}
template <class W> QWidget* makeTowerSketch(W& window, const InputFieldRow* const&, QWidget* parent) {
    return new TowerSketch(window.tower(), parent);
}
template <class W> QWidget* makeRegimeTable(W&, const InputFieldRow* const&, QWidget* parent) {
    return new RegimeTable(parent);
}

inline common::TwipsPlace twipsPlace(const QRect& twips) {
    return {twips.x(), twips.y(), twips.width(), twips.height()};
}

// A control kept in the window's member of the same name: BRUMEL_KEPT(W, l5) gives the member
// &W::l5 with its control name "l5" (and "l5Caption" for a caption beside it), so that each name
// is written once.
template <class W, class Widget> struct Kept {
    Widget* W::*member;
    const char* name;
    const char* captionName;
};
#define BRUMEL_KEPT(W, control)                                                                              \
    (::brumel::Kept<W, std::remove_pointer_t<decltype(W::control)>>{&W::control, #control,                   \
                                                                    #control "Caption"})

// The member of `fields` named `name`; a window without a member for one of its fields in the
// input field table is a fault of its table, found when the window is built.
template <class W>
InputField* W::*fieldMember(std::span<const Kept<W, InputField>> fields, const char* window,
                            const char* name) {
    for (const Kept<W, InputField>& f : fields) {
        if (std::string_view(f.name) == name) return f.member;
    }
    qFatal("%s has no member for its input field %s", window, name);
}

// The input frame of `window` at `placeTwips` kept in `frame`, and per field of the window in the
// input field table (top to bottom) its caption and its box, the box kept in the member of
// `fields` named as the field.
template <class W>
std::vector<ProblemRow<W>> inputRows(const char* window, QGroupBox* W::*frame, const QRect& placeTwips,
                                     std::span<const Kept<W, InputField>> fields) {
    using common::ControlKind;
    const InputFrameRow& frameRow = inputFrame(window);
    std::vector<ProblemRow<W>> rows{
        {frame, ControlKind::Frame, frameRow.name, frameRow.title, twipsPlace(placeTwips)}};
    const std::vector<WindowField> table = inputFieldsOf(window);
    if (table.size() != fields.size()) qFatal("%s keeps members for fields it does not have", window);
    for (const WindowField& field : table) {
        const InputFieldPlace place = inputFieldPlace(int(rows.size() / 2));
        rows.push_back(
            {{}, ControlKind::Caption, field.captionName, field.row->caption, place.caption, frame});
        ProblemRow<W> box{fieldMember(fields, window, field.row->name),
                          ControlKind::Made,
                          field.row->name,
                          "",
                          place.box,
                          frame};
        box.data = field.row;
        rows.push_back(common::made(box, &makeInputField<W>));
    }
    return rows;
}
template <class W>
std::vector<ProblemRow<W>> inputRows(const char* window, QGroupBox* W::*frame, const QRect& placeTwips,
                                     std::initializer_list<Kept<W, InputField>> fields) {
    return inputRows<W>(window, frame, placeTwips,
                        std::span<const Kept<W, InputField>>(fields.begin(), fields.size()));
}

// A result label and the caption on its left.
template <class W> struct CaptionedLabel {
    Kept<W, QLabel> label;
    const char* caption;
};

// A captioned result label in a frame's grid: column 0 or 1, row from the top. Its caption is
// named after the label ("lbl11Caption").
template <class W> struct LabelCell {
    Kept<W, QLabel> label;
    const char* caption;
    int column;
    int row;
};

// The place of the caption and the label of a cell.
struct ResultPlace {
    common::TwipsPlace caption;
    common::TwipsPlace label;
};
ResultPlace resultPlace(int column, int row, int captionWidthTwips, int columnPitchTwips);

// A frame of captioned result labels at `placeTwips`; each column is `columnPitchTwips` wide with
// a caption of `captionWidthTwips`.
template <class W>
std::vector<ProblemRow<W>> resultRows(QGroupBox* W::*frame, const char* name, const char* title,
                                      const QRect& placeTwips, std::initializer_list<LabelCell<W>> cells,
                                      int captionWidthTwips, int columnPitchTwips) {
    using common::ControlKind;
    std::vector<ProblemRow<W>> rows{{frame, ControlKind::Frame, name, title, twipsPlace(placeTwips)}};
    for (const LabelCell<W>& c : cells) {
        const ResultPlace place = resultPlace(c.column, c.row, captionWidthTwips, columnPitchTwips);
        rows.push_back({{}, ControlKind::Caption, c.label.captionName, c.caption, place.caption, frame});
        rows.push_back({c.label.member, ControlKind::Result, c.label.name, "", place.label, frame});
    }
    return rows;
}

// The gap between a caption and its label, in twips.
inline constexpr int kLabelGapTwips = 60;

// Rows `height` high at a pitch of `pitch` from `top` down, all in twips: the caption at
// `captionLeft`, `captionWidth` wide and right-aligned, and its label 60 twips right of it,
// `labelWidth` wide.
template <class W>
std::vector<ProblemRow<W>> labelRows(QGroupBox* W::*frame, std::initializer_list<CaptionedLabel<W>> labels,
                                     int captionLeft, int captionWidth, int labelWidth, int top,
                                     int height = 330, int pitch = 390) {
    std::vector<ProblemRow<W>> rows;
    for (const CaptionedLabel<W>& r : labels) {
        rows.push_back(common::aligned(ProblemRow<W>{{},
                                                     common::ControlKind::Caption,
                                                     "",
                                                     r.caption,
                                                     {captionLeft, top, captionWidth, height},
                                                     frame},
                                       Qt::AlignRight | Qt::AlignVCenter));
        rows.push_back({r.label.member,
                        common::ControlKind::Result,
                        r.label.name,
                        "",
                        {captionLeft + captionWidth + kLabelGapTwips, top, labelWidth, height},
                        frame});
        top += pitch;
    }
    return rows;
}

// Labels without captions, one under the other at `left`, in twips.
template <class W>
std::vector<ProblemRow<W>> labelColumn(QGroupBox* W::*frame, std::initializer_list<Kept<W, QLabel>> labels,
                                       int left, int width, int top, int height, int pitch) {
    std::vector<ProblemRow<W>> rows;
    for (const Kept<W, QLabel>& label : labels) {
        rows.push_back(
            {label.member, common::ControlKind::Result, label.name, "", {left, top, width, height}, frame});
        top += pitch;
    }
    return rows;
}

// Puts the focus into `field` without running the check of the field it leaves.
void focusField(QWidget* field);

template <class W> void append(std::vector<ProblemRow<W>>& rows, const std::vector<ProblemRow<W>>& more) {
    rows.insert(rows.end(), more.begin(), more.end());
}

} // namespace brumel
