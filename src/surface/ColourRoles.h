#pragma once
// The colours of the 16-colour display by role: one palette number for each thing drawn, so that
// what one part paints another reads back by the same name (the sea, the outlines) and a role
// changes in one place. Two roles may share a number (land and text are both green).

namespace skyhop::colour {

// The main screen and its world map.
inline constexpr int kSea = 1;
inline constexpr int kLand = 2;
inline constexpr int kText = 2;          // the screen's text and the soft-key numbers
inline constexpr int kHighlight = 14;    // the band to use, the status line, the soft-key labels
inline constexpr int kOutline = 7;       // coastlines, area borders, the map frame, the terminator
inline constexpr int kGrid = 6;          // the meridians and parallels
inline constexpr int kDaylight = 4;      // the sunlit side of the terminator
inline constexpr int kPath = 14;         // the great-circle path just drawn
inline constexpr int kPreviousPath = 2;  // the path before it, drawn over in the land's colour

// The hours chart (a picture of its own).
inline constexpr int kChartText = 7;
inline constexpr int kChartTitle = 15;
inline constexpr int kChartFrame = 7;
inline constexpr int kChartMuf = 14;
inline constexpr int kChartLuf = 12;
inline constexpr int kChartCutoff = 13;
inline constexpr int kChartOpen = 10;     // hours a band is open
inline constexpr int kChartShut = 6;      // hours it is not
inline constexpr int kChartSomeDays = 2;  // hours it is open on some days, not enough

}  // namespace skyhop::colour
