/*
 * Drives the debug GUI on a headless renderer and checks the result through pixels, click counters
 * and text fields. Events go in through deliver, which offers them to the GUI first and hands the
 * rest to the widget toolkit. Frames run through step, and the hook set in the fixture draws the
 * panels in each one before it is presented. Panels are plain callbacks that make ImGui calls, so
 * the tests register lambdas and read back the locals these change. Most checks need frames
 * between input and result, because ImGui reacts to input in its next frame.
 */
#include "platform/debug_gui/debug_gui.h"
#include "platform/engine/game_object.h"
#include "platform/render/headless_backend.h"
#include "platform/render/renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_system.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace bw::debug_gui {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
const render::Rgba8 kBackground{20, 30, 40, 255};

// A window of the debug GUI at pixels 20..320 x 20..220 of the screen.
void developerWindow(const std::function<void()>& body) {
    // Position and size are set again each frame, before Begin as ImGui requires, so the fixed
    // pixel coordinates in the tests keep hitting the same parts of the window.
    ImGui::SetNextWindowPos(ImVec2(20, 20));
    ImGui::SetNextWindowSize(ImVec2(300, 200));
    ImGui::Begin("Developer");
    body();
    // ImGui wants an End for each Begin, whatever Begin returned. A body that throws skips this
    // call.
    ImGui::End();
}

// SDL_Event is a union, so only the member that belongs to the type is filled. A button event
// carries its own position besides the one the last motion gave.
SDL_Event mouseEvent(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
    }
    return event;
}

// A headless screen with the widget toolkit and the debug GUI, events routed as the program's display does:
// the debug GUI first, the game only with what the GUI does not take.
class DebugGuiTest : public test::EngineFixture {
protected:
    DebugGuiTest() {
        render::RendererOptions options;
        // Cleared with the bytes of kBackground, so a pixel that nothing was drawn on compares
        // equal to it exactly.
        options.clearColor = render::Color::fromBytes(kBackground.r, kBackground.g, kBackground.b);
        renderer = std::make_unique<render::Renderer>(std::make_unique<render::HeadlessBackend>(kWidth, kHeight),
                                                      std::move(options));
        ui = std::make_unique<ui::UiSystem>(engine(), *renderer);
        gui = std::make_unique<DebugGui>(*renderer);
        // The hook looks gui up through the fixture in each frame, so no frame may run once gui
        // has been reset.
        ui->setBeforePresent([this] { gui->render(engine().time().unscaledDeltaTime()); });
        root = engine::GameObject::create("UI Root");
        ui::addUiRoot(*root);
    }
    void TearDown() override {
        // The GUI goes first because its panels may hold references to locals of the test body,
        // which has ended by now. The renderer goes last, as both the GUI and the toolkit were
        // built on it.
        gui.reset();
        ui.reset();
        EngineFixture::TearDown();
        renderer.reset();
    }

    void deliver(const SDL_Event& event) {
        if (!gui->handleEvent(event)) ui->handleEvent(event);
    }
    // Moves the mouse there, presses and releases, a frame each.
    void clickAt(int x, int y) {
        // ImGui works out which window is under the mouse at the start of a frame. Without a frame
        // after the move, the press would be judged by the old position.
        deliver(mouseEvent(SDL_MOUSEMOTION, x, y));
        step();
        deliver(mouseEvent(SDL_MOUSEBUTTONDOWN, x, y));
        step();
        deliver(mouseEvent(SDL_MOUSEBUTTONUP, x, y));
        step();
    }
    // A UI button covering the whole screen.
    int* screenButton() {
        engine::GameObject* object = engine::GameObject::create("button", root);
        // Twice the 540 by 960 screen in each direction, so the proportions are the same.
        object->addComponent<ui::Sprite>()->setSize(1080, 1920);
        object->addComponent<ui::Button>()->onClick().add([this] { ++uiClicks; });
        return &uiClicks;
    }
    std::filesystem::path shotPath(const std::string& name) const {
        // BW_UI_SHOT_DIR lets a run keep the pictures in a folder of its choice; unset, they go to
        // the temporary folder.
        const char* dir = std::getenv("BW_UI_SHOT_DIR");
        return (dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path()) / name;
    }

    std::unique_ptr<render::Renderer> renderer;
    std::unique_ptr<ui::UiSystem> ui;
    std::unique_ptr<DebugGui> gui;
    engine::GameObject* root = nullptr;
    int uiClicks = 0;
};

TEST_F(DebugGuiTest, AWindowShowsInAHeadlessScreenshot) {
    gui->addPanel("developer", [] {
        developerWindow([] {
            ImGui::Text("Frame time");
            ImGui::Button("Reload");
        });
    });
    step(2);
    const render::Image frame = renderer->readPixels();
    ASSERT_TRUE(renderer->saveScreenshot(shotPath("debug_gui_window.png")));
    // The title bar and body are drawn over the cleared screen; the rest of the screen is untouched.
    EXPECT_NE(frame.at(150, 25), kBackground);
    EXPECT_NE(frame.at(150, 150), kBackground);
    EXPECT_EQ(frame.at(400, 400), kBackground);
    EXPECT_EQ(frame.at(10, 10), kBackground);
    // The band below the title bar is 175 by 17 pixels, 2975 in all. A pixel counts as text when
    // its red is above 150, far from the 20 of the cleared screen, and more than 20 such pixels
    // are asked for.
    int lit = 0;
    for (int y = 45; y < 62; ++y) {
        for (int x = 25; x < 200; ++x) lit += frame.at(x, y).r > 150 ? 1 : 0;
    }
    EXPECT_GT(lit, 20) << "the text line is printed";
}

TEST_F(DebugGuiTest, AClickOnTheWindowIsTheGuisAndAClickElsewhereReachesTheGame) {
    screenButton();
    int reloads = 0;
    gui->addPanel("developer", [&reloads] {
        developerWindow([&reloads] {
            // The cursor is relative to the window at 20, 20, so the button covers x 40 to 160 and
            // y 80 to 120 of the screen. The click at 80, 100 lands in it.
            ImGui::SetCursorPos(ImVec2(20, 60));
            // ImGui's button returns true only in the frame that completes a click, so one click
            // adds one although the panel is drawn in every frame.
            if (ImGui::Button("Reload", ImVec2(120, 40))) ++reloads;
        });
    });
    // The window has to be drawn once before the mouse can be found over it.
    step();
    clickAt(80, 100);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(uiClicks, 0);
    EXPECT_TRUE(gui->wantsMouse());

    // Right of the window's edge at 320 and below its bottom at 220, but still on the game's
    // button.
    clickAt(400, 600);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(uiClicks, 1);
    EXPECT_FALSE(gui->wantsMouse());
}

TEST_F(DebugGuiTest, TypingIntoAGuiFieldDoesNotReachTheGamesField) {
    engine::GameObject* fieldObject = engine::GameObject::create("field", root);
    fieldObject->addComponent<ui::Label>();
    ui::InputField* field = fieldObject->addComponent<ui::InputField>();
    // The game's field is ready to take text, so its staying empty shows that the event was held
    // back.
    field->setSelected(true);
    char text[32] = "";
    bool focus = true;
    gui->addPanel("developer", [&focus, &text] {
        developerWindow([&focus, &text] {
            // The focus request applies to the next widget, so it must stand before InputText. It
            // is made in one frame only; repeated, it would keep taking the focus anew.
            if (focus) ImGui::SetKeyboardFocusHere();
            focus = false;
            ImGui::InputText("Name", text, sizeof(text));
        });
    });
    // Focus asked for in one frame takes the field in the next; the GUI reports it wants the keyboard after.
    step(3);
    EXPECT_TRUE(gui->wantsKeyboard());
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    std::strcpy(typed.text.text, "abc");
    deliver(typed);
    // InputText copies typed characters into the buffer when it is next drawn, so the text shows
    // up only after another frame.
    step();
    EXPECT_STREQ(text, "abc");
    EXPECT_EQ(field->value(), "");
}

TEST_F(DebugGuiTest, WithoutAGuiFieldInFocusTypingReachesTheGame) {
    engine::GameObject* fieldObject = engine::GameObject::create("field", root);
    fieldObject->addComponent<ui::Label>();
    ui::InputField* field = fieldObject->addComponent<ui::InputField>();
    field->setSelected(true);
    gui->addPanel("developer", [] { developerWindow([] { ImGui::Text("No fields"); }); });
    // As many frames as in the test before, so the missing text field is what makes the
    // difference.
    step(3);
    EXPECT_FALSE(gui->wantsKeyboard());
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    std::strcpy(typed.text.text, "abc");
    deliver(typed);
    // No frame is needed here: the toolkit's field takes the text while the event is being
    // handled.
    EXPECT_EQ(field->value(), "abc");
}

TEST_F(DebugGuiTest, AFailingPanelIsLoggedAndTheOthersStillDraw) {
    bool drew = false;
    // The throw leaves Begin without its End, so the GUI has to put ImGui's window stack right
    // before the next panel draws.
    gui->addPanel("broken", [] {
        ImGui::Begin("Broken");
        throw std::runtime_error("no data");
    });
    gui->addPanel("developer", [&drew] { developerWindow([&drew] { drew = true; }); });
    step(2);
    EXPECT_TRUE(drew);
    EXPECT_TRUE(logContains("[DebugGui] Panel broken failed: no data", engine::LogLevel::Exception));
}

TEST_F(DebugGuiTest, ARemovedPanelNoLongerDraws) {
    const DebugGui::PanelId id = gui->addPanel("developer", [] { developerWindow([] {}); });
    step();
    gui->removePanel(id);
    // The picture read back is that of the last frame, so one more has to be drawn without the
    // panel.
    step();
    EXPECT_EQ(renderer->readPixels().at(150, 150), kBackground);
}

TEST_F(DebugGuiTest, OnlyOneExistsAtATime) {
    EXPECT_EQ(DebugGui::tryCurrent(), gui.get());
    // The failed construction must leave the existing instance registered, which the second look
    // at tryCurrent checks.
    EXPECT_THROW(DebugGui{*renderer}, std::logic_error);
    EXPECT_EQ(DebugGui::tryCurrent(), gui.get());
}

}  // namespace
}  // namespace bw::debug_gui
