/*
 * Feeds SDL events to Dear ImGui, runs the registered panels inside one ImGui frame and draws the
 * outcome through the renderer's SDL_Renderer. Construction makes the ImGui context, then starts
 * the drawing back end, and only then publishes the object through currentGui(). Public methods
 * that use ImGui make context_ current first, because ImGui works on one global context. A panel
 * that throws is contained in runPanels(), so the frame still reaches ImGui::Render().
 */
#include "platform/debug_gui/debug_gui.h"

#include "platform/engine/log.h"
#include "platform/render/renderer.h"

#include <fmt/format.h>
#include <imgui.h>
#include <imgui_impl_sdlrenderer.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <exception>
#include <stdexcept>

namespace bw::debug_gui {
namespace {

DebugGui*& currentGui() {
    static DebugGui* gui = nullptr;  // current(): the one alive, from its construction to its destruction.
    return gui;
}

// Made before the members that need the context (the input's key map).
ImGuiContext* createContext() {
    // Tested before anything is created, so a refused second GUI leaves the first one's context
    // current and intact.
    if (currentGui()) throw std::logic_error("Only one debug GUI may exist at a time.");
    IMGUI_CHECKVERSION();
    ImGuiContext* context = ImGui::CreateContext();
    ImGui::SetCurrentContext(context);
    ImGuiIO& io = ImGui::GetIO();
    // Null names keep ImGui from reading or writing its settings and log files.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    return context;
}

void logRecovery(void*, const char* format, ...) {
    char line[256];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line, sizeof(line), format, arguments);
    va_end(arguments);
    engine::Log::warning(fmt::format("[DebugGui] {}", line));
}

bool isMouseEvent(const SDL_Event& event) {
    return event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP ||
           event.type == SDL_MOUSEWHEEL;
}

}  // namespace

DebugGui::DebugGui(render::Renderer& renderer) : renderer_(renderer), context_(createContext()) {
    if (!ImGui_ImplSDLRenderer_Init(renderer_.backend().sdlRenderer())) {
        // The destructor does not run when a constructor throws, so the context must be freed
        // here.
        ImGui::DestroyContext(context_);
        throw std::runtime_error("The debug GUI cannot draw on this renderer.");
    }
    currentGui() = this;
}

DebugGui::~DebugGui() {
    ImGui::SetCurrentContext(context_);
    // The back end keeps its data in the context, so it shuts down while that context is current
    // and still exists.
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui::DestroyContext(context_);
    currentGui() = nullptr;
}

DebugGui* DebugGui::tryCurrent() {
    return currentGui();
}

DebugGui::PanelId DebugGui::addPanel(std::string name, std::function<void()> draw) {
    // Ids start at 1 and are not reused, so a caller can keep 0 for "no panel", and removing a
    // stale id erases nothing.
    const PanelId id = nextPanelId_++;
    panels_.push_back({id, std::move(name), std::move(draw)});
    return id;
}

void DebugGui::removePanel(PanelId id) {
    std::erase_if(panels_, [id](const Panel& panel) { return panel.id == id; });
}

bool DebugGui::handleEvent(const SDL_Event& event) {
    ImGui::SetCurrentContext(context_);
    // An event that input_ does not read goes on to the game; one that it reads is judged by what
    // ImGui wants.
    if (!input_.read(event)) return false;
    if (isMouseEvent(event)) {
        // A press with no motion before it (a touch screen, a script) lands before ImGui saw the pointer there.
        const bool pressOnWindow = event.type == SDL_MOUSEBUTTONDOWN &&
                                   coversPoint(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        return takesAllMouseEvents_ || wantsMouse() || pressOnWindow;
    }
    return wantsKeyboard();
}

bool DebugGui::coversPoint(float x, float y) const {
    ImGui::SetCurrentContext(context_);
    for (const ImGuiWindow* window : ImGui::GetCurrentContext()->Windows) {
        // Hidden windows and windows that ignore the mouse must not keep a press from the game.
        if (!window->WasActive || window->Hidden || (window->Flags & ImGuiWindowFlags_NoMouseInputs)) continue;
        if (window->Rect().Contains(ImVec2(x, y))) return true;
    }
    return false;
}

bool DebugGui::wantsMouse() const {
    ImGui::SetCurrentContext(context_);
    return ImGui::GetIO().WantCaptureMouse;
}

bool DebugGui::wantsKeyboard() const {
    ImGui::SetCurrentContext(context_);
    const ImGuiIO& io = ImGui::GetIO();
    return io.WantCaptureKeyboard || io.WantTextInput;
}

void DebugGui::runPanels() {
    // A copy: a panel may add or remove panels.
    const std::vector<Panel> panels = panels_;
    // Because of the copy, a panel added during the loop first runs next frame, and one removed
    // before its turn still runs this time.
    for (const Panel& panel : panels) {
        try {
            panel.draw();
        } catch (const std::exception& error) {
            engine::Log::exception(fmt::format("[DebugGui] Panel {} failed: {}", panel.name, error.what()));
            // Closes the windows, groups and ids the panel left open; otherwise the next panel
            // would draw inside them and ImGui would end the frame unbalanced.
            ImGui::ErrorCheckEndFrameRecover(logRecovery);
        } catch (...) {
            engine::Log::exception(fmt::format("[DebugGui] Panel {} failed", panel.name));
            ImGui::ErrorCheckEndFrameRecover(logRecovery);
        }
    }
}

SDL_Rect DebugGui::designArea() const {
    return renderer_.screenArea();
}

void DebugGui::render(float deltaSeconds) {
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    const render::PixelSize output = renderer_.outputSize();
    // NewFrame reads the size and time step, so both are set before it. A 0 by 0 output becomes 1
    // by 1.
    io.DisplaySize =
        ImVec2(static_cast<float>(std::max(output.width, 1)), static_cast<float>(std::max(output.height, 1)));
    // ImGui expects time to advance between frames, so a delta of 0 becomes 0.0001 s.
    io.DeltaTime = std::max(deltaSeconds, 1e-4f);
    input_.beginFrame();
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui::NewFrame();
    runPanels();
    ImGui::Render();
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace bw::debug_gui
