#pragma once
// The home station as the commands take it. `skyhop home WHERE` and --home WHERE read WHERE as
// --to reads a DX and store the position as item 2 of the defaults screen stores it typed, so
// that the window, its map and every command agree on it. A call sign given as the home is the
// station's call (data/StationCall.h).

#include <CLI/CLI.hpp>
#include <optional>
#include <string>

#include "core/GeoPoint.h"
#include "data/StationCall.h"
#include "options/StationLookup.h"

namespace skyhop {

struct HomeChoice {
    GeoPoint asked;  // what WHERE stands for; degrees, longitude positive East
    GeoPoint stored;  // the latitude as it is; the longitude rounded to a whole degree, −180 … 180
    DxOption where;    // as read, with what it named
    std::string text;  // as given
};

// BadArgument "OPTION: why" when the text names no place (the messages of --to).
HomeChoice readHomeChoice(const std::string& option, const std::string& text);

// The call sign a home names when it was given as one (upper case); empty otherwise.
std::string callOfHome(const HomeChoice& home);

// "WHO: note: …" on standard error when the home was a bare LAT,LON, saying how its longitude
// was read (positive West) and how East is written, as predict does for a DX; label is how the
// command line gave it ("--home 40,75", or the text alone for `skyhop home`).
void noteBareLongitude(const std::string& who, const std::string& label, const HomeChoice& home);

// --home WHERE on a command: the home for that run only, drawn in memory, no file written.
class HomeOption {
public:
    void addTo(CLI::App& app);
    // Reads the option once the station directory is entered; nothing when not given.
    void read();
    const std::optional<HomeChoice>& choice() const { return choice_; }
    // The home position the run takes instead of SKYHOP.DEF's.
    std::optional<GeoPoint> home() const;
    // The call the run's headers name: the --home call, else the station's.
    std::string call() const;
    // noteBareLongitude for --home, when it was given.
    void noteBareLongitude(const std::string& who) const;

private:
    std::string text_;
    CLI::Option* option_ = nullptr;
    std::optional<HomeChoice> choice_;
};

}  // namespace skyhop
