/*
 * Feeds hand-made SDL events to SdlTouchTranslator and checks the touch that comes back, or that
 * none does. Mouse and finger events end up in one form with an id, a pixel position and a phase.
 * The translator remembers which button and fingers are down, so the order of the events within a
 * test matters.
 */
#include "platform/ui/sdl_touch_translator.h"

#include <gtest/gtest.h>

namespace bw::ui {
namespace {

// Width and height differ, so a mix-up of the two axes in scaling finger positions would show.
constexpr render::PixelSize kOutput{400, 800};

SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.which = which;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

void expectTouch(const std::optional<Touch>& touch, int id, render::Vec2 position, TouchPhase phase) {
    // A failed ASSERT leaves this helper, so an empty optional is not dereferenced below.
    ASSERT_TRUE(touch.has_value());
    EXPECT_EQ(touch->id, id);
    EXPECT_EQ(touch->position, position);
    EXPECT_EQ(touch->phase, phase);
}

TEST(SdlTouchTranslator, TheLeftMouseButtonIsOneTouch) {
    SdlTouchTranslator translator;
    EXPECT_FALSE(translator.translate(mouseMotion(5, 6), kOutput).has_value()) << "no button held";
    // The position is tracked even while no button is held and no touch results.
    EXPECT_EQ(translator.mousePosition(), (render::Vec2{5, 6}));
    expectTouch(translator.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), kOutput), kMouseTouchId, {10, 20},
                TouchPhase::Began);
    expectTouch(translator.translate(mouseMotion(15, 25), kOutput), kMouseTouchId, {15, 25}, TouchPhase::Moved);
    expectTouch(translator.translate(mouseButton(SDL_MOUSEBUTTONUP, 16, 26), kOutput), kMouseTouchId, {16, 26},
                TouchPhase::Ended);
    EXPECT_FALSE(translator.translate(mouseMotion(17, 27), kOutput).has_value());
}

TEST(SdlTouchTranslator, OtherButtonsRepeatsAndMadeUpMouseEventsAreLeftOut) {
    SdlTouchTranslator translator;
    EXPECT_FALSE(translator.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT), kOutput));
    EXPECT_FALSE(translator.translate(mouseButton(SDL_MOUSEBUTTONUP, 1, 1), kOutput)) << "not down";
    // SDL marks mouse events it derives from a finger with SDL_TOUCH_MOUSEID. Accepting them would
    // count that finger twice, once as a finger and once as the mouse.
    EXPECT_FALSE(
        translator.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), kOutput));
    // This press is accepted, so the three events ignored before it did not leave the button
    // marked as down.
    EXPECT_TRUE(translator.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1), kOutput));
    EXPECT_FALSE(translator.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 2, 2), kOutput)) << "already down";
}

TEST(SdlTouchTranslator, FingersGetTheSmallestFreeIdAndScreenPixels) {
    SdlTouchTranslator translator;
    // SDL gives finger positions as fractions of the window: 0.5 * 400 = 200 and 0.25 * 800 = 200.
    expectTouch(translator.translate(finger(SDL_FINGERDOWN, 7001, 0.5f, 0.25f), kOutput), 0, {200, 200},
                TouchPhase::Began);
    expectTouch(translator.translate(finger(SDL_FINGERDOWN, 7002, 0.0f, 1.0f), kOutput), 1, {0, 800},
                TouchPhase::Began);
    expectTouch(translator.translate(finger(SDL_FINGERMOTION, 7001, 0.25f, 0.25f), kOutput), 0, {100, 200},
                TouchPhase::Moved);
    expectTouch(translator.translate(finger(SDL_FINGERUP, 7001, 0.25f, 0.25f), kOutput), 0, {100, 200},
                TouchPhase::Ended);
    // Finger 7001 has gone up and freed id 0, which 7003 now gets, while 7002 still holds id 1.
    expectTouch(translator.translate(finger(SDL_FINGERDOWN, 7003, 1.0f, 0.0f), kOutput), 0, {400, 0},
                TouchPhase::Began);
}

TEST(SdlTouchTranslator, AFingerThatIsNotDownIsIgnored) {
    SdlTouchTranslator translator;
    EXPECT_FALSE(translator.translate(finger(SDL_FINGERMOTION, 9, 0.5f, 0.5f), kOutput));
    EXPECT_FALSE(translator.translate(finger(SDL_FINGERUP, 9, 0.5f, 0.5f), kOutput));
}

TEST(SdlTouchTranslator, OtherEventsAreNoTouches) {
    SdlTouchTranslator translator;
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    EXPECT_FALSE(translator.translate(event, kOutput));
}

}  // namespace
}  // namespace bw::ui
