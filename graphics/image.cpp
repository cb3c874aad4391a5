#include "graphics/image.h"

#include "graphics/lcd.h"
#include "graphics/lcd_frame.h"

void LcdDraw::Image(int16_t x, int16_t y, const uint8_t* image) {
    const int width = image[0] | image[1] << 8;
    const int height = image[2] | image[3] << 8;
    const uint8_t* p = image + 4;
    for (int r = 0; r < height; ++r) {
        int c = 0;
        do {
            const uint8_t n = *p++;
            if (n >= 128) {
                const uint8_t value = *p++;  // a run of 0 still consumes its value byte
                for (int i = 0; i < n - 128; ++i, ++c) LcdDraw::Pixel(int16_t(x + c), int16_t(y + r), value);
            } else {
                for (int i = 0; i < n; ++i, ++c) LcdDraw::Pixel(int16_t(x + c), int16_t(y + r), *p++);
            }
        } while (c < width);
    }
}

// Images are constant tables: the same address draws the same picture.
void DrawImage(int16_t x, int16_t y, const uint8_t* image) {
    if (!LcdRecorded({.op = LcdOpImage, .a = x, .b = y, .image = image})) LcdDraw::Image(x, y, image);
}
