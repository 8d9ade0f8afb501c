/*
 * Helpers for the Problem 2 and 3 windows: frames of result labels laid out row by row, a
 * control's text looked up by object name, a result written into a named label, and focus moved
 * without the leave check.
 */
#include "brumel/problems/label_rows.h"

#include "common/ui/leave_guard.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/window_kit.h"

#include <QLineEdit>

namespace brumel {

void LabelRows::add(QGroupBox* frame, std::initializer_list<LabelRow> rows, int captionLeft, int captionWidth,
                    int labelWidth, int top, std::map<std::string, QLabel*>& out, bool withCaptions,
                    int labelLeft) const {
    for (const LabelRow& row : rows) {
        if (withCaptions)
            common::makeCaption(frame, row.caption, QRect(captionLeft, top, captionWidth, height_));
        // By default the label starts 4 px right of the caption: a caption at 10 that is 200 wide
        // puts it at 214.
        const int left = labelLeft >= 0 ? labelLeft : captionLeft + captionWidth + 4;
        out[row.name] = common::makeResultLabel(frame, row.name, QRect(left, top, labelWidth, height_));
        // With a pitch of 25, rows starting at 30 sit at 30, 55, 80 and so on.
        top += pitch_;
    }
}

QGroupBox* makeFrame(QWidget* parent, const char* title, const QRect& place) {
    auto* frame = new QGroupBox(title, parent);
    frame->setGeometry(place);
    return frame;
}

QString textOf(QWidget& window, const char* name) {
    // Labels are searched first, so a label wins over a field of the same name.
    if (auto* label = window.findChild<QLabel*>(name)) return label->text();
    if (auto* field = window.findChild<QLineEdit*>(name)) return field->text();
    return {};
}

void showCell(QWidget& window, const ResultCell& cell, double value, bool solved) {
    auto* label = window.findChild<QLabel*>(cell.label);
    // A missing label is skipped without notice.
    if (!label) return;
    if (!solved)
        label->clear();
    else
        label->setText(cell.pattern ? common::fmt(value, cell.pattern) : common::plainText(value));
}

void focusField(QWidget* field) {
    // The suspension lasts until the function returns, which covers the focus change.
    common::LeaveGuard::Suspend noCheck;
    field->setFocus(Qt::OtherFocusReason);
}

} // namespace brumel
