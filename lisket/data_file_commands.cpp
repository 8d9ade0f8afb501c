#include "data_file_commands.h"

#include "lisket/form2_vessel.h"
#include "lisket/form4_multiple_pipes.h"

namespace lisket {

void saveVesselFile(Form2&) {}
void loadVesselFile(Form2&) {}
void saveMorePipesFile(Form4&) {}
void loadMorePipesFile(Form4&) {}

} // namespace lisket
