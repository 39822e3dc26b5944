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
    const std::size_t rowPixels = blockRowBytes(getWord(block.data())) / 4 * 8;
    cache.colours.resize(rows * rowPixels);
    for (std::size_t r = 0; r < rows; ++r)
        decodeBlockRow(block, r, cache.colours.data() + r * rowPixels);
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

void decodeBlockRow(std::span<const std::uint8_t> block, std::size_t r, std::uint8_t* out) {
    const std::size_t planeBytes = blockRowBytes(getWord(block.data())) / 4;
    const std::uint8_t* row = block.data() + kBlockHeaderBytes + r * planeBytes * 4;
    // colour = plane 0 bit | plane 1 bit << 1 | plane 2 bit << 2 | plane 3 bit << 3
    for (std::size_t b = 0; b < planeBytes; ++b) {
        const std::uint64_t eight = spreadBits(row[b]) | spreadBits(row[planeBytes + b]) << 1 |
                                    spreadBits(row[2 * planeBytes + b]) << 2 |
                                    spreadBits(row[3 * planeBytes + b]) << 3;
        storeEightPixels(out + b * 8, eight);
    }
}

BlockPlacement placeBlock(const PixelRect& clip, int x, int y, bool upward,
                          std::span<const std::uint8_t> in) {
    BlockPlacement place;
    if (in.size() < kBlockHeaderBytes) return place;
    const int width = getWord(in.data());
    const int height = getWord(in.data() + 2);
    if (width == 0 || height == 0) return place;
    const std::size_t rowBytes = blockRowBytes(width);
    place.rows = std::min<std::size_t>(height, (in.size() - kBlockHeaderBytes) / rowBytes);
    place.rowPixels = rowBytes / 4 * 8;
    place.area = clip.intersected({0, 0, kScreenWidthPx - 1, kScreenHeightPx - 1});
    if (place.area.empty()) return place;
    // Columns of the block that land inside the area.
    place.firstColumn = std::max<long long>(0, static_cast<long long>(place.area.left) - x);
    place.lastColumn = std::min<long long>(width - 1, static_cast<long long>(place.area.right) - x);
    place.x = x;
    place.y = y;
    place.upward = upward;
    place.empty = place.firstColumn > place.lastColumn || place.rows == 0;
    return place;
}

void restoreBlock(Screen& screen, const PixelRect& clip, int x, int y, bool upward,
                  std::span<const std::uint8_t> in) {
    const BlockPlacement place = placeBlock(clip, x, y, upward, in);
    if (place.empty) return;
    const std::size_t rows = place.rows;
    const std::size_t rowPixels = place.rowPixels;
    const std::uint8_t* colours =
        decodedRows(in.first(kBlockHeaderBytes + rows * rowPixels / 2), rows);
    std::uint8_t* screenPixels = screen.pixelData();
    for (std::size_t r = 0; r < rows; ++r) {
        if (!place.rowInside(r)) continue;
        const std::uint8_t* rowColours = colours + r * rowPixels;
        std::uint8_t* pixels =
            screenPixels + place.screenRow(r) * kScreenWidthPx + (x + place.firstColumn);
        for (long long i = place.firstColumn; i <= place.lastColumn; ++i)
            pixels[i - place.firstColumn] |= rowColours[i];
    }
}

}  // namespace skyhop
