#include "surface/BlockTransfer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "surface/BitSpread.h"

namespace skyhop {

namespace {

void putWord(std::uint8_t* at, std::size_t value) {
    at[0] = static_cast<std::uint8_t>(value & 0xff);
    at[1] = static_cast<std::uint8_t>((value >> 8) & 0xff);
}

int getWord(const std::uint8_t* at) {
    return at[0] | (at[1] << 8);
}

// The last block restored, decoded to one colour byte a pixel: the map image is laid over the
// map at every redraw, and comparing its bytes costs far less than decoding them again.
struct DecodedBlock {
    std::vector<std::uint8_t> source;
    std::vector<std::uint8_t> colours;
};

thread_local DecodedBlock decodedBlock;

// The colours of `rows` rows of a block (header included in block), row after row, each row
// 8 × ceil(width / 8) pixels.
const std::uint8_t* decodedRows(std::span<const std::uint8_t> block, std::size_t rows) {
    DecodedBlock& cache = decodedBlock;
    if (cache.source.size() == block.size() &&
        std::equal(block.begin(), block.end(), cache.source.begin()))
        return cache.colours.data();
    cache.source.assign(block.begin(), block.end());
    const std::size_t planeBytes = blockRowBytes(getWord(block.data())) / 4;
    cache.colours.resize(rows * planeBytes * 8);
    for (std::size_t r = 0; r < rows; ++r) {
        const std::uint8_t* row = block.data() + kBlockHeaderBytes + r * planeBytes * 4;
        std::uint8_t* out = cache.colours.data() + r * planeBytes * 8;
        // colour = plane 0 bit | plane 1 bit << 1 | plane 2 bit << 2 | plane 3 bit << 3
        for (std::size_t b = 0; b < planeBytes; ++b) {
            const std::uint64_t eight = spreadBits(row[b]) | spreadBits(row[planeBytes + b]) << 1 |
                                        spreadBits(row[2 * planeBytes + b]) << 2 |
                                        spreadBits(row[3 * planeBytes + b]) << 3;
            storeEightPixels(out + b * 8, eight);
        }
    }
    return cache.colours.data();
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

    const std::uint8_t* colours = decodedRows(in.first(kBlockHeaderBytes + rows * rowBytes), rows);
    const std::size_t rowPixels = planeBytes * 8;
    std::uint8_t* screenPixels = screen.pixelData();
    for (std::size_t r = 0; r < rows; ++r) {
        const long long py = upward ? static_cast<long long>(y) - static_cast<long long>(r)
                                    : static_cast<long long>(y) + static_cast<long long>(r);
        if (py < area.top || py > area.bottom) continue;
        const std::uint8_t* rowColours = colours + r * rowPixels;
        std::uint8_t* pixels = screenPixels + py * kScreenWidthPx + (x + firstColumn);
        for (long long i = firstColumn; i <= lastColumn; ++i)
            pixels[i - firstColumn] |= rowColours[i];
    }
}

}  // namespace skyhop
