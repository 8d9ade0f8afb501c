/*
 * Routes Lisket's help requests through the shared help window, installing Lisket's title and its
 * context-to-page table before each request.
 */
#include "lisket/mdiform1_main_frame.h"

#include "common/ui/help_window.h"

namespace lisket {
namespace {

const QString kHelpTitle = QStringLiteral("Lisket Help");

// Lisket's title and context-to-page table, set before every use so no order matters.
void configureLisketHelp() {
    // The title serves as the marker of the current configuration: when it already matches, the
    // table is not installed again.
    if (common::helpSettings().title == kHelpTitle) return;
    common::configureHelp({kHelpTitle,
                           {{kHelpMainFrame, "description.html"},
                            {kHelpChartWindow, "chart.html"},
                            {kHelpSinglePipe, "single_pipe.html"},
                            {kHelpMultiplePipes, "multiple_pipes.html"},
                            {kHelpVessel, "vessel.html"}}});
}

} // namespace

void showLisketHelp(int context) {
    configureLisketHelp();
    common::showHelp(context);
}

QString lisketHelpPage(int context) {
    configureLisketHelp();
    return common::helpPage(context);
}

} // namespace lisket
