#include "frontend/IndexedPng.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>

#include "surface/FatalError.h"

namespace skyhop {

struct IndexedPng::State {
    std::FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~State() {
        if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
        if (file) std::fclose(file);
    }
};

namespace {

// Only plain data lives in these frames: libpng reports errors by longjmp.
bool begin(png_structp png, png_infop info, std::FILE* file, int width, int height,
           const png_color* palette, int entries) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, palette, entries);
    // Palette pictures of large flat areas: fast compression loses little.
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    return true;
}

bool row(png_structp png, const std::uint8_t* data) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_write_row(png, data);
    return true;
}

bool end(png_structp png, png_infop info) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_write_end(png, info);
    return true;
}

}  // namespace

IndexedPng::IndexedPng(const std::string& path, int width, int height,
                       const std::vector<std::uint32_t>& palette)
    : state_(std::make_unique<State>()), path_(path) {
    std::vector<png_color> colours;
    for (std::uint32_t rgb : palette) {
        colours.push_back({static_cast<png_byte>(rgb >> 16), static_cast<png_byte>(rgb >> 8),
                           static_cast<png_byte>(rgb)});
    }
    state_->file = std::fopen(path.c_str(), "wb");
    if (!state_->file) throw FatalError("Cannot write " + path);
    state_->png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (state_->png) state_->info = png_create_info_struct(state_->png);
    if (!state_->info || colours.empty() || colours.size() > 256 ||
        !begin(state_->png, state_->info, state_->file, width, height, colours.data(),
               static_cast<int>(colours.size()))) {
        throw FatalError("Cannot write " + path);
    }
}

IndexedPng::~IndexedPng() = default;

void IndexedPng::writeRow(std::span<const std::uint8_t> data) {
    if (!row(state_->png, data.data())) throw FatalError("Cannot write " + path_);
}

void IndexedPng::finish() {
    const bool ended = end(state_->png, state_->info);
    const int closed = std::fclose(state_->file);
    state_->file = nullptr;
    if (!ended || closed != 0) throw FatalError("Cannot write " + path_);
}

}  // namespace skyhop
