# Writes OUTPUT: a C++ source holding each file of the page in DIR as a raw string, and
# findWebAsset over them. Run by the build whenever one of the files changes.
# file|path|media type, charset utf-8 for all
set(assets "index.html|/|text/html" "style.css|/style.css|text/css"
           "app.js|/app.js|text/javascript")
set(delimiter "SKYHOPWEB")
set(entries "")
foreach(asset ${assets})
    string(REPLACE "|" ";" parts "${asset}")
    list(GET parts 0 file)
    list(GET parts 1 path)
    list(GET parts 2 type)
    file(READ "${DIR}/${file}" body)
    string(FIND "${body}" ")${delimiter}\"" clash)
    if(NOT clash EQUAL -1)
        message(FATAL_ERROR "${file} holds the raw-string delimiter )${delimiter}\"")
    endif()
    string(APPEND entries "    {\"${path}\", \"${type}; charset=utf-8\", R\"${delimiter}(${body})${delimiter}\"},\n")
endforeach()
file(WRITE "${OUTPUT}.tmp" "// Generated from src/server/web by cmake/EmbedWebAssets.cmake: do not edit.
#include \"server/WebAssets.h\"

namespace skyhop {

namespace {

const WebAsset kAssets[] = {
${entries}};

}  // namespace

const WebAsset* findWebAsset(std::string_view path) {
    for (const WebAsset& asset : kAssets)
        if (asset.path == path) return &asset;
    return nullptr;
}

}  // namespace skyhop
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
