// The application's icon: the instrument's face with the run screen lit in its LCD window,
// drawn at the sizes desktops ask for. The window shows it and the installed icon theme
// files are written from it.
#pragma once
#include <QIcon>
#include <QImage>
#include <QRectF>

QIcon DrawAppIcon();

// The LCD picture in the icon (packaging/icon_lcd.scn makes it), and where it goes on a face
// picture of the given size: in the glass, at the LCD's own shape.
QImage AppIconLcdPicture();
QRectF AppIconLcdPlace(QSizeF face);
