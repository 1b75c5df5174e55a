#include "board_scene/tutorials/board_lessons.h"

namespace bw {

BoardLessons& BoardLessons::current() {
    static BoardLessons lessons;
    return lessons;
}

}  // namespace bw
