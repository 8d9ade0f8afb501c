// "Save to file" and "Load from file" of the vessel, single-pipe and multiple-pipes windows:
// the data files .inv, .insp and .inmp through the save and open dialogs.
#pragma once

namespace lisket {

class Form2;
class Form4;

// Save: the window's completeness check, the save dialog, an atomic write, a message.
// Load: the open dialog, the whole file read and checked, then every box set, a message.
// Cancel ends either silently; a refused file or a failed write says why and changes nothing.
void saveVesselFile(Form2& window);
void loadVesselFile(Form2& window);
void saveMorePipesFile(Form4& window);
void loadMorePipesFile(Form4& window);

} // namespace lisket
