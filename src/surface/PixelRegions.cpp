#include "surface/PixelRegions.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace skyhop {

namespace {

// Bit i of bits[i / 64] set where pixels[i] is the border colour.
void borderBits(const std::uint8_t* pixels, int width, std::uint8_t borderColour,
                std::vector<std::uint64_t>& bits) {
    std::fill(bits.begin(), bits.end(), 0);
    int i = 0;
#if defined(__SSE2__)
    // Sixteen pixels a step: the bytes equal to the border, one mask bit each.
    const __m128i border = _mm_set1_epi8(static_cast<char>(borderColour));
    for (; i + 16 <= width; i += 16) {
        const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
        const auto marks =
            static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(sixteen, border)));
        bits[static_cast<unsigned>(i) / 64] |= std::uint64_t{marks}
                                               << (static_cast<unsigned>(i) % 64);
    }
#endif
    for (; i < width; ++i) {
        if (pixels[i] == borderColour)
            bits[static_cast<unsigned>(i) / 64] |= std::uint64_t{1}
                                                   << (static_cast<unsigned>(i) % 64);
    }
}

}  // namespace

int PixelRegions::root(int run) {
    while (parent_[run] != run) {
        parent_[run] = parent_[parent_[run]];
        run = parent_[run];
    }
    return run;
}

// The lower run number becomes the root, so a region's root is its first run.
void PixelRegions::join(int a, int b) {
    a = root(a);
    b = root(b);
    if (a < b) {
        parent_[b] = a;
    } else if (b < a) {
        parent_[a] = b;
    }
}

void PixelRegions::find(const PixelRect& area, std::uint8_t borderColour,
                        const RowPixels& rowPixels) {
    std::vector<std::uint64_t> border((static_cast<std::size_t>(area.widthPx()) + 63) / 64);
    find(area, [&](int y) {
        borderBits(rowPixels(y), area.widthPx(), borderColour, border);
        return border.data();
    });
}

void PixelRegions::find(const PixelRect& area, const RowBorder& rowBorder) {
    area_ = area;
    runs_.clear();
    runs_.reserve(8192);  // a world map's outlines cut its rows into about 5,000 runs
    parent_.reserve(8192);
    rowFirstRun_.assign(1, 0);
    parent_.clear();
    for (int y = area.top; y <= area.bottom; ++y) addRow(y, rowBorder(y));
    // A root is the first run of its region, so one pass in run order points every run at it.
    for (int& parent : parent_) parent = parent_[parent];
}

void PixelRegions::addRow(int y, const std::uint64_t* border) {
    const int width = area_.widthPx();
    const int previousFirst = rowFirstRun_.size() > 1 ? rowFirstRun_[rowFirstRun_.size() - 2] : 0;
    const int first = static_cast<int>(runs_.size());
    // Within each word, alternately the next open bit (a run starts) and the next border bit
    // (it ends); a run may go on into the next word.
    int start = -1;
    const int words = (width + 63) / 64;
    for (int w = 0; w < words; ++w) {
        std::uint64_t open = ~border[w];
        if (w == words - 1 && width % 64 != 0) open &= (std::uint64_t{1} << (width % 64)) - 1;
        for (unsigned from = 0; from < 64;) {
            const std::uint64_t wanted = (start < 0 ? open : ~open) & (~std::uint64_t{0} << from);
            if (wanted == 0) break;
            from = static_cast<unsigned>(std::countr_zero(wanted));
            if (start < 0) {
                start = w * 64 + static_cast<int>(from);
            } else {
                parent_.push_back(static_cast<int>(runs_.size()));
                runs_.push_back(
                    {y, area_.left + start, area_.left + w * 64 + static_cast<int>(from) - 1});
                start = -1;
            }
        }
    }
    if (start >= 0) {
        parent_.push_back(static_cast<int>(runs_.size()));
        runs_.push_back({y, area_.left + start, area_.left + width - 1});
    }

    // Runs of this row and the row above overlap where each starts before the other ends (the
    // first row has none above: previousFirst = first = 0).
    int above = previousFirst;
    for (int run = first; run < static_cast<int>(runs_.size()) && above < first;) {
        const PixelRun& a = runs_[above];
        const PixelRun& b = runs_[run];
        if (a.left <= b.right && b.left <= a.right) join(above, run);
        if (a.right < b.right) {
            ++above;
        } else {
            ++run;
        }
    }
    rowFirstRun_.push_back(static_cast<int>(runs_.size()));
}

int PixelRegions::runAt(int x, int y) const {
    if (!area_.contains(x, y)) return -1;
    int low = rowFirstRun_[y - area_.top];
    int high = rowFirstRun_[y - area_.top + 1] - 1;
    if (low > high) return -1;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (runs_[middle].left <= x) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    const PixelRun& run = runs_[low];
    return run.left <= x && x <= run.right ? low : -1;
}

}  // namespace skyhop
