#include "data/DefaultsFile.h"

#include "data/TextItemReader.h"
#include "data/TextItemWriter.h"

namespace skyhop {

namespace {

void readAntenna(TextItemReader& reader, AntennaSpec& antenna) {
    antenna.heightMetres = reader.readNumber();
    antenna.polarisation = reader.readText();
    antenna.gainDbi = reader.readNumber();
}

// True when the text, written as it is, reads back as the same text item: no comma, CR, LF,
// byte 0 or 26, no blank at its end, and no blank or double quote at its start.
bool readsBackUnquoted(const std::string& text) {
    if (text.find_first_of(std::string(",\r\n\x1a\0", 5)) != std::string::npos) return false;
    return text.empty() || (text.front() != ' ' && text.front() != '"' && text.back() != ' ');
}

// The polarisation as read from a file may be any text; it is written so that the next read
// gives it back: as it is (every text the screen or an ordinary file gives), else between
// double quotes, else (a text with a quote that began behind bytes 0) behind a byte 0, which the
// reader drops.
void writePolarisation(TextItemWriter& writer, const std::string& text) {
    if (readsBackUnquoted(text)) {
        writer.writeText(text);
    } else if (text.find('"') == std::string::npos) {
        writer.writeText("\"" + text + "\"");
    } else {
        writer.writeText(std::string(1, '\0') + text);
    }
}

// Height ",", zone, polarisation ",", zone, gain, line end.
void writeAntenna(TextItemWriter& writer, const AntennaSpec& antenna) {
    writer.writeNumber(antenna.heightMetres);
    writer.writeText(",");
    writer.nextZone();
    writePolarisation(writer, antenna.polarisation);
    writer.writeText(",");
    writer.nextZone();
    writer.writeNumber(antenna.gainDbi);
    writer.endLine();
}

}  // namespace

void readDefaults(StationDefaults& defaults) {
    // Read into a copy so that a file cut short leaves the record as it was.
    StationDefaults read = defaults;
    TextItemReader reader;
    reader.open(kDefaultsFileName);
    read.homeLatitude = reader.readNumber();
    read.homeLongitude = reader.readNumber();
    read.sunspotNumber = reader.readNumber();
    read.redrawMinutes = reader.readNumber();
    for (AntennaSpec& antenna : read.homeAntenna) readAntenna(reader, antenna);
    for (AntennaSpec& antenna : read.dxAntenna) readAntenna(reader, antenna);
    read.txPowerWatts = reader.readNumber();
    read.minElevationDeg = reader.readNumber();
    reader.expectNoMoreItems();  // else the items were read shifted: take none of them
    reader.close();
    defaults = read;
}

void writeDefaults(const StationDefaults& defaults) {
    TextItemWriter writer;
    writer.create(kDefaultsFileName);
    writer.writeNumber(defaults.homeLatitude);
    writer.nextZone();
    writer.writeNumber(defaults.homeLongitude);
    writer.nextZone();
    writer.writeNumber(defaults.sunspotNumber);
    writer.nextZone();
    writer.writeNumber(defaults.redrawMinutes);
    writer.endLine();
    for (const AntennaSpec& antenna : defaults.homeAntenna) writeAntenna(writer, antenna);
    for (const AntennaSpec& antenna : defaults.dxAntenna) writeAntenna(writer, antenna);
    writer.writeNumber(defaults.txPowerWatts);
    writer.writeText(",");
    writer.nextZone();
    writer.writeNumber(defaults.minElevationDeg);
    writer.endLine();
    writer.close();  // temporary file beside SKYHOP.DEF, flushed, renamed over it
}

void deriveVerticalFlags(StationDefaults& defaults) {
    const auto vertical = [](const AntennaSpec& antenna) {
        return !antenna.polarisation.empty() && antenna.polarisation.front() == 'V';
    };
    for (int band = 0; band < kBandCount; ++band) {
        defaults.homeVertical[band] = vertical(defaults.homeAntenna[band]);
        defaults.dxVertical[band] = vertical(defaults.dxAntenna[band]);
    }
}

}  // namespace skyhop
