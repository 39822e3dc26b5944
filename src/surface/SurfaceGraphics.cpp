// Surface: viewport, world window and the graphics primitives.

#include <algorithm>
#include <cmath>

#include "surface/BlockTransfer.h"
#include "surface/ClippedLine.h"
#include "surface/FloodFill.h"
#include "surface/Surface.h"

namespace skyhop {

namespace {

constexpr int kSaturationPx = 1000000;

// base + round(offset), halves to even, kept within ±10^6 (NaN goes to the low end).
int saturatedPixel(int base, float offset) {
    float rounded = std::nearbyint(offset);
    if (!(rounded >= -kSaturationPx)) rounded = -kSaturationPx;
    if (rounded > kSaturationPx) rounded = kSaturationPx;
    return std::clamp(base + static_cast<int>(rounded), -kSaturationPx, kSaturationPx);
}

const PixelRect kWholeScreen{0, 0, kScreenWidthPx - 1, kScreenHeightPx - 1};

}  // namespace

void Surface::setViewport(int x1, int y1, int x2, int y2, std::optional<int> borderColour) {
    serviceDue();
    auto clampX = [](int x) { return std::clamp(x, 0, kScreenWidthPx - 1); };
    auto clampY = [](int y) { return std::clamp(y, 0, kScreenHeightPx - 1); };
    const PixelRect rect = PixelRect::spanning(clampX(x1), clampY(y1), clampX(x2), clampY(y2));
    vx1_ = rect.left;
    vy1_ = rect.top;
    vx2_ = rect.right;
    vy2_ = rect.bottom;
    hasViewport_ = true;
    if (borderColour) {
        const auto colour = static_cast<std::uint8_t>(*borderColour & 15);
        const int left = vx1_ - 1, top = vy1_ - 1, right = vx2_ + 1, bottom = vy2_ + 1;
        plotLine({kWholeScreen, left, top, right, top, colour});
        plotLine({kWholeScreen, left, bottom, right, bottom, colour});
        plotLine({kWholeScreen, left, top, left, bottom, colour});
        plotLine({kWholeScreen, right, top, right, bottom, colour});
    }
}

void Surface::clearViewportSetting() {
    serviceDue();
    vx1_ = 0;
    vy1_ = 0;
    vx2_ = kScreenWidthPx - 1;
    vy2_ = kScreenHeightPx - 1;
    hasViewport_ = false;
}

void Surface::setWorldWindow(float x1, float y1, float x2, float y2) {
    serviceDue();
    hasWindow_ = true;
    wx1_ = x1;
    wy1_ = y1;
    wx2_ = x2;
    wy2_ = y2;
}

void Surface::clearWorldWindow() {
    serviceDue();
    hasWindow_ = false;
}

int Surface::toPixelX(float x) const {
    if (!hasWindow_) return saturatedPixel(0, x);
    // column = left + round((x − x1)·(right − left)/(x2 − x1))
    return saturatedPixel(vx1_, (x - wx1_) * static_cast<float>(vx2_ - vx1_) / (wx2_ - wx1_));
}

int Surface::toPixelY(float y) const {
    if (!hasWindow_) return saturatedPixel(0, y);
    // row = top + round((y2 − y)·(bottom − top)/(y2 − y1))
    return saturatedPixel(vy1_, (wy2_ - y) * static_cast<float>(vy2_ - vy1_) / (wy2_ - wy1_));
}

void Surface::plotLine(const PixelLine& line) {
    if (lineRecord_) {
        lineRecord_->push_back(line);
        return;
    }
    drawClippedLine(screen_, line.clip, line.x0, line.y0, line.x1, line.y1, line.colour);
}

void Surface::drawPixelLine(int x0, int y0, int x1, int y1, int colour) {
    plotLine({viewport(), x0, y0, x1, y1, static_cast<std::uint8_t>(colour & 15)});
}

void Surface::drawLine(float x1, float y1, float x2, float y2, int colour) {
    serviceDue();
    drawPixelLine(toPixelX(x1), toPixelY(y1), toPixelX(x2), toPixelY(y2), colour);
    lastX_ = x2;
    lastY_ = y2;
}

void Surface::drawLineRelative(float dx, float dy, int colour) {
    serviceDue();
    drawLine(lastX_, lastY_, lastX_ + dx, lastY_ + dy, colour);
}

void Surface::drawBox(float x1, float y1, float x2, float y2, int colour) {
    serviceDue();
    const int left = toPixelX(x1), top = toPixelY(y1), right = toPixelX(x2), bottom = toPixelY(y2);
    drawPixelLine(left, top, right, top, colour);
    drawPixelLine(left, bottom, right, bottom, colour);
    drawPixelLine(left, top, left, bottom, colour);
    drawPixelLine(right, top, right, bottom, colour);
    lastX_ = x2;
    lastY_ = y2;
}

void Surface::floodFill(float x, float y, int fillColour, int borderColour) {
    serviceDue();
    skyhop::floodFill(screen_, viewport(), toPixelX(x), toPixelY(y),
                      static_cast<std::uint8_t>(fillColour & 15),
                      static_cast<std::uint8_t>(borderColour & 15));
}

int Surface::readPixel(float x, float y) {
    serviceDue();
    return screen_.pixel(toPixelX(x), toPixelY(y));
}

std::size_t Surface::captureBlock(float x1, float y1, float x2, float y2,
                                  std::span<std::uint8_t> buffer) {
    serviceDue();
    const PixelRect rect =
        PixelRect::spanning(toPixelX(x1), toPixelY(y1), toPixelX(x2), toPixelY(y2))
            .intersected(kWholeScreen);
    return skyhop::captureBlock(screen_, rect, yUpWindow(), buffer);
}

void Surface::restoreBlock(float x, float y, std::span<const std::uint8_t> buffer) {
    serviceDue();
    skyhop::restoreBlock(screen_, viewport(), toPixelX(x), toPixelY(y), yUpWindow(), buffer);
}

}  // namespace skyhop
