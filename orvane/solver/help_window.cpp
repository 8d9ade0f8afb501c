/*
 * Sets Orvane's help title and context-to-page table in the shared help code, then hands each page
 * lookup or help display to that code. Calling configureHelp first in both helpers lets them be
 * used in any order.
 */
#include "help_window.h"

namespace orvane {

void configureHelp() {
    // The title check makes repeated calls return at once, so the page table is registered only on
    // the first call.
    if (common::helpSettings().title == QLatin1String("Orvane Help")) return;
    common::configureHelp({"Orvane Help",
                           {{kHelpContents, "index.html"},
                            {2, "modes.html"},
                            {3, "arrangements.html"},
                            {kHelpSoftwareDescription, "description.html"},
                            {5, "general_problems.html"},
                            {6, "phase_change_problems.html"},
                            {7, "units.html"},
                            {8, "decimal_separator.html"},
                            {9, "reports.html"}}});
}

QString helpPage(int context) {
    configureHelp();
    return common::helpPage(context);
}

HelpWindow& showHelp(int context) {
    configureHelp();
    return common::showHelp(context);
}

} // namespace orvane
