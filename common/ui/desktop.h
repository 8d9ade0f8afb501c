// Opening a file with the desktop's default application (a document in the browser, a workbook
// in the spreadsheet program), replaceable in tests.
#pragma once

#include <QString>
#include <functional>

namespace common {

// Opens `path`; true when the desktop accepted it. The default opens the local file through
// QDesktopServices. A missing file or a refused open shows one message naming the file, with
// `note` as its last line when one is given.
using OpenWithDesktopFunction = std::function<bool(const QString& path)>;
bool openWithDesktop(const QString& path, const QString& note = QString());
// Installs a replacement (tests record the paths); an empty function restores the default.
OpenWithDesktopFunction setOpenWithDesktopFunction(OpenWithDesktopFunction f);

// The message of a file that could not be opened.
QString cannotOpenMessage(const QString& path);

} // namespace common
