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
    QString defaultSuffix = {}; // "xlsx": appended to any chosen name that does not end in ".xlsx"
};

// The chosen path, or nothing on cancel. Asks before replacing an existing file. A name that does
// not end in "." + defaultSuffix (any case) gets it appended ("report.xls" -> "report.xls.xlsx").
using SaveDialogFunction = std::function<std::optional<QString>(const SaveDialogOptions&)>;
std::optional<QString> askSaveFileName(const SaveDialogOptions& options);
SaveDialogFunction setSaveDialogFunction(SaveDialogFunction f);

struct OpenDialogOptions {
    QString title;
    QString filter; // Qt filter string ("Vessel insulation file (*.inv);;All files (*)")
};

// The chosen existing file, or nothing on cancel; starts in initialSaveFolder().
using OpenDialogFunction = std::function<std::optional<QString>(const OpenDialogOptions&)>;
std::optional<QString> getOpenFileName(const OpenDialogOptions& options);
OpenDialogFunction setOpenDialogFunction(OpenDialogFunction f);

// The user's Desktop when it exists, else the home folder.
QString initialSaveFolder();

// Copies `source` over `target` atomically; copying a file onto itself counts as done.
bool copyReplacing(const QString& source, const QString& target, QString* error = nullptr);

} // namespace common
