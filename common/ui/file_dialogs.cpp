/*
 * Asks the user for a file name to save or open, and copies a finished file over another. Each
 * dialog and the replace question go through a function held in a function-local static. The set…
 * functions swap that function in for tests, return the previous one and restore the built-in
 * dialog when given an empty function. askSaveFileName adds the default suffix itself and only
 * then asks about replacing an existing file, so the question names the file that will really be
 * written. copyReplacing reads the whole source into memory and hands it to writeFileAtomically.
 */
#include "file_dialogs.h"

#include "common/ui/file_writing.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>

namespace common {
namespace {

std::optional<QString> dialogSaveFileName(const SaveDialogOptions& o) {
    // Parented to the active window so the dialog sits above it, and opened in
    // initialSaveFolder(), the Desktop or else the home folder.
    QFileDialog dialog(QApplication::activeWindow(), o.title, initialSaveFolder(), o.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The replace question comes after the suffix is added, about the name that is written.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!o.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(o.defaultSuffix);
    if (!o.defaultName.isEmpty()) dialog.selectFile(o.defaultName);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    // An accepted dialog with no selection, or an empty one, ends like a cancel.
    if (chosen.isEmpty() || chosen.first().isEmpty()) return std::nullopt;
    return chosen.first();
}

std::optional<QString> dialogOpenFileName(const OpenDialogOptions& o) {
    const QString chosen =
        QFileDialog::getOpenFileName(QApplication::activeWindow(), o.title, initialSaveFolder(), o.filter);
    if (chosen.isEmpty()) return std::nullopt;
    return chosen;
}

// The question the file dialog would ask, over the active window; the focus goes back where it was.
bool boxReplaceQuestion(const SaveDialogOptions& o, const QString& path) {
    // Held in a QPointer because the focused widget may be destroyed while the box runs; then no
    // focus is restored.
    const QPointer<QWidget> focus = QApplication::focusWidget();
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(o.title);
    box.setIcon(QMessageBox::Warning);
    box.setText(
        QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(path).fileName()));
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    // No is the default button, so Enter alone never replaces a file.
    box.setDefaultButton(QMessageBox::No);
    const bool replace = box.exec() == QMessageBox::Yes;
    if (focus) focus->setFocus(Qt::OtherFocusReason);
    return replace;
}

ReplaceQuestionFunction& replaceQuestion() {
    // A function-local static is built on first use, so no other static's initialisation order
    // matters.
    static ReplaceQuestionFunction f = boxReplaceQuestion;
    return f;
}

SaveDialogFunction& saveDialog() {
    static SaveDialogFunction f = dialogSaveFileName;
    return f;
}

OpenDialogFunction& openDialog() {
    static OpenDialogFunction f = dialogOpenFileName;
    return f;
}

} // namespace

std::optional<QString> askSaveFileName(const SaveDialogOptions& options) {
    std::optional<QString> chosen = saveDialog()(options);
    if (!chosen) return std::nullopt;
    // The comparison ignores case, so with suffix "xlsx" the name "Report.XLSX" is kept as it is,
    // while "report" becomes "report.xlsx".
    if (!options.defaultSuffix.isEmpty() &&
        !chosen->endsWith("." + options.defaultSuffix, Qt::CaseInsensitive))
        *chosen += "." + options.defaultSuffix;
    // Existence is tested on the final name: typing "report" asks about an existing "report.xlsx".
    if (QFileInfo::exists(*chosen) && !replaceQuestion()(options, *chosen)) return std::nullopt;
    return chosen;
}

ReplaceQuestionFunction setReplaceQuestionFunction(ReplaceQuestionFunction f) {
    // The previous function is returned so a test can put it back when it finishes.
    ReplaceQuestionFunction old = std::move(replaceQuestion());
    replaceQuestion() = f ? std::move(f) : ReplaceQuestionFunction(boxReplaceQuestion);
    return old;
}

std::optional<QString> getOpenFileName(const OpenDialogOptions& options) {
    return openDialog()(options);
}

OpenDialogFunction setOpenDialogFunction(OpenDialogFunction f) {
    OpenDialogFunction old = std::move(openDialog());
    openDialog() = f ? std::move(f) : OpenDialogFunction(dialogOpenFileName);
    return old;
}

SaveDialogFunction setSaveDialogFunction(SaveDialogFunction f) {
    SaveDialogFunction old = std::move(saveDialog());
    saveDialog() = f ? std::move(f) : SaveDialogFunction(dialogSaveFileName);
    return old;
}

QString initialSaveFolder() {
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty() && QFileInfo(desktop).isDir()) return desktop;
    return QDir::homePath();
}

bool copyReplacing(const QString& source, const QString& target, QString* error) {
    const QFileInfo from(source);
    const QFileInfo to(target);
    // Both names resolving to one file, for example through a relative spelling or a link, counts
    // as done, because writing would replace the source while it is being copied.
    if (to.exists() && from.canonicalFilePath() == to.canonicalFilePath()) return true;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        if (error) *error = in.errorString();
        return false;
    }
    const QByteArray bytes = in.readAll();
    // A read shorter than the size the file reports counts as a failure, so a truncated copy never
    // replaces the target.
    if (in.error() != QFileDevice::NoError || bytes.size() != in.size()) {
        if (error) *error = in.errorString();
        return false;
    }
    // writeFileAtomically returns a cause only on failure, so any value here means the target was
    // not replaced.
    if (const std::optional<QString> cause = writeFileAtomically(target, bytes)) {
        if (error) *error = *cause;
        return false;
    }
    return true;
}

} // namespace common
