#pragma once

namespace bw {

// Fills the tutorials' seams: the board lessons' scheduling in every board game, the board world it reads,
// the analytics, the inventory's lesson, and the scenes' link to the running tutorial.
struct GameTutorials {
    static void install();
};

}  // namespace bw
