#include "host/app_icon.h"

#include <QPainter>

#include "host/face_picture.h"

QImage AppIconLcdPicture() {
    Q_INIT_RESOURCE(app_icon);  // kept in the static library, which the linker would drop
    return QImage(":/icon_lcd.png");
}

QRectF AppIconLcdPlace(QSizeF face) {
    const QRectF glass = FaceLcdGlass(face.toSize());
    QSizeF shown = AppIconLcdPicture().size();
    shown.scale(glass.size(), Qt::KeepAspectRatio);
    return QRectF(glass.center() - QPointF(shown.width(), shown.height()) / 2, shown);
}

QIcon DrawAppIcon() {
    const QImage lcd = AppIconLcdPicture();
    QIcon icon;
    // Each size drawn on its own: scaling a large picture down blurs the thin rims. The LCD
    // picture is scaled by averaging, so a small icon keeps a hint of every band and digit.
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QPixmap picture = DrawFacePicture(QSize(side, side), 1);
        const QRect place = AppIconLcdPlace(picture.size()).toRect();
        QPainter(&picture).drawImage(place.topLeft(),
                                     lcd.scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        icon.addPixmap(picture);
    }
    return icon;
}
