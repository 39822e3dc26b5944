#pragma once
// Dumps of the emulated screen for scripts and tests.
//
// Text dump: 75 lines, each ending with LF: the 25 rows of 80 characters (a blank for a cell never
// written or since cleared), then 25 lines of 80 hexadecimal digits (0-9, A-F) with each cell's
// foreground colour (a blinking colour shows as its colour 0 … 15), then 25 such lines with each
// cell's background colour.
// Pixel dump: 640 × 350 = 224,000 bytes, one colour number per pixel, rows from the top.

#include <string>
#include <vector>

#include "surface/Screen.h"

namespace skyhop {

inline constexpr std::size_t kPixelDumpBytes =
    static_cast<std::size_t>(kScreenWidthPx) * kScreenHeightPx;

std::string textDump(const Screen& screen);
std::vector<unsigned char> pixelDump(const Screen& screen);

// Write the dumps to a file; FatalError when the file cannot be written.
void writeTextDump(const Screen& screen, const std::string& path);
void writePixelDump(const Screen& screen, const std::string& path);

// Writes bytes to the named file, replacing it atomically (a failure leaves the previous file or
// none); FatalError naming the file when it cannot be written.
void writeFileBytes(const std::string& path, const void* data, std::size_t size);

}  // namespace skyhop
