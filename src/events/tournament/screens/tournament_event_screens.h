#pragma once

namespace bw {

// What the weekend tournament puts into the layers below: its count of the main world's finished tasks and its
// button in the town.
namespace TournamentEventScreens {

void install();

}  // namespace TournamentEventScreens

}  // namespace bw
