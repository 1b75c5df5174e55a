#pragma once

#include "events/framework/i_merge_event.h"

namespace bw {

// What the travel event shows through the sale seam (its Paris offer's route and pop-up, and in development runs
// the offer among the dormant ones) and how it reads the main world.
namespace TravelEventScreens {

void install();
// The Paris trip's factory, for the board events' manager.
IMergeGameEventFactoryPtr parisFactory();

}  // namespace TravelEventScreens

}  // namespace bw
