#pragma once

#include "platform/engine/component.h"

#include <string>

namespace bw {

// The developer frame-time overlay: keeps a smoothed frame time and its label text. In a development build its
// object survives scene changes; in any other build the object is deactivated and nothing is shown.
class FPSDisplay : public engine::Component {
public:
    static constexpr float kSmoothing = 0.1f;

    FPSDisplay() = default;

    // Smoothed frame time in seconds, starting at 0.
    float deltaTime() const { return deltaTime_; }
    // "20.0 ms (50 fps)" for a smoothed frame time of 0.02 s.
    std::string text() const { return formatText(deltaTime_); }
    static std::string formatText(float deltaTime);

protected:
    void start() override;
    void update() override;

private:
    float deltaTime_ = 0.0f;
};

}  // namespace bw
