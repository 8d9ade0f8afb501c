// The banner across the top of the main window: a psychrometric-chart logo, the program's title,
// purpose, version and credits. It takes part in no behaviour.
#pragma once

#include "common/ui/program_banner.h"

namespace pesmor {

inline constexpr int kBannerHeightPx = 90;

common::ProgramBanner* makeBanner(QWidget* parent);

} // namespace pesmor
