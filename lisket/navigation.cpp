#include "lisket/navigation.h"

namespace lisket {

// Stub until the vessel window is built.
void openVesselWindow() {}

// Stub until the multiple-pipes window is built.
void openMultiplePipesWindow() {}

// Stub until the single-pipe data file is built.
void saveSinglePipeFile(Form3&) {}

// Stub until the single-pipe data file is built.
void loadSinglePipeFile(Form3&) {}

} // namespace lisket
