// Shared seams for window tests: recorded messages and beeps, scripted modal windows.
#pragma once

#include "common/ui/messages.h"
#include "common/ui/modal.h"

#include <QDialog>
#include <QList>
#include <functional>

struct RecordedSeams {
    QList<common::Message> messages;
    int beeps = 0;
    // Called with each window shown modally, instead of running its loop; the dialog counts as
    // closed when the script returns.
    std::function<void(QDialog&)> onModal;
    QList<QString> modalWindows;

    RecordedSeams() {
        common::setMessageFunction([this](const common::Message& m) { messages.append(m); });
        common::setBeepFunction([this] { ++beeps; });
        common::setModalRunner([this](QDialog& d) {
            modalWindows.append(d.metaObject()->className());
            if (onModal) {
                auto script = onModal;
                script(d);
            }
            return 0;
        });
    }
    ~RecordedSeams() {
        common::setMessageFunction({});
        common::setBeepFunction({});
        common::setModalRunner({});
    }
    QStringList messageTexts() const {
        QStringList t;
        for (const auto& m : messages)
            t << m.text;
        return t;
    }
};
