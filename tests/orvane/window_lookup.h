// Controls of one window by name. A window shown modally over its opener becomes the opener's
// child, and both may have controls of the same name ("Label23" in the evaporator window and in
// its flow-rate window): a plain findChild would answer by the order of child windows.
#pragma once

#include <QString>
#include <QWidget>

namespace orvane {

// True when `control` belongs to `window` itself, not to a window that `window` owns.
inline bool OwnControl(const QWidget* control, const QWidget* window) {
    for (const QWidget* w = control->parentWidget(); w && w != window; w = w->parentWidget())
        if (w->isWindow()) return false;
    return true;
}

// The control of that name and type placed in `window` itself; nullptr when there is none.
template <class W> W* OwnChild(const QWidget* window, const QString& name) {
    if (!window) return nullptr;
    for (W* control : window->findChildren<W*>(name))
        if (OwnControl(control, window)) return control;
    return nullptr;
}

} // namespace orvane
