#pragma once

#include <string>

#include "platform/render/color.h"

namespace bw {

// The look of a board scene, chosen by the board's controller; an empty sprite name keeps the scene's own.
struct MergeSceneTheme {
    std::string tableBackground;
    std::string levelBackground;
    // The background of task rows in the scene's task pop-up.
    std::string taskOneRowBackground;
    // The text colour of the scene's pop-ups; white keeps each text's own.
    render::Color popUpTextColor = render::Color::white();
};

}  // namespace bw
