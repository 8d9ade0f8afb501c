// The program's folder (templates and help beside the executable) and the per-user folder
// where reports are written.
#pragma once

#include <QString>

namespace common {

// The executable's folder unless a test set another.
QString programFolder();
void setProgramFolder(const QString& folder);

// Per-user working folder for filled reports (created on demand): the application's local data
// folder unless a test set another.
QString reportWorkingFolder();
void setReportWorkingFolder(const QString& folder);

// Before the application object: where XDG_RUNTIME_DIR is not set (a start as root, under
// xvfb-run), sets it to the private folder the platform would fall back to, `runtime-<user>` in the
// temporary folder, made with mode 0700. A folder there that is not a real directory of this user
// is left alone, and the platform says so as it would.
void prepareRuntimeFolder();

} // namespace common
