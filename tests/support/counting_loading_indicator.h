#pragma once

#include "platform/engine/component.h"
#include "shell/scenes/i_scene_loading_widget.h"

namespace bw::test {

// Counts the shows and hides of a scene's loading indicator.
class CountingLoadingIndicator : public engine::Component, public ISceneLoadingWidget {
public:
    void show() override { ++shown; }
    void hide() override { ++hidden; }
    int shown = 0;
    int hidden = 0;
};

}  // namespace bw::test
