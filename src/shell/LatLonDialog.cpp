#include "shell/LatLonDialog.h"

#include <array>
#include <variant>
#include <vector>

#include "core/StationLimits.h"
#include "geo/Angles.h"
#include "surface/DialogPanel.h"
#include "surface/NumberText.h"
#include "surface/Surface.h"

namespace skyhop {

void fillTypedPosition(CandidateList& candidates, float latitude, float longitudeWest) {
    DxStation& station = candidates.slot(1);
    station.latitude = latitude;
    station.longitude = wrappedLongitude(-longitudeWest);
    station.prefix.clear();
    station.label = "Lat= " + numberText(latitude) + " .. Long= " + numberText(longitudeWest);
}

void runLatLonDialog(Surface& surface, CandidateList& candidates) {
    static constexpr std::array<InputKind, 2> kKinds = {InputKind::Number, InputKind::Number};
    clearDialogPanel(surface);
    surface.printLine("Enter DX Lat/Long ");
    const std::vector<InputValue> reply = surface.promptedInput(
        "", kKinds,
        [](const std::vector<InputValue>& values) {
            return kLatitudeLimit.contains(std::get<float>(values[0]));
        },
        kDialogPanelPromptRows);
    fillTypedPosition(candidates, std::get<float>(reply[0]), std::get<float>(reply[1]));
}

}  // namespace skyhop
