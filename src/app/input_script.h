#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/ui/touch.h"

namespace bw::ui {
class UiSystem;
}

namespace bw::app {

// A script line that cannot be read.
class InputScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Replays scripted touches, screenshots, widget-tree dumps and a quit at given frames, through the same input
// phase as real touches. Lines: "<frame> tap|press|move|release <x> <y>", "<frame> drag <x1> <y1> <x2> <y2>
// <frames>", "<frame> screenshot <file>", "<frame> ui-tree <file>", "<frame> type <text>" (the rest of the line,
// typed into the selected text field), "<frame> quit"; positions are in the UI
// root's 1080 x 1920 design space (origin top left, y down). Empty lines and lines starting with # are skipped.
class InputScript {
public:
    struct Step {
        enum class Kind { Touch, Screenshot, UiTree, Quit, Text };
        Kind kind = Kind::Touch;
        ui::TouchPhase phase = ui::TouchPhase::Began;
        float x = 0.0f;
        float y = 0.0f;
        std::filesystem::path file;
        // What a Text step types into the selected text field.
        std::string text;
    };
    using Steps = std::map<std::int64_t, std::vector<Step>>;
    using Screenshot = std::function<bool(const std::filesystem::path&)>;

    // Throws InputScriptError naming the first bad line.
    static Steps parse(const std::string& text);
    static InputScript load(const std::filesystem::path& file);

    explicit InputScript(Steps steps) : steps_(std::move(steps)) {}
    ~InputScript();
    InputScript(InputScript&& other) noexcept = default;
    InputScript& operator=(InputScript&&) = delete;

    // Whether a step reads the pixels `frame` draws: a screenshot runs in the input phase of the next frame.
    bool readsFrame(std::int64_t frame) const;
    // Runs each frame's steps in the input phase.
    void attach(engine::Engine& engine, ui::UiSystem& ui, Screenshot screenshot);

private:
    void runFrame(std::int64_t frame);

    Steps steps_;
    engine::Engine* engine_ = nullptr;
    ui::UiSystem* ui_ = nullptr;
    Screenshot screenshot_;
    engine::Engine::HookId hook_ = 0;
};

}  // namespace bw::app
