#include "host/app_icon.h"

#include "host/face_picture.h"

QIcon DrawAppIcon() {
    // Each size drawn on its own: scaling a large picture down blurs the thin rims.
    QIcon icon;
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256}) icon.addPixmap(DrawFacePicture(QSize(side, side), 1));
    return icon;
}
