#include "shell/DialogPanel.h"

#include <string>

#include "surface/Surface.h"

namespace skyhop {

void clearDialogPanel(Surface& surface) {
    const std::string blanks(kDialogPanelWidth, ' ');
    for (int row = kDialogPanelFirstRow; row <= kDialogPanelLastRow; ++row) {
        surface.moveCursor(row, 1);
        surface.print(blanks);
    }
    surface.moveCursor(kDialogPanelFirstRow, 1);
}

void shortPause(Surface& surface) {
    surface.shortPause();
}

}  // namespace skyhop
