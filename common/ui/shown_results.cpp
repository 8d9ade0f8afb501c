/*
 * Writes result texts into the labels and line edits named in a window's control index;
 * setShownText does each write and reports whether the control can show text.
 */
#include "common/ui/shown_results.h"

#include <QLabel>
#include <QLineEdit>

namespace common {

bool setShownText(QWidget* control, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
        return true;
    }
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        box->setText(text);
        return true;
    }
    return false;
}

void showResultTexts(const ControlIndex& controls, std::span<const ResultText> texts) {
    for (const ResultText& t : texts) {
        // controlOf gives nullptr for an unknown name, which setShownText rejects, so absent and
        // wrong-kind controls both end here.
        if (!setShownText(controlOf(controls, t.control), QString::fromStdString(t.text)))
            qFatal("A result table names the control %.*s, which its window does not keep",
                   int(t.control.size()), t.control.data());
    }
}

} // namespace common
