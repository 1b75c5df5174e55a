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

    bool canRun() const { return canRun_; }
    bool isAnimationActive() const { return animationActive_; }
    int nextFrame() const { return frame_; }

protected:
    void start() override;
    void update() override;

private:
    void showFrame();

    engine::Ref<render::SpriteRenderer> ren_;
    float fpsTime_ = 0.0f;
    float nextFrameTime_ = 0.0f;
    int frame_ = 0;
    bool canRun_ = true;
    bool animationActive_ = true;
};

}  // namespace bw
