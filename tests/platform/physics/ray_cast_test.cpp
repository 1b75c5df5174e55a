/*
 * Checks which collider a ray through a 2D point hits, using polygons placed in a small scene.
 * Squares that overlap at different depths show the choice by world z, and the same layout is
 * repeated with layer masks, disabled colliders and inactive objects. The remaining tests cover
 * transforms inherited from a parent and polygons with too few points.
 */
#include "platform/physics/ray_cast.h"
#include "platform/engine/game_object.h"
#include "platform/physics/polygon_collider.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace bw::physics {
namespace {

class RayCastTest : public test::EngineFixture {
protected:
    // A square of side 2 around the object's origin, placed at `position` on `layer`.
    PolygonCollider* addSquare(const std::string& name, engine::Vector3 position, int layer = 0) {
        engine::GameObject* object = engine::GameObject::create(name);
        object->transform().setLocalPosition(position);
        object->setLayer(layer);
        auto* collider = object->addComponent<PolygonCollider>();
        // The first point is repeated at the end, which closes the ring explicitly. The triangle
        // test below leaves its ring open.
        collider->setPoints({{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}, {-1.0f, -1.0f}});
        return collider;
    }
};

TEST_F(RayCastTest, TheColliderOfSmallestWorldZWinsWhateverTheCreationOrder) {
    PolygonCollider* far = addSquare("far", {0.0f, 0.0f, 3.0f});
    // Shifted by 0.5, this square covers x from -0.5 to 1.5, so x = 0.2 lies in both squares and x
    // = -0.8 only in the far one. The far square is created first, so creation order alone would
    // give the wrong answer.
    PolygonCollider* near = addSquare("near", {0.5f, 0.0f, 1.0f});
    EXPECT_EQ(rayCast({0.2f, 0.2f}, ~0u), near);
    // Only the far square lies under this point.
    EXPECT_EQ(rayCast({-0.8f, 0.0f}, ~0u), far);
    EXPECT_EQ(rayCast({5.0f, 5.0f}, ~0u), nullptr);
}

TEST_F(RayCastTest, AMaskWithoutTheNearerLayerGivesTheOtherCollider) {
    PolygonCollider* far = addSquare("far", {0.0f, 0.0f, 3.0f}, 0);
    PolygonCollider* near = addSquare("near", {0.0f, 0.0f, 1.0f}, 2);
    EXPECT_EQ(rayCast({0.0f, 0.0f}, ~0u), near);
    // As an unsigned value -5 is 0xFFFFFFFB, all bits set but bit 2.
    EXPECT_EQ(rayCast({0.0f, 0.0f}, static_cast<std::uint32_t>(-5)), far);  // every layer but 2
    // Only bit 5 is set and neither square is on that layer.
    EXPECT_EQ(rayCast({0.0f, 0.0f}, 1u << 5), nullptr);
}

TEST_F(RayCastTest, DisabledCollidersAndInactiveObjectsAreNotHit) {
    PolygonCollider* far = addSquare("far", {0.0f, 0.0f, 3.0f});
    PolygonCollider* near = addSquare("near", {0.0f, 0.0f, 1.0f});
    near->setEnabled(false);
    EXPECT_EQ(rayCast({0.0f, 0.0f}, ~0u), far);
    // Enabled again so that the next check depends on the inactive object alone.
    near->setEnabled(true);
    near->gameObject().setActive(false);
    EXPECT_EQ(rayCast({0.0f, 0.0f}, ~0u), far);
}

TEST_F(RayCastTest, ThePolygonFollowsItsObjectsTransformAndMayBeLeftOpen) {
    engine::GameObject* parent = engine::GameObject::create("parent");
    parent->transform().setLocalPosition({10.0f, 0.0f, 0.0f});
    parent->transform().setLocalScale({2.0f, 2.0f, 1.0f});
    engine::GameObject* child = engine::GameObject::create("triangle", parent);
    auto* triangle = child->addComponent<PolygonCollider>();
    // The parent's scale of 2 applies before its offset of 10, so local (1, 0) becomes 1 * 2 + 10
    // = 12 in x.
    triangle->setPoints({{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}});  // world (10, 0), (12, 0), (10, 2)
    EXPECT_EQ(rayCast({10.5f, 0.5f}, ~0u), triangle);
    // Inside the triangle's bounding box but beyond its slanted edge: 1.9 + 1.9 = 3.8, and the
    // edge runs where the two offsets add up to 2. A test by bounds alone would hit here.
    EXPECT_EQ(rayCast({11.9f, 1.9f}, ~0u), nullptr);
    // Close to the untransformed triangle, so it guards against local points being used as world
    // points.
    EXPECT_EQ(rayCast({0.5f, 0.5f}, ~0u), nullptr);
}

TEST_F(RayCastTest, APolygonOfFewerThanThreePointsIsNeverHit) {
    PolygonCollider* line = addSquare("line", {0.0f, 0.0f, 0.0f});
    // The queried origin lies exactly on this segment, yet two points enclose no area and give no
    // hit.
    line->setPoints({{-1.0f, 0.0f}, {1.0f, 0.0f}});
    EXPECT_EQ(rayCast({0.0f, 0.0f}, ~0u), nullptr);
}

}  // namespace
}  // namespace bw::physics
