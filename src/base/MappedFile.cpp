#include "base/MappedFile.h"

#include <sys/mman.h>

#include "base/ReadableFile.h"
#include "base/RegularFile.h"

namespace skyhop {

MappedFile::MappedFile(const std::string& fileName, std::size_t maxBytes) {
    ReadableFile file;
    if (std::optional<FatalError> failure = file.open(fileName, maxBytes)) throw *failure;
    if (file.sizeBytes() > 0) {
        void* at = ::mmap(nullptr, file.sizeBytes(), PROT_READ, MAP_PRIVATE, file.descriptor(), 0);
        if (at != MAP_FAILED) {
            mapped_ = at;
            mappedBytes_ = file.sizeBytes();
            text_ = std::string_view(static_cast<const char*>(at), mappedBytes_);
            return;
        }
    }
    read_ = readRegularFileText(fileName, maxBytes);
    text_ = read_;
}

MappedFile::~MappedFile() {
    if (mapped_ != nullptr) ::munmap(mapped_, mappedBytes_);
}

}  // namespace skyhop
