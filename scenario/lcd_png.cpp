/*
 * Converts the LCD's indexed buffer into RGB pictures, magnifies them by pixel repetition, and
 * moves them to and from PNG files through libpng's simplified API. Every write goes through
 * WriteWholeFile, which fills a temporary file and renames it over the target.
 */
#include "scenario/lcd_png.h"

#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "graphics/lcd.h"

RgbPicture LcdPicture(const uint8_t* buffer) {
    RgbPicture picture{LcdWidth, LcdHeight, std::vector<uint8_t>(size_t(LcdWidth) * LcdHeight * 3)};
    for (int i = 0; i < LcdWidth * LcdHeight; ++i) {
        const LcdColour c = buffer[i] < LcdPaletteSize ? LcdPalette[buffer[i]] : LcdColour{0, 0, 0};
        picture.rgb[size_t(i) * 3] = c.r;
        picture.rgb[size_t(i) * 3 + 1] = c.g;
        picture.rgb[size_t(i) * 3 + 2] = c.b;
    }
    return picture;
}

// Nearest-neighbour: big pixel (x, y) copies picture pixel (x / scale, y / scale), so at scale 3
// big columns 6, 7 and 8 all come from column 2.
RgbPicture Magnify(const RgbPicture& picture, int scale) {
    RgbPicture big{picture.width * scale, picture.height * scale,
                   std::vector<uint8_t>(size_t(picture.width) * picture.height * 3 * scale * scale)};
    for (int y = 0; y < big.height; ++y)
        for (int x = 0; x < big.width; ++x) std::memcpy(big.At(x, y), picture.At(x / scale, y / scale), 3);
    return big;
}

bool WritePng(const std::string& path, const RgbPicture& picture, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(picture.width);
    image.height = png_uint_32(picture.height);
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // The first call, with no buffer, only reports the size the encoded file needs; the second
    // call encodes into a vector of that size.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, picture.rgb.data(), 0, nullptr)) {
        error = image.message;
        return false;
    }
    std::vector<uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, picture.rgb.data(), 0, nullptr)) {
        error = image.message;
        return false;
    }
    bytes.resize(size);
    return WriteWholeFile(path, bytes, error);
}

bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
    const size_t size = bytes.size();
    std::error_code ec;
    const std::filesystem::path target(path);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    // The process id in the temporary name stops two runs writing the same file from sharing one
    // temporary. Errors from create_directories are left for fopen to report.
    const std::string temporary = path + ".tmp" + std::to_string(getpid());
    FILE* f = std::fopen(temporary.c_str(), "wb");
    if (!f) {
        error = std::strerror(errno);
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, size, f) == size;
    // Kept because fclose can change errno, so the message names the write's own error when the
    // write failed.
    const int saved = errno;
    if (std::fclose(f) != 0 || !written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = std::strerror(written ? errno : saved);
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

bool ReadPng(const std::string& path, RgbPicture& picture, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        error = image.message;
        return false;
    }
    // LCD pictures are at most 16 times 160 x 128; refuse anything far larger before allocating.
    if (image.width > 4096 || image.height > 4096) {
        error = std::to_string(image.width) + " x " + std::to_string(image.height) + " pixels is too large";
        png_image_free(&image);
        return false;
    }
    // Set after the header is read, so libpng converts any colour type or depth to three bytes a
    // pixel; PNG_IMAGE_SIZE then gives width x height x 3.
    image.format = PNG_FORMAT_RGB;
    picture.width = int(image.width);
    picture.height = int(image.height);
    picture.rgb.assign(PNG_IMAGE_SIZE(image), 0);
    if (!png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr)) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}
