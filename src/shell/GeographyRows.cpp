#include "shell/GeographyRows.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "data/MapImage.h"
#include "surface/ColourRoles.h"
#include "surface/Surface.h"

namespace skyhop {

namespace {

// Eight stored bytes, leftmost pixel in each byte's most significant bit, as 64 pixels from
// the lowest bit: the bytes in little-endian order, each byte's bits reversed.
std::uint64_t pixelsFromLowestBit(const std::uint8_t* bytes, std::size_t count) {
    std::uint64_t x = 0;
    if (count == 8 && std::endian::native == std::endian::little) {
        std::memcpy(&x, bytes, sizeof x);
    } else {
        for (std::size_t j = 0; j < count; ++j) x |= std::uint64_t{bytes[j]} << (8 * j);
    }
    x = ((x >> 1) & 0x5555555555555555ull) | ((x & 0x5555555555555555ull) << 1);
    x = ((x >> 2) & 0x3333333333333333ull) | ((x & 0x3333333333333333ull) << 2);
    return ((x >> 4) & 0x0F0F0F0F0F0F0F0Full) | ((x & 0x0F0F0F0F0F0F0F0Full) << 4);
}

// ORs up to 16 bits into the row from bit position `at` on.
void orBits(std::vector<std::uint64_t>& row, int at, std::uint64_t bits) {
    const auto word = static_cast<std::size_t>(at) / 64;
    const unsigned shift = static_cast<unsigned>(at) % 64;
    row[word] |= bits << shift;
    if (shift > 48 && word + 1 < row.size()) row[word + 1] |= bits >> (64 - shift);
}

// Bits with bit position i for columns first … last of 64-bit word `word`, else 0.
std::uint64_t columnsOfWord(std::size_t word, long long first, long long last) {
    const long long low = std::max<long long>(first - static_cast<long long>(word) * 64, 0);
    const long long high = std::min<long long>(last - static_cast<long long>(word) * 64, 63);
    if (low > high) return 0;
    const std::uint64_t upTo =
        high == 63 ? ~std::uint64_t{0} : (std::uint64_t{1} << (high + 1)) - 1;
    return upTo & (~std::uint64_t{0} << low);
}

// ORs src (bit i: column i) into dst shifted by `shift` columns (negative: to the left); bits
// that would land outside dst are dropped.
void orShifted(std::vector<std::uint64_t>& dst, const std::vector<std::uint64_t>& src,
               long long shift) {
    const long long wordShift = shift >= 0 ? shift / 64 : -((-shift + 63) / 64);  // floor
    const auto bitShift = static_cast<unsigned>(shift - wordShift * 64);          // 0 … 63
    const auto size = static_cast<long long>(dst.size());
    for (std::size_t w = 0; w < src.size(); ++w) {
        if (src[w] == 0) continue;
        const long long to = static_cast<long long>(w) + wordShift;
        if (to >= 0 && to < size) dst[to] |= src[w] << bitShift;
        if (bitShift != 0 && to + 1 >= 0 && to + 1 < size) dst[to + 1] |= src[w] >> (64 - bitShift);
    }
}

}  // namespace

GeographyRows::GeographyRows(const Surface& frame, const MapImage& image, float imageLeft,
                             float imageBottom, const PixelRect& area)
    : frame_(frame),
      image_(image),
      area_(area),
      place_(placeBlock(area, frame.toPixelX(imageLeft), frame.toPixelY(imageBottom),
                        frame.yUpWindow(), image.bytes)),
      blockRowOf_(area.heightPx(), -1) {
    const std::size_t words = (static_cast<std::size_t>(area.widthPx()) + 63) / 64;
    for (auto& plane : planes_) plane.resize(words);
    outline_.resize(words);
    sea_.resize(words);
    if (place_.empty) return;
    blockBits_.resize((place_.rowPixels + 63) / 64);
    for (std::size_t w = 0; w < blockBits_.size(); ++w)
        blockColumns_.push_back(columnsOfWord(w, place_.firstColumn, place_.lastColumn));
    for (std::size_t r = 0; r < place_.rows; ++r) {
        if (place_.rowInside(r)) blockRowOf_[place_.screenRow(r) - area.top] = static_cast<int>(r);
    }
}

void GeographyRows::computeRow(int y) {
    for (auto& plane : planes_) std::fill(plane.begin(), plane.end(), 0);
    addFrame(y);
    if (const int r = blockRowOf_[y - area_.top]; r >= 0) addImage(static_cast<std::size_t>(r));
    // outline: colour 7 = bits 0, 1, 2 and not 3; sea: colour 1 = bit 0 alone
    for (std::size_t w = 0; w < outline_.size(); ++w) {
        const std::uint64_t b0 = planes_[0][w], b1 = planes_[1][w], b2 = planes_[2][w],
                            b3 = planes_[3][w];
        outline_[w] = b0 & b1 & b2 & ~b3;
        sea_[w] = b0 & ~b1 & ~b2 & ~b3;
    }
    static_assert(colour::kOutline == 7 && colour::kSea == 1);
}

// The frame is a few lines: most of a row's pixels are 0 and skipped sixteen at a time.
void GeographyRows::addFrame(int y) {
    const std::uint8_t* pixels =
        frame_.screen().pixelData() + static_cast<std::size_t>(y) * kScreenWidthPx + area_.left;
    const int width = area_.widthPx();
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= width; i += 16) {
        const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(sixteen, zero)) == 0xffff) continue;
        // Shifted left by 7 − k within 16-bit lanes, bit k of each byte is that byte's top bit.
        const __m128i planes[4] = {_mm_slli_epi16(sixteen, 7), _mm_slli_epi16(sixteen, 6),
                                   _mm_slli_epi16(sixteen, 5), _mm_slli_epi16(sixteen, 4)};
        for (int k = 0; k < 4; ++k) {
            const auto bits = static_cast<std::uint32_t>(_mm_movemask_epi8(planes[k]));
            orBits(planes_[k], i, bits);
        }
    }
#endif
    for (; i < width; ++i) {
        for (int k = 0; k < 4; ++k) {
            if (pixels[i] & (1 << k)) orBits(planes_[k], i, 1);
        }
    }
}

// Block columns firstColumn … lastColumn land on area columns x + column − area.left.
void GeographyRows::addImage(std::size_t blockRow) {
    const std::size_t planeBytes = place_.rowPixels / 8;
    const std::uint8_t* row = image_.bytes.data() + kBlockHeaderBytes + blockRow * planeBytes * 4;
    const long long shift = static_cast<long long>(place_.x) - area_.left;
    for (int k = 0; k < 4; ++k) {
        const std::uint8_t* bytes = row + k * planeBytes;
        for (std::size_t w = 0; w < blockBits_.size(); ++w) {
            const std::size_t from = w * 8;
            const std::size_t count = std::min<std::size_t>(8, planeBytes - from);
            blockBits_[w] = pixelsFromLowestBit(bytes + from, count) & blockColumns_[w];
        }
        if (shift == 0) {  // the map image starts on the area's first column
            for (std::size_t w = 0; w < blockBits_.size() && w < planes_[k].size(); ++w)
                planes_[k][w] |= blockBits_[w];
        } else {
            orShifted(planes_[k], blockBits_, shift);
        }
    }
}

}  // namespace skyhop
