// Pesmor: state and thermophysical properties of moist air from 0.1 to 10 bar.
#include "common/ui/program_folder.h"
#include "common/ui/window_kit.h"
#include "pesmor/frmmain_main_window.h"
#include "pesmor/pesmor_app.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    common::prepareRuntimeFolder();
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName("ThermalAudit");
    QCoreApplication::setApplicationName(pesmor::kProgramTitle);
    pesmor::frmMain& window = pesmor::mainWindow();
    common::centreOnScreen(&window);
    window.show();
    return app.exec();
}
