#include "lisket/mdiform1_main_frame.h"

namespace lisket {

void showLisketHelp(int) {}

} // namespace lisket
