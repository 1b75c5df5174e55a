/*
 * Hands out the one shared BoardLessons, created on the first call.
 */
#include "board_screen/tutorials/board_lessons.h"

namespace bw {

BoardLessons& BoardLessons::current() {
    static BoardLessons lessons;
    return lessons;
}

}  // namespace bw
