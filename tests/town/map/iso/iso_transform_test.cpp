/*
 * Checks how an isometric object turns its position, size and sorting anchor into a local
 * position, hands clicks and touches to its handlers, shapes its polygon collider, and passes a
 * rotation on to a child. Expected values are computed with Isometric and HeuristicSorting, so
 * these cases test how the object uses the projection, while the projection's own numbers are
 * tested elsewhere. Objects come from the engine fixture, and a component's start runs only when a
 * test steps the loop or calls it directly.
 */
#include "town/map/iso/iso_transform.h"
#include "platform/engine/game_object.h"
#include "platform/physics/polygon_collider.h"
#include "shell/tween/u_tweenable.h"
#include "support/engine_fixture.h"
#include "town/map/iso/heuristic_sorting.h"
#include "town/map/iso/isometric.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace bw {
namespace {

class IsoTransformTest : public test::EngineFixture {
protected:
    // Each call makes a new game object, so several objects in one test share no components.
    template <typename T = IsoTransform>
    T* addIso(const char* name = "box") {
        return engine::GameObject::create(name)->addComponent<T>();
    }
    // The expected local position: x and y are the projected point, but z is the sorting depth and
    // not the projected z. Note that getZCoordinate takes the anchor first and the position last,
    // the reverse of this helper's order.
    static engine::Vector3 resolved(engine::Vector3 position, engine::Vector3 size, engine::Vector3 anchor) {
        const engine::Vector3 screen = Isometric::IsoToScreen(position);
        return {screen.x, screen.y, HeuristicSorting::getZCoordinate(anchor, size, position)};
    }
};

TEST_F(IsoTransformTest, PositionWritesPlaceTheObjectAtItsScreenPointAndDepth) {
    IsoTransform* iso = addIso();
    // Set before the position, because the position write is what computes the depth from the
    // anchor.
    iso->sortingAnchor = {0.5f, 0.0f, 0.5f};
    iso->setPosition({2.0f, 1.0f, -3.0f});
    // No size was written, so the expected depth uses the default size of (1, 1, 1).
    EXPECT_EQ(iso->transform().localPosition(), resolved({2.0f, 1.0f, -3.0f}, {1.0f, 1.0f, 1.0f}, {0.5f, 0.0f, 0.5f}));
}

TEST_F(IsoTransformTest, SizeWritesWaitForTheNextPositionWrite) {
    IsoTransform* iso = addIso();
    iso->setPosition({1.0f, 0.0f, 1.0f});
    const engine::Vector3 before = iso->transform().localPosition();
    iso->setSize({3.0f, 4.0f, 3.0f});
    EXPECT_EQ(iso->transform().localPosition(), before);
    // The same position is written again on purpose: a setter that returned early on an unchanged
    // value would leave the new size unresolved.
    iso->setPosition({1.0f, 0.0f, 1.0f});
    EXPECT_EQ(iso->transform().localPosition(), resolved({1.0f, 0.0f, 1.0f}, {3.0f, 4.0f, 3.0f}, {}));
}

TEST_F(IsoTransformTest, InitialPositionAndSizeResolveOnceAndStartResolvesAHandPlacedObject) {
    IsoTransform* placed = addIso("placed");
    // Resolves at once, with no step in between, unlike the hand-placed object below.
    placed->setInitialPositionAndSize({4.0f, 0.5f, 0.0f}, {2.0f, 1.0f, 2.0f});
    EXPECT_EQ(placed->transform().localPosition(), resolved({4.0f, 0.5f, 0.0f}, {2.0f, 1.0f, 2.0f}, {}));

    IsoTransform* byHand = addIso("by hand");
    // A local position written straight to the transform does not change the iso position. The
    // start in step() therefore overwrites (9, 9, 9) with the point for iso position (0, 0, 0) and
    // size (1, 1, 1).
    byHand->transform().setLocalPosition({9.0f, 9.0f, 9.0f});
    step();
    EXPECT_EQ(byHand->transform().localPosition(), resolved({0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, {}));
}

TEST_F(IsoTransformTest, LongClickFallsBackToTheClickHandler) {
    struct Case {
        const char* name;
        std::optional<bool> longClick;  // none: no handler
        std::optional<bool> click;
        bool handled;
        int clicks;
    };
    // The click handler runs only when the long click handler is absent or answers false, and the
    // result is then the click handler's answer, or false without one.
    const std::vector<Case> cases{
        {.name = "long click handles", .longClick = true, .click = true, .handled = true, .clicks = 0},
        {.name = "long click refuses, click handles", .longClick = false, .click = true, .handled = true, .clicks = 1},
        {.name = "long click refuses, click refuses",
         .longClick = false,
         .click = false,
         .handled = false,
         .clicks = 1},
        {.name = "no long click, click handles",
         .longClick = std::nullopt,
         .click = true,
         .handled = true,
         .clicks = 1},
        {.name = "long click refuses, no click",
         .longClick = false,
         .click = std::nullopt,
         .handled = false,
         .clicks = 0},
        {.name = "neither", .longClick = std::nullopt, .click = std::nullopt, .handled = false, .clicks = 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IsoTransform* iso = addIso();
        int clicks = 0;
        IsoTransform* longClickedWith = nullptr;
        if (c.longClick) {
            // The answer is copied into the handler, while the two locals are captured by
            // reference, so the handlers may only be called within this loop pass.
            iso->longClickHandler = [&, answer = *c.longClick](IsoTransform& object) {
                longClickedWith = &object;
                return answer;
            };
        }
        if (c.click) {
            iso->signalOnClick = [&, answer = *c.click] {
                ++clicks;
                return answer;
            };
        }
        EXPECT_EQ(iso->handleLongClick(), c.handled);
        EXPECT_EQ(clicks, c.clicks);
        // A long click handler is called with the object itself even when it goes on to refuse.
        EXPECT_EQ(longClickedWith, c.longClick ? iso : nullptr);
    }
}

TEST_F(IsoTransformTest, ClickAndTouchEntriesCallTheirHandlers) {
    IsoTransform* iso = addIso();
    // Without a handler a click counts as not handled.
    EXPECT_FALSE(iso->handleClick());
    iso->handleClickStart();  // no handlers: nothing happens
    iso->handleClickFinish();

    std::vector<const char*> calls;
    iso->signalOnClick = [&] {
        calls.push_back("click");
        return true;
    };
    iso->touchStartHandler = [&](IsoTransform& object) {
        EXPECT_EQ(&object, iso);
        calls.push_back("start");
        return false;
    };
    iso->touchEndHandler = [&](IsoTransform&) {
        calls.push_back("end");
        return false;
    };
    iso->handleClickStart();
    EXPECT_TRUE(iso->handleClick());
    iso->handleClickFinish();
    EXPECT_EQ(calls, (std::vector<const char*>{"start", "click", "end"}));
}

// Projects the corners and repeats the first one to close the outline, so four corners give five
// points. The list must not be empty, because front() is read.
std::vector<physics::Point2> projectedCorners(const std::vector<engine::Vector3>& corners) {
    std::vector<physics::Point2> points;
    for (const engine::Vector3 corner : corners) {
        const engine::Vector3 screen = Isometric::IsoToScreen(corner);
        points.push_back({screen.x, screen.y});
    }
    points.push_back(points.front());
    return points;
}

TEST_F(IsoTransformTest, TheBottomColliderIsTheGroundFaceInFivePoints) {
    IsoTransform* iso = addIso();
    // Size (2, 4, 6) around the origin gives half extents 1, 2 and 3, so the ground face lies at y
    // = -2.
    iso->setSize({2.0f, 4.0f, 6.0f});
    iso->colliderType = IsoTransform::ColliderType::BottomOfCube;
    iso->updateCollider();
    // The points are compared as a list, so the starting corner and the direction around the face
    // matter as well as the set of corners.
    const std::vector<physics::Point2> expected =
        projectedCorners({{-1.0f, -2.0f, 3.0f}, {1.0f, -2.0f, 3.0f}, {1.0f, -2.0f, -3.0f}, {-1.0f, -2.0f, -3.0f}});
    ASSERT_EQ(expected.size(), 5u);
    EXPECT_EQ(iso->getCollider().points(), expected);
}

TEST_F(IsoTransformTest, TheFullCubeColliderIsTheSilhouetteInSevenPoints) {
    IsoTransform* iso = addIso();
    iso->setSize({2.0f, 4.0f, 6.0f});
    iso->colliderType = IsoTransform::ColliderType::FullCubeCollider;
    iso->updateCollider();
    // Six of the cube's eight corners form the outline. The other two, (1, -2, 3) and (-1, 2, -3),
    // project inside it.
    const std::vector<physics::Point2> expected = projectedCorners({{-1.0f, -2.0f, 3.0f},
                                                                    {-1.0f, 2.0f, 3.0f},
                                                                    {1.0f, 2.0f, 3.0f},
                                                                    {1.0f, 2.0f, -3.0f},
                                                                    {1.0f, -2.0f, -3.0f},
                                                                    {-1.0f, -2.0f, -3.0f}});
    ASSERT_EQ(expected.size(), 7u);
    EXPECT_EQ(iso->getCollider().points(), expected);
}

TEST_F(IsoTransformTest, NoColliderKeepsAnExistingShapeAndTheShapeIsMadeOnce) {
    IsoTransform* iso = addIso();
    // The first request creates the collider; later ones must return that same component and not
    // add a second.
    physics::PolygonCollider& shape = iso->getCollider();
    EXPECT_EQ(&iso->getCollider(), &shape);
    EXPECT_EQ(iso->gameObject().getComponents<physics::PolygonCollider>().size(), 1u);
    const std::vector<physics::Point2> custom{{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}};
    shape.setPoints(custom);
    // The collider type is still the default here, and updating must then leave points set by hand
    // alone.
    iso->updateCollider();
    EXPECT_EQ(shape.points(), custom);
}

TEST_F(IsoTransformTest, TheTweenNodeIsAddedOnFirstRequest) {
    IsoTransform* iso = addIso();
    // Asking whether there is a node must not create one.
    EXPECT_FALSE(iso->hasTweenNode());
    UTweenable& node = iso->tweenNode();
    EXPECT_TRUE(iso->hasTweenNode());
    EXPECT_EQ(&iso->tweenNode(), &node);
    EXPECT_EQ(iso->gameObject().getComponents<UTweenable>().size(), 1u);
}

TEST_F(IsoTransformTest, ATurningObjectTurnsItsChildAboutTheVerticalOnly) {
    auto* iso = addIso<IsoTransform3D>();
    iso->setRotation(30.0f);  // no child yet: only stored
    EXPECT_EQ(iso->Rotation(), 30.0f);

    engine::GameObject* model = engine::GameObject::create("model", &iso->gameObject());
    model->transform().setLocalEulerAngles({10.0f, 20.0f, 5.0f});
    iso->rotateTransform = model;
    // Only the y angle is replaced: (10, 20, 5) becomes (10, 135, 5), so the model keeps its own
    // tilt.
    iso->setRotation(135.0f);
    EXPECT_EQ(iso->Rotation(), 135.0f);
    EXPECT_EQ(model->transform().localEulerAngles(), (engine::Vector3{10.0f, 135.0f, 5.0f}));

    // Start gives the object itself a fixed tilt, whatever its stored rotation of 135 is.
    iso->onStart();
    EXPECT_EQ(iso->transform().localEulerAngles(), (engine::Vector3{-26.565f, -45.0f, 26.565f}));
}

// Unlike the 3D variant, the base type keeps the value without turning its transform.
TEST_F(IsoTransformTest, ThePlainObjectOnlyStoresItsRotation) {
    IsoTransform* iso = addIso();
    iso->setRotation(90.0f);
    EXPECT_EQ(iso->Rotation(), 90.0f);
    EXPECT_EQ(iso->transform().localEulerAngles(), engine::Vector3::zero());
}

}  // namespace
}  // namespace bw
