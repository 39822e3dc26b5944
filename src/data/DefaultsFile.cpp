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

// Height ",", zone, polarisation ",", zone, gain, line end.
void writeAntenna(TextItemWriter& writer, const AntennaSpec& antenna) {
    writer.writeNumber(antenna.heightMetres);
    writer.writeText(",");
    writer.nextZone();
    writer.writeText(antenna.polarisation);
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
