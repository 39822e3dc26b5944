#pragma once
// The main screen: the map with terminator, map image, areas and grid, the soft-key line, and
// the automatic redraw that the timer runs.

namespace skyhop {

struct Program;
class Surface;

// Enables the timer, takes real time, sets up the map frame, then as drawMainScreenFromClearing.
// The menu loop follows.
void drawMainScreenFull(Program& program);
// From the clearing of the map viewport on: drawMapLayers, then the soft-key line.
void drawMainScreenFromClearing(Program& program);
// Clears the viewport, draws the terminator for the selected date and time (keeping its derived
// values), lays the map image over it by OR at (−180, −90), paints the areas and draws the grid.
void drawMapLayers(Program& program);
// The timer's handler: takes real time, sets up the map frame, drawMapLayers, timer enabled again.
void automaticRedraw(Program& program);
// Row 25: " F1" … " F9" in colour 2, each followed by its label in colour 14; leaves colour 14.
void drawSoftKeyLine(Surface& surface);

}  // namespace skyhop
