// icon_png DIR: writes the application's icon at each of its sizes as
// DIR/<SIZE>x<SIZE>/apps/qtr5-simulator.png, the icon theme's layout. Runs during the build,
// without a display.
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <cstdio>

#include "host/app_icon.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Usage: icon_png DIR\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QIcon icon = DrawAppIcon();
    for (const QSize size : icon.availableSizes()) {
        const QString folder = QString("%1/%2x%3/apps").arg(argv[1]).arg(size.width()).arg(size.height());
        const QString file = folder + "/qtr5-simulator.png";
        if (!QDir().mkpath(folder) || !icon.pixmap(size).save(file, "PNG")) {
            std::fprintf(stderr, "icon_png: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
