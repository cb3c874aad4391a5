// The picture of the instrument's face shown behind the LCD panel, the keys and the knob.
#pragma once
#include <QPixmap>
#include <QRectF>

// Drawn on a 620 x 620 square and stretched to the given size, as the face photograph
// of the real window would be; pixelRatio device pixels to a pixel keep it sharp on
// high-density screens.
QPixmap DrawFacePicture(QSize size, qreal pixelRatio);

// The black glass of the LCD window on a face picture of the given size.
QRectF FaceLcdGlass(QSize size);
