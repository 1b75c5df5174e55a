/*
 * Turns the border markers below an object into border records and, on start, hands them to the
 * linked map input, then sets the day to show.
 */
#include "tools/editor/camera_border_debug.h"

#include "town/map/iso/iso_transform.h"

namespace bw {

std::vector<SerCameraBorderInfo> CameraBorderDebug::readCameraBorder(const engine::GameObject& parent) {
    std::vector<SerCameraBorderInfo> borders;
    for (const CameraBorderMarker* marker : parent.getComponentsInChildren<CameraBorderMarker>()) {
        const auto* iso = marker->gameObject().getComponent<IsoTransform>();
        // Without an IsoTransform the marker has no map position to record.
        if (!iso) continue;
        SerCameraBorderInfo border;
        border.type = marker->side;
        border.minDay = marker->minDay;
        border.position = iso->Position();
        borders.push_back(border);
    }
    return borders;
}

void CameraBorderDebug::start() {
    if (!input) return;
    input->setCameraBorders(readCameraBorder(gameObject()));
    input->setDay(kShownDay);
}

}  // namespace bw
