// The main window's place in the per-user settings store, as the programs record it on closing.
#pragma once

#include <QString>

class QWidget;

namespace common {

inline const QString kSettingsOrganisation = QStringLiteral("ThermalAudit");

// Writes the outer geometry of `frame` in twips (pixels x 15) as plain number texts to
// QSettings("ThermalAudit", applicationName), group "Settings", keys "MainLeft", "MainTop",
// "MainWidth", "MainHeight". A minimised frame writes nothing.
void writeWindowPlacement(const QString& applicationName, const QWidget* frame);

} // namespace common
