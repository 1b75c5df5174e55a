#pragma once

#include <functional>

namespace bw::engine {

class Engine;

// Runs frames back to back with a fixed frame time, without a window and without sleeping.
class HeadlessDriver {
public:
    static constexpr double kDefaultFrameTime = 1.0 / 60.0;

    explicit HeadlessDriver(Engine& engine, double frameTime = kDefaultFrameTime)
        : engine_(engine), frameTime_(frameTime) {}

    double frameTime() const { return frameTime_; }
    // Called before each frame with the frame time (tests move their clocks forward here).
    void setBeforeFrame(std::function<void(double)> beforeFrame) { beforeFrame_ = std::move(beforeFrame); }

    void step();
    // Runs up to `frames` frames, fewer when the engine is asked to quit; answers the frames run.
    int run(int frames);

private:
    Engine& engine_;
    double frameTime_;
    std::function<void(double)> beforeFrame_;
};

}  // namespace bw::engine
