#include "lisket/navigation.h"

#include "lisket/form2_vessel.h"
#include "lisket/form4_multiple_pipes.h"
#include "lisket/lisket_app.h"
#include "lisket/mdiform1_main_frame.h"

namespace lisket {

void openVesselWindow() {
    mdiForm1().openChild(form2());
}

void openMultiplePipesWindow() {
    mdiForm1().openChild(form4());
}

// saveSinglePipeFile and loadSinglePipeFile live with the other data-file commands.

} // namespace lisket
