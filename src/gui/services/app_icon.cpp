#include "gui/services/app_icon.h"

#include <QString>

// The resources live in a static library: naming their initialiser here makes
// the linker keep them in every program that shows the icon.
static void init_icon_resources() {
    Q_INIT_RESOURCE(horavia_icons);
}

namespace horavia {

QIcon app_icon() {
    static const bool registered = (init_icon_resources(), true);
    (void)registered;
    QIcon icon;
    for (const int size : app_icon_sizes)
        icon.addFile(QStringLiteral(":/icons/horavia-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace horavia
