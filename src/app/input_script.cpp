/*
 * Turns a text script into a map from frame number to the steps due then, and replays it from an
 * Input-phase hook. Parsing resolves taps and drags into single touches spread over frames, so
 * that replay only looks up the current frame and runs its steps in the order they were added.
 * Touches go from design space through the front UI root to screen coordinates, then to the debug
 * GUI and, unless that takes them, to the UI system. Once attached, the script must stay in place,
 * since the hook holds its address.
 */
#include "input_script.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "design_space.h"
#include "platform/debug_gui/debug_gui.h"
#include "platform/engine/log.h"
#include "platform/ui/input_field.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_tree.h"
#include "ui_tree_dump.h"

namespace bw::app {

namespace {

using Step = InputScript::Step;

Step touchStep(ui::TouchPhase phase, float x, float y) {
    Step step;
    step.phase = phase;
    step.x = x;
    step.y = y;
    return step;
}

Step fileStep(Step::Kind kind, std::string file) {
    Step step;
    step.kind = kind;
    step.file = std::move(file);
    return step;
}

}  // namespace

InputScript::Steps InputScript::parse(const std::string& text) {
    Steps steps;
    std::istringstream lines(text);
    std::string line;
    // Counts skipped lines too, so that an error names the line as an editor numbers it.
    for (int number = 1; std::getline(lines, line); ++number) {
        // With \r among the blanks, an empty line with a Windows line ending is skipped as well.
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream words(line);
        std::int64_t frame = 0;
        std::string command;
        if (!(words >> frame))
            throw InputScriptError(fmt::format("Input script line {}: no frame number: {}", number, line));
        const auto bad = [&](const char* why) {
            return InputScriptError(fmt::format("Input script line {}: {}: {}", number, why, line));
        };
        if (frame < 0) throw bad("a negative frame");
        if (!(words >> command)) throw bad("no command");
        float x = 0, y = 0;
        if (command == "tap" || command == "press" || command == "move" || command == "release") {
            if (!(words >> x >> y)) throw bad("expected x and y");
            if (command == "tap") {
                // The release falls in the next frame: a tap at frame 5 begins in 5 and ends in 6.
                steps[frame].push_back(touchStep(ui::TouchPhase::Began, x, y));
                steps[frame + 1].push_back(touchStep(ui::TouchPhase::Ended, x, y));
            } else {
                const ui::TouchPhase phase = command == "press"  ? ui::TouchPhase::Began
                                             : command == "move" ? ui::TouchPhase::Moved
                                                                 : ui::TouchPhase::Ended;
                steps[frame].push_back(touchStep(phase, x, y));
            }
        } else if (command == "drag") {
            float x2 = 0, y2 = 0;
            int frames = 0;
            if (!(words >> x >> y >> x2 >> y2 >> frames) || frames < 1) throw bad("expected x1 y1 x2 y2 frames");
            steps[frame].push_back(touchStep(ui::TouchPhase::Began, x, y));
            // For `10 drag 0 0 100 0 4`, the touch begins at x 0 in frame 10, moves to 25, 50, 75
            // and 100 in frames 11 to 14, and ends in 15. Refusing frames < 1 above keeps the
            // division from meeting 0.
            for (int i = 1; i <= frames; ++i) {
                const float t = static_cast<float>(i) / static_cast<float>(frames);
                steps[frame + i].push_back(touchStep(ui::TouchPhase::Moved, x + (x2 - x) * t, y + (y2 - y) * t));
            }
            steps[frame + frames + 1].push_back(touchStep(ui::TouchPhase::Ended, x2, y2));
        } else if (command == "screenshot" || command == "ui-tree") {
            std::string file;
            if (!(words >> file)) throw bad("expected a file");
            steps[frame].push_back(fileStep(command == "ui-tree" ? Step::Kind::UiTree : Step::Kind::Screenshot, file));
        } else if (command == "type") {
            Step typed;
            typed.kind = Step::Kind::Text;
            // Skips the blanks before the text and takes the rest of the line, inner spaces
            // included. The size limit leaves room for the terminating zero in SDL's event field.
            std::getline(words >> std::ws, typed.text);
            if (typed.text.empty() || typed.text.size() >= sizeof(SDL_TextInputEvent::text))
                throw bad("expected a text of 1 to 31 bytes");
            steps[frame].push_back(typed);
        } else if (command == "quit") {
            Step quit;
            quit.kind = Step::Kind::Quit;
            steps[frame].push_back(quit);
        } else {
            throw bad("unknown command");
        }
        // After `type` nothing is left to read here, as it took the rest of the line.
        std::string extra;
        if (words >> extra) throw bad("unexpected words at the end");
    }
    return steps;
}

InputScript InputScript::load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw InputScriptError("Input script not readable: " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    return InputScript(parse(text.str()));
}

InputScript::~InputScript() {
    // A script that was never attached has neither engine nor hook, so there is nothing to remove.
    if (engine_ && hook_) engine_->removePhaseHook(hook_);
}

bool InputScript::readsFrame(std::int64_t frame) const {
    // A screenshot step at frame 8 saves what frame 7 drew, so a question about frame 7 looks up
    // 8.
    const auto due = steps_.find(frame + 1);
    return due != steps_.end() &&
           std::ranges::any_of(due->second, [](const Step& step) { return step.kind == Step::Kind::Screenshot; });
}

namespace {

// The scripted touch as the mouse events of a window, offered to the debug GUI first.
bool debugGuiTakes(ui::TouchPhase phase, render::Vec2 screen) {
    debug_gui::DebugGui* gui = debug_gui::DebugGui::tryCurrent();
    if (!gui) return false;
    // The motion goes first, so that the GUI is told the pointer's position before the button
    // event. For a press or release, the button event's answer alone decides.
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = static_cast<int>(screen.x);
    motion.motion.y = static_cast<int>(screen.y);
    const bool movedOverGui = gui->handleEvent(motion);
    if (phase == ui::TouchPhase::Moved) return movedOverGui;
    SDL_Event button{};
    button.type = phase == ui::TouchPhase::Began ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    button.button.button = SDL_BUTTON_LEFT;
    button.button.x = motion.motion.x;
    button.button.y = motion.motion.y;
    return gui->handleEvent(button);
}

}  // namespace

void InputScript::attach(engine::Engine& engine, ui::UiSystem& ui, Screenshot screenshot) {
    // Both are kept as pointers: the engine must outlive the script, whose destructor uses it, and
    // the UI system the last frame replayed.
    engine_ = &engine;
    ui_ = &ui;
    screenshot_ = std::move(screenshot);
    hook_ = engine.addPhaseHook(engine::FramePhase::Input, [this] { runFrame(engine_->time().frameCount()); });
}

void InputScript::runFrame(std::int64_t frame) {
    // The lookup is exact: steps for frames that passed before attach are not made up for later.
    const auto found = steps_.find(frame);
    if (found == steps_.end()) return;
    for (const Step& step : found->second) {
        switch (step.kind) {
            case Step::Kind::Touch: {
                const std::vector<ui::UiRoot*> roots = ui::topUiRoots();
                if (roots.empty()) {
                    engine::Log::warning(fmt::format("[Bellwick] No UI for the scripted touch of frame {}", frame));
                    // Leaves only the switch: this touch is dropped, and the frame's other steps
                    // still run.
                    break;
                }
                const render::Vec2 screen = roots.front()->worldToScreen(designToWorld({step.x, step.y}));
                if (debugGuiTakes(step.phase, screen)) break;
                ui_->injectTouch(ui::Touch{ui::kMouseTouchId, screen, step.phase});
                break;
            }
            case Step::Kind::Screenshot:
                if (screenshot_ && screenshot_(step.file))
                    engine::Log::log("[Bellwick] Screenshot written to " + step.file.string());
                break;
            case Step::Kind::UiTree:
                writeUiTree(step.file);
                break;
            case Step::Kind::Quit:
                engine_->quit();
                break;
            case Step::Kind::Text: {
                SDL_Event typed{};
                typed.type = SDL_TEXTINPUT;
                // copy writes no terminating zero; the zeroed event and the - 1 provide it.
                step.text.copy(typed.text.text, sizeof(typed.text.text) - 1);
                if (!ui::InputField::handleKeyboardEvent(typed))
                    engine::Log::warning(fmt::format("[Bellwick] No text field took the text of frame {}", frame));
                break;
            }
        }
    }
}

}  // namespace bw::app
