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

} // namespace common
