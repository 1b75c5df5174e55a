#pragma once

namespace bw {

class IFreeEnergyTutorial;

// Fills the tutorials' seams: the board lessons' scheduling in every board game, the board world it reads,
// the analytics, the inventory's lesson and the energy pop-up's free refill lesson.
struct GameTutorials {
    static void install();
    // The running engine's scenes follow the running tutorial.
    static void linkScenes();
    // The energy flow's free refill lesson over the running tutorial manager.
    static IFreeEnergyTutorial* freeEnergyTutorial();
};

}  // namespace bw
