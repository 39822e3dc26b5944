#include "lookup/CountryFile.h"

#include <cctype>
#include <charconv>
#include <cstdlib>

namespace skyhop {

namespace {

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<float> number(std::string_view text) {
    text = trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<int> wholeNumber(std::string_view text) {
    text = trimmed(text);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    CountryFileRead read() {
        CountryFileRead result;
        while (error_.empty()) {
            skipBlankLines();
            if (at_ >= text_.size()) break;
            readEntity(result.file);
        }
        result.error = error_;
        if (!error_.empty()) result.file = CountryFile{};
        return result;
    }

private:
    void fail(const std::string& what) {
        if (error_.empty()) error_ = "line " + std::to_string(line_) + ": " + what;
    }

    void skipBlankLines() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) {
            if (text_[at_] == '\n') ++line_;
            ++at_;
        }
    }

    // The eight colon-terminated header fields of one entity, all on its first line.
    void readEntity(CountryFile& file) {
        const std::size_t lineEnd = std::min(text_.find('\n', at_), text_.size());
        std::string_view header = text_.substr(at_, lineEnd - at_);
        std::string_view fields[8];
        for (std::string_view& field : fields) {
            const std::size_t colon = header.find(':');
            if (colon == std::string_view::npos) {
                fail("an entity line needs eight fields ending with ':'");
                return;
            }
            field = trimmed(header.substr(0, colon));
            header.remove_prefix(colon + 1);
        }
        CountryEntity entity;
        entity.name = std::string(fields[0]);
        const std::optional<int> cq = wholeNumber(fields[1]), itu = wholeNumber(fields[2]);
        const std::optional<float> lat = number(fields[4]), lon = number(fields[5]),
                                   offset = number(fields[6]);
        if (entity.name.empty() || !cq || !itu || !lat || !lon || !offset || fields[7].empty()) {
            fail("bad entity line");
            return;
        }
        entity.cqZone = *cq;
        entity.ituZone = *itu;
        entity.continent = upper(fields[3]);
        entity.latitude = *lat;
        entity.longitude = -*lon;
        entity.utcOffsetHours = -*offset;
        std::string_view primary = fields[7];
        if (primary.front() == '*') {
            entity.waeOnly = true;
            primary.remove_prefix(1);
        }
        entity.primaryPrefix = upper(primary);
        const int index = static_cast<int>(file.entities.size());
        file.entities.push_back(std::move(entity));
        at_ = lineEnd;
        readPrefixes(file, index);
    }

    // Comma-separated prefixes over any number of lines up to the ';'.
    void readPrefixes(CountryFile& file, int entity) {
        std::string item;
        while (error_.empty()) {
            if (at_ >= text_.size()) {
                fail("the prefix list of " + file.entities[entity].name + " has no ';'");
                return;
            }
            const char c = text_[at_++];
            if (c == '\n') ++line_;
            if (c == ',' || c == ';') {
                addPrefix(file, entity, item);
                item.clear();
                if (c == ';') return;
            } else if (!std::isspace(static_cast<unsigned char>(c))) {
                item += c;
            }
        }
    }

    void addPrefix(CountryFile& file, int entity, std::string_view item) {
        if (item.empty()) {
            fail("empty prefix");
            return;
        }
        const bool exact = item.front() == '=';
        if (exact) item.remove_prefix(1);
        const std::size_t end = item.find_first_of("([<{~");
        const std::string name = upper(item.substr(0, end));
        if (name.empty()) {
            fail("empty prefix");
            return;
        }
        CountryPrefix prefix;
        prefix.entity = entity;
        if (end != std::string_view::npos) readOverrides(item.substr(end), prefix);
        (exact ? file.exactCalls : file.prefixes)[name] = prefix;
    }

    void readOverrides(std::string_view text, CountryPrefix& prefix) {
        static constexpr std::string_view kOpen = "([<{~", kClose = ")]>}~";
        while (!text.empty() && error_.empty()) {
            const std::size_t kind = kOpen.find(text.front());
            const std::size_t close =
                kind == std::string_view::npos ? kind : text.find(kClose[kind], 1);
            if (close == std::string_view::npos) {
                fail("bad override \"" + std::string(text) + "\"");
                return;
            }
            const std::string_view value = text.substr(1, close - 1);
            text.remove_prefix(close + 1);
            bool good = true;
            switch (kind) {
                case 0:
                    prefix.cqZone = wholeNumber(value);
                    good = prefix.cqZone.has_value();
                    break;
                case 1:
                    prefix.ituZone = wholeNumber(value);
                    good = prefix.ituZone.has_value();
                    break;
                case 2: {
                    const std::size_t slash = value.find('/');
                    const std::optional<float> lat = number(value.substr(0, slash));
                    const std::optional<float> lon = slash == std::string_view::npos
                                                         ? std::nullopt
                                                         : number(value.substr(slash + 1));
                    good = lat && lon;
                    if (good) {
                        prefix.latitude = *lat;
                        prefix.longitude = -*lon;
                    }
                    break;
                }
                case 3:
                    prefix.continent = upper(value);
                    good = value.size() == 2;
                    break;
                default: {
                    const std::optional<float> offset = number(value);
                    good = offset.has_value();
                    if (good) prefix.utcOffsetHours = -*offset;
                }
            }
            if (!good) fail("bad override value \"" + std::string(value) + "\"");
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
    int line_ = 1;
    std::string error_;
};

}  // namespace

CountryFileRead parseCountryFile(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a UTF-8 byte-order mark
    if (text.find('\r') == std::string_view::npos) return Reader(text).read();
    // CR LF and a lone CR each end a line, as LF does: the reader goes by LF.
    std::string lf;
    lf.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            lf += text[i];
        } else if (i + 1 >= text.size() || text[i + 1] != '\n') {
            lf += '\n';
        }
    }
    return Reader(lf).read();
}

}  // namespace skyhop
