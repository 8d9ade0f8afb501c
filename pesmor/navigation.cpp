// Pesmor's single-instance windows.
#include "pesmor/form2_excel_report.h"
#include "pesmor/frmmain_main_window.h"
#include "pesmor/pesmor_app.h"

#include "common/ui/modal.h"

namespace pesmor {
namespace {
// Function-local static, built on the first call: mainWindow, existingMainWindow and
// discardMainWindow all reach this same slot.
common::SingleWindow<frmMain>& mainSlot() {
    static common::SingleWindow<frmMain> s;
    return s;
}
// The same for the report window: form2, existingForm2 and discardForm2 share this one slot.
common::SingleWindow<Form2>& form2Slot() {
    static common::SingleWindow<Form2> s;
    return s;
}
} // namespace

frmMain& mainWindow() {
    return mainSlot().get();
}
frmMain* existingMainWindow() {
    return mainSlot().existing();
}
void discardMainWindow() {
    mainSlot().discard();
}

Form2& form2() {
    return form2Slot().get();
}
Form2* existingForm2() {
    return form2Slot().existing();
}
void discardForm2() {
    form2Slot().discard();
}

} // namespace pesmor
