#pragma once

#include "core/callbacks/signals.h"
#include "town/map/buildings/building_base.h"

namespace bw {

// The nest of the grow-up event: named after its id and hidden until the event shows it.
class GrowUpEventBuilding : public BuildingBase {
public:
    void onInit(SerObject& object) override;
    bool onClick() override;
    // Active exactly while an event runs.
    void changeView(bool isGrowUpEventNow);
    SignalVoid signalOnClick;

    // Attaches the nest to the map objects of its building type.
    static void install();
};

}  // namespace bw
