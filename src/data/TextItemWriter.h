#pragma once
// Writes a text data file: number texts, plain texts, 14-column zones and CR LF line ends.
// The file is built in memory and replaces the named file only when close() succeeds
// (temporary file beside it, flushed to disk, renamed over it).

#include <string>
#include <string_view>

namespace skyhop {

class TextItemWriter {
public:
    void create(const std::string& fileName);
    void writeNumber(float x);           // sign position, digits, one blank
    void writeText(std::string_view s);  // bytes unchanged, no quotes
    void nextZone();  // blanks to the next multiple of 14 (14 when already on one)
    void endLine();   // CR LF; column back to 0
    // Replaces the file; FatalError with the file layer's report (e.g. "Disk full") on failure,
    // leaving the previous file whole.
    void close();
    const std::string& bytes() const { return buffer_; }  // what close() will write

private:
    std::string fileName_;
    std::string buffer_;
    int column_ = 0;
};

}  // namespace skyhop
