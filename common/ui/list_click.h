// A drop-down list's Click: the old lists ran it when the selection changed, by the user or by the
// program, and when the user picked the entry already shown. Qt tells these apart
// (`currentIndexChanged` for every change, `activated` for every pick by the user, both for a
// user's changed pick); connectListClick runs the handler once for each of them.
//
//   common::connectListClick(Combo1, this, [this] { Combo1_Click(); });
//
// A change of the selection by the program to the entry already shown changes nothing and runs
// nothing, as QComboBox signals nothing then.
#pragma once

#include <QComboBox>
#include <QTimer>
#include <memory>
#include <utility>

namespace common {

template <class Handler> void connectListClick(QComboBox* list, QObject* context, Handler handler) {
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

} // namespace common
