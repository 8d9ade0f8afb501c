// The problem windows described as tables of the window kit: the row type, the look, the input
// frame built from the window's field rows, and frames of captioned result labels.
#pragma once

#include "brumel/problems/input_fields.h"
#include "brumel/problems/problem_window.h"
#include "brumel/problems/regime_table.h"
#include "brumel/problems/tower_sketch.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/shown_results.h"
#include "common/ui/window_table.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace brumel {

// Rows take their controls as KEPT(W, l5) (common/ui/window_table.h).
using common::Kept;

// What the window kit reads of an input field's row: its initial text, the hint a click shows and
// its check on leaving, which the kit installs.
template <class W> struct FieldData {
    const char* initialText = nullptr;
    const char* hint = nullptr;
    common::EntryCheck<W> check{};
};

// An input field as its window's table writes it (brumel/problems/field_tables.h): the member that
// keeps its box (which names it), the calculation's input it holds, its caption, initial text and
// hint, and its check on leaving, whose bound is the calculation's (brumel/problems/engine/problem1.h
// ... problem4.h):
//   field(KEPT(Form2, Text14), &Problem2Inputs::twb_degC, "Ambient wet bulb temp. IN, [oC]", "21",
//         kWetBulbHint, common::upTo(kCounterProblem2Bounds.twb_degC, kTemp35))
template <class W, class Inputs> struct Field : common::Entry<W, Inputs> {
    Kept<W, InputField> box{};
    const char* caption = nullptr;
    const char* initialText = nullptr;
    const char* hint = nullptr;
};
template <class W, class Inputs>
constexpr Field<W, Inputs> field(Kept<W, InputField> box, double Inputs::*member, const char* caption,
                                 const char* initialText, const char* hint,
                                 std::type_identity_t<common::EntryCheck<W>> check) {
    Field<W, Inputs> f;
    f.member = member;
    f.check = check;
    f.box = box;
    f.caption = caption;
    f.initialText = initialText;
    f.hint = hint;
    return f;
}

// A window's fields top to bottom, as its table lists them (brumel/problems/field_tables.h; the
// table's size is its rows' count). A parameter of this type takes no part in deducing the window.
template <class W, class Inputs> using Fields = std::type_identity_t<std::span<const Field<W, Inputs>>>;

// The box of `fields` in `window` that holds `member`, or nullptr.
template <class W, class Inputs>
InputField* fieldBox(const W& window, Fields<W, Inputs> fields, double Inputs::*member) {
    for (const Field<W, Inputs>& f : fields)
        if (f.member == member) return window.*f.box.member;
    return nullptr;
}

// The boxes of `fields` in `window` by the input each holds.
template <class Inputs> using FieldBoxes = std::function<QLineEdit*(double Inputs::*member)>;
template <class Inputs, class W> FieldBoxes<Inputs> fieldBoxes(const W& window, Fields<W, Inputs> fields) {
    return
        [&window, fields](double Inputs::*member) -> QLineEdit* { return fieldBox(window, fields, member); };
}

// The numbers the fields of `window` hold, each into the input its row names; false when one holds
// none.
template <class W, class Inputs> bool readFields(const W& window, Fields<W, Inputs> fields, Inputs& in) {
    for (const Field<W, Inputs>& f : fields) {
        const std::optional<double> value = common::toNumber((window.*f.box.member)->text());
        if (!value) return false;
        in.*f.member = *value;
    }
    return true;
}

// The text of the label in which `rows` show `value` in `window`; empty when none does.
template <class Result>
QString shownResult(const ProblemWindow& window, ResultRows<Result> rows, double Result::*value) {
    for (const common::ResultRow<Result>& row : rows)
        if (row.value == value)
            if (const auto* label =
                    qobject_cast<const QLabel*>(common::controlOf(window.controls(), row.control)))
                return label->text();
    return {};
}

// A row of a problem window: an input field's row data is what the kit reads of it.
template <class W>
using ProblemRow = common::Control<W, FieldData<W>, InputField*, TowerSketch*, RegimeTable*>;

// Every control in the client's own font; captions left-aligned.
common::ControlLook problemLook(const QWidget& client);

// Builds the rows in the window's client and gives the window the index of the controls they keep.
// The rows list the input fields top to bottom and the buttons left to right, which is the
// keyboard order; a made control that Tab reaches (the regime table) comes last.
template <class W> void buildProblemControls(W& window, const std::vector<ProblemRow<W>>& rows) {
    common::ControlLook look = problemLook(*window.client());
    look.entries = kFieldRules;
    const common::ControlIndex controls =
        common::buildControlsIn(window, *window.client(), std::span<const ProblemRow<W>>(rows), look);
    std::vector<QWidget*> fields;
    std::vector<QWidget*> buttons;
    std::vector<QWidget*> last;
    for (const ProblemRow<W>& row : rows) {
        QWidget* kept = common::controlOf(controls, row.name);
        if (row.kind == common::ControlKind::Button) buttons.push_back(kept);
        const bool field = qobject_cast<InputField*>(kept) != nullptr;
        if (field) fields.push_back(kept);
        if (row.kind == common::ControlKind::Made && !field && kept && (kept->focusPolicy() & Qt::TabFocus))
            last.push_back(kept);
    }
    buttons.insert(buttons.end(), last.begin(), last.end());
    window.keepKeyboardOrder(fields, buttons);
    window.keepControls(controls);
}

template <class W> QWidget* makeInputField(W& window, const FieldData<W>& field, QWidget* parent) {
    auto* box = new InputField(field.initialText, field.hint, window, parent);
    box->setAlignment(Qt::AlignCenter);
    return box;
}
template <class W> QWidget* makeTowerSketch(W& window, const FieldData<W>&, QWidget* parent) {
    return new TowerSketch(window.tower(), parent);
}
template <class W> QWidget* makeRegimeTable(W&, const FieldData<W>&, QWidget* parent) {
    return new RegimeTable(parent);
}

// The input frame `InputFrame` titled `title` at `place`, and per field (top to bottom) its caption
// and its box.
template <class W, class Inputs>
std::vector<ProblemRow<W>> inputRows(const char* title, const common::TwipsPlace& place,
                                     Fields<W, Inputs> fields) {
    using common::ControlKind;
    QGroupBox* W::*frame = &W::InputFrame;
    std::vector<ProblemRow<W>> rows{common::row(KEPT(W, InputFrame), ControlKind::Frame, title, place)};
    for (const Field<W, Inputs>& field : fields) {
        const InputFieldPlace at = inputFieldPlace(int(rows.size() / 2));
        rows.push_back(
            {{}, ControlKind::Caption, fieldCaptionName(field.box.name), field.caption, at.caption, frame});
        rows.push_back({.member = field.box.member,
                        .kind = ControlKind::Made,
                        .name = field.box.name,
                        .place = at.box,
                        .frame = frame,
                        .data = {.initialText = field.initialText, .hint = field.hint, .check = field.check},
                        .make = &makeInputField<W>});
    }
    return rows;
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

// The frame `frame` of captioned result labels at `framePlace`; each column is `columnPitchTwips`
// wide with a caption of `captionWidthTwips`.
template <class W>
std::vector<ProblemRow<W>>
resultRows(Kept<W, QGroupBox> frame, const char* title, const common::TwipsPlace& framePlace,
           std::initializer_list<LabelCell<W>> cells, int captionWidthTwips, int columnPitchTwips) {
    using common::ControlKind;
    std::vector<ProblemRow<W>> rows{common::row(frame, ControlKind::Frame, title, framePlace)};
    for (const LabelCell<W>& c : cells) {
        const ResultPlace place = resultPlace(c.column, c.row, captionWidthTwips, columnPitchTwips);
        rows.push_back(
            {{}, ControlKind::Caption, c.label.captionName, c.caption, place.caption, frame.member});
        rows.push_back(common::row(c.label, ControlKind::Result, "", place.label, frame.member));
    }
    return rows;
}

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
        rows.push_back(common::row(r.label, common::ControlKind::Result, "",
                                   {captionLeft + captionWidth + kLabelGapTwips, top, labelWidth, height},
                                   frame));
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
            common::row(label, common::ControlKind::Result, "", {left, top, width, height}, frame));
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
