// LCD pictures as PNG files: the buffer in its palette colours, magnified into sharp
// square blocks, written whole or not at all (as every file the runner makes).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct RgbPicture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;  // row-major, three bytes a pixel

    const uint8_t* At(int x, int y) const { return &rgb[(size_t(y) * width + x) * 3]; }
    uint8_t* At(int x, int y) { return &rgb[(size_t(y) * width + x) * 3]; }
};

// The LCD buffer in palette colours, one picture pixel per LCD pixel; values past the
// palette are black, as on the panel.
RgbPicture LcdPicture(const uint8_t* buffer);
// Every pixel a scale x scale block.
RgbPicture Magnify(const RgbPicture& picture, int scale);

// Writes to a temporary name beside the file, then renames it over the file, so a
// reader never sees half a picture. Creates missing folders. On failure, error says why.
bool WritePng(const std::string& path, const RgbPicture& picture, std::string& error);
// Any file the same way: whole or not at all.
bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error);
bool ReadPng(const std::string& path, RgbPicture& picture, std::string& error);
