/*
 * Checks the path from raw SDL events through UiSystem to the colliders, and what the system
 * reports about the screen. Events given to handleEvent wait for the next step, so clicks are
 * counted after stepping. Positions arrive in window pixels and are converted to the screen area
 * before the colliders are tested.
 */
#include "platform/render/headless_backend.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/widget.h"
#include "support/ui/ui_fixture.h"

namespace bw::test {

using namespace ui;

namespace {

TEST_F(UiTest, SdlMouseEventsReachTheColliders) {
    engine::GameObject& area = child("area");
    area.addComponent<Widget>()->setSize(200, 200);
    area.addComponent<BoxCollider>();
    int clicks = 0;
    area.addComponent<PointerEvents>()->clicked().add([&](const PointerEvent&) { ++clicks; });
    const render::Vec2 centre = toScreen({0, 0});
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = static_cast<int>(centre.x);
        event.button.y = static_cast<int>(centre.y);
        ui().handleEvent(event);
    }
    // Press and release are delivered in the same step and still make one click.
    step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ui().lastPointerPosition(), (render::Vec2{270, 480}));
}

// Takes window pixels, margins included, unlike the result of toScreen().
void clickAt(UiSystem& ui, int x, int y) {
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        ui.handleEvent(event);
    }
}

TEST_F(UiTest, MouseEventsLandOnTheWidgetsOfAScreenAreaWithMargins) {
    // A quarter of the design's scale, 100 pixels in from the left and 60 down.
    renderer().setScreenArea(SDL_Rect{100, 60, 270, 480});
    engine::GameObject& area = child("area");
    area.addComponent<Widget>()->setSize(200, 200);  // 50 x 50 pixels at the area's centre (135, 240)
    area.addComponent<BoxCollider>();
    int clicks = 0;
    area.addComponent<PointerEvents>()->clicked().add([&](const PointerEvent&) { ++clicks; });
    ASSERT_EQ(toScreen({0, 0}), (render::Vec2{135, 240}));

    clickAt(ui(), 135, 240);  // where the widget would be without the margins
    step();
    EXPECT_EQ(clicks, 0);
    clickAt(ui(), 50, 300);  // in the left margin
    step();
    EXPECT_EQ(clicks, 0);
    // The widget's centre lies at (100 + 135, 60 + 240) = (235, 300) in the window. An offset of
    // 20 stays within its half size of 25.
    clickAt(ui(), 235 + 20, 300 - 20);
    step();
    EXPECT_EQ(clicks, 1);
    // The margins are taken off: 255 - 100 = 155 and 280 - 60 = 220.
    EXPECT_EQ(ui().lastPointerPosition(), (render::Vec2{155, 220}));
}

TEST_F(UiTest, OnlyOneUiSystemAtATime) {
    render::Renderer other(std::make_unique<render::HeadlessBackend>(10, 10));
    EXPECT_THROW(UiSystem(engine(), other), std::logic_error);
    // The failed construction leaves the existing system registered as the current one.
    EXPECT_EQ(&UiSystem::current(), &ui());
}

TEST_F(UiTest, TheSafeAreaIsTheScreenNarrowedToHalfItsHeight) {
    const render::RectF area = ui().safeArea();
    // The screen is 540 x 960, so the safe width is 960 / 2 = 480 and the remaining 60 are split
    // into 30 on either side.
    EXPECT_EQ(area.x, 30.0f);
    EXPECT_EQ(area.width, 480.0f);
    EXPECT_EQ(area.height, 960.0f);
}

TEST_F(UiTest, TheFrameIsReadableBeforeItIsPresented) {
    engine::GameObject& block = child("block");
    block.addComponent<Widget>();
    int calls = 0;
    ui().setBeforePresent([&] {
        ++calls;
        EXPECT_EQ(renderer().readPixels().at(0, 0), kBackground);
    });
    step(2);
    // The callback runs once per frame, so two steps give two calls.
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace bw::test
