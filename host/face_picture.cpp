/*
 * Draws the instrument's face as a pixmap. Every helper paints in a fixed square of Side units,
 * and DrawFacePicture scales the painter to the requested size before calling them from back to
 * front: bezel, lettering, LCD window, the two key caps, then the knob. FaceLcdGlass applies the
 * same scale to the glass rectangle, so a caller can lay the LCD panel over the black glass. The
 * helpers share only the painter, and each sets the pen it draws with.
 */
#include "host/face_picture.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

namespace {

// All coordinates below are in units of this square; a 241-pixel-wide picture gives 241 / 620,
// about 0.39 pixels a unit.
constexpr double Side = 620;
constexpr QPointF Centre(310, 310);
// With the 2-unit outline centred on the edge, the bezel reaches 309 + 1 = 310 units and stays
// inside the square.
constexpr double BezelRadius = 309;
constexpr double FaceRadius = 293;
// Where the window's clickable areas and LCD panel fall on the square picture.
constexpr QPointF F1Centre(176, 519);
constexpr QPointF F2Centre(439, 519);
constexpr QPointF KnobCentre(310, 539);
constexpr double KeyRadius = 38;
constexpr double KnobRadius = 47;
const QRectF LcdWindow(92, 131, 441, 344);
// The glass sits 10 units inside the rounded rim: (102, 141) with a size of 421 x 324.
const QRectF LcdGlass = LcdWindow.adjusted(10, 10, -10, -10);

QFont LetterFont(double pixels, bool bold) {
    QFont font("DejaVu Sans");
    // The int cast truncates the size before the painter's scale shrinks it.
    font.setPixelSize(int(pixels));
    font.setBold(bold);
    return font;
}

void DrawDisc(QPainter& p, QPointF centre, double radius, const QGradient& fill, const QPen& outline) {
    p.setPen(outline);
    p.setBrush(fill);
    p.drawEllipse(centre, radius, radius);
}

void DrawBezel(QPainter& p) {
    QLinearGradient metal(0, 0, Side, Side);
    metal.setColorAt(0.0, QColor(205, 208, 212));
    metal.setColorAt(0.5, QColor(120, 123, 128));
    metal.setColorAt(1.0, QColor(55, 57, 60));
    DrawDisc(p, Centre, BezelRadius, metal, QPen(QColor(30, 30, 30), 2));

    // The highlight sits up and left of the centre, so the face darkens towards its lower right.
    QRadialGradient face(Centre - QPointF(60, 90), FaceRadius * 1.3);
    face.setColorAt(0.0, QColor(38, 40, 44));
    face.setColorAt(1.0, QColor(6, 6, 8));
    DrawDisc(p, Centre, FaceRadius, face, QPen(QColor(15, 15, 15), 3));
}

void DrawLettering(QPainter& p) {
    p.setPen(QColor(235, 235, 235));
    QFont brand = LetterFont(50, true);
    brand.setLetterSpacing(QFont::AbsoluteSpacing, 10);
    p.setFont(brand);
    p.drawText(QRectF(0, 52, Side, 56), Qt::AlignHCenter | Qt::AlignVCenter, "TUVO");
    p.setPen(QColor(215, 40, 40));
    QFont product = LetterFont(21, true);
    product.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    p.setFont(product);
    p.drawText(QRectF(0, 101, Side, 26), Qt::AlignHCenter | Qt::AlignVCenter, "QTR-5  TACHOMETER");
}

void DrawLcdWindow(QPainter& p) {
    QLinearGradient rim(LcdWindow.topLeft(), LcdWindow.bottomRight());
    rim.setColorAt(0.0, QColor(70, 72, 76));
    rim.setColorAt(1.0, QColor(24, 25, 27));
    p.setPen(QPen(QColor(90, 92, 96), 2));
    p.setBrush(rim);
    p.drawRoundedRect(LcdWindow, 16, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRect(LcdGlass);
}

void DrawKeyCap(QPainter& p, QPointF centre, const QString& label, bool upward) {
    QRadialGradient cap(centre - QPointF(12, 14), KeyRadius * 1.6);
    cap.setColorAt(0.0, QColor(200, 202, 205));
    cap.setColorAt(1.0, QColor(105, 107, 110));
    DrawDisc(p, centre, KeyRadius, cap, QPen(QColor(20, 20, 20), 4));

    p.setPen(QColor(25, 25, 25));
    p.setFont(LetterFont(22, true));
    p.drawText(QRectF(centre.x() - KeyRadius, centre.y() - 27, 2 * KeyRadius, 26), Qt::AlignCenter, label);
    // Upward puts the apex at 13 - 9 = 4 units below the centre and the base at 22; downward swaps
    // them.
    const double tip = upward ? -9 : 9;
    const QPointF triangle[3] = {centre + QPointF(0, 13 + tip), centre + QPointF(-11, 13 - tip),
                                 centre + QPointF(11, 13 - tip)};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 25, 25));
    p.drawPolygon(triangle, 3);
}

void DrawKnob(QPainter& p) {
    QRadialGradient body(KnobCentre - QPointF(14, 16), KnobRadius * 1.5);
    body.setColorAt(0.0, QColor(255, 255, 255));
    body.setColorAt(0.7, QColor(226, 228, 230));
    body.setColorAt(1.0, QColor(170, 172, 176));
    DrawDisc(p, KnobCentre, KnobRadius, body, QPen(QColor(20, 20, 20), 4));
    // The grip around the knob's edge.
    p.setPen(QPen(QColor(150, 152, 156), 2));
    // There are 36 ticks, 10 degrees apart, each running from radius 38 to 44 just inside the rim.
    for (int step = 0; step < 36; ++step) {
        p.save();
        p.translate(KnobCentre);
        p.rotate(step * 10.0);
        p.drawLine(QPointF(KnobRadius - 9, 0), QPointF(KnobRadius - 3, 0));
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(196, 198, 202));
    p.drawEllipse(KnobCentre, KnobRadius * 0.42, KnobRadius * 0.42);
}

}  // namespace

QRectF FaceLcdGlass(QSize size) {
    // This is the same scale DrawFacePicture applies, so the rectangle matches the drawn glass.
    return QTransform::fromScale(size.width() / Side, size.height() / Side).mapRect(LcdGlass);
}

QPixmap DrawFacePicture(QSize size, qreal pixelRatio) {
    // The buffer holds size times pixelRatio device pixels. For example, 241 x 249 at ratio 2
    // gives 482 x 498, while painting still uses logical pixels.
    QPixmap picture(size * pixelRatio);
    picture.setDevicePixelRatio(pixelRatio);
    // Outside the bezel disc the corners stay see-through.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Width and height are scaled separately. For a picture that is not square the discs become
    // ellipses: 241 x 249 gives 0.389 x 0.402.
    p.scale(size.width() / Side, size.height() / Side);
    DrawBezel(p);
    DrawLettering(p);
    DrawLcdWindow(p);
    DrawKeyCap(p, F1Centre, "F1", true);
    DrawKeyCap(p, F2Centre, "F2", false);
    DrawKnob(p);
    return picture;
}
