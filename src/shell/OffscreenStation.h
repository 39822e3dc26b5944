#pragma once
// The station and its main-screen map drawn without a window, for the command-line predictions:
// the same steps as the interactive program, without the defaults screen and writing no file.

#include <string>

namespace skyhop {

struct Program;

// Reads SKYHOP.DEF (vertical flags derived), switches to graphics and takes the map image from
// SKYHOP.SCR, or draws it from WORLDMAP.DAT when there is no whole saved map. Leaves the surface
// cleared.
void loadStationOffscreen(Program& program);

// The map layers of the main screen for a date and time text as typed at the Dat/Tim dialog (an
// empty text takes the home's clock): frame set up, terminator, map image, areas and grid.
void drawMapAt(Program& program, const std::string& dateText, const std::string& timeText);

}  // namespace skyhop
