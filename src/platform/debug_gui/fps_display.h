#pragma once

#include "platform/engine/component.h"

#include <cstdint>
#include <string>

namespace bw::debug_gui {

// The developer frame-time overlay: keeps a smoothed frame time and draws its text in the debug GUI's pass. In a
// development build its object survives scene changes; in any other build the object is deactivated and
// nothing is shown.
class FPSDisplay : public engine::Component {
public:
    static constexpr float kSmoothing = 0.1f;

    FPSDisplay() = default;

    // The overlay of a development build once started; none before or without one. Disabling it hides the text.
    static FPSDisplay* current() { return current_; }

    // Smoothed frame time in seconds, starting at 0.
    float deltaTime() const { return deltaTime_; }
    // "20.0 ms (50 fps)" for a smoothed frame time of 0.02 s.
    std::string text() const { return formatText(deltaTime_); }
    static std::string formatText(float deltaTime);

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void drawOverlay() const;

    static inline FPSDisplay* current_ = nullptr;

    float deltaTime_ = 0.0f;
    std::uint64_t overlayPanel_ = 0;  // the debug GUI's panel id, 0 while none
};

}  // namespace bw::debug_gui
