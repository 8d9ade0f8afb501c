#include "desktop.h"

#include "common/ui/messages.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace common {
namespace {

bool desktopOpen(const QString& path) {
    if (!QFileInfo(path).isFile() || !QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        showMessage(cannotOpenMessage(path), QStringLiteral("Error"), MsgIcon::Critical);
        return false;
    }
    return true;
}

OpenWithDesktopFunction& opener() {
    static OpenWithDesktopFunction f = desktopOpen;
    return f;
}

} // namespace

QString cannotOpenMessage(const QString& path) {
    return QStringLiteral("The file could not be opened:\n") + QDir::toNativeSeparators(path);
}

bool openWithDesktop(const QString& path) {
    return opener()(path);
}

OpenWithDesktopFunction setOpenWithDesktopFunction(OpenWithDesktopFunction f) {
    OpenWithDesktopFunction old = std::move(opener());
    opener() = f ? std::move(f) : OpenWithDesktopFunction(desktopOpen);
    return old;
}

} // namespace common
