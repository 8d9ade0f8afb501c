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
QString& overriddenWorkingFolder() {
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
    const QString folder = overriddenWorkingFolder().isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                               : overriddenWorkingFolder();
    QDir().mkpath(folder);
    return folder;
}

void setReportWorkingFolder(const QString& folder) {
    overriddenWorkingFolder() = folder;
}

} // namespace common
