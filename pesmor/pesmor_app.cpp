// Pesmor's single-instance windows, addressed by name.
#include "pesmor/pesmor_app.h"

#include "common/ui/single_window.h"
#include "pesmor/form2_excel_report.h"
#include "pesmor/frmmain_main_window.h"

namespace pesmor {
// Each accessor reaches its window only through common::singleWindow, with the window type as the
// template argument: frmMain for the three main-window functions, Form2 for the three
// report-window ones.
frmMain& mainWindow() {
    return common::singleWindow<frmMain>().get();
}
frmMain* existingMainWindow() {
    return common::singleWindow<frmMain>().existing();
}
void discardMainWindow() {
    common::singleWindow<frmMain>().discard();
}

Form2& form2() {
    return common::singleWindow<Form2>().get();
}
Form2* existingForm2() {
    return common::singleWindow<Form2>().existing();
}
void discardForm2() {
    common::singleWindow<Form2>().discard();
}

} // namespace pesmor
