#pragma once

namespace bw {

// What the treasure chest shows through the town's seams: with its switch on, its launch step and its icon.
namespace TreasureChestEventScreens {

void install();

}  // namespace TreasureChestEventScreens

}  // namespace bw
