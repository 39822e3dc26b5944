#pragma once
// A file written by the program (CR LF line ends) in the forms other systems and editors give
// it: LF or lone-CR line ends, with or without a UTF-8 byte-order mark in front.

#include <string>
#include <vector>

namespace skyhop::test {

struct ForeignForm {
    const char* name;
    const char* lineEnd;
    bool byteOrderMark;
};

inline const std::vector<ForeignForm>& foreignForms() {
    static const std::vector<ForeignForm> forms = {
        {"Lf", "\n", false}, {"Cr", "\r", false}, {"BomCrLf", "\r\n", true}, {"BomLf", "\n", true}};
    return forms;
}

inline std::string inForeignForm(const std::string& crLfBytes, const ForeignForm& form) {
    std::string out = form.byteOrderMark ? "\xEF\xBB\xBF" : "";
    for (std::size_t i = 0; i < crLfBytes.size(); ++i) {
        if (crLfBytes.compare(i, 2, "\r\n") == 0) {
            out += form.lineEnd;
            ++i;
        } else {
            out += crLfBytes[i];
        }
    }
    return out;
}

}  // namespace skyhop::test
