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
// the buttons left to right, which is the keyboard order.
template <class W> void buildProblemControls(W& window, std::span<const ProblemRow<W>> rows) {
    common::buildControlsIn(window, *window.client(), rows, problemLook(*window.client()));
    std::vector<QWidget*> fields;
    std::vector<QWidget*> buttons;
    for (const ProblemRow<W>& row : rows) {
        if (row.kind == common::ControlKind::Button) buttons.push_back(keptBy(window, row));
        if (row.data) fields.push_back(keptBy(window, row)); // the row of an input field
    }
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

// An input field of a window: the member that keeps it, with its control name ("Text13").
template <class W> struct FieldMember {
    InputField* W::*member;
    const char* name;
};

// The member of `members` named `name`; a window without a member for one of its fields in the
// input field table is a fault of its table, found when the window is built.
template <class W>
InputField* W::*fieldMember(std::span<const FieldMember<W>> members, const char* window, const char* name) {
    for (const FieldMember<W>& m : members) {
        if (std::string_view(m.name) == name) return m.member;
    }
    qFatal("%s has no member for its input field %s", window, name);
}

// The input frame of `window` at `placeTwips` kept in `frame`, and per field of the window in the
// input field table (top to bottom) its caption and its box, the box kept in the member that
// `members` names with the field's control name.
template <class W>
std::vector<ProblemRow<W>> inputRows(const char* window, QGroupBox* W::*frame, const QRect& placeTwips,
                                     std::span<const FieldMember<W>> members) {
    using common::ControlKind;
    const InputFrameRow& frameRow = inputFrame(window);
    std::vector<ProblemRow<W>> rows{
        {frame, ControlKind::Frame, frameRow.name, frameRow.title, twipsPlace(placeTwips)}};
    const std::vector<WindowField> table = inputFieldsOf(window);
    if (table.size() != members.size()) qFatal("%s keeps members for fields it does not have", window);
    for (const WindowField& field : table) {
        const InputFieldPlace place = inputFieldPlace(int(rows.size() / 2));
        rows.push_back(
            {{}, ControlKind::Caption, field.captionName, field.row->caption, place.caption, frame});
        ProblemRow<W> box{fieldMember(members, window, field.row->name),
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
                                     std::initializer_list<FieldMember<W>> members) {
    return inputRows<W>(window, frame, placeTwips,
                        std::span<const FieldMember<W>>(members.begin(), members.size()));
}

// One result label: where it is kept, its control name, the caption on its left, and its cell in
// the frame (column 0 or 1, row from the top).
template <class W> struct ResultRowOf {
    QLabel* W::*member;
    const char* name;
    const char* captionName;
    const char* caption;
    int column;
    int row;
};

// The place of the caption and the label of a result row.
struct ResultPlace {
    common::TwipsPlace caption;
    common::TwipsPlace label;
};
ResultPlace resultPlace(int column, int row, int captionWidthTwips, int columnPitchTwips);

// A frame of captioned result labels at `placeTwips`; each column is `columnPitchTwips` wide with
// a caption of `captionWidthTwips`.
template <class W>
std::vector<ProblemRow<W>> resultRows(QGroupBox* W::*frame, const char* name, const char* title,
                                      const QRect& placeTwips, std::initializer_list<ResultRowOf<W>> labels,
                                      int captionWidthTwips, int columnPitchTwips) {
    using common::ControlKind;
    std::vector<ProblemRow<W>> rows{{frame, ControlKind::Frame, name, title, twipsPlace(placeTwips)}};
    for (const ResultRowOf<W>& r : labels) {
        const ResultPlace place = resultPlace(r.column, r.row, captionWidthTwips, columnPitchTwips);
        rows.push_back({{}, ControlKind::Caption, r.captionName, r.caption, place.caption, frame});
        rows.push_back({r.member, ControlKind::Result, r.name, "", place.label, frame});
    }
    return rows;
}

// A place given in pixels of the old layout, in twips.
constexpr common::TwipsPlace pxPlace(int left, int top, int width, int height) {
    return {left * common::kTwipsPerPixel, top * common::kTwipsPerPixel, width * common::kTwipsPerPixel,
            height * common::kTwipsPerPixel};
}

// One result label of a frame and the caption on its row.
template <class W> struct LabelRowOf {
    QLabel* W::*member;
    const char* name;
    const char* caption;
};

// Rows `heightPx` high at a pitch of `pitchPx` from `topPx` down: the caption at
// `captionLeftPx`, `captionWidthPx` wide and right-aligned, and its label 4 px right of it,
// `labelWidthPx` wide.
template <class W>
std::vector<ProblemRow<W>> labelRows(QGroupBox* W::*frame, std::initializer_list<LabelRowOf<W>> labels,
                                     int captionLeftPx, int captionWidthPx, int labelWidthPx, int topPx,
                                     int heightPx = 22, int pitchPx = 26) {
    std::vector<ProblemRow<W>> rows;
    for (const LabelRowOf<W>& r : labels) {
        rows.push_back(common::aligned(ProblemRow<W>{{},
                                                     common::ControlKind::Caption,
                                                     "",
                                                     r.caption,
                                                     pxPlace(captionLeftPx, topPx, captionWidthPx, heightPx),
                                                     frame},
                                       Qt::AlignRight | Qt::AlignVCenter));
        rows.push_back({r.member, common::ControlKind::Result, r.name, "",
                        pxPlace(captionLeftPx + captionWidthPx + 4, topPx, labelWidthPx, heightPx), frame});
        topPx += pitchPx;
    }
    return rows;
}

// Labels without captions, one under the other at `leftPx`.
template <class W>
std::vector<ProblemRow<W>> labelColumn(QGroupBox* W::*frame, std::initializer_list<LabelRowOf<W>> labels,
                                       int leftPx, int widthPx, int topPx, int heightPx, int pitchPx) {
    std::vector<ProblemRow<W>> rows;
    for (const LabelRowOf<W>& r : labels) {
        rows.push_back({r.member, common::ControlKind::Result, r.name, "",
                        pxPlace(leftPx, topPx, widthPx, heightPx), frame});
        topPx += pitchPx;
    }
    return rows;
}

// Puts the focus into `field` without running the check of the field it leaves.
void focusField(QWidget* field);

template <class W> void append(std::vector<ProblemRow<W>>& rows, const std::vector<ProblemRow<W>>& more) {
    rows.insert(rows.end(), more.begin(), more.end());
}

} // namespace brumel
