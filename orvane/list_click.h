// A drop-down list's Click handling: it runs when the selection changes (also when set by the
// program) and when the user picks the entry already shown; a changed pick runs it once.
#pragma once

#include <QComboBox>
#include <QTimer>
#include <memory>
#include <utility>

namespace orvane {

template <class Handler> void ConnectListClick(QComboBox* list, QObject* context, Handler handler) {
    // A user's changed pick emits `activated` right after the change, in the same call.
    auto changeHandled = std::make_shared<bool>(false);
    QObject::connect(list, &QComboBox::currentIndexChanged, context, [context, changeHandled, handler] {
        *changeHandled = true;
        QTimer::singleShot(0, context, [changeHandled] { *changeHandled = false; });
        handler();
    });
    QObject::connect(list, &QComboBox::activated, context, [changeHandled, handler] {
        if (std::exchange(*changeHandled, false)) return;
        handler();
    });
}

} // namespace orvane
