// The application icon, compiled into the program as a Qt resource.
#include "AppIcon.h"

#include <QString>

namespace png {

QIcon AppIcon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/generatore-png-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace png
