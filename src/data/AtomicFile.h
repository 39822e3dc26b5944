#pragma once
// Replacing a file safely: the bytes go to a temporary file beside it, which is flushed to disk
// and renamed over the old file. On any failure the temporary file is removed, the old file stays
// whole, and FatalError carries the file layer's one-line report ("Disk full" for a full disk,
// otherwise the system's text for the error).

#include <string>
#include <string_view>

namespace skyhop {

void replaceFileAtomically(const std::string& fileName, std::string_view bytes);

}  // namespace skyhop
