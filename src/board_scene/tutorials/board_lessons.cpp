#include "board_scene/tutorials/board_lessons.h"

namespace bw {

BoardLessons& BoardLessons::current() {
    // Slot: filled when the game is installed.
    static BoardLessons lessons;
    return lessons;
}

}  // namespace bw
