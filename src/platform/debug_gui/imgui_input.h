#pragma once

#include <SDL.h>

#include <array>

namespace bw::debug_gui {

// Hands SDL's mouse, wheel, keyboard and text events to the current Dear ImGui context. Works from events
// alone, so injected events drive it as a window's do.
class ImGuiInput {
public:
    ImGuiInput();

    // Answers whether the event is one of those it reads.
    bool read(const SDL_Event& event);
    // Before each ImGui frame: the buttons' state, with presses since the last frame held down for it, so a
    // press and release between two frames still clicks.
    void beginFrame();

private:
    static constexpr std::size_t kButtons = 5;
    std::array<bool, kButtons> down_{};
    std::array<bool, kButtons> pressedSinceFrame_{};
};

}  // namespace bw::debug_gui
