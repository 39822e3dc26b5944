#include "shell/OffscreenStation.h"

#include <filesystem>

#include "data/DefaultsFile.h"
#include "data/MapFrame.h"
#include "data/MapImage.h"
#include "data/WorldMap.h"
#include "shell/MainScreen.h"
#include "shell/Program.h"
#include "surface/Surface.h"

namespace skyhop {

void loadStationOffscreen(Program& program) {
    Surface& surface = program.surface;
    readDefaults(program.defaults);
    deriveVerticalFlags(program.defaults);
    surface.setGraphicsMode();
    if (std::filesystem::exists(kMapImageFileName)) {
        loadMapImage(program.mapImage);
    } else {
        setUpMapFrame(surface, program.frame);
        drawWorldOutlines(surface, program.frame, program.defaults.homeLongitude, program.mapImage);
        surface.clearScreen();
    }
    program.seaMask.reset();
}

void drawMapAt(Program& program, const std::string& dateText, const std::string& timeText) {
    Surface& surface = program.surface;
    program.selected.dateText = dateText.empty() ? surface.clockDate() : dateText;
    program.selected.timeText = timeText.empty() ? surface.clockTime() : timeText;
    setUpMapFrame(surface, program.frame);
    drawMapLayers(program);
}

}  // namespace skyhop
