#pragma once
// Reads a palette PNG back: size, palette and one index a pixel.

#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace skyhop::test {

struct PalettePng {
    png_uint_32 width = 0, height = 0;   // 0 when the file is no palette PNG
    std::vector<std::uint32_t> palette;  // 0xRRGGBB
    std::vector<std::uint8_t> indices;   // rows from the top
    bool operator==(const PalettePng&) const = default;
};

inline bool decodePalettePng(std::FILE* file, PalettePng& out) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        return false;
    }
    png_init_io(png, file);
    png_read_info(png, info);
    int depth = 0, type = 0;
    png_get_IHDR(png, info, &out.width, &out.height, &depth, &type, nullptr, nullptr, nullptr);
    png_colorp colours = nullptr;
    int count = 0;
    if (type != PNG_COLOR_TYPE_PALETTE || !png_get_PLTE(png, info, &colours, &count)) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    for (int i = 0; i < count; ++i)
        out.palette.push_back((colours[i].red << 16) | (colours[i].green << 8) | colours[i].blue);
    png_set_packing(png);
    png_read_update_info(png, info);
    out.indices.resize(static_cast<std::size_t>(out.width) * out.height);
    for (png_uint_32 y = 0; y < out.height; ++y)
        png_read_row(png, out.indices.data() + static_cast<std::size_t>(y) * out.width, nullptr);
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

inline PalettePng readPalettePng(const std::string& path) {
    PalettePng out;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return out;
    if (!decodePalettePng(file, out)) out = PalettePng{};
    std::fclose(file);
    return out;
}

}  // namespace skyhop::test
