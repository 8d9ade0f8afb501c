/*
 * Gives each window type a get, existing and discard accessor, each a thin pass-through to
 * common::singleWindow<T>(), so one registry per type holds the instance. get() creates the
 * instance when none exists, existing() reports it without creating one, and discard() releases
 * it. The navigation code relies on this: it compares window addresses with existing() to decide
 * between discarding and hiding, and it discards before get() to obtain a new window. The main
 * frame has only get(), so no accessor here can release it.
 */
#include "orvane/orvane_app.h"

#include "common/ui/single_window.h"
#include "orvane/flowrates/form13_excel_report.h"
#include "orvane/flowrates/form2_general_flow_rates.h"
#include "orvane/flowrates/form3_condenser_flow_rates.h"
#include "orvane/flowrates/form9_evaporator_flow_rates.h"
#include "orvane/solver/form10_general_problems.h"
#include "orvane/solver/form11_phase_change_problems.h"
#include "orvane/solver/form5_flow_arrangement.h"
#include "orvane/solver/form6_condenser.h"
#include "orvane/solver/form7_evaporator.h"
#include "orvane/solver/form8_general_problem.h"
#include "orvane/solver/mdiform1_main_frame.h"

namespace orvane {

using common::singleWindow;

// main calls this first, which creates the frame before any child window that uses its MDI area or
// parents a modal run to it.
MDIForm1& mdiForm1() {
    return singleWindow<MDIForm1>().get();
}

Form5& form5() {
    return singleWindow<Form5>().get();
}
Form5* existingForm5() {
    return singleWindow<Form5>().existing();
}
// After this call, form5() builds a new window, which places itself at the top left.
void discardForm5() {
    singleWindow<Form5>().discard();
}

Form10& form10() {
    return singleWindow<Form10>().get();
}
Form10* existingForm10() {
    return singleWindow<Form10>().existing();
}
void discardForm10() {
    singleWindow<Form10>().discard();
}

Form11& form11() {
    return singleWindow<Form11>().get();
}
Form11* existingForm11() {
    return singleWindow<Form11>().existing();
}
void discardForm11() {
    singleWindow<Form11>().discard();
}

Form8& form8() {
    return singleWindow<Form8>().get();
}
// A null result means no problem window exists; closeGeneralFlowRates then sets no flag.
Form8* existingForm8() {
    return singleWindow<Form8>().existing();
}
// Called both after a problem window's "Close" and on "Back", so the next problem opens on a new
// window.
void discardForm8() {
    singleWindow<Form8>().discard();
}

Form6& form6() {
    return singleWindow<Form6>().get();
}
Form6* existingForm6() {
    return singleWindow<Form6>().existing();
}
void discardForm6() {
    singleWindow<Form6>().discard();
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

Form2& form2() {
    return singleWindow<Form2>().get();
}
Form2* existingForm2() {
    return singleWindow<Form2>().existing();
}
void discardForm2() {
    singleWindow<Form2>().discard();
}

Form3& form3() {
    return singleWindow<Form3>().get();
}
Form3* existingForm3() {
    return singleWindow<Form3>().existing();
}
void discardForm3() {
    singleWindow<Form3>().discard();
}

Form9& form9() {
    return singleWindow<Form9>().get();
}
Form9* existingForm9() {
    return singleWindow<Form9>().existing();
}
void discardForm9() {
    singleWindow<Form9>().discard();
}

// runReport decides per caller whether this window is discarded after its run or kept.
Form13& form13() {
    return singleWindow<Form13>().get();
}
Form13* existingForm13() {
    return singleWindow<Form13>().existing();
}
void discardForm13() {
    singleWindow<Form13>().discard();
}

} // namespace orvane
