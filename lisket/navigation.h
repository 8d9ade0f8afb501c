// Hand-overs between Lisket's windows: the menu commands and the data-file buttons.
#pragma once

namespace lisket {

class Form3;

// Vessel > Single vessel: the vessel window, created or restored and activated.
void openVesselWindow();
// Pipes > Multiple pipes: the multiple-pipes window, created or restored and activated.
void openMultiplePipesWindow();

// Single-pipe window's "Save to file" and "Load from file".
void saveSinglePipeFile(Form3& window);
void loadSinglePipeFile(Form3& window);

} // namespace lisket
