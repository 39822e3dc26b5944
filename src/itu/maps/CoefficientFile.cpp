#include "itu/maps/CoefficientFile.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>

#include "itu/maps/DecimalNumber.h"
#include "itu/maps/LineTokens.h"

namespace skyhop::itu {

namespace {

constexpr std::size_t kMaxDims = 4;
constexpr std::size_t kMaxDim = 10000;
constexpr std::size_t kMaxBlockValues = 100000;
constexpr std::size_t kMaxFileValues = 1000000;
// The shipped files hold 29 blocks; the bound keeps the check for a repeated name cheap.
constexpr std::size_t kMaxBlocks = 1000;

// A whole token as a non-negative integer, or false.
bool parseCount(std::string_view token, std::size_t& value) {
    token = trimBlanks(token);
    if (token.empty()) return false;
    const char* end = token.data() + token.size();
    auto [ptr, ec] = std::from_chars(token.data(), end, value);
    return ec == std::errc() && ptr == end;
}

bool parseNumber(std::string_view token, double& value) {
    if (!token.empty() && token.front() == '+') token.remove_prefix(1);
    return readDecimal(token, value) && std::isfinite(value);
}

bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

bool CoefficientBlock::hasShape(std::initializer_list<std::size_t> shape) const {
    return dims.size() == shape.size() && std::equal(dims.begin(), dims.end(), shape.begin());
}

double CoefficientBlock::operator()(std::size_t i) const {
    assert(i < values.size());
    return values[i];
}

double CoefficientBlock::operator()(std::size_t i, std::size_t j) const {
    assert(dims.size() >= 2 && i < dims[0]);
    return values[i + dims[0] * j];
}

double CoefficientBlock::operator()(std::size_t i, std::size_t j, std::size_t k) const {
    assert(dims.size() >= 3 && i < dims[0] && j < dims[1]);
    return values[i + dims[0] * (j + dims[1] * k)];
}

const CoefficientBlock* CoefficientFile::find(std::string_view name) const {
    for (const CoefficientBlock& block : blocks_) {
        if (block.name == name) return &block;
    }
    return nullptr;
}

// The first pass: the title, the block headers and the file's limits; the values' lines are
// only noted.
struct CoefficientIndexer {
    CoefficientFileIndexResult result;
    std::size_t lineNumber = 0;
    std::size_t fileValues = 0;
    std::size_t offset = 0;  // of the line being read

    bool fail(const std::string& reason) {
        result.error = "line " + std::to_string(lineNumber) + ": " + reason;
        result.errorLine = lineNumber;
        result.index = CoefficientFileIndex();
        return false;
    }

    std::vector<CoefficientFileIndex::Entry>& entries() { return result.index.entries_; }

    bool known(std::string_view name) {
        for (const CoefficientFileIndex::Entry& e : entries())
            if (e.name == name) return true;
        return false;
    }

    // `month =  1 ITU Ionospheric coefficients`
    bool title(std::string_view line) {
        line = trimBlanks(line);
        constexpr std::string_view kKey = "month";
        if (line.substr(0, kKey.size()) != kKey) return fail("title is not `month = m`");
        line = trimBlanks(line.substr(kKey.size()));
        if (line.empty() || line.front() != '=') return fail("title is not `month = m`");
        line = trimBlanks(line.substr(1));
        std::size_t digits = 0;
        while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') ++digits;
        std::size_t month = 0;
        if (!parseCount(line.substr(0, digits), month) || month < 1 || month > 12) {
            return fail("month in the title is not 1 … 12");
        }
        result.index.month_ = static_cast<int>(month);
        return true;
    }

    // `xf2(13,76,2)`
    bool header(std::string_view line, std::size_t next) {
        line = trimBlanks(line);
        std::size_t nameEnd = 0;
        while (nameEnd < line.size() && isNameChar(line[nameEnd])) ++nameEnd;
        if (nameEnd == 0 || nameEnd >= line.size() || line[nameEnd] != '(' || line.back() != ')') {
            return fail("expected a block header `name(d1,…)`, got `" + std::string(line) + "`");
        }
        if (entries().size() == kMaxBlocks) {
            return fail("the file holds more than " + std::to_string(kMaxBlocks) + " blocks");
        }
        CoefficientFileIndex::Entry block;
        block.name = std::string(line.substr(0, nameEnd));
        if (known(block.name)) return fail("block " + block.name + " appears twice");
        std::string_view list = line.substr(nameEnd + 1, line.size() - nameEnd - 2);
        std::size_t count = 1;
        while (true) {
            const std::size_t comma = list.find(',');
            std::size_t dim = 0;
            if (!parseCount(list.substr(0, comma), dim) || dim < 1 || dim > kMaxDim) {
                return fail("block " + block.name + ": bad dimension in `" + std::string(line) +
                            "`");
            }
            block.dims.push_back(dim);
            count *= dim;
            if (block.dims.size() > kMaxDims || count > kMaxBlockValues) {
                return fail("block " + block.name + " is too large");
            }
            if (comma == std::string_view::npos) break;
            list.remove_prefix(comma + 1);
        }
        fileValues += count;
        if (fileValues > kMaxFileValues) return fail("the file holds too many values");
        block.count = count;
        block.firstLine = lineNumber + 1;
        block.begin = next;
        close(offset);
        entries().push_back(std::move(block));
        return true;
    }

    // The open block's values end where the line at `at` starts.
    void close(std::size_t at) {
        if (entries().empty()) return;
        entries().back().end = at;
        entries().back().endLine = lineNumber;
    }

    bool line(std::string_view text, std::size_t next) {
        ++lineNumber;
        if (lineNumber == 1) return title(text);
        if (trimBlanks(text).empty()) return true;
        // A letter starts a header; a digit, sign or point starts a value.
        const char first = trimBlanks(text).front();
        const bool isHeader = (first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z');
        if (isHeader) return header(text, next);
        if (entries().empty()) return fail("values before the first block header");
        return true;
    }

    void index(std::string_view text) {
        // The files end with the DOS end-of-file mark (Ctrl-Z) after their last line.
        while (!text.empty() && text.back() == '\x1a') text.remove_suffix(1);
        result.index.text_ = text;
        const std::string_view all = text;
        while (offset < all.size()) {
            const std::size_t end = all.find('\n', offset);
            const std::size_t next = end == std::string_view::npos ? all.size() : end + 1;
            if (!line(all.substr(offset, end == std::string_view::npos ? end : end - offset),
                      next)) {
                return;
            }
            offset = next;
        }
        if (lineNumber == 0) {
            lineNumber = 1;
            fail("the file is empty");
        } else if (entries().empty()) {
            fail("the file holds no block");
        } else {
            close(all.size());
        }
    }
};

// The second pass over one block's lines: its values, each a finite number, exactly its count.
struct BlockReader {
    std::size_t lineNumber = 0;
    std::string error;
    std::size_t errorLine = 0;

    bool fail(const std::string& reason) {
        error = "line " + std::to_string(lineNumber) + ": " + reason;
        errorLine = lineNumber;
        return false;
    }

    bool values(std::string_view line, CoefficientBlock& block, std::size_t count) {
        while (true) {
            const std::string_view token = nextToken(line);
            if (token.empty()) return true;
            double value = 0;
            if (!parseNumber(token, value)) {
                return fail("block " + block.name + ": bad number `" + std::string(token) + "`");
            }
            if (block.values.size() == count) {
                return fail("block " + block.name + " has more than its " + std::to_string(count) +
                            " values");
            }
            block.values.push_back(value);
        }
    }

    bool read(std::string_view text, std::size_t firstLine, std::size_t endLine,
              CoefficientBlock& block, std::size_t count) {
        block.values.reserve(count);
        lineNumber = firstLine - 1;
        while (!text.empty()) {
            ++lineNumber;
            const std::size_t end = text.find('\n');
            if (!values(text.substr(0, end), block, count)) return false;
            if (end == std::string_view::npos) break;
            text.remove_prefix(end + 1);
        }
        if (block.values.size() < count) {
            lineNumber = endLine;
            return fail("block " + block.name + " ends after " +
                        std::to_string(block.values.size()) + " of " + std::to_string(count) +
                        " values");
        }
        return true;
    }
};

CoefficientFileIndexResult CoefficientFileIndex::index(std::string_view text) {
    CoefficientIndexer indexer;
    indexer.index(text);
    return std::move(indexer.result);
}

CoefficientFileResult CoefficientFileIndex::readEntries(
    const std::vector<const Entry*>& entries) const {
    CoefficientFileResult result;
    result.file.month_ = month_;
    result.file.blocks_.reserve(entries.size());
    const std::string_view text = text_;
    for (const Entry* e : entries) {
        CoefficientBlock block;
        block.name = e->name;
        block.dims = e->dims;
        BlockReader reader;
        if (!reader.read(text.substr(e->begin, e->end - e->begin), e->firstLine, e->endLine, block,
                         e->count)) {
            result.error = reader.error;
            result.errorLine = reader.errorLine;
            result.file = CoefficientFile();
            return result;
        }
        result.file.blocks_.push_back(std::move(block));
    }
    return result;
}

CoefficientFileResult CoefficientFileIndex::read(std::span<const std::string_view> names) const {
    std::vector<const Entry*> wanted;
    for (const Entry& e : entries_)
        if (std::find(names.begin(), names.end(), e.name) != names.end()) wanted.push_back(&e);
    return readEntries(wanted);
}

CoefficientFileResult CoefficientFileIndex::readAll() const {
    std::vector<const Entry*> all;
    for (const Entry& e : entries_) all.push_back(&e);
    return readEntries(all);
}

CoefficientFileResult parseCoefficientFile(std::string_view text) {
    const CoefficientFileIndexResult indexed = CoefficientFileIndex::index(text);
    if (!indexed.ok()) {
        CoefficientFileResult result;
        result.error = indexed.error;
        result.errorLine = indexed.errorLine;
        return result;
    }
    return indexed.index.readAll();
}

}  // namespace skyhop::itu
