#pragma once

#include "platform/debug_gui/imgui_input.h"

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct ImGuiContext;

namespace bw::render {
class Renderer;
}

namespace bw::debug_gui {

// The immediate-mode debug GUI: Dear ImGui drawn with its SDL_Renderer back end onto the renderer's target,
// so it shows in the window and in headless screenshots. Development builds make one. One at a time; it is
// the current debug GUI from construction to destruction.
//
// Each frame, between the renderer's flush and its present, render() runs every panel (code that calls
// ImGui:: to build windows) and draws the result over the frame. Events go to handleEvent first: what the
// GUI takes (the mouse over its windows, the keyboard while one of its fields has focus) is not for the game.
class DebugGui {
public:
    using PanelId = std::uint64_t;

    explicit DebugGui(render::Renderer& renderer);
    ~DebugGui();
    DebugGui(const DebugGui&) = delete;
    DebugGui& operator=(const DebugGui&) = delete;

    static DebugGui* tryCurrent();

    // A panel runs once a frame, in the order added; one that throws is logged and its windows closed.
    PanelId addPanel(std::string name, std::function<void()> draw);
    void removePanel(PanelId id);

    // Reads the event; answers whether the GUI takes it, so that the game should not see it.
    bool handleEvent(const SDL_Event& event);
    // Whether the GUI wants the mouse or the keyboard (as of the last frame).
    bool wantsMouse() const;
    bool wantsKeyboard() const;
    // Whether one of this frame's windows covers the point (output pixels).
    bool coversPoint(float x, float y) const;
    // While set, every mouse event is the GUI's, wherever it is (the developer menu's window is open).
    void setTakesAllMouseEvents(bool takes) { takesAllMouseEvents_ = takes; }

    // The part of the output the game's design fills (output pixels), inside any margins.
    SDL_Rect designArea() const;

    // Builds this frame's windows and draws them over what the renderer's target holds.
    void render(float deltaSeconds);

private:
    struct Panel {
        PanelId id;
        std::string name;
        std::function<void()> draw;
    };

    void runPanels();

    render::Renderer& renderer_;
    ImGuiContext* context_ = nullptr;
    ImGuiInput input_;
    std::vector<Panel> panels_;
    PanelId nextPanelId_ = 1;
    bool takesAllMouseEvents_ = false;
};

}  // namespace bw::debug_gui
