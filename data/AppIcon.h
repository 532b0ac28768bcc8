// The application icon, compiled into the program as a Qt resource.
#pragma once

#include <QIcon>

namespace png {

// Returns the application icon with every size drawn for it (16 to 256 pixels), read from the
// resources :/icons/generatore-png-<size>.png when its pixels or sizes are first asked for, not
// before. Needs a QGuiApplication.
QIcon AppIcon();

}  // namespace png
