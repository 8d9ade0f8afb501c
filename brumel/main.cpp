// Brumel: wet cooling towers, counter and cross flow, four chained problems and a report.
#include "brumel/brumel_app.h"
#include "brumel/shell/frmmain_main_window.h"
#include "common/ui/program_folder.h"
#include "common/ui/window_kit.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    common::prepareRuntimeFolder();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(brumel::kApplicationTitle);
    brumel::frmMain& frame = brumel::mainWindow();
    frame.load();
    frame.show();
    common::centreOnScreen(&frame);
    return app.exec();
}
