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

// The dialog's function gives the name chosen, or nothing on cancel, and asks no question.
// askSaveFileName then appends "." + defaultSuffix to a name that does not end in it (any case:
// "report.xls" -> "report.xls.xlsx") and, when a file of the final name exists, asks whether
// to replace it: No ends like cancel. The path to write, or nothing.
using SaveDialogFunction = std::function<std::optional<QString>(const SaveDialogOptions&)>;
std::optional<QString> askSaveFileName(const SaveDialogOptions& options);
SaveDialogFunction setSaveDialogFunction(SaveDialogFunction f);

// The replace question about `path` (the dialog's options give its title): true to replace.
using ReplaceQuestionFunction = std::function<bool(const SaveDialogOptions& options, const QString& path)>;
ReplaceQuestionFunction setReplaceQuestionFunction(ReplaceQuestionFunction f);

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

// Copies `source` over `target` atomically (writeFileAtomically); copying a file onto itself
// counts as done. On failure the cause goes to `error` and `target` is as it was.
bool copyReplacing(const QString& source, const QString& target, QString* error = nullptr);

} // namespace common
