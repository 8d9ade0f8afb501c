#include "file_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace common {
namespace {

std::optional<QString> dialogSaveFileName(const SaveDialogOptions& o) {
    QFileDialog dialog(QApplication::activeWindow(), o.title, initialSaveFolder(), o.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave); // asks before replacing an existing file
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!o.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(o.defaultSuffix);
    if (!o.defaultName.isEmpty()) dialog.selectFile(o.defaultName);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty()) return std::nullopt;
    return chosen.first();
}

std::optional<QString> dialogOpenFileName(const OpenDialogOptions& o) {
    const QString chosen =
        QFileDialog::getOpenFileName(QApplication::activeWindow(), o.title, initialSaveFolder(), o.filter);
    if (chosen.isEmpty()) return std::nullopt;
    return chosen;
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
    if (chosen && !options.defaultSuffix.isEmpty() &&
        !chosen->endsWith("." + options.defaultSuffix, Qt::CaseInsensitive))
        *chosen += "." + options.defaultSuffix;
    return chosen;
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
    if (to.exists() && from.canonicalFilePath() == to.canonicalFilePath()) return true;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        if (error) *error = in.errorString();
        return false;
    }
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(in.readAll()) < 0 || !out.commit()) {
        if (error) *error = out.errorString();
        return false;
    }
    return true;
}

} // namespace common
