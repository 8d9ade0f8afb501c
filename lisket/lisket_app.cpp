// Lisket's single-instance windows, addressed by name.
#include "lisket/lisket_app.h"

#include "common/ui/single_window.h"
#include "lisket/form2_vessel.h"
#include "lisket/form3_single_pipe.h"
#include "lisket/form4_multiple_pipes.h"
#include "lisket/form5_diagram_table.h"
#include "lisket/form7_pipe_heat_loss.h"
#include "lisket/mdiform1_main_frame.h"

#include <memory>

namespace lisket {

using common::singleWindow;

MDIForm1& mdiForm1() {
    return singleWindow<MDIForm1>().get();
}
MDIForm1* existingMdiForm1() {
    return singleWindow<MDIForm1>().existing();
}
void discardMdiForm1() {
    singleWindow<MDIForm1>().discard();
}

Form2& form2() {
    return singleWindow<Form2>().get();
}
Form2* existingForm2() {
    return singleWindow<Form2>().existing();
}
void discardForm2() {
    singleWindow<Form2>().discard();
}

// A closed single-pipe window still waiting for its deletion is no longer the one the others find,
// and gives way to a fresh one.
Form3& form3() {
    auto& slot = singleWindow<Form3>();
    if (Form3* w = slot.existing(); w && w->isClosing()) slot.discard();
    return slot.get();
}
Form3* existingForm3() {
    Form3* w = singleWindow<Form3>().existing();
    return w && !w->isClosing() ? w : nullptr;
}
void discardForm3() {
    singleWindow<Form3>().discard();
}

Form4& form4() {
    return singleWindow<Form4>().get();
}
Form4* existingForm4() {
    return singleWindow<Form4>().existing();
}
void discardForm4() {
    singleWindow<Form4>().discard();
}

// The table worker has no widget: a plain object kept for the run.
namespace {
std::unique_ptr<Form5>& form5Slot() {
    static std::unique_ptr<Form5> slot;
    return slot;
}
} // namespace
Form5& form5() {
    if (!form5Slot()) form5Slot() = std::make_unique<Form5>();
    return *form5Slot();
}
Form5* existingForm5() {
    return form5Slot().get();
}
void discardForm5() {
    form5Slot().reset();
}

Form7& form7() {
    return singleWindow<Form7>().get();
}
Form7* existingForm7() {
    return singleWindow<Form7>().existing();
}
void discardForm7() {
    singleWindow<Form7>().discard();
}

} // namespace lisket
