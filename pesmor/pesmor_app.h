// Pesmor's windows, addressed by name: the main window for the whole run, the report window
// created afresh for every report.
#pragma once

#include <QString>

namespace pesmor {

class frmMain;
class Form2;

inline const QString kProgramTitle = QStringLiteral("Pesmor");

frmMain& mainWindow();
frmMain* existingMainWindow();
void discardMainWindow();

Form2& form2();
Form2* existingForm2();
void discardForm2();

} // namespace pesmor
