#include "surface/DialogPanel.h"

#include <string>

#include "surface/Surface.h"

namespace skyhop {

void blankDialogPanelRows(Surface& surface, int firstRow, int lastRow) {
    const std::string blanks(kDialogPanelWidth, ' ');
    for (int row = firstRow; row <= lastRow; ++row) {
        surface.moveCursor(row, 1);
        surface.print(blanks);
    }
    surface.moveCursor(kDialogPanelFirstRow, 1);
}

void clearDialogPanel(Surface& surface) {
    blankDialogPanelRows(surface, kDialogPanelFirstRow, kDialogPanelLastRow);
}

}  // namespace skyhop
