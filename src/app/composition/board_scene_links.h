#pragma once

namespace bw {

// Fills the board scene's links: the opened scene's analytics report and the board events' time-up.
struct BoardSceneLinks {
    static void install();
};

}  // namespace bw
