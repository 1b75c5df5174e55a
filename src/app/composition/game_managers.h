#pragma once

#include <string>
#include <vector>

namespace bw {

// Fills, once at start-up, what the lower layers reach of the managers above them: the managers' table (every
// step of the managers' list and what a re-login drops), what the list's framework and notification steps ask,
// the log-in's network-error pop-up, update route and background loads, the price list of a log-in answer, what
// a progress reset clears, and the item catalogue that the boards read. The game-server layer's own part comes
// from ServerManagers.
class GameManagers {
public:
    static void install();
    // What install left empty: every slot, provided step, factory and re-login drop function the start-up
    // needs, named (a services slot answered by its stand-in among them); nothing when all are there.
    static std::vector<std::string> verifyInstalled();
};

}  // namespace bw
