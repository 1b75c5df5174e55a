/*
 * Checks how touches find a collider and which pointer events its object then hears. Test targets
 * carry a Recorder that logs what arrives. A press picks the topmost collider at that point, and
 * that object keeps the touch, with its drags and its release, until the touch ends; a click
 * follows the release if the touch stayed near its start and ended on the collider. Touches are
 * queued and handed out when the engine steps, so state changed between the two counts.
 */
#include "platform/ui/box_collider.h"
#include "platform/ui/dimming_layer.h"
#include "platform/ui/panel.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/widget.h"
#include "support/ui/ui_fixture.h"

#include <fmt/format.h>

#include <stdexcept>
#include <vector>

namespace bw::test {

using namespace ui;

namespace {

struct Received {
    std::string kind;  // "press", "release", "drag", "click"
    render::Vec2 world;
    render::Vec2 delta;
    int touchId = 0;
    friend bool operator==(const Received&, const Received&) = default;
};

// Lets a failed comparison print the events in readable form instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const Received& event) {
    return out << event.kind << " #" << event.touchId << " at (" << event.world.x << ", " << event.world.y << ") by ("
               << event.delta.x << ", " << event.delta.y << ")";
}

class Recorder : public engine::Component, public PointerHandler {
public:
    // Without a log passed in, events go to the recorder's own list. A log passed in must outlive
    // the events sent to this component.
    explicit Recorder(std::vector<Received>* log = nullptr) : log_(log ? log : &own_) {}
    const std::vector<Received>& events() const { return *log_; }
    std::vector<std::string> kinds() const {
        std::vector<std::string> result;
        for (const Received& event : *log_) result.push_back(event.kind);
        return result;
    }

    void onPress(bool pressed, const PointerEvent& event) override {
        log_->push_back({pressed ? "press" : "release", event.worldPosition, event.worldDelta, event.touchId});
    }
    void onDrag(const PointerEvent& event) override {
        log_->push_back({"drag", event.worldPosition, event.worldDelta, event.touchId});
    }
    void onClick(const PointerEvent& event) override {
        // A click is logged with an empty delta, whatever the event carries.
        log_->push_back({"click", event.worldPosition, {}, event.touchId});
    }

private:
    std::vector<Received> own_;
    std::vector<Received>* log_;
};

class TouchTest : public UiTest {
protected:
    // A touchable widget: a collider that follows a 200 x 200 widget.
    Recorder& target(const std::string& name, render::Vec2 position, int depth = 0,
                     engine::GameObject* parent = nullptr) {
        engine::GameObject& object = child(name, position, parent);
        Widget* widget = object.addComponent<Widget>();
        widget->setSize(200, 200);
        widget->setDepth(depth);
        object.addComponent<BoxCollider>();
        return *object.addComponent<Recorder>();
    }
    using Kinds = std::vector<std::string>;
};

TEST_F(TouchTest, PressDragReleaseAndClick) {
    Recorder& button = target("button", {0, 0});
    press({10, 20});
    moveTo({30, 20});
    release({30, 20});
    const std::vector<Received> expected = {
        {.kind = "press", .world = {10, 20}, .delta = {}, .touchId = kMouseTouchId},
        {.kind = "drag", .world = {30, 20}, .delta = {20, 0}, .touchId = kMouseTouchId},
        {.kind = "release", .world = {30, 20}, .delta = {0, 0}, .touchId = kMouseTouchId},
        {.kind = "click", .world = {30, 20}, .delta = {}, .touchId = kMouseTouchId}};
    EXPECT_EQ(button.events(), expected);
}

TEST_F(TouchTest, ThePressedColliderKeepsTheTouchWhereverItGoes) {
    Recorder& first = target("first", {0, 0});
    Recorder& second = target("second", {400, 0});
    press({0, 0});
    moveTo({400, 0});
    moveTo({420, 10});
    release({420, 10});
    EXPECT_EQ(first.kinds(), (Kinds{"press", "drag", "drag", "release"})) << "no click away from it";
    EXPECT_TRUE(second.events().empty());
    // A delta counts from the previous position, here {400, 0}, not from where the touch began.
    EXPECT_EQ(first.events()[2].delta, (render::Vec2{20, 10}));
}

TEST_F(TouchTest, ATouchThatWanderedOffDoesNotClickEvenBackOnTheCollider) {
    Recorder& button = target("button", {0, 0});
    press({0, 0});
    // The furthest distance reached is remembered: going back to the exact starting point does not
    // make the touch a click again.
    moveTo({kClickTravel + 10, 0});
    moveTo({0, 0});
    release({0, 0});
    EXPECT_EQ(button.kinds(), (Kinds{"press", "drag", "drag", "release"}));
}

TEST_F(TouchTest, AWobbleWithinTheClickTravelStillClicks) {
    Recorder& button = target("button", {0, 0});
    press({0, 0});
    moveTo({kClickTravel - 5, 0});
    release({kClickTravel - 5, 0});
    EXPECT_EQ(button.kinds(), (Kinds{"press", "drag", "release", "click"}));
}

TEST_F(TouchTest, ATouchBegunOverNothingPressesNothingLater) {
    Recorder& button = target("button", {0, 0});
    // The target spans -100..100 on both axes, so the press misses it. Moving onto it later does
    // not count as a press.
    press({400, 400});
    moveTo({0, 0});
    release({0, 0});
    EXPECT_TRUE(button.events().empty());
}

TEST_F(TouchTest, TheTopmostColliderInDrawOrderTakesThePress) {
    engine::GameObject& low = child("low");
    low.addComponent<Panel>()->setDepth(1);
    engine::GameObject& high = child("high");
    high.addComponent<Panel>()->setDepth(2);
    // Panel depth is compared before widget depth: -50 in the panel of depth 2 lies above 50 in
    // the panel of depth 1.
    Recorder& deepInLowPanel = target("deep", {0, 0}, 50, &low);
    Recorder& shallowInHighPanel = target("shallow", {0, 0}, -50, &high);
    Recorder& earlierSameDepth = target("earlier", {300, 0}, 7, &high);
    Recorder& laterSameDepth = target("later", {300, 0}, 7, &high);
    press({0, 0});
    release({0, 0});
    press({300, 0});
    release({300, 0});
    EXPECT_TRUE(deepInLowPanel.events().empty());
    EXPECT_EQ(shallowInHighPanel.kinds(), (Kinds{"press", "release", "click"}));
    EXPECT_TRUE(earlierSameDepth.events().empty()) << "same order: the later one in the tree lies on top";
    EXPECT_EQ(laterSameDepth.kinds(), (Kinds{"press", "release", "click"}));
}

TEST_F(TouchTest, DisabledCollidersAndInactiveObjectsLetTouchesThrough) {
    Recorder& below = target("below", {0, 0}, 0);
    Recorder& disabled = target("disabled", {0, 0}, 1);
    Recorder& inactive = target("inactive", {0, 0}, 2);
    disabled.getComponent<BoxCollider>()->setEnabled(false);
    inactive.gameObject().setActive(false);
    // The objects at depths 2 and 1 are passed over, and the press reaches the one at depth 0.
    press({0, 0});
    EXPECT_EQ(below.kinds(), (Kinds{"press"}));
    EXPECT_TRUE(disabled.events().empty());
}

TEST_F(TouchTest, AColliderOutsideItsPanelsClipRegionIsNotHitThere) {
    engine::GameObject& list = child("list");
    Panel* panel = list.addComponent<Panel>();
    panel->setDepth(5);
    panel->setClipping(Clipping::Rect);
    panel->setClipRegion({0, 0}, {200, 200});
    Recorder& background = target("background", {150, 0}, 0);
    // The row spans x 50..250 and the clip region -100..100. At 60 the row is hit; at 160 it is
    // clipped away and the background, which covers the same area in another panel, gets the
    // touch.
    Recorder& row = target("row", {150, 0}, 0, &list);  // half inside the clip region
    press({60, 0});
    release({60, 0});
    press({160, 0});
    release({160, 0});
    EXPECT_EQ(row.kinds(), (Kinds{"press", "release", "click"}));
    EXPECT_EQ(background.kinds(), (Kinds{"press", "release", "click"}));
}

TEST_F(TouchTest, ADimmingLayersHoleLetsTouchesThroughToWhatLiesBelow) {
    Recorder& below = target("below", {0, 0}, 0);
    engine::GameObject& dim = child("dim");
    DimmingLayer* layer = dim.addComponent<DimmingLayer>();
    layer->setSize(1000, 1000);
    layer->setDepth(10);
    dim.addComponent<BoxCollider>();
    Recorder& dimming = *dim.addComponent<Recorder>();

    press({0, 0});
    release({0, 0});
    EXPECT_TRUE(below.events().empty()) << "without a hole the layer takes every touch";
    EXPECT_EQ(dimming.kinds(), (Kinds{"press", "release", "click"}));

    // The hole is an ellipse given by its centre and half axes. The point {20, 25} is inside, as
    // (25/30)^2 is about 0.69. The point {70, 25} is outside, as (50/60)^2 + (25/30)^2 is about
    // 1.39, although a rectangle of the same extent would contain it.
    layer->setHole({20, 0}, {60, 30});
    for (const render::Vec2 inside : {render::Vec2{20, 0}, render::Vec2{-30, 0}, render::Vec2{20, 25}}) {
        press(inside);
        release(inside);
    }
    EXPECT_EQ(below.kinds(),
              (Kinds{"press", "release", "click", "press", "release", "click", "press", "release", "click"}));
    for (const render::Vec2 outside : {render::Vec2{90, 0}, render::Vec2{20, 40}, render::Vec2{70, 25}}) {
        press(outside);
        release(outside);
    }
    // Three events from the tap before the hole was set and three from each of the three taps
    // around it make 12.
    EXPECT_EQ(dimming.events().size(), 12u) << "around the hole the layer still takes the touches";
    EXPECT_EQ(below.events().size(), 9u);

    layer->setHole({20, 0}, {0, 30});
    press({20, 0});
    EXPECT_EQ(dimming.events().size(), 13u) << "a hole without area lets nothing through";
}

TEST_F(TouchTest, CollidersOfASubtreeSwitchOffAndOnAgain) {
    engine::GameObject& screen = child("screen");
    Recorder& front = target("front", {0, 0}, 1, &screen);
    Recorder& hidden = target("hidden", {300, 0}, 1, &screen);
    hidden.gameObject().setActive(false);
    Recorder& outside = target("outside", {0, 0}, 0);
    setCollidersEnabled(screen, false);
    EXPECT_FALSE(hidden.getComponent<BoxCollider>()->enabled()) << "inactive objects too";
    press({0, 0});
    release({0, 0});
    EXPECT_TRUE(front.events().empty());
    EXPECT_EQ(outside.kinds(), (Kinds{"press", "release", "click"}));
    // Colliders are switched on while the hidden object is still inactive, so its later tap also
    // proves that this direction reaches inactive objects.
    setCollidersEnabled(screen, true);
    hidden.gameObject().setActive(true);
    press({300, 0});
    release({300, 0});
    EXPECT_EQ(hidden.kinds(), (Kinds{"press", "release", "click"}));
}

TEST_F(TouchTest, ADisabledUiCameraTakesNoTouches) {
    Recorder& button = target("button", {0, 0});
    // The touch is queued while the camera is still enabled. Since the camera is off by the time
    // of the step, the touch is dropped, so the camera's state at delivery decides.
    ui().injectTouch({kMouseTouchId, toScreen({0, 0}), TouchPhase::Began});
    root().getComponent<UiCamera>()->setEnabled(false);
    step();
    EXPECT_TRUE(button.events().empty());
    EXPECT_FALSE(ui().isPointerOverUi());
}

TEST_F(TouchTest, AnotherRootsHigherPanelTakesTheTouchUntilItsCameraIsOff) {
    Recorder& scene = target("scene button", {0, 0});
    engine::GameObject* popUpRoot = engine::GameObject::create("pop-up");
    // Depth 20 puts the pop-up's panel above the scene's, so the first tap goes to the pop-up.
    // With its camera off, the second tap at the same place reaches the scene, and neither button
    // hears both.
    addUiRoot(*popUpRoot).getComponent<Panel>()->setDepth(20);
    Recorder& popUp = target("pop-up button", {0, 0}, 0, popUpRoot);
    press({0, 0});
    release({0, 0});
    popUpRoot->getComponent<UiCamera>()->setEnabled(false);
    press({0, 0});
    release({0, 0});
    EXPECT_EQ(popUp.kinds(), (Kinds{"press", "release", "click"}));
    EXPECT_EQ(scene.kinds(), (Kinds{"press", "release", "click"}));
}

TEST_F(TouchTest, ThePointerIsOverUiOnlyAboveACollider) {
    target("button", {0, 0});
    EXPECT_FALSE(ui().isPointerOverUi()) << "no pointer seen yet";
    press({0, 0});
    EXPECT_TRUE(ui().isPointerOverUi());
    moveTo({400, 400});
    // The button still holds the touch here, but this query goes by what lies under the pointer
    // now.
    EXPECT_FALSE(ui().isPointerOverUi());
}

TEST_F(TouchTest, TouchesWithDifferentIdsAreKeptApart) {
    Recorder& left = target("left", {-300, 0});
    Recorder& right = target("right", {300, 0});
    press({-300, 0}, 0);
    press({300, 0}, 1);
    moveTo({-280, 0}, 0);
    // The two touches overlap in time and end in a different order than they began; the travel and
    // target of one do not affect the other.
    release({300, 0}, 1);
    release({-280, 0}, 0);
    EXPECT_EQ(left.kinds(), (Kinds{"press", "drag", "release", "click"}));
    EXPECT_EQ(right.kinds(), (Kinds{"press", "release", "click"}));
    EXPECT_EQ(left.events()[0].touchId, 0);
    EXPECT_EQ(right.events()[0].touchId, 1);
}

TEST_F(TouchTest, APressForAnIdThatIsStillDownReleasesTheEarlierPress) {
    Recorder& first = target("first", {-300, 0});
    Recorder& second = target("second", {300, 0});
    press({-300, 0});
    press({300, 0});
    // The replaced press gets a release so that its object does not stay pressed, but no click.
    EXPECT_EQ(first.kinds(), (Kinds{"press", "release"}));
    EXPECT_EQ(second.kinds(), (Kinds{"press"}));
}

TEST_F(TouchTest, ADestroyedPressedObjectGetsNothingMore) {
    Recorder& button = target("button", {0, 0});
    Recorder& below = target("below", {0, 0}, -1);
    press({0, 0});
    engine::destroy(&button.gameObject());
    // The step lets the destruction take effect. From here on the button reference must not be
    // used, so only the recorder below is examined.
    step();
    moveTo({10, 0});
    release({10, 0});
    // The touch is not passed on to the object that the destruction uncovered.
    EXPECT_TRUE(below.events().empty());
}

TEST_F(TouchTest, AnOwnBoxAndTheObjectsTransformShapeTheTouchArea) {
    engine::GameObject& object = child("turned", {100, 0});
    object.transform().setLocalEulerAngles({0, 0, 90});
    object.transform().setLocalScale({2, 2, 1});
    BoxCollider* collider = object.addComponent<BoxCollider>();
    // Scaled by 2 the box is 100 x 40, and turned by 90 degrees it covers x 80..120 and y 0..100.
    // The tap at {100, 90} hits it; {190, 0} would hit only if the rotation were ignored.
    collider->setBox({0, -10, 50, 20});  // local: to the right of the origin; in the world: above it, 100 long
    Recorder& recorder = *object.addComponent<Recorder>();
    press({100, 90});
    release({100, 90});
    press({190, 0});
    release({190, 0});
    EXPECT_EQ(recorder.kinds(), (Kinds{"press", "release", "click"}));
}

class ThrowingHandler : public engine::Component, public PointerHandler {
public:
    // Throws on press and on release alike, since both arrive here; a click does not.
    void onPress(bool, const PointerEvent&) override { throw std::runtime_error("broken handler"); }
};

TEST_F(TouchTest, AHandlerThatThrowsIsLoggedAndTheOthersStillHearTheEvent) {
    Recorder& recorder = target("button", {0, 0});
    engine::GameObject& object = recorder.gameObject();
    object.addComponent<ThrowingHandler>();
    std::vector<Received> later;
    // Added after the throwing handler, so it hears an event only if delivery continues past the
    // exception. It gets its own log to keep its events apart from the first recorder's.
    object.addComponent<Recorder>(&later);
    press({0, 0});
    release({0, 0});
    EXPECT_EQ(recorder.kinds(), (Kinds{"press", "release", "click"}));
    EXPECT_EQ(later.size(), 3u);
    EXPECT_TRUE(logContains("broken handler", engine::LogLevel::Exception));
}

TEST_F(TouchTest, PointerEventsForwardTheEventsToListeners) {
    engine::GameObject& object = child("area");
    object.addComponent<Widget>()->setSize(100, 100);
    object.addComponent<BoxCollider>();
    PointerEvents* events = object.addComponent<PointerEvents>();
    std::vector<std::string> heard;
    events->pressed().add([&](bool pressed, const PointerEvent&) { heard.push_back(pressed ? "down" : "up"); });
    events->dragged().add(
        [&](const PointerEvent& event) { heard.push_back(fmt::format("drag {}", event.worldDelta.x)); });
    events->clicked().add([&](const PointerEvent&) { heard.push_back("click"); });
    press({0, 0});
    // Six units stay within the click travel, so a click still follows the drag.
    moveTo({6, 0});
    release({6, 0});
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "drag 6", "up", "click"}));
}

TEST_F(TouchTest, TouchesAreDeliveredInTheNextInputPhase) {
    Recorder& button = target("button", {0, 0});
    // The touch is injected directly because press() returns after the delivery, which would hide
    // the moment in between.
    ui().injectTouch({kMouseTouchId, toScreen({0, 0}), TouchPhase::Began});
    EXPECT_TRUE(button.events().empty());
    step();
    EXPECT_EQ(button.kinds(), (Kinds{"press"}));
    // The object stays registered for this touch id as long as the touch is down.
    EXPECT_EQ(ui().touches().pressedObject(kMouseTouchId), &button.gameObject());
}

}  // namespace
}  // namespace bw::test
