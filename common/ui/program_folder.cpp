#include "program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace common {
namespace {
QString& overriddenFolder() {
    static QString folder;
    return folder;
}
} // namespace

QString programFolder() {
    return overriddenFolder().isEmpty() ? QCoreApplication::applicationDirPath() : overriddenFolder();
}

void setProgramFolder(const QString& folder) {
    overriddenFolder() = folder;
}

QString reportWorkingFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(folder);
    return folder;
}

} // namespace common
