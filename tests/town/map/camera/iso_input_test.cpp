/*
 * Checks how pointer input, zoom, borders and scripted moves drive the map camera. The fixture
 * supplies an environment callback that is read from its own fields, so a test changes the clock,
 * the pointer or the blocking flags and then runs frames. Touches are recorded first and reach the
 * camera when the frame advances the pointer. Positions and borders are given in screen space, and
 * most tests first call openMap, which sets a border diamond too wide to limit the camera.
 */
#include "town/map/camera/iso_input.h"

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/polygon_collider.h"
#include "platform/render/world_camera.h"
#include "platform/ui/pointer_state.h"
#include "shell/scenes/i_scene_layer.h"
#include "support/engine_fixture.h"
#include "town/map/iso/iso_transform.h"
#include "town/map/iso/isometric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace bw {
namespace {

using engine::Vector3;

// A 540 x 1080 screen: the safe area is the whole screen and a pixel is a reference pixel.
constexpr render::PixelSize kScreen{540, 1080};
constexpr float kFrame = 1.0f / 60.0f;
// The screen's centre, in the pointer's pixels (y down).
constexpr render::Vec2 kCentre{270.0f, 540.0f};

// Borders are stored in map coordinates, while the tests reason in screen coordinates, so the
// point is converted here.
SerCameraBorderInfo border(CameraBorder side, float screenX, float screenY, int minDay = 1) {
    SerCameraBorderInfo info;
    info.type = side;
    info.position = Isometric::ScreenToIso({screenX, screenY, 0.0f});
    info.minDay = minDay;
    return info;
}

// A diamond far larger than the view: the camera is never held back by it.
std::vector<SerCameraBorderInfo> wideBorders() {
    return {border(CameraBorder::Top, 0.0f, 1000.0f), border(CameraBorder::Bottom, 0.0f, -1000.0f),
            border(CameraBorder::Left, -1000.0f, 0.0f), border(CameraBorder::Right, 1000.0f, 0.0f)};
}

class IsoInputTest : public test::EngineFixture {
protected:
    IsoInputTest() {
        input = engine::GameObject::create("map camera")->addComponent<IsoInput>();
        // The callback captures this and reads the fields when it is called, so a change to time,
        // frameTime or the two hold flags takes effect without setting the environment again.
        input->setEnvironment([this] {
            IsoInput::Environment frame;
            frame.pointer = &pointer;
            frame.screen = kScreen;
            frame.safeArea = {0.0f, 0.0f, static_cast<float>(kScreen.width), static_cast<float>(kScreen.height)};
            frame.time = time;
            frame.deltaTime = frameTime;
            frame.overlayHoldsPointer = overlayHolds;
            frame.uiHoldsInput = uiHolds;
            return frame;
        });
    }

    // Placing the camera at the origin, without a glide, also resets it when a test calls this
    // again for its next case. The borders come before setDay, which selects those that are valid
    // on the day.
    void openMap(std::vector<SerCameraBorderInfo> borders = wideBorders()) {
        input->setCameraPosition({0.0f, 0.0f, 0.0f}, false);
        input->setCameraBorders(std::move(borders));
        input->setDay(1);
    }

    // One frame: the clock moves on, the recorded pointer input becomes visible, the camera steps.
    void frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // frameTime is both the clock step and the reported deltaTime, so setting it to 0
            // freezes the clock while frames still run.
            time += frameTime;
            pointer.advanceFrame();
            step();
        }
    }
    // The touch is only recorded here; the camera sees it after the next pointer.advanceFrame().
    void touch(render::Vec2 at, ui::TouchPhase phase, int id = 0) { pointer.recordTouch({id, at, phase}); }
    void mouse(render::Vec2 at, ui::TouchPhase phase) { pointer.recordTouch({ui::kMouseTouchId, at, phase}); }

    // An object whose hit shape covers the whole view.
    IsoTransform* addTarget() {
        engine::GameObject* object = engine::GameObject::create("house");
        // The shape spans 1000 units while the view is at most a few dozen high, so a press at the
        // centre hits it even after a drag.
        object->addComponent<physics::PolygonCollider>()->setPoints(
            {{-500.0f, -500.0f}, {500.0f, -500.0f}, {500.0f, 500.0f}, {-500.0f, 500.0f}});
        return object->addComponent<IsoTransform>();
    }

    Vector3 camera() const { return input->getCameraPosition(); }

    IsoInput* input = nullptr;
    ui::PointerState pointer;
    bool overlayHolds = false;
    bool uiHolds = false;
    double time = 0.0;
    float frameTime = kFrame;
};

TEST_F(IsoInputTest, ZoomLevelsGiveTheirHalfHeightsAndDragSpeeds) {
    struct Case {
        float level;
        float halfHeight;
    };
    // The half height falls in a straight line by about 4.33013 per level: 9.526287 at 0,
    // 5.1961565 at 1, and 9.526287 - 1.2 × 4.33013 = 4.33013 at 1.2.
    const std::vector<Case> cases{
        {0.0f, 9.526287f}, {1.0f, 5.1961565f}, {0.5f, 7.361222f}, {1.2f, 4.3301296f}, {-0.5f, 11.691351f}};
    EXPECT_NEAR(input->getCameraZoom(), 7.361222f, 1e-5f);
    EXPECT_FLOAT_EQ(input->nextZoomLevelNow(), 0.5f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        input->setZoomLevel(c.level, false);
        EXPECT_NEAR(input->getCameraZoom(), c.halfHeight, 1e-5f);
        // The drag speed is world units per pixel: the view is two half heights tall over 1080
        // pixels, so level 0.5 gives 7.361222 × 2 / 1080, about 0.01363.
        EXPECT_NEAR(input->dragSpeed(), c.halfHeight / 1080.0f * 2.0f, 1e-8f);
        // The current level may lie outside 0 to 1, but the level it heads for is clamped: 1.2
        // leads to 1 and -0.5 to 0.
        EXPECT_FLOAT_EQ(input->nextZoomLevelNow(), std::clamp(c.level, 0.0f, 1.0f));
    }
    // An immediate level is limited too: 3 ends at the over-zoom bound of 1.2.
    input->setZoomLevel(3.0f, false);
    EXPECT_FLOAT_EQ(input->zoomLevelNow(), 1.2f);
}

TEST_F(IsoInputTest, AReleaseAfterMoreThanFourTenthsOfASecondIsALongClick) {
    struct Case {
        double held;
        bool longClick;
    };
    // The limit itself still counts as a short click: 0.40 clicks and 0.41 is long.
    const std::vector<Case> cases{{0.39, false}, {0.40, false}, {0.41, true}};
    openMap();
    IsoTransform* target = addTarget();
    int clicks = 0, longClicks = 0;
    // The comma expression counts the call and then returns true, which reports the click as
    // handled.
    target->signalOnClick = [&] { return ++clicks, true; };
    target->longClickHandler = [&](IsoTransform&) { return ++longClicks, true; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        clicks = longClicks = 0;
        time = 10.0;
        // With a frame time of 0, frame() adds nothing to the clock, so the press lasts exactly
        // the time set by the case.
        frameTime = 0.0f;
        touch(kCentre, ui::TouchPhase::Began);
        frame();
        time = 10.0 + c.held;
        touch(kCentre, ui::TouchPhase::Ended);
        pointer.advanceFrame();
        step();
        EXPECT_EQ(clicks, c.longClick ? 0 : 1);
        EXPECT_EQ(longClicks, c.longClick ? 1 : 0);
        EXPECT_EQ(input->lastGesture(), IsoInput::Gesture::None);
        frame();
    }
}

TEST_F(IsoInputTest, APressMoving31PixelsDragsTheMapFromTheFirstFrameAndClicksNothing) {
    openMap();
    IsoTransform* target = addTarget();
    int clicks = 0, unhandled = 0;
    target->signalOnClick = [&] { return ++clicks, true; };
    input->signalUnhadledClick.addListener([&] { ++unhandled; });
    const float speed = input->dragSpeed();

    touch(kCentre, ui::TouchPhase::Began);
    frame();
    touch({kCentre.x + 10.0f, kCentre.y}, ui::TouchPhase::Moved);
    frame();
    EXPECT_EQ(input->lastGesture(), IsoInput::Gesture::MouseDown);
    // The map already follows the finger while the gesture is still MouseDown. The camera moves
    // against the finger, so 10 pixels to the right is a negative x.
    EXPECT_NEAR(camera().x, -10.0f * speed, 1e-5f);

    touch({kCentre.x + 31.0f, kCentre.y}, ui::TouchPhase::Moved);
    frame();
    EXPECT_EQ(input->lastGesture(), IsoInput::Gesture::Drag);
    // The total is 31 pixels, not 21: turning into a drag neither loses nor repeats the first 10.
    // At about 0.01363 per pixel that is -0.4226.
    EXPECT_NEAR(camera().x, -31.0f * speed, 1e-5f);
    touch({kCentre.x + 31.0f, kCentre.y}, ui::TouchPhase::Ended);
    frame(2);
    // Once the press has become a drag, its release is neither a click on the object under it nor
    // an unhandled click.
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(unhandled, 0);
}

TEST_F(IsoInputTest, TheMapFollowsTheFingerUpAndDownOnTheScreen) {
    openMap();
    const float speed = input->dragSpeed();
    touch(kCentre, ui::TouchPhase::Began);
    frame();
    // The finger moves down the screen (pixels grow downwards): the map goes down with it, the camera up.
    touch({kCentre.x, kCentre.y + 40.0f}, ui::TouchPhase::Moved);
    frame();
    EXPECT_NEAR(camera().y, 40.0f * speed, 1e-5f);
    // The camera's depth is tied to its height: for 40 pixels y is about 0.545 and z about -99.13.
    EXPECT_FLOAT_EQ(camera().z, 1.6f * camera().y - 100.0f);
}

TEST_F(IsoInputTest, ReleaseGlidesDependOnTheLastMove) {
    struct Case {
        const char* name;
        float lastMove;  // pixels in the release frame's last step; 0: the finger stood still
        float glide;     // expected distance of the glide target from the camera
    };
    // This is the drag speed at the starting zoom level of 0.5.
    const float speed = 7.361222f / 1080.0f * 2.0f;
    // v = d × screenScale × dragSpeed × 0.5 / t, with t one frame.
    const std::vector<Case> cases{
        {"slow move", 2.0f, 2.0f * speed * 0.5f * 60.0f},
        {"flick", 2000.0f, 25.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openMap();
        touch(kCentre, ui::TouchPhase::Began);
        frame();
        touch({kCentre.x + 50.0f, kCentre.y}, ui::TouchPhase::Moved);
        frame();
        touch({kCentre.x + 50.0f + c.lastMove, kCentre.y}, ui::TouchPhase::Moved);
        frame();
        // The position is taken after the last move and before the release, so the distance
        // measured below belongs to the glide alone.
        const Vector3 released = camera();
        touch({kCentre.x + 50.0f + c.lastMove, kCentre.y}, ui::TouchPhase::Ended);
        frame();
        EXPECT_EQ(input->lastGesture(), IsoInput::Gesture::None);
        const Vector3 target = input->glideTarget();
        EXPECT_NEAR(std::hypot(target.x - released.x, target.y - released.y), c.glide, 1e-3f);
        // The finger moved right, so the glide carries on to the left, as the drag did.
        EXPECT_LT(target.x, released.x);
        frame(120);
        // A glide counts as arrived within 0.13 of its target, so the camera need not match it
        // exactly.
        EXPECT_NEAR(camera().x, target.x, 0.13f);
    }
}

TEST_F(IsoInputTest, AReleaseOfAStillFingerGlidesAFractionOfADragStep) {
    openMap();
    touch(kCentre, ui::TouchPhase::Began);
    frame();
    touch({kCentre.x + 60.0f, kCentre.y}, ui::TouchPhase::Moved);
    frame();
    frame(30);  // the finger stands still
    const Vector3 released = camera();
    touch({kCentre.x + 60.0f, kCentre.y}, ui::TouchPhase::Ended);
    frame();
    // 0.05 × screenScale × dragSpeed is far below the arrival distance: the camera stays.
    EXPECT_LT(0.05f * input->dragSpeed(), IsoInput::kArrivalDistance);
    frame(30);
    EXPECT_FLOAT_EQ(camera().x, released.x);
    EXPECT_FLOAT_EQ(camera().y, released.y);
}

// The glide speed is a distance divided by the time since the last move. With the clock frozen
// that time is 0, and the division would put infinity or NaN into the camera position.
TEST_F(IsoInputTest, AReleaseWithNoTimeSinceTheLastMoveStartsNoGlide) {
    openMap();
    frameTime = 0.0f;
    touch(kCentre, ui::TouchPhase::Began);
    frame();
    touch({kCentre.x + 80.0f, kCentre.y}, ui::TouchPhase::Moved);
    frame();
    frame();  // still, and no time passes
    const Vector3 released = camera();
    touch({kCentre.x + 80.0f, kCentre.y}, ui::TouchPhase::Ended);
    frame();
    // The clock runs again, so a glide started by the release would show up as movement in these
    // ten frames.
    frameTime = kFrame;
    frame(10);
    EXPECT_TRUE(std::isfinite(camera().x));
    EXPECT_FLOAT_EQ(camera().x, released.x);
}

TEST_F(IsoInputTest, PinchOverZoomsWhileTheFingersAreDownAndSpringsBack) {
    struct Case {
        const char* name;
        float spreadPerFrame;  // pixels
        float heldLevel;
        float restLevel;
    };
    // Two fingers may push the zoom beyond its resting range of 0 to 1, as far as 1.2 or -0.5.
    // After the release it returns to the nearer end, 1 or 0.
    const std::vector<Case> cases{{.name = "spread", .spreadPerFrame = 60.0f, .heldLevel = 1.2f, .restLevel = 1.0f},
                                  {.name = "pinch", .spreadPerFrame = -60.0f, .heldLevel = -0.5f, .restLevel = 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openMap();
        // Both cases start from the same level, since the first one leaves the zoom at its end.
        input->setZoomLevel(0.5f, false);
        float half = 500.0f;
        touch({kCentre.x, kCentre.y - half}, ui::TouchPhase::Began, 0);
        touch({kCentre.x, kCentre.y + half}, ui::TouchPhase::Began, 1);
        frame();
        EXPECT_EQ(input->lastGesture(), IsoInput::Gesture::Zoom);
        for (int i = 0; i < 20; ++i) {
            // Each finger moves half the spread, 30 pixels per frame. The pinch would pass zero in
            // frame 17 (500 - 17 × 30 = -10), so 5 is the floor that keeps the fingers from
            // crossing.
            half = std::max(5.0f, half + c.spreadPerFrame / 2.0f);
            touch({kCentre.x, kCentre.y - half}, ui::TouchPhase::Moved, 0);
            touch({kCentre.x, kCentre.y + half}, ui::TouchPhase::Moved, 1);
            frame();
        }
        EXPECT_FLOAT_EQ(input->zoomLevelNow(), c.heldLevel);
        touch({kCentre.x, kCentre.y - half}, ui::TouchPhase::Ended, 0);
        touch({kCentre.x, kCentre.y + half}, ui::TouchPhase::Ended, 1);
        // 180 frames are three seconds, enough for the zoom to settle within the tolerance.
        frame(180);
        EXPECT_EQ(input->lastGesture(), IsoInput::Gesture::None);
        EXPECT_NEAR(input->zoomLevelNow(), c.restLevel, 1e-3f);
    }
}

TEST_F(IsoInputTest, TheWheelMovesTheZoomTargetButNotDuringAPress) {
    openMap();
    pointer.recordWheel(1.0f);
    frame();
    // One wheel unit is worth 0.3 levels, from 0.5 to 0.8. The -5 that follows would give -0.7 and
    // is clamped to 0.
    EXPECT_NEAR(input->nextZoomLevelNow(), 0.8f, 1e-6f);
    EXPECT_EQ(input->lastGesture(), IsoInput::Gesture::None);
    pointer.recordWheel(-5.0f);
    frame();
    EXPECT_FLOAT_EQ(input->nextZoomLevelNow(), 0.0f);

    mouse(kCentre, ui::TouchPhase::Began);
    frame();
    EXPECT_EQ(input->lastGesture(), IsoInput::Gesture::MouseDown);
    pointer.recordWheel(1.0f);
    frame();
    // Without the press this wheel step would have raised the target from 0 to 0.3.
    EXPECT_FLOAT_EQ(input->nextZoomLevelNow(), 0.0f);
}

TEST_F(IsoInputTest, ARefusedOrUnhandledClickRaisesTheUnhandledSignal) {
    struct Case {
        const char* name;
        bool allowed;
        bool handled;
        int calls;
        int unhandled;
    };
    // The third case would handle the click if asked, but the tutorial refuses first. The handler
    // is not called, and the click still counts as unhandled.
    const std::vector<Case> cases{
        {.name = "handled", .allowed = true, .handled = true, .calls = 1, .unhandled = 0},
        {.name = "not handled", .allowed = true, .handled = false, .calls = 1, .unhandled = 1},
        {.name = "refused by the tutorial", .allowed = false, .handled = true, .calls = 0, .unhandled = 1}};
    openMap();
    IsoTransform* target = addTarget();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0, unhandled = 0;
        target->signalOnClick = [&] { return ++calls, c.handled; };
        input->tutorialAllowClick = [&](IsoTransform&) { return c.allowed; };
        const auto listener = input->signalUnhadledClick.addListener([&] { ++unhandled; });
        mouse(kCentre, ui::TouchPhase::Began);
        frame();
        mouse(kCentre, ui::TouchPhase::Ended);
        frame();
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(unhandled, c.unhandled);
        // The listener refers to a counter local to this pass, so it is removed before that
        // counter goes out of scope.
        input->signalUnhadledClick.removeListener(listener);
    }
}

TEST_F(IsoInputTest, AClickOnEmptyGroundIsUnhandledAndACancelledTouchDecidesNothing) {
    openMap();
    int unhandled = 0;
    input->signalUnhadledClick.addListener([&] { ++unhandled; });
    touch(kCentre, ui::TouchPhase::Began);
    frame();
    touch(kCentre, ui::TouchPhase::Ended);
    frame();
    // No object was added, so the click hits nothing and raises the signal once.
    EXPECT_EQ(unhandled, 1);

    touch(kCentre, ui::TouchPhase::Began);
    frame();
    // Losing focus cancels the touch. That ends the gesture without a decision, so the count stays
    // at 1 in the frames that follow.
    pointer.recordFocusLost();
    frame();
    EXPECT_EQ(input->lastGesture(), IsoInput::Gesture::None);
    frame(3);
    EXPECT_EQ(unhandled, 1);
}

TEST_F(IsoInputTest, WhileADeveloperOverlayHoldsThePointerTheCameraDoesNothing) {
    openMap();
    IsoTransform* target = addTarget();
    int clicks = 0;
    target->signalOnClick = [&] { return ++clicks, true; };
    // The animated zoom gives the overlay something to hold back besides the tap.
    input->setZoomLevel(1.0f, true);
    overlayHolds = true;
    mouse(kCentre, ui::TouchPhase::Began);
    frame();
    mouse(kCentre, ui::TouchPhase::Ended);
    frame(10);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(input->lastGesture(), IsoInput::Gesture::None);
    EXPECT_FLOAT_EQ(input->zoomLevelNow(), 0.5f) << "not even the zoom animation steps";

    overlayHolds = false;
    // The animation picks up from 0.5 once the overlay lets go. The tap made under the overlay is
    // not replayed: the final count of 1 comes from the new tap alone.
    frame(60);
    EXPECT_NEAR(input->zoomLevelNow(), 1.0f, 0.01f);
    mouse(kCentre, ui::TouchPhase::Began);
    frame();
    mouse(kCentre, ui::TouchPhase::Ended);
    frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(IsoInputTest, WhileTheUiHoldsAllInputNoGestureRuns) {
    openMap();
    IsoTransform* target = addTarget();
    int clicks = 0;
    target->signalOnClick = [&] { return ++clicks, true; };
    touch(kCentre, ui::TouchPhase::Began);
    frame();
    // 40 pixels is past the point where a press becomes a drag, so a drag is under way when the
    // pop-up opens.
    touch({kCentre.x + 40.0f, kCentre.y}, ui::TouchPhase::Moved);
    frame();
    ASSERT_EQ(input->lastGesture(), IsoInput::Gesture::Drag);
    const Vector3 dragged = camera();

    // A pop-up opens under the finger: the ongoing drag no longer moves the map.
    uiHolds = true;
    // Following the finger by another 160 pixels would shift the camera by about 2.2 units, so the
    // unchanged x shows that the drag is suspended.
    touch({kCentre.x + 200.0f, kCentre.y}, ui::TouchPhase::Moved);
    frame(5);
    EXPECT_FLOAT_EQ(camera().x, dragged.x);
    touch({kCentre.x + 200.0f, kCentre.y}, ui::TouchPhase::Ended);
    frame();
    mouse(kCentre, ui::TouchPhase::Began);
    frame();
    mouse(kCentre, ui::TouchPhase::Ended);
    frame(3);
    EXPECT_EQ(clicks, 0) << "a tap while the pop-up is open reaches no map object";

    uiHolds = false;
    // These frames give any click left over from the pop-up time a chance to arrive. The last
    // check of 1 shows that none did.
    frame(60);
    EXPECT_EQ(input->lastGesture(), IsoInput::Gesture::None) << "the lifted finger ends the held drag";
    mouse(kCentre, ui::TouchPhase::Began);
    frame();
    mouse(kCentre, ui::TouchPhase::Ended);
    frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(IsoInputTest, TheUiHoldsAllInputWhileASceneLoads) {
    EXPECT_FALSE(IsoInput::uiHoldsAllInput());
    ASSERT_TRUE(ISceneLayer::acquireSceneLoadingLock());
    EXPECT_TRUE(IsoInput::uiHoldsAllInput());
    // The lock is not held by the fixture, so the test has to release it itself, which is also
    // what brings the input back.
    ISceneLayer::releaseSceneLoadingLock();
    EXPECT_FALSE(IsoInput::uiHoldsAllInput());
}

TEST_F(IsoInputTest, ATemporaryZoomHidesAnimatedZoomsAndReturnsToTheLevelItStartedAt) {
    openMap();
    input->setTemporaryZoomLevel(0.2f);
    frame(120);
    EXPECT_NEAR(input->zoomLevelNow(), 0.2f, 1e-3f);
    // While the temporary level is in force, an animated zoom does not move the view and is not
    // remembered either: removal leads back to 0.5, not to 0.9.
    input->setZoomLevel(0.9f, true);
    frame(120);
    EXPECT_NEAR(input->zoomLevelNow(), 0.2f, 1e-3f);
    input->removeTemporaryZoomLevel();
    EXPECT_FLOAT_EQ(input->nextZoomLevelNow(), 0.5f);
    frame(120);
    EXPECT_NEAR(input->zoomLevelNow(), 0.5f, 1e-3f);
}

TEST_F(IsoInputTest, FollowingAnObjectResetsGesturesZoomsInAndGlidesToIt) {
    openMap();
    IsoTransform* hero = engine::GameObject::create("hero")->addComponent<IsoTransform>();
    // The position is in map coordinates. The camera works in screen space, so the expected spot
    // below goes through IsoToScreen.
    hero->setPosition({6.0f, 0.0f, -2.0f});
    touch(kCentre, ui::TouchPhase::Began);
    frame();
    EXPECT_EQ(input->lastGesture(), IsoInput::Gesture::MouseDown);
    input->followTransform(hero);
    EXPECT_FLOAT_EQ(input->nextZoomLevelNow(), 1.0f);
    // The finger is still down, yet the gesture is None, because following takes precedence over
    // the press.
    frame();
    EXPECT_EQ(input->lastGesture(), IsoInput::Gesture::None);
    frame(180);
    const Vector3 spot = Isometric::IsoToScreen(hero->Position());
    EXPECT_NEAR(camera().x, spot.x, 0.13f);
    EXPECT_NEAR(camera().y, spot.y, 0.13f);
    EXPECT_NEAR(input->zoomLevelNow(), 1.0f, 1e-3f);
    // Following ends with null. The touch from the start of the test was not lifted, so the next
    // frame sees it as a press again.
    input->followTransform(nullptr);
    frame();
    EXPECT_EQ(input->lastGesture(), IsoInput::Gesture::MouseDown);
}

TEST_F(IsoInputTest, EachSideTakesTheLatestBorderItsDayAllows) {
    struct Case {
        int day;
        float topY;  // the top line's height at x = 0
    };
    const std::vector<Case> cases{{1, 10.0f}, {4, 10.0f}, {5, 20.0f}, {9, 20.0f}};
    // Of the top borders whose minDay has been reached, the highest minDay wins. Days 1 and 4 take
    // the height 10, and days 5 and 9 take 20. The day 5 entry stands first in the list, so the
    // choice cannot rest on list order.
    std::vector<SerCameraBorderInfo> borders{
        border(CameraBorder::Top, 0.0f, 20.0f, 5),  border(CameraBorder::Top, 0.0f, 10.0f, 1),
        border(CameraBorder::Top, 0.0f, 99.0f, 1),  // a later entry of the same day loses
        border(CameraBorder::Bottom, 0.0f, -10.0f), border(CameraBorder::Left, -10.0f, 0.0f),
        border(CameraBorder::Right, 10.0f, 0.0f)};
    input->setCameraBorders(borders);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        input->setDay(c.day);
        const Vector2 topCorner = input->cornerTR();  // right ∩ top
        // The border point lies at x = 0, so its height is directly the line's intercept.
        const IsoInput::Line top{IsoInput::kTopBottomSlope, c.topY};
        const IsoInput::Line right = IsoInput::createLine({10.0f, 0.0f, 0.0f}, IsoInput::kLeftRightSlope);
        // The corner is computed from the two lines independently of the day selection, so a wrong
        // choice of border moves it away from the expected point.
        const Vector2 expected = IsoInput::linesIntersection(right, top);
        EXPECT_NEAR(topCorner.x, expected.x, 1e-3f);
        EXPECT_NEAR(topCorner.y, expected.y, 1e-3f);
    }
}

TEST_F(IsoInputTest, TheClampKeepsTheViewInsideTheDiamondLowerBoundFirst) {
    openMap({border(CameraBorder::Top, 0.0f, 40.0f), border(CameraBorder::Bottom, 0.0f, -40.0f),
             border(CameraBorder::Left, -80.0f, 0.0f), border(CameraBorder::Right, 80.0f, 0.0f)});
    const float h = input->getCameraZoom();
    // The screen is half as wide as it is high, so the half width is half of h: about 3.681 for
    // 7.361.
    const float w = h * 540.0f / 1080.0f;
    struct Case {
        Vector3 asked;
        float x;
        float y;
    };
    const Vector2 tl = input->cornerTL(), br = input->cornerBR(), bl = input->cornerBL(), tr = input->cornerTR();
    // The margins keep the view's corners inside the sloping sides. In x the corner of the diamond
    // is moved inwards by 2h + w, about 18.40, and in y by w/2 + h, about 9.20.
    const float minX = tl.x + h / 0.49999887f + w, maxX = br.x - h / 0.49999887f - w;
    const float minY = bl.y + w / 2.0000045f + h, maxY = tr.y - w / 2.0000045f - h;
    const std::vector<Case> cases{{{0.0f, 0.0f, 0.0f}, 0.0f, 0.0f},
                                  {{-500.0f, 0.0f, 0.0f}, minX, 0.0f},
                                  {{500.0f, 500.0f, 0.0f}, maxX, maxY},
                                  {{3.0f, -500.0f, 0.0f}, 3.0f, minY}};
    for (const Case& c : cases) {
        input->setCameraPosition(c.asked, false);
        EXPECT_NEAR(camera().x, c.x, 1e-4f);
        EXPECT_NEAR(camera().y, c.y, 1e-4f);
        // The depth follows the clamped height, not the one that was asked for.
        EXPECT_FLOAT_EQ(camera().z, 1.6f * camera().y - 100.0f);
    }
    // A diamond narrower than the view: the upper limit wins.
    input->setCameraBorders({border(CameraBorder::Top, 0.0f, 1.0f), border(CameraBorder::Bottom, 0.0f, -1.0f),
                             border(CameraBorder::Left, -1.0f, 0.0f), border(CameraBorder::Right, 1.0f, 0.0f)});
    input->setDay(1);
    input->setCameraPosition({-5.0f, 0.0f, 0.0f}, false);
    const float narrowMaxX = input->cornerBR().x - h / 0.49999887f - w;
    // This confirms that the limits have crossed, so the check below really shows which one is
    // applied last.
    EXPECT_LT(narrowMaxX, input->cornerTL().x + h / 0.49999887f + w);
    EXPECT_NEAR(camera().x, narrowMaxX, 1e-4f);
}

TEST_F(IsoInputTest, PositionsWaitForTheBordersAndAMissingSideLeavesTheCameraUnclamped) {
    // No borders are known yet, so the position is kept back and the camera stays at the origin.
    // It takes effect at the first setDay after the borders arrive.
    input->setCameraPosition({4.0f, 3.0f, 0.0f}, false);
    frame();
    EXPECT_EQ(camera(), Vector3::zero());
    input->setCameraBorders({border(CameraBorder::Top, 0.0f, 1.0f), border(CameraBorder::Bottom, 0.0f, -1.0f),
                             border(CameraBorder::Left, -1.0f, 0.0f)});
    input->setDay(1);
    EXPECT_FLOAT_EQ(camera().x, 4.0f);
    EXPECT_FLOAT_EQ(camera().y, 3.0f);
    // A second setDay finds the same side missing. The count below expects a single line, so the
    // warning must not be repeated.
    input->setDay(2);
    EXPECT_TRUE(logContains("[IsoInput] No camera border on side Right", engine::LogLevel::Warning));
    int lines = 0;
    for (const test::LogLine& line : logLines()) lines += line.text.find("[IsoInput]") != std::string::npos;
    EXPECT_EQ(lines, 1);
    // Without a right side there is no closed diamond, so the far position is accepted as it is
    // and no meaningless corner may enter the camera's coordinates.
    input->setCameraPosition({400.0f, -300.0f, 0.0f}, false);
    EXPECT_FLOAT_EQ(camera().x, 400.0f);
    EXPECT_TRUE(std::isfinite(camera().y));
}

TEST_F(IsoInputTest, AGlideCallbackWaitsForArrivalWhileTheZoomAnimates) {
    openMap();
    int arrived = 0;
    input->setCameraPosition({8.0f, 4.0f, 0.0f}, true, [&] { ++arrived; });
    frame(3);
    const Vector3 moving = input->cameraVelocityNow();
    input->setZoomLevel(1.0f, true);
    frame();
    EXPECT_EQ(arrived, 0);
    EXPECT_TRUE(input->hasPendingCallback());
    // Starting a zoom must not stop the running glide: the speed stays above half of what it was a
    // frame earlier.
    EXPECT_GT(input->cameraVelocityNow().x, 0.5f * moving.x);
    frame(5);
    EXPECT_EQ(arrived, 0);
    frame(180);
    // The callback runs once on arrival and not again in the frames after it.
    EXPECT_EQ(arrived, 1);
    EXPECT_NEAR(camera().x, 8.0f, 0.13f);
}

TEST_F(IsoInputTest, AReplacedGlideCallbackRunsAndAnImmediatePlacementDropsIt) {
    openMap();
    std::vector<int> order;
    input->setCameraPosition({8.0f, 0.0f, 0.0f}, true, [&] { order.push_back(1); });
    // The second glide replaces the first, and the waiting callback runs at that moment, before
    // any frame and without an arrival.
    input->setCameraPosition({-8.0f, 0.0f, 0.0f}, true, [&] { order.push_back(2); });
    EXPECT_EQ(order, std::vector<int>{1});
    // An immediate placement runs its own callback but discards the one waiting from the glide, so
    // 2 is missing from the list even after 60 frames.
    input->setCameraPosition({0.0f, 5.0f, 0.0f}, false, [&] { order.push_back(3); });
    frame(60);
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
    // Already within 0.13: arrived at once.
    input->setCameraPosition({0.1f, 5.0f, 0.0f}, true, [&] { order.push_back(4); });
    EXPECT_EQ(order, (std::vector<int>{1, 3, 4}));
}

}  // namespace
}  // namespace bw
