#pragma once
// The station's call sign, kept in SKYHOP.CALL beside SKYHOP.DEF (whose format has no room for
// it): one line, the call in upper case.

#include <string>

namespace skyhop {

inline constexpr const char* kStationCallFileName = "SKYHOP.CALL";

// The text as a call is kept: blanks and tabs left out, letters in upper case.
std::string callText(const std::string& text);

// The call of SKYHOP.CALL in the working directory: its first line as callText keeps it; empty
// when there is no file or its text is not a call (up to 20 letters, digits and /, with a digit).
std::string stationCall();
// Writes SKYHOP.CALL (atomically): the call and a line end; FatalError when it cannot.
void writeStationCall(const std::string& call);

}  // namespace skyhop
