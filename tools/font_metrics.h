// The fixed metrics of the nine bitmap fonts: cell height, character range, table size
// and the widths of the glyphs from the space upward (32..126, or 32..57 for the digit
// fonts). The font generator produces tables with exactly these metrics and the font
// tests hold the committed tables to them.
#pragma once
#include <cstdint>

// Describes one font table, its cell, its code range and the byte size it must have; the size
// counts an 8-byte header, 4 bytes for each code from first to last and, for each glyph, height
// rows of (width + 7) / 8 bytes.
struct FontMetrics {
    const char* name;
    // Picks the font when drawing and names the generator's output file, font<selector>.cpp.
    uint8_t selector;
    // Rows of every glyph; the generator shrinks a glyph until its ink fits these rows around the
    // baseline.
    uint8_t height;
    // Inclusive range: Font8 and Font10 run from 0 to 255, so they hold 256 glyphs and their
    // header and entries alone take 8 + 4 * 256 = 1032 bytes.
    uint16_t first, last;
    // The generator reaches this by widening or narrowing its unlisted glyphs, each step adding or
    // removing height bytes, and it stops with an error when the gap is not a multiple of height.
    uint32_t size;
    const uint8_t* widths;  // from code 32
    // Codes 32 to 31 + widthCount take these widths; the generator derives the others, with
    // accented letters taking their base letter's width.
    int widthCount;
};

// In Font8, 'A' is 9 columns wide, so each of its 16 rows takes two bytes, 32 bytes in all.
inline constexpr uint8_t Font8Widths[] = {
    4, 4, 6, 7, 8, 10, 10, 3, 4, 4, 5, 8, 4, 4, 4, 4, 8, 7, 8, 8, 8, 8, 8, 8, 8, 8, 4, 4,
    8, 8, 8, 8, 14, 9, 10, 10, 10, 9, 9, 10, 9, 4, 8, 10, 9, 11, 10, 10, 8, 11, 10, 9, 8, 9,
    9, 13, 9, 8, 9, 4, 4, 4, 8, 8, 4, 9, 8, 7, 9, 9, 6, 8, 9, 4, 4, 7, 4, 11, 9, 8, 8, 9,
    7, 8, 5, 8, 7, 11, 8, 7, 7, 5, 3, 5, 8};
inline constexpr uint8_t Font9Widths[] = {
    4, 4, 8, 9, 9, 16, 12, 4, 5, 5, 6, 9, 4, 5, 4, 4, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 6, 6,
    9, 9, 9, 10, 16, 11, 12, 12, 12, 11, 10, 12, 12, 4, 9, 12, 10, 13, 12, 12, 11, 12, 12, 11, 10, 12,
    11, 15, 11, 10, 9, 5, 4, 5, 9, 9, 5, 9, 10, 9, 10, 9, 5, 10, 10, 4, 4, 9, 4, 14, 10, 10, 10, 10,
    6, 9, 5, 10, 9, 13, 9, 9, 9, 6, 4, 6, 9};
inline constexpr uint8_t Font10Widths[] = {
    5, 5, 9, 11, 11, 17, 14, 5, 6, 6, 7, 11, 5, 6, 5, 5, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 7, 7,
    11, 11, 11, 12, 19, 13, 14, 14, 14, 13, 12, 15, 13, 5, 11, 14, 12, 17, 13, 15, 13, 15, 13, 13, 13, 13,
    13, 17, 13, 13, 11, 6, 5, 6, 11, 11, 6, 11, 12, 11, 12, 11, 6, 12, 12, 5, 5, 11, 5, 17, 12, 12, 12, 12,
    8, 11, 6, 12, 11, 15, 11, 11, 10, 7, 4, 7, 11};
inline constexpr uint8_t Font12Widths[] = {
    6, 7, 10, 12, 12, 17, 15, 5, 7, 7, 8, 12, 6, 7, 6, 6, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 7, 7,
    12, 12, 12, 13, 20, 15, 15, 15, 15, 14, 13, 16, 14, 5, 12, 15, 13, 17, 14, 16, 14, 16, 15, 14, 13, 14,
    13, 21, 14, 13, 12, 7, 6, 7, 12, 12, 7, 12, 13, 12, 13, 12, 7, 13, 13, 5, 5, 12, 5, 19, 13, 13, 13, 13,
    8, 12, 7, 13, 13, 15, 12, 11, 11, 8, 6, 8, 12};
inline constexpr uint8_t Font16Widths[] = {
    8, 8, 13, 16, 16, 25, 20, 7, 9, 9, 11, 16, 8, 9, 8, 8, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 10, 10,
    16, 16, 16, 17, 27, 19, 19, 20, 20, 19, 17, 22, 20, 8, 15, 20, 17, 25, 20, 21, 18, 21, 20, 19, 18, 20,
    19, 27, 19, 18, 17, 9, 8, 9, 16, 16, 9, 16, 17, 16, 17, 16, 9, 17, 17, 8, 8, 16, 8, 26, 17, 17, 17, 17,
    11, 15, 9, 17, 15, 23, 16, 16, 14, 11, 7, 11, 16};
// The digit fonts list every code from first to last, so no glyph is left to adjust and the size
// must come out exactly: for Font20, 8 + 4 * 26 = 112 bytes plus 41 rows of 69 row bytes (2829)
// gives 2941.
inline constexpr uint8_t Font20Widths[] = {10, 11, 17, 19, 19, 31, 25, 8,  12, 12, 14, 20, 10,
                                           12, 10, 10, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19};
inline constexpr uint8_t Font24Widths[] = {12, 14, 20, 24, 24, 39, 31, 10, 14, 14, 17, 25, 12,
                                           14, 12, 12, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24};
inline constexpr uint8_t Font30Widths[] = {15, 17, 25, 29, 29, 47, 38, 13, 18, 18, 21, 31, 15,
                                           18, 15, 15, 29, 29, 29, 29, 29, 29, 29, 29, 29, 29};
inline constexpr uint8_t Font34Widths[] = {17, 18, 28, 33, 33, 51, 43, 14, 20, 20, 23, 35, 17,
                                           20, 17, 17, 33, 33, 33, 33, 33, 33, 33, 33, 33, 33};

// Order matters, because the generator pairs entry i with its i-th rendering style; a font added
// or moved here needs its style at the same place.
inline constexpr FontMetrics FontList[] = {
    {"Font8", 8, 16, 0, 255, 6712, Font8Widths, int(sizeof Font8Widths)},
    {"Font9", 9, 19, 32, 127, 3527, Font9Widths, int(sizeof Font9Widths)},
    {"Font10", 10, 21, 0, 255, 10776, Font10Widths, int(sizeof Font10Widths)},
    {"Font12", 12, 24, 32, 127, 4496, Font12Widths, int(sizeof Font12Widths)},
    {"Font16", 16, 33, 32, 127, 7817, Font16Widths, int(sizeof Font16Widths)},
    {"Font20", 20, 41, 32, 57, 2941, Font20Widths, int(sizeof Font20Widths)},
    {"Font24", 24, 51, 32, 57, 3835, Font24Widths, int(sizeof Font24Widths)},
    {"Font30", 30, 62, 32, 57, 5816, Font30Widths, int(sizeof Font30Widths)},
    {"Font34", 34, 70, 32, 57, 7882, Font34Widths, int(sizeof Font34Widths)},
};
