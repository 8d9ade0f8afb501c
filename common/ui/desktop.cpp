/*
 * Opens a file through a replaceable opener: the default checks that the path is an existing file
 * before passing it to QDesktopServices, and any false result becomes a single critical error box
 * that names the path, with the note appended.
 */
#include "desktop.h"

#include "common/ui/messages.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace common {
namespace {

bool desktopOpen(const QString& path) {
    return QFileInfo(path).isFile() && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

OpenWithDesktopFunction& opener() {
    static OpenWithDesktopFunction f = desktopOpen;
    return f;
}

} // namespace

QString cannotOpenMessage(const QString& path) {
    return QStringLiteral("The file could not be opened:\n") + QDir::toNativeSeparators(path);
}

bool openWithDesktop(const QString& path, const QString& note) {
    if (opener()(path)) return true;
    QString text = cannotOpenMessage(path);
    if (!note.isEmpty()) text += QLatin1Char('\n') + note;
    showMessage(text, kErrorTitle, MsgIcon::Critical);
    return false;
}

OpenWithDesktopFunction setOpenWithDesktopFunction(OpenWithDesktopFunction f) {
    OpenWithDesktopFunction old = std::move(opener());
    // An empty function restores the default, so the opener is never left empty.
    opener() = f ? std::move(f) : OpenWithDesktopFunction(desktopOpen);
    return old;
}

} // namespace common
