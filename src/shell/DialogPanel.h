#pragma once
// The dialog panel (text rows 5 … 24, columns 1 … 24) and the short pause after a message.

namespace skyhop {

class Surface;

inline constexpr int kDialogPanelFirstRow = 5;
inline constexpr int kDialogPanelLastRow = 24;
inline constexpr int kDialogPanelWidth = 24;

// Blanks columns 1 … 24 of rows 5 … 24 in the current colours; cursor to row 5, column 1.
void clearDialogPanel(Surface& surface);
// Keeps a message such as a failed lookup readable before the menu continues.
void shortPause(Surface& surface);

}  // namespace skyhop
