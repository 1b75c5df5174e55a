#pragma once

#include <string>

namespace bw {

// The look of a board scene, chosen by the board's controller; an empty sprite name keeps the scene's own.
struct MergeSceneTheme {
    std::string tableBackground;
    std::string levelBackground;
};

}  // namespace bw
