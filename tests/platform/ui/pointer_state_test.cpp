/*
 * Feeds touches, mouse input and SDL events into a pointer state and checks what it shows frame by
 * frame. Recorded input is held back until advanceFrame(), which publishes it and drops what
 * lasted for one frame only, such as button edges, wheel movement and ended fingers. Each test
 * therefore records first, advances, and then reads. The left mouse button travels the same path
 * as a touch, under an id of its own.
 */
#include "platform/ui/pointer_state.h"

#include <gtest/gtest.h>

namespace bw::ui {
namespace {

TEST(PointerStateTest, FingersShowTheirPhasesFrameByFrame) {
    PointerState pointer;
    pointer.recordTouch({0, {10.0f, 20.0f}, TouchPhase::Began});
    EXPECT_TRUE(pointer.fingers().empty());  // visible from the next frame on
    pointer.advanceFrame();
    ASSERT_NE(pointer.finger(0), nullptr);
    EXPECT_EQ(pointer.finger(0)->phase, PointerPhase::Began);

    // A frame without input for a finger that is down turns its phase to Stationary; the finger
    // stays listed.
    pointer.advanceFrame();
    EXPECT_EQ(pointer.finger(0)->phase, PointerPhase::Stationary);
    pointer.recordTouch({0, {15.0f, 25.0f}, TouchPhase::Moved});
    pointer.recordTouch({1, {50.0f, 60.0f}, TouchPhase::Began});
    pointer.advanceFrame();
    EXPECT_EQ(pointer.finger(0)->phase, PointerPhase::Moved);
    EXPECT_FLOAT_EQ(pointer.finger(0)->position.x, 15.0f);
    EXPECT_EQ(pointer.fingers().size(), 2u);

    pointer.recordTouch({0, {16.0f, 25.0f}, TouchPhase::Ended});
    pointer.advanceFrame();
    EXPECT_EQ(pointer.finger(0)->phase, PointerPhase::Ended);
    // An ended finger is shown for one frame, so that readers can see the end, and is then
    // removed. Finger 1 has not ended and remains.
    pointer.advanceFrame();
    EXPECT_EQ(pointer.finger(0), nullptr);
    EXPECT_EQ(pointer.fingers().size(), 1u);
}

TEST(PointerStateTest, ATapWithinOneFrameIsSeenAsBeganThenEnded) {
    PointerState pointer;
    pointer.recordTouch({2, {1.0f, 1.0f}, TouchPhase::Began});
    // A move in the same frame as the touch must not replace Began, or readers would never see the
    // finger start.
    pointer.recordTouch({2, {1.0f, 1.0f}, TouchPhase::Moved});
    pointer.advanceFrame();
    EXPECT_EQ(pointer.finger(2)->phase, PointerPhase::Began);
    pointer.recordTouch({2, {1.0f, 1.0f}, TouchPhase::Ended});
    pointer.advanceFrame();
    EXPECT_EQ(pointer.finger(2)->phase, PointerPhase::Ended);
}

TEST(PointerStateTest, TheLeftButtonHasEdgesForOneFrameAndTheWheelAddsUp) {
    PointerState pointer;
    pointer.recordTouch({kMouseTouchId, {5.0f, 6.0f}, TouchPhase::Began});
    pointer.recordWheel(1.0f);
    // Wheel steps within a frame are summed, 1.0 + 0.5 = 1.5, and the sum starts again from zero
    // with the next frame.
    pointer.recordWheel(0.5f);
    pointer.advanceFrame();
    EXPECT_TRUE(pointer.leftButtonDown());
    EXPECT_TRUE(pointer.leftButtonHeld());
    EXPECT_FALSE(pointer.leftButtonUp());
    EXPECT_FLOAT_EQ(pointer.wheel(), 1.5f);
    // The mouse shows through the button queries only and is not listed as a finger.
    EXPECT_TRUE(pointer.fingers().empty());

    pointer.recordMousePosition({7.0f, 8.0f});
    pointer.advanceFrame();
    EXPECT_FALSE(pointer.leftButtonDown());
    EXPECT_TRUE(pointer.leftButtonHeld());
    EXPECT_FLOAT_EQ(pointer.wheel(), 0.0f);
    EXPECT_FLOAT_EQ(pointer.mousePosition().x, 7.0f);

    pointer.recordTouch({kMouseTouchId, {7.0f, 8.0f}, TouchPhase::Ended});
    pointer.advanceFrame();
    EXPECT_TRUE(pointer.leftButtonUp());
    EXPECT_FALSE(pointer.leftButtonHeld());
    pointer.advanceFrame();
    EXPECT_FALSE(pointer.leftButtonUp());
}

TEST(PointerStateTest, LosingFocusCancelsEveryFingerAndReleasesTheButton) {
    PointerState pointer;
    pointer.recordTouch({0, {1.0f, 1.0f}, TouchPhase::Began});
    pointer.recordTouch({kMouseTouchId, {1.0f, 1.0f}, TouchPhase::Began});
    pointer.advanceFrame();
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    pointer.recordEvent(event);
    // A move after the loss does not bring the finger back.
    pointer.recordTouch({0, {3.0f, 3.0f}, TouchPhase::Moved});
    pointer.advanceFrame();
    // The finger passes through a Canceled frame before it disappears, so that whoever follows it
    // can let go. The mouse button reports an ordinary release instead.
    EXPECT_EQ(pointer.finger(0)->phase, PointerPhase::Canceled);
    EXPECT_TRUE(pointer.leftButtonUp());
    EXPECT_FALSE(pointer.leftButtonHeld());
    pointer.advanceFrame();
    EXPECT_TRUE(pointer.fingers().empty());
}

TEST(PointerStateTest, WheelEventsCountAwayFromTheUserAsPositive) {
    PointerState pointer;
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.preciseY = 2.0f;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    pointer.recordEvent(event);
    event.wheel.preciseY = 0.5f;
    // SDL reports flipped scrolling with the opposite sign, so this step counts as -0.5 and the
    // total is 2.0 - 0.5 = 1.5.
    event.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    pointer.recordEvent(event);
    pointer.advanceFrame();
    EXPECT_FLOAT_EQ(pointer.wheel(), 1.5f);
}

TEST(PointerStateTest, TheBackKeyIsDownForTheFrameAfterItsPressOnly) {
    struct Case {
        SDL_Keycode key;
        Uint8 repeat;
        bool seen;
    };
    // Escape and the back key of Android count alike. The repeats that SDL sends while a key is
    // held are ignored, as is any other key, here Return.
    for (const Case& c : {Case{SDLK_ESCAPE, 0, true}, Case{SDLK_AC_BACK, 0, true}, Case{SDLK_ESCAPE, 1, false},
                          Case{SDLK_RETURN, 0, false}}) {
        PointerState pointer;
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = c.key;
        event.key.repeat = c.repeat;
        pointer.recordEvent(event);
        // Like touches, a key press is not visible in the frame in which it is recorded.
        EXPECT_FALSE(pointer.backKeyDown());
        pointer.advanceFrame();
        EXPECT_EQ(pointer.backKeyDown(), c.seen) << c.key;
        pointer.advanceFrame();
        EXPECT_FALSE(pointer.backKeyDown()) << c.key;
    }
}

}  // namespace
}  // namespace bw::ui
