#pragma once

namespace bw {

// What the travel event shows through the sale seam: its Paris offer's route and pop-up, and in development
// runs the offer among the dormant ones.
namespace TravelEventScreens {

void install();

}  // namespace TravelEventScreens

}  // namespace bw
