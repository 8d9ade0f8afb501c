// Orvane: heat-exchanger operating point by effectiveness-NTU, flow rates and reports.
#include "common/ui/program_folder.h"
#include "orvane/orvane_app.h"
#include "orvane/solver/mdiform1_main_frame.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    common::prepareRuntimeFolder();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName("Orvane");
    // The frame first, then the flow-arrangement window at the top left of it.
    orvane::MDIForm1& frame = orvane::mdiForm1();
    frame.show();
    frame.openGeneral();
    return app.exec();
}
