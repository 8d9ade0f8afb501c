/*
 * Stores the main window's outer place in the per-user settings store as twip numbers.
 */
#include "window_placement.h"

#include "common/ui/window_kit.h"

#include <QSettings>
#include <QWidget>

namespace common {

void writeWindowPlacement(const QString& applicationName, const QWidget* frame) {
    // A minimised frame leaves the place stored earlier untouched.
    if (frame->isMinimized()) return;
    // frameGeometry includes the title bar and border, so the stored left and top are the window's
    // outer corner; for example, a left of 100 px is stored as "1500".
    const QRect outer = frame->frameGeometry();
    QSettings settings(kSettingsOrganisation, applicationName);
    settings.beginGroup(QStringLiteral("Settings"));
    auto twips = [](int px) { return QString::number(pxToTwips(px)); };
    settings.setValue(QStringLiteral("MainLeft"), twips(outer.left()));
    settings.setValue(QStringLiteral("MainTop"), twips(outer.top()));
    settings.setValue(QStringLiteral("MainWidth"), twips(outer.width()));
    settings.setValue(QStringLiteral("MainHeight"), twips(outer.height()));
    settings.endGroup();
    settings.sync();
}

} // namespace common
