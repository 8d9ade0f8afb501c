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
common::SingleWindow<frmMain> mainSlot([] {
    auto* frame = new frmMain;
    installReportSession(*frame);
    return frame;
});
std::unique_ptr<Form11> form11Object;

// A child window is created inside the main window's area, hidden until shown.
template <class W> W* createChild() {
    auto* w = new W;
    mainWindow().addChild(w);
    w->hide();
    connectNavigation(*w);
    return w;
}

common::SingleWindow<Form1> form1Slot([] { return createChild<Form1>(); });
common::SingleWindow<Form5> form5Slot([] { return createChild<Form5>(); });
common::SingleWindow<Form2> form2Slot([] { return createChild<Form2>(); });
common::SingleWindow<Form10> form10Slot([] { return createChild<Form10>(); });
common::SingleWindow<Form3> form3Slot([] { return createChild<Form3>(); });
common::SingleWindow<Form8> form8Slot([] { return createChild<Form8>(); });
common::SingleWindow<Form6> form6Slot([] { return createChild<Form6>(); });
common::SingleWindow<Form9> form9Slot([] { return createChild<Form9>(); });
common::SingleWindow<Form4> form4Slot([] { return createChild<Form4>(); });

} // namespace

frmMain& mainWindow() {
    return mainSlot.get();
}
Form1& form1() {
    return form1Slot.get();
}
Form5& form5() {
    return form5Slot.get();
}
Form2& form2() {
    return form2Slot.get();
}
Form10& form10() {
    return form10Slot.get();
}
Form3& form3() {
    return form3Slot.get();
}
Form8& form8() {
    return form8Slot.get();
}
Form6& form6() {
    return form6Slot.get();
}
Form9& form9() {
    return form9Slot.get();
}
Form4& form4() {
    return form4Slot.get();
}
Form11& form11() {
    if (!form11Object) form11Object = std::make_unique<Form11>();
    return *form11Object;
}

frmMain* existingMainWindow() {
    return mainSlot.existing();
}
Form1* existingForm1() {
    return form1Slot.existing();
}
Form5* existingForm5() {
    return form5Slot.existing();
}
Form2* existingForm2() {
    return form2Slot.existing();
}
Form10* existingForm10() {
    return form10Slot.existing();
}
Form3* existingForm3() {
    return form3Slot.existing();
}
Form8* existingForm8() {
    return form8Slot.existing();
}
Form6* existingForm6() {
    return form6Slot.existing();
}
Form9* existingForm9() {
    return form9Slot.existing();
}
Form4* existingForm4() {
    return form4Slot.existing();
}

void discardAllWindows() {
    form1Slot.discard();
    form5Slot.discard();
    form2Slot.discard();
    form10Slot.discard();
    form3Slot.discard();
    form8Slot.discard();
    form6Slot.discard();
    form9Slot.discard();
    form4Slot.discard();
    form11Object.reset();
    mainSlot.discard();
}

void setStatusText(const QString& text) {
    mainWindow().lblstatus->setText(text);
}

QString statusText() {
    return existingMainWindow() ? existingMainWindow()->lblstatus->text() : QString();
}

} // namespace brumel
