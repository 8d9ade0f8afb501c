// Save dialog and copy of a finished report, replaceable in tests.
#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace common {

struct SaveDialogOptions {
    QString title;
    QString defaultName; // file name suggested in the initial folder
    QString filter;
    QString defaultSuffix = {}; // added to a typed name without one ("xlsx")
};

// The chosen path, or nothing on cancel. Asks before replacing an existing file.
using SaveDialogFunction = std::function<std::optional<QString>(const SaveDialogOptions&)>;
std::optional<QString> askSaveFileName(const SaveDialogOptions& options);
SaveDialogFunction setSaveDialogFunction(SaveDialogFunction f);

// The user's Desktop when it exists, else the home folder.
QString initialSaveFolder();

// Copies `source` over `target` atomically; copying a file onto itself counts as done.
bool copyReplacing(const QString& source, const QString& target, QString* error = nullptr);

} // namespace common
