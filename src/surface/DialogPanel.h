#pragma once
// The dialog panel: text rows 5 … 24, columns 1 … 24, left of the map, where dialogs, candidate
// lists and the signal report appear.

#include "surface/Surface.h"

namespace skyhop {

inline constexpr int kDialogPanelFirstRow = 5;
inline constexpr int kDialogPanelLastRow = 24;
inline constexpr int kDialogPanelWidth = 24;
// A prompt in the panel keeps to its rows, off the soft-key line below them.
inline constexpr PromptRows kDialogPanelPromptRows{0, kDialogPanelLastRow};

// Blanks columns 1 … 24 of rows firstRow … lastRow in the current colours; cursor to row 5,
// column 1.
void blankDialogPanelRows(Surface& surface, int firstRow, int lastRow);
// The whole panel: rows 5 … 24.
void clearDialogPanel(Surface& surface);

}  // namespace skyhop
