#pragma once

namespace bw {

// Fills the tutorials' seams: the board lessons' scheduling in every board game, the board world it reads,
// the analytics and the inventory's lesson.
struct GameTutorials {
    static void install();
    // The running engine's scenes follow the running tutorial.
    static void linkScenes();
};

}  // namespace bw
