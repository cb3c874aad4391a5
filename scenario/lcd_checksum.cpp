#include "scenario/lcd_checksum.h"

#include "graphics/lcd.h"

uint32_t LcdChecksum() {
    uint32_t crc = 0xFFFFFFFFu;
    for (const uint8_t byte : LcdBuffer) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}
