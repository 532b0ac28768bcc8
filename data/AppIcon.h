// The application icon, compiled into the program as a Qt resource.
#pragma once

#include <QIcon>

namespace png {

// Returns the application icon with every size drawn for it (16 to 256 pixels), read from the
// resources :/icons/generatore-png-<size>.png. Needs a QGuiApplication.
QIcon AppIcon();

}  // namespace png
