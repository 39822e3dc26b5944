#pragma once

// The ITU's monthly coefficient files (COEFFmmW.txt): a title line `month = m …`, then named
// blocks, each a header line `name(d1,d2,…)` followed by d1·d2·… numbers, five to a line, in
// Fortran order (the first index runs fastest).

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace skyhop::itu {

// One named block: its dimensions (1 to 4 of them, each 1 … 10,000) and its values.
struct CoefficientBlock {
    std::string name;
    std::vector<std::size_t> dims;
    std::vector<double> values;  // size = product of dims

    // Whether the dimensions are exactly these, e.g. hasShape({13, 76, 2}).
    bool hasShape(std::initializer_list<std::size_t> shape) const;

    // Values by 0-based index, first index fastest: (i, j, k) is values[i + d1·(j + d2·k)].
    // Indices are not checked beyond an assertion in debug builds.
    double operator()(std::size_t i) const;
    double operator()(std::size_t i, std::size_t j) const;
    double operator()(std::size_t i, std::size_t j, std::size_t k) const;
};

class CoefficientFile {
public:
    int month() const { return month_; }  // 1 … 12, from the title line
    const std::vector<CoefficientBlock>& blocks() const { return blocks_; }
    // The block of this name (names are case-sensitive, as the files write them), or nullptr.
    const CoefficientBlock* find(std::string_view name) const;

private:
    friend class CoefficientFileIndex;
    int month_ = 0;
    std::vector<CoefficientBlock> blocks_;
};

// A parse either gives the file or says why not: `error` names the 1-based line, e.g.
// "line 7: bad number 0.5X3E+01", and `errorLine` holds it (0 when ok).
struct CoefficientFileResult {
    CoefficientFile file;
    std::string error;
    std::size_t errorLine = 0;
    bool ok() const { return error.empty(); }
};

struct CoefficientFileIndexResult;

// One coefficient file with its blocks found but their values not yet read: the title and every
// block header are checked when the file is indexed, a block's values when the block is read. A
// program that uses a few of the 29 blocks of a shipped file reads only those; a damaged block is
// reported, naming its line as parseCoefficientFile does, when it is read. The index sees the
// text where it lies (a mapped file, say) and keeps no copy: the text must outlive it.
class CoefficientFileIndex {
public:
    // The text, the title and headers checked as parseCoefficientFile checks them.
    static CoefficientFileIndexResult index(std::string_view text);

    int month() const { return month_; }
    // The file holding just the named blocks that it has, in the file's order, each read and
    // checked (a name the file lacks is left out: find() says nullptr for it). Fails, naming the
    // line, on a bad number or a block with too few or too many values.
    CoefficientFileResult read(std::span<const std::string_view> names) const;
    // The file with every block read.
    CoefficientFileResult readAll() const;

private:
    struct Entry {
        std::string name;
        std::vector<std::size_t> dims;
        std::size_t count = 0;      // product of dims
        std::size_t firstLine = 0;  // the line after the header, 1-based
        std::size_t begin = 0;      // its offset in the text
        std::size_t end = 0;        // the offset of the next header or the end of the text
        std::size_t endLine = 0;    // the next header's line, or the file's last
    };
    friend struct CoefficientIndexer;
    CoefficientFileResult readEntries(const std::vector<const Entry*>& entries) const;

    std::string_view text_;  // without the end-of-file mark
    int month_ = 0;
    std::vector<Entry> entries_;
};

struct CoefficientFileIndexResult {
    CoefficientFileIndex index;
    std::string error;  // as CoefficientFileResult's
    std::size_t errorLine = 0;
    bool ok() const { return error.empty(); }
};

// Parses the text of one coefficient file. Refuses: a title line that is not `month = 1…12`;
// a header that is not `name(d,…)` with 1 … 4 dimensions, each 1 … 10,000 and at most 100,000
// values in all; a number that does not parse or is not finite; a block with too few or too
// many values (a truncated file); a name used twice; more than 1,000 blocks or 1,000,000 values
// in the file. The title and headers are checked first: a damaged header is reported before
// damaged values above it.
// Blank lines are allowed anywhere; CR LF line ends and a final Ctrl-Z (DOS end of file, as the
// shipped files have it) are accepted.
CoefficientFileResult parseCoefficientFile(std::string_view text);

}  // namespace skyhop::itu
