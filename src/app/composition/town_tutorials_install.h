#pragma once

namespace bw {

// Joins the town tutorials to the town scene: their view of the town, the town's launch step for tutorials
// and the welcome flow's town scene.
void installTownTutorials();

}  // namespace bw
