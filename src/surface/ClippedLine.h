#pragma once
// Straight lines of pixels, clipped to a rectangle.

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "surface/PixelRect.h"
#include "surface/Screen.h"

namespace skyhop {

// A line as a surface draws it: end points in pixels, the rectangle it is clipped to, a colour.
struct PixelLine {
    PixelRect clip;
    int x0, y0, x1, y1;
    std::uint8_t colour;
};

// Calls plot(x, y) for every pixel of the line from (x0, y0) to (x1, y1) inside clip and the
// screen, in order along the line: the pixels drawClippedLine sets.
template <class Plot>
void forEachClippedLinePixel(const PixelRect& clip, int x0, int y0, int x1, int y1, Plot&& plot) {
    const PixelRect area = clip.intersected({0, 0, kScreenWidthPx - 1, kScreenHeightPx - 1});
    if (area.empty()) return;
    const long long dx = static_cast<long long>(x1) - x0;
    const long long dy = static_cast<long long>(y1) - y0;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const long long majorStart = xMajor ? x0 : y0;
    const long long minorStart = xMajor ? y0 : x0;
    const long long majorDelta = xMajor ? dx : dy;
    const long long minorDelta = xMajor ? dy : dx;
    const long long n = std::llabs(majorDelta);
    const long long m = std::llabs(minorDelta);
    const int majorSign = majorDelta < 0 ? -1 : 1;
    const int minorSign = minorDelta < 0 ? -1 : 1;
    const long long clipLow = xMajor ? area.left : area.top;
    const long long clipHigh = xMajor ? area.right : area.bottom;

    // Steps i with majorStart + majorSign·i inside [clipLow, clipHigh].
    long long first = majorSign > 0 ? clipLow - majorStart : majorStart - clipHigh;
    long long last = majorSign > 0 ? clipHigh - majorStart : majorStart - clipLow;
    first = std::max(first, 0LL);
    last = std::min(last, n);
    const long long minorLow = xMajor ? area.top : area.left;
    const long long minorHigh = xMajor ? area.bottom : area.right;
    for (long long i = first; i <= last; ++i) {
        const long long minor = minorStart + minorSign * (n == 0 ? 0 : (2 * i * m + n) / (2 * n));
        if (minor < minorLow || minor > minorHigh) continue;
        const int major = static_cast<int>(majorStart + majorSign * i);
        if (xMajor) {
            plot(major, static_cast<int>(minor));
        } else {
            plot(static_cast<int>(minor), major);
        }
    }
}

// Sets the pixels of the 8-connected line from (x0, y0) to (x1, y1), both end points included,
// that fall inside clip. Step i along the major axis (0 … n, n = max(|dx|, |dy|)) moves the
// minor axis by floor((2·i·|minor| + n) / (2·n)), i.e. i·|minor|/n rounded with halves away
// from the start. Only the steps whose major coordinate lies inside clip are visited, so the
// cost is bounded by the clip size whatever the end points (|coordinates| up to 10^6 and more).
void drawClippedLine(Screen& screen, const PixelRect& clip, int x0, int y0, int x1, int y1,
                     std::uint8_t colour);

}  // namespace skyhop
