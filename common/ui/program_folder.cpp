/*
 * Resolves the program folder and the report working folder, each overridable through a static
 * string in which empty means the default. prepareRuntimeFolder must run before the application
 * object, which reads XDG_RUNTIME_DIR.
 */
#include "program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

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
    // An empty override counts as none, so setProgramFolder with an empty string goes back to the
    // executable's folder.
    return overriddenFolder().isEmpty() ? QCoreApplication::applicationDirPath() : overriddenFolder();
}

void setProgramFolder(const QString& folder) {
    overriddenFolder() = folder;
}

QString reportWorkingFolder() {
    const QString folder = overriddenWorkingFolder().isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                               : overriddenWorkingFolder();
    // The result of mkpath is not checked, so the path is returned even if it could not be
    // created.
    QDir().mkpath(folder);
    return folder;
}

void setReportWorkingFolder(const QString& folder) {
    overriddenWorkingFolder() = folder;
}

void prepareRuntimeFolder() {
    const char* set = std::getenv("XDG_RUNTIME_DIR");
    // An existing non-empty value is kept untouched.
    if (set && *set) return;
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = tmp && *tmp ? tmp : "/tmp";
    // Trailing slashes are trimmed but a lone "/" is kept: "/tmp//" becomes "/tmp", giving
    // "/tmp/runtime-<name>".
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    const uid_t uid = getuid();
    const passwd* user = getpwuid(uid);
    // The numeric uid is used when there is no user entry or name.
    folder += "/runtime-" + (user && user->pw_name ? std::string(user->pw_name) : std::to_string(uid));

    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return;
    struct stat st {};
    // lstat does not follow a symlink, so a link at this path fails the directory check and
    // nothing is set.
    if (lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != uid) return;
    // The mode is changed only if it differs; any failure returns with the variable left unset.
    if ((st.st_mode & 0777) != 0700 && chmod(folder.c_str(), 0700) != 0) return;
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
}

} // namespace common
