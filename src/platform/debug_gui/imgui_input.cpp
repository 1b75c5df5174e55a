/*
 * Translates SDL events into the input fields of the current Dear ImGui context. Positions, wheel,
 * text and keys are written as read takes each event, while mouse buttons are collected in two
 * arrays and handed over by beginFrame. The context must therefore exist before an ImGuiInput is
 * constructed and stay current for later calls.
 */
#include "platform/debug_gui/imgui_input.h"

#include <imgui.h>

namespace bw::debug_gui {
namespace {

// The window is not high-DPI: its coordinates are the renderer's output pixels.
ImVec2 toImVec(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

// ImGui counts left, right, middle, whereas SDL numbers the middle button before the right one, so
// the values can't be converted by subtraction. Results other than -1 stay below kButtons and can
// index the button arrays.
int buttonIndex(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        case SDL_BUTTON_X1:
            return 3;
        case SDL_BUTTON_X2:
            return 4;
        default:
            return -1;
    }
}

}  // namespace

ImGuiInput::ImGuiInput() {
    ImGuiIO& io = ImGui::GetIO();
    const std::pair<ImGuiKey, SDL_Scancode> keys[] = {
        {ImGuiKey_Tab, SDL_SCANCODE_TAB},
        {ImGuiKey_LeftArrow, SDL_SCANCODE_LEFT},
        {ImGuiKey_RightArrow, SDL_SCANCODE_RIGHT},
        {ImGuiKey_UpArrow, SDL_SCANCODE_UP},
        {ImGuiKey_DownArrow, SDL_SCANCODE_DOWN},
        {ImGuiKey_PageUp, SDL_SCANCODE_PAGEUP},
        {ImGuiKey_PageDown, SDL_SCANCODE_PAGEDOWN},
        {ImGuiKey_Home, SDL_SCANCODE_HOME},
        {ImGuiKey_End, SDL_SCANCODE_END},
        {ImGuiKey_Insert, SDL_SCANCODE_INSERT},
        {ImGuiKey_Delete, SDL_SCANCODE_DELETE},
        {ImGuiKey_Backspace, SDL_SCANCODE_BACKSPACE},
        {ImGuiKey_Space, SDL_SCANCODE_SPACE},
        {ImGuiKey_Enter, SDL_SCANCODE_RETURN},
        {ImGuiKey_Escape, SDL_SCANCODE_ESCAPE},
        {ImGuiKey_KeyPadEnter, SDL_SCANCODE_KP_ENTER},
        {ImGuiKey_A, SDL_SCANCODE_A},
        {ImGuiKey_C, SDL_SCANCODE_C},
        {ImGuiKey_V, SDL_SCANCODE_V},
        {ImGuiKey_X, SDL_SCANCODE_X},
        {ImGuiKey_Y, SDL_SCANCODE_Y},
        {ImGuiKey_Z, SDL_SCANCODE_Z},
    };
    // KeyMap names the KeysDown slot that ImGui checks for each of its keys. The slots are SDL
    // scancodes, which must match the index that read uses.
    for (const auto& [key, scancode] : keys) io.KeyMap[key] = scancode;
}

bool ImGuiInput::read(const SDL_Event& event) {
    ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
        case SDL_MOUSEMOTION:
            io.MousePos = toImVec(event.motion.x, event.motion.y);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            io.MousePos = toImVec(event.button.x, event.button.y);
            const int index = buttonIndex(event.button.button);
            // An unknown button still moves the pointer and counts as read.
            if (index < 0) return true;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            down_[index] = down;
            // A release leaves this mark alone; only beginFrame clears it.
            if (down) pressedSinceFrame_[index] = true;
            return true;
        }
        case SDL_MOUSEWHEEL:
            // Added up because several wheel events can arrive before one frame; ImGui resets the
            // sums when the frame ends.
            io.MouseWheel += static_cast<float>(event.wheel.y);
            io.MouseWheelH += static_cast<float>(event.wheel.x);
            return true;
        case SDL_TEXTINPUT:
            io.AddInputCharactersUTF8(event.text.text);
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Scancode scancode = event.key.keysym.scancode;
            // Keeps a scancode beyond the array from writing outside it; the modifiers below are
            // still updated.
            if (scancode >= 0 && scancode < static_cast<int>(IM_ARRAYSIZE(io.KeysDown))) {
                io.KeysDown[scancode] = event.type == SDL_KEYDOWN;
            }
            // Modifiers come from the state sent with each key event, so left and right variants
            // count alike.
            const Uint16 mod = event.key.keysym.mod;
            io.KeyShift = (mod & KMOD_SHIFT) != 0;
            io.KeyCtrl = (mod & KMOD_CTRL) != 0;
            io.KeyAlt = (mod & KMOD_ALT) != 0;
            io.KeySuper = (mod & KMOD_GUI) != 0;
            return true;
        }
        default:
            return false;
    }
}

void ImGuiInput::beginFrame() {
    ImGuiIO& io = ImGui::GetIO();
    for (std::size_t i = 0; i < kButtons; ++i) {
        // For a press and release between two frames, down_ is false and the mark is true: this
        // frame sees the button down, and the next one sees it up.
        io.MouseDown[i] = down_[i] || pressedSinceFrame_[i];
        pressedSinceFrame_[i] = false;
    }
}

}  // namespace bw::debug_gui
