/*
 * Hands out the Brumel main window and its tower-type and problem windows, each built once on
 * demand through a common::singleWindow slot with its own factory. The main window's factory
 * installs the report session on it. Each child's factory adds the child to the main window, hides
 * it and connects its navigation. The get-style accessors go through a slot's get(), while the
 * existing-style ones only read what a slot already holds. Form11 is kept apart, in a plain owning
 * pointer.
 */
#include "brumel/brumel_app.h"

#include "brumel/navigation.h"

#include "brumel/problems/form10_counter_new_flows.h"
#include "brumel/problems/form11_moist_air.h"
#include "brumel/problems/form1_tower_type.h"
#include "brumel/problems/form2_counter_acceptance.h"
#include "brumel/problems/form3_counter_water_flow.h"
#include "brumel/problems/form4_cross_water_flow.h"
#include "brumel/problems/form5_counter_performance.h"
#include "brumel/problems/form6_cross_acceptance.h"
#include "brumel/problems/form8_cross_performance.h"
#include "brumel/problems/form9_cross_new_flows.h"
#include "brumel/shell/frmmain_main_window.h"
#include "brumel/shell/report_session.h"
#include "common/ui/modal.h"

#include <QLabel>
#include <memory>

namespace brumel {

namespace {

// The main window carries the report session behind its "Excel" command.
frmMain* createMainWindow() {
    // The report session is installed before the window is handed back, so no caller sees a main
    // window without it.
    auto* frame = new frmMain;
    installReportSession(*frame);
    return frame;
}
common::SingleWindow<frmMain>& mainSlot() {
    return common::singleWindow<frmMain, createMainWindow>();
}
// Form11 has no slot and is never added to the main window; this pointer alone owns it until
// discardAllWindows resets it.
std::unique_ptr<Form11> form11Object;

// A child window is created inside the main window's area, hidden until shown.
template <class W> W* createChild() {
    // Adding the child goes through mainWindow(), so the first request for any child also fetches
    // the main window from its slot.
    auto* w = new W;
    mainWindow().addChild(w);
    w->hide();
    connectNavigation(*w);
    return w;
}

// The tower-type and problem windows, children of the main window.
template <class W> common::SingleWindow<W>& childSlot() {
    return common::singleWindow<W, createChild<W>>();
}

} // namespace

frmMain& mainWindow() {
    return mainSlot().get();
}
Form1& form1() {
    return childSlot<Form1>().get();
}
Form5& form5() {
    return childSlot<Form5>().get();
}
Form2& form2() {
    return childSlot<Form2>().get();
}
Form10& form10() {
    return childSlot<Form10>().get();
}
Form3& form3() {
    return childSlot<Form3>().get();
}
Form8& form8() {
    return childSlot<Form8>().get();
}
Form6& form6() {
    return childSlot<Form6>().get();
}
Form9& form9() {
    return childSlot<Form9>().get();
}
Form4& form4() {
    return childSlot<Form4>().get();
}
Form11& form11() {
    // Form11 is built on the first call and reused afterwards, with no parent window and no
    // navigation connected.
    if (!form11Object) form11Object = std::make_unique<Form11>();
    return *form11Object;
}

frmMain* existingMainWindow() {
    return mainSlot().existing();
}
Form1* existingForm1() {
    return childSlot<Form1>().existing();
}
Form5* existingForm5() {
    return childSlot<Form5>().existing();
}
Form2* existingForm2() {
    return childSlot<Form2>().existing();
}
Form10* existingForm10() {
    return childSlot<Form10>().existing();
}
Form3* existingForm3() {
    return childSlot<Form3>().existing();
}
Form8* existingForm8() {
    return childSlot<Form8>().existing();
}
Form6* existingForm6() {
    return childSlot<Form6>().existing();
}
Form9* existingForm9() {
    return childSlot<Form9>().existing();
}
Form4* existingForm4() {
    return childSlot<Form4>().existing();
}

// The children and Form11 are discarded first and the main window last.
void discardAllWindows() {
    childSlot<Form1>().discard();
    childSlot<Form5>().discard();
    childSlot<Form2>().discard();
    childSlot<Form10>().discard();
    childSlot<Form3>().discard();
    childSlot<Form8>().discard();
    childSlot<Form6>().discard();
    childSlot<Form9>().discard();
    childSlot<Form4>().discard();
    form11Object.reset();
    mainSlot().discard();
}

void setStatusText(const QString& text) {
    mainWindow().lblstatus->setText(text);
}

// Reading the status uses existingMainWindow(), so it never asks the slot for a window and gives
// an empty string when none exists; setStatusText goes through mainWindow() instead.
QString statusText() {
    return existingMainWindow() ? existingMainWindow()->lblstatus->text() : QString();
}

} // namespace brumel
