#include "surface/ClippedLine.h"

#include <algorithm>
#include <cstdlib>

namespace skyhop {

void drawClippedLine(Screen& screen, const PixelRect& clip, int x0, int y0, int x1, int y1,
                     std::uint8_t colour) {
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
            screen.setPixel(major, static_cast<int>(minor), colour);
        } else {
            screen.setPixel(static_cast<int>(minor), major, colour);
        }
    }
}

}  // namespace skyhop
