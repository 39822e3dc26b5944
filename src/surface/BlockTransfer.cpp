#include "surface/BlockTransfer.h"

#include <algorithm>
#include <cstring>

namespace skyhop {

namespace {

void putWord(std::uint8_t* at, std::size_t value) {
    at[0] = static_cast<std::uint8_t>(value & 0xff);
    at[1] = static_cast<std::uint8_t>((value >> 8) & 0xff);
}

int getWord(const std::uint8_t* at) {
    return at[0] | (at[1] << 8);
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

    for (std::size_t r = 0; r < rows; ++r) {
        const long long py = upward ? static_cast<long long>(y) - static_cast<long long>(r)
                                    : static_cast<long long>(y) + static_cast<long long>(r);
        if (py < area.top || py > area.bottom) continue;
        const std::uint8_t* row = in.data() + kBlockHeaderBytes + r * rowBytes;
        for (long long i = firstColumn; i <= lastColumn; ++i) {
            const std::uint8_t bit = static_cast<std::uint8_t>(0x80 >> (i % 8));
            std::uint8_t colour = 0;
            for (int plane = 0; plane < 4; ++plane) {
                if (row[plane * planeBytes + i / 8] & bit) colour |= 1 << plane;
            }
            if (colour == 0) continue;
            const int px = static_cast<int>(x + i);
            const int pyInt = static_cast<int>(py);
            screen.setPixel(px, pyInt, screen.pixel(px, pyInt) | colour);
        }
    }
}

}  // namespace skyhop
