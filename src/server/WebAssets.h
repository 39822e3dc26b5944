#pragma once
// The files of the page at /, built into the program from src/server/web (nothing is read from
// disk or fetched at run time).

#include <string_view>

namespace skyhop {

struct WebAsset {
    std::string_view path;  // "/", "/style.css", "/app.js"
    std::string_view contentType;
    std::string_view body;
};

// The asset served at path, or null.
const WebAsset* findWebAsset(std::string_view path);

}  // namespace skyhop
