#pragma once

#include <string>

#include "platform/ui/label.h"
#include "screens/economy/energy/energy_quantity_auto_update.h"

namespace bw {

// Turns a top panel counter plate, whose count label is `count`, into the energy counter: the count with the
// time to the next energy below it while not full, and the end of unlimited energy in their place.
EnergyQuantityAutoUpdate& attachEnergyCounter(ui::Label& count, const std::string& pieceTemplate);

}  // namespace bw
