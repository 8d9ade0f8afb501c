// Pictures of the three toolbar buttons, drawn by the program.
#pragma once

#include <QIcon>

namespace brumel {

enum class ToolbarIcon { Menu, Report, Exit };

QIcon toolbarIcon(ToolbarIcon which);

} // namespace brumel
