// icon_theme DIR FACE_SVG: writes the application's icon into the icon theme folder DIR:
// DIR/<SIZE>x<SIZE>/apps/qtr5-simulator.png at each of its sizes, and
// DIR/scalable/apps/qtr5-simulator.svg, the face's SVG drawing with the same LCD picture set
// into its glass. Runs during the build, without a display.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <cstdio>

#include "host/app_icon.h"

namespace {

bool Fail(const QString& what) {
    std::fprintf(stderr, "icon_theme: %s\n", qPrintable(what));
    return false;
}

bool WriteFile(const QString& folder, const QString& name, const QByteArray& data) {
    QFile file(folder + "/" + name);
    if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        return Fail("cannot write " + file.fileName());
    return true;
}

// The picture as PNG data; empty if it cannot be encoded.
QByteArray Png(const QImage& picture) {
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) png.clear();
    return png;
}

// The LCD picture goes in as PNG data, drawn as crisp pixels at any size, as on the LCD.
bool WriteSvg(const QString& folder, const QString& faceSvgPath) {
    QFile faceFile(faceSvgPath);
    if (!faceFile.open(QIODevice::ReadOnly)) return Fail("cannot read " + faceSvgPath);
    QByteArray svg = faceFile.readAll();
    const qsizetype end = svg.lastIndexOf("</svg>");
    if (end < 0) return Fail(faceSvgPath + ": expected an SVG drawing ending in </svg>");

    const QByteArray lcdPng = Png(AppIconLcdPicture());
    if (lcdPng.isEmpty()) return Fail("no LCD picture");
    const QRectF place = AppIconLcdPlace(QSizeF(620, 620));  // the drawing's own square
    svg.insert(end, QString("  <image x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" preserveAspectRatio=\"none\" "
                            "image-rendering=\"optimizeSpeed\" style=\"image-rendering: pixelated\" "
                            "href=\"data:image/png;base64,%5\"/>\n")
                        .arg(place.x())
                        .arg(place.y())
                        .arg(place.width())
                        .arg(place.height())
                        .arg(QString::fromLatin1(lcdPng.toBase64()))
                        .toUtf8());
    return WriteFile(folder, "qtr5-simulator.svg", svg);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "Usage: icon_theme DIR FACE_SVG\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QIcon icon = DrawAppIcon();
    for (const QSize size : icon.availableSizes()) {
        const QString folder = QString("%1/%2x%3/apps").arg(argv[1]).arg(size.width()).arg(size.height());
        const QByteArray png = Png(icon.pixmap(size).toImage());
        if (png.isEmpty() || !WriteFile(folder, "qtr5-simulator.png", png)) return 1;
    }
    return WriteSvg(QString(argv[1]) + "/scalable/apps", argv[2]) ? 0 : 1;
}
