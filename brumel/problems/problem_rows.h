// The problem windows described as tables of the window kit: the row type, the look, the input
// frame built from the window's field rows, and frames of captioned result labels.
#pragma once

#include "brumel/problems/input_fields.h"
#include "brumel/problems/problem_window.h"
#include "brumel/problems/regime_table.h"
#include "brumel/problems/tower_sketch.h"
#include "common/ui/shown_results.h"
#include "common/ui/window_table.h"

#include <array>
#include <initializer_list>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace brumel {

// Rows take their controls as KEPT(W, l5) (common/ui/window_table.h).
using common::Kept;

// An input field as its window's table writes it: the member that keeps its box (which names it),
// its caption, initial text and hint, and its check on leaving, whose bound is the calculation's
// (brumel/problems/engine/problem1.h ... problem4.h):
//   {KEPT(Form2, Text14), "Ambient wet bulb temp. IN, [oC]", "21", kWetBulbHint,
//    upTo(kCounterProblem2Bounds.twb_degC, kTemp35)}
template <class W> struct FieldRow {
    Kept<W, InputField> box;
    const char* caption;
    const char* initialText;
    const char* hint;
    FieldCheck check;

    // What the field keeps of its row in window `window`.
    InputFieldRow row(const char* window) const {
        return {window, box.name, caption, initialText, hint, check.kind, check.bound, check.boundMessage};
    }
};

// A row of a problem window: an entry box's check is its field row.
template <class W>
using ProblemRow = common::Control<W, const FieldRow<W>*, InputField*, TowerSketch*, RegimeTable*>;

// Every control in the client's own font; captions left-aligned.
common::ControlLook problemLook(const QWidget& client);

// Builds the rows in the window's client and gives the window the index of the controls they keep.
// The rows list the input fields top to bottom and the buttons left to right, which is the
// keyboard order; a made control that Tab reaches (the regime table) comes last.
template <class W> void buildProblemControls(W& window, const std::vector<ProblemRow<W>>& rows) {
    const common::ControlIndex controls = common::buildControlsIn(
        window, *window.client(), std::span<const ProblemRow<W>>(rows), problemLook(*window.client()));
    std::vector<QWidget*> fields;
    std::vector<QWidget*> buttons;
    std::vector<QWidget*> last;
    for (const ProblemRow<W>& row : rows) {
        QWidget* kept = common::controlOf(controls, row.name);
        if (row.kind == common::ControlKind::Button) buttons.push_back(kept);
        if (row.data) fields.push_back(kept); // an input field
        if (row.kind == common::ControlKind::Made && !row.data && kept &&
            (kept->focusPolicy() & Qt::TabFocus))
            last.push_back(kept);
    }
    buttons.insert(buttons.end(), last.begin(), last.end());
    window.keepKeyboardOrder(fields, buttons);
    window.keepControls(controls);
}

template <class W> QWidget* makeInputField(W& window, const FieldRow<W>* const& field, QWidget* parent) {
    auto* box = new InputField(field->row(window.layout().windowName), window, parent);
    box->setAlignment(Qt::AlignCenter);
    return box;
}
template <class W> QWidget* makeTowerSketch(W& window, const FieldRow<W>* const&, QWidget* parent) {
    return new TowerSketch(window.tower(), parent);
}
template <class W> QWidget* makeRegimeTable(W&, const FieldRow<W>* const&, QWidget* parent) {
    return new RegimeTable(parent);
}

// The input frame of `window` at `place` kept in `frame`, and per field (top to bottom) its
// caption and its box.
template <class W, std::size_t N>
std::vector<ProblemRow<W>> inputRows(const char* window, QGroupBox* W::*frame,
                                     const common::TwipsPlace& place,
                                     const std::array<const FieldRow<W>*, N>& fields) {
    using common::ControlKind;
    const InputFrameRow& frameRow = inputFrame(window);
    std::vector<ProblemRow<W>> rows{{frame, ControlKind::Frame, frameRow.name, frameRow.title, place}};
    for (const FieldRow<W>* field : fields) {
        const InputFieldPlace at = inputFieldPlace(int(rows.size() / 2));
        rows.push_back(
            {{}, ControlKind::Caption, fieldCaptionName(field->box.name), field->caption, at.caption, frame});
        ProblemRow<W> box{field->box.member, ControlKind::Made, field->box.name, "", at.box, frame};
        box.data = field;
        rows.push_back(common::made(box, &makeInputField<W>));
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

// A frame of captioned result labels at `framePlace`; each column is `columnPitchTwips` wide with a
// caption of `captionWidthTwips`.
template <class W>
std::vector<ProblemRow<W>>
resultRows(QGroupBox* W::*frame, const char* name, const char* title, const common::TwipsPlace& framePlace,
           std::initializer_list<LabelCell<W>> cells, int captionWidthTwips, int columnPitchTwips) {
    using common::ControlKind;
    std::vector<ProblemRow<W>> rows{{frame, ControlKind::Frame, name, title, framePlace}};
    for (const LabelCell<W>& c : cells) {
        const ResultPlace place = resultPlace(c.column, c.row, captionWidthTwips, columnPitchTwips);
        rows.push_back({{}, ControlKind::Caption, c.label.captionName, c.caption, place.caption, frame});
        rows.push_back({c.label.member, ControlKind::Result, c.label.name, "", place.label, frame});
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
