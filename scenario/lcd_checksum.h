// One number for the whole LCD picture, so a recording can end with a check of it that
// every host can make without reading picture files.
#pragma once
#include <cstdint>

// The CRC-32 (as zlib and PNG compute it) of the LCD buffer's colour indices.
uint32_t LcdChecksum();
