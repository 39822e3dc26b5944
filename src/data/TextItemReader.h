#pragma once
// Reads a text data file as a stream of items, each taken as a number or as a text, wherever the
// line breaks fall. Lines end in CR (one LF behind it is swallowed); the data ends at the physical
// end or at the first byte 26.

#include <cstddef>
#include <string>
#include <vector>

namespace skyhop {

class TextItemReader {
public:
    // Opens the named file in the working directory; FatalError("File not found") when it does
    // not exist. The whole file is read at once and closed.
    void open(const std::string& fileName);
    // Reads from bytes in memory instead of a file (tests, fuzzing).
    void openBytes(std::vector<unsigned char> bytes);
    float readNumber();      // FatalError("Input past end of file") when no data is left
    std::string readText();  // likewise
    bool atEnd() const;      // no data left unread; looks only at the next byte
    void close();

private:
    std::vector<unsigned char> data_;  // cut at the first byte 26
    std::size_t pos_ = 0;
};

}  // namespace skyhop
