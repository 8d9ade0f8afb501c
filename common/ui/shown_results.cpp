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

namespace detail {
void noControlForResult(std::string_view control) {
    qFatal("A result table names the control %.*s, which its window does not keep", int(control.size()),
           control.data());
}
} // namespace detail

} // namespace common
