// Lisket: heat loss of bare and insulated pipes and vessels.
#include "common/ui/program_folder.h"
#include "lisket/lisket_app.h"
#include "lisket/mdiform1_main_frame.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    common::prepareRuntimeFolder();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName("Lisket");
    // The frame opens alone; the menus open the windows.
    lisket::mdiForm1().show();
    return app.exec();
}
