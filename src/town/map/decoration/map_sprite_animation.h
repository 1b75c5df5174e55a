#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>
#include <vector>

namespace bw {

namespace render {
class SpriteRenderer;
}

// Frame-by-frame animation of a map object's sprite, running only in the listed map states (all when none
// are listed). Without a frame rate it shows its first frame and stays.
class MapSpriteAnimation : public engine::Component {
public:
    int FPS = 12;
    std::vector<std::string> sprites;
    std::vector<std::string> visibleInStates;

    // Active (and enabled) exactly in the listed states; ignored once it cannot run.
    void setState(const std::string& state);

    bool canRun() const { return can_run; }
    bool isAnimationActive() const { return animation_active; }
    int nextFrame() const { return frame; }

protected:
    void start() override;
    void update() override;

private:
    void showFrame();

    engine::Ref<render::SpriteRenderer> ren;
    float FPS_time = 0.0f;
    float next_frame_time = 0.0f;
    int frame = 0;
    bool can_run = true;
    bool animation_active = true;
};

}  // namespace bw
