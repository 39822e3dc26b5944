#include "app/StationHome.h"

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "base/NumberText.h"
#include "data/HomeLongitude.h"
#include "data/TextItemReader.h"
#include "lookup/PositionText.h"

namespace skyhop {

namespace {

// x as SKYHOP.DEF gives it back once written: its number text (7 significant digits) read as
// the file is read, so that a home for one run is the home `skyhop home` stores to the last bit.
float asStoredInFile(float x) {
    const std::string text = numberText(x);
    TextItemReader reader;
    reader.openBytes(std::vector<unsigned char>(text.begin(), text.end()));
    return reader.readNumber();
}

}  // namespace

HomeChoice readHomeChoice(const std::string& option, const std::string& text) {
    HomeChoice home;
    home.text = text;
    home.where = readDxOption(text, "", option);
    home.asked = {home.where.latitude, -home.where.longitudeWest};
    // Item 2 of the defaults screen: the latitude as typed, the longitude typed positive West
    // made positive East, whole and within one turn.
    home.stored = {asStoredInFile(home.where.latitude),
                   homeLongitudeFromEntry(home.where.longitudeWest)};
    return home;
}

std::string callOfHome(const HomeChoice& home) {
    if (!home.where.named || home.where.named->kind != TargetKind::Call) return {};
    return callText(home.where.named->text);
}

void noteBareLongitude(const std::string& who, const std::string& label, const HomeChoice& home) {
    const std::optional<std::string> note = bareLongitudeNote(home.text);
    if (!note) return;
    // The note begins with the text itself; a label naming the option replaces it.
    std::cerr << who << ": note: " << label << note->substr(home.text.size()) << '\n';
}

void HomeOption::addTo(CLI::App& app) {
    option_ = app.add_option("--home", text_,
                             "the home for this run instead of SKYHOP.DEF's, as --to takes a "
                             "place (call sign, locator, position); stored as `skyhop home` "
                             "would store it, drawn in memory, no file written")
                  ->type_name("WHERE");
}

void HomeOption::read() {
    if (option_ != nullptr && option_->count() > 0) choice_ = readHomeChoice("--home", text_);
}

std::optional<GeoPoint> HomeOption::home() const {
    if (!choice_) return std::nullopt;
    return choice_->stored;
}

void HomeOption::noteBareLongitude(const std::string& who) const {
    if (choice_) skyhop::noteBareLongitude(who, "--home " + choice_->text, *choice_);
}

std::string HomeOption::call() const {
    if (choice_) {
        std::string call = callOfHome(*choice_);
        if (!call.empty()) return call;
    }
    return stationCall();
}

}  // namespace skyhop
