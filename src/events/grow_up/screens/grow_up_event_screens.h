#pragma once

namespace bw {

// What the grow-up event shows through the town's seams: its nest, and with its switch on its launch step.
namespace GrowUpEventScreens {

void install();

}  // namespace GrowUpEventScreens

}  // namespace bw
