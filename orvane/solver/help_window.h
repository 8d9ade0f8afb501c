// Orvane's help: its pages in Help/ beside the program, opened through the shared help window
// (Help > Software description and F1 open context 4).
#pragma once

#include "common/ui/help_window.h"

namespace orvane {

inline constexpr int kHelpContents = 1;
inline constexpr int kHelpSoftwareDescription = 4;

// Sets Orvane's help title and context-to-page table (done before every use, so no order matters).
void configureHelp();

using common::existingHelpWindow;
using common::helpFolder;
using common::HelpWindow;
using common::setHelpFolder;

QString helpPage(int context);
HelpWindow& showHelp(int context);

} // namespace orvane
