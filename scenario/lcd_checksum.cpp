#include "scenario/lcd_checksum.h"

#include <array>

#include "graphics/lcd.h"

namespace {

// The remainder of every byte value, so the buffer goes a byte at a time, not a bit.
constexpr std::array<uint32_t, 256> CrcTable = [] {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t crc = n;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        table[n] = crc;
    }
    return table;
}();

}  // namespace

uint32_t LcdChecksum() {
    uint32_t crc = 0xFFFFFFFFu;
    for (const uint8_t byte : LcdBuffer) crc = (crc >> 8) ^ CrcTable[(crc ^ byte) & 0xFFu];
    return ~crc;
}
