// The picture of the instrument's face shown behind the LCD panel, the keys and the knob.
#pragma once
#include <QPixmap>

// Drawn on a 620 x 620 square and stretched to the given size, as the face photograph
// of the real window would be.
QPixmap DrawFacePicture(QSize size);
