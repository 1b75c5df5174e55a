#pragma once

namespace bw {

class MergeGameRunner;

// The board scene's start of its first lesson, and the lessons the board tutorials' rules start.
struct MergeLevelTutorialUtilities {
    // Starts the merge lesson when its progress may start and the board offers the merge of two level-0
    // toolboxes; false otherwise, when the session's own tutorials are tried instead.
    static bool startTutorials(MergeGameRunner& mergeGame);
    // Fills the board lessons the rules start.
    static void installLessons();
};

}  // namespace bw
