#include "surface/BlockTransfer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace skyhop {

namespace {

void putWord(std::uint8_t* at, std::size_t value) {
    at[0] = static_cast<std::uint8_t>(value & 0xff);
    at[1] = static_cast<std::uint8_t>((value >> 8) & 0xff);
}

int getWord(const std::uint8_t* at) {
    return at[0] | (at[1] << 8);
}

// For each byte of a plane block, its eight bits as eight bytes of 0 or 1: byte i (bits 8i …)
// holds the bit of pixel i, the most significant bit being pixel 0.
using PlaneSpread = std::array<std::uint64_t, 256>;

const PlaneSpread& planeSpread() {
    static const PlaneSpread table = [] {
        PlaneSpread t{};
        for (int value = 0; value < 256; ++value) {
            for (int i = 0; i < 8; ++i) {
                if (value & (0x80 >> i)) t[value] |= std::uint64_t{1} << (8 * i);
            }
        }
        return t;
    }();
    return table;
}

}  // namespace

std::size_t captureBlock(const Screen& screen, const PixelRect& rect, bool bottomFirst,
                         std::span<std::uint8_t> out) {
    if (out.size() < kBlockHeaderBytes) return 0;
    const int width = std::min(rect.widthPx(), 0xffff);
    const std::size_t rowBytes = blockRowBytes(width);
    const std::size_t planeBytes = rowBytes / 4;
    std::size_t rows = std::min<std::size_t>(rect.heightPx(), 0xffff);
    if (rowBytes > 0)
        rows = std::min(rows, (out.size() - kBlockHeaderBytes) / rowBytes);
    else
        rows = 0;
    putWord(out.data(), rows > 0 ? width : 0);
    putWord(out.data() + 2, rows);

    for (std::size_t r = 0; r < rows; ++r) {
        const int y =
            bottomFirst ? rect.bottom - static_cast<int>(r) : rect.top + static_cast<int>(r);
        std::uint8_t* row = out.data() + kBlockHeaderBytes + r * rowBytes;
        std::memset(row, 0, rowBytes);
        for (int i = 0; i < width; ++i) {
            const std::uint8_t colour = screen.pixel(rect.left + i, y);
            const std::uint8_t bit = static_cast<std::uint8_t>(0x80 >> (i % 8));
            for (int plane = 0; plane < 4; ++plane) {
                if (colour & (1 << plane)) row[plane * planeBytes + i / 8] |= bit;
            }
        }
    }
    return kBlockHeaderBytes + rows * rowBytes;
}

void restoreBlock(Screen& screen, const PixelRect& clip, int x, int y, bool upward,
                  std::span<const std::uint8_t> in) {
    if (in.size() < kBlockHeaderBytes) return;
    const int width = getWord(in.data());
    const int height = getWord(in.data() + 2);
    const std::size_t rowBytes = blockRowBytes(width);
    if (width == 0 || height == 0) return;
    const std::size_t planeBytes = rowBytes / 4;
    const std::size_t rows =
        std::min<std::size_t>(height, (in.size() - kBlockHeaderBytes) / rowBytes);
    const PixelRect area = clip.intersected({0, 0, kScreenWidthPx - 1, kScreenHeightPx - 1});
    if (area.empty()) return;
    // Columns of the block that land inside the area.
    const long long firstColumn = std::max<long long>(0, static_cast<long long>(area.left) - x);
    const long long lastColumn =
        std::min<long long>(width - 1, static_cast<long long>(area.right) - x);
    if (firstColumn > lastColumn) return;

    const PlaneSpread& spread = planeSpread();
    std::vector<std::uint8_t> colours(planeBytes * 8);
    for (std::size_t r = 0; r < rows; ++r) {
        const long long py = upward ? static_cast<long long>(y) - static_cast<long long>(r)
                                    : static_cast<long long>(y) + static_cast<long long>(r);
        if (py < area.top || py > area.bottom) continue;
        const std::uint8_t* row = in.data() + kBlockHeaderBytes + r * rowBytes;
        // colour = plane 0 bit | plane 1 bit << 1 | plane 2 bit << 2 | plane 3 bit << 3
        for (std::size_t b = 0; b < planeBytes; ++b) {
            const std::uint64_t eight = spread[row[b]] | spread[row[planeBytes + b]] << 1 |
                                        spread[row[2 * planeBytes + b]] << 2 |
                                        spread[row[3 * planeBytes + b]] << 3;
            for (int i = 0; i < 8; ++i) {
                colours[b * 8 + i] = static_cast<std::uint8_t>(eight >> (8 * i));
            }
        }
        std::uint8_t* pixels = screen.pixelData() + py * kScreenWidthPx;
        for (long long i = firstColumn; i <= lastColumn; ++i) pixels[x + i] |= colours[i];
    }
}

}  // namespace skyhop
