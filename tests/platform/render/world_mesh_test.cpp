/*
 * Places a red mesh and a blue sprite at the same spot in a world and reads the rendered screen to
 * see which one is in front. The fixture joins an engine, a headless renderer and the render
 * system, so that one step() yields a finished frame.
 */
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/headless_backend.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/world_camera.h"
#include "platform/render/world_render_system.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace bw::render {
namespace {

// A 200 x 160 screen, 10 pixels per world unit, world (0, 0) at pixel (100, 80).
class WorldMeshTest : public test::EngineFixture {
protected:
    WorldMeshTest() : renderer_(std::make_unique<HeadlessBackend>(200, 160)) {
        system_.emplace(engine(), renderer_, WorldFrameEnd::FlushAndPresent);
        // 8 is half the visible height: 160 pixels over 16 units give 10 pixels a unit.
        engine::GameObject::create("camera")->addComponent<WorldCamera>()->setOrthographicSize(8.0f);
    }
    void TearDown() override {
        // The system is attached to the engine, so it goes before the engine is torn down.
        system_.reset();
        test::EngineFixture::TearDown();
    }
    // A red 2 x 2 quad around its object's origin, drawn in the object's space.
    engine::GameObject& addMesh(engine::Vector3 position) {
        engine::GameObject* object = engine::GameObject::create("mesh");
        object->transform().setLocalPosition(position);
        auto mesh = std::make_shared<Mesh>();
        mesh->vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
        // v runs downwards while y runs up, so the lower vertices have v 1.
        mesh->uv = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
        mesh->colors.assign(4, Color::fromBytes(255, 0, 0));
        mesh->triangles = {0, 1, 2, 2, 3, 0};
        object->addComponent<MeshFilter>()->mesh = mesh;
        object->addComponent<MeshRenderer>();
        return *object;
    }
    Rgba8 pixel(int x, int y) { return renderer_.readPixels().at(x, y); }

    Renderer renderer_;
    std::optional<WorldRenderSystem> system_;
};

TEST_F(WorldMeshTest, MeshesLieAtTheirObjectAndSortWithSpritesByZ) {
    engine::GameObject& mesh = addMesh({3.0f, 2.0f, 0.0f});
    engine::GameObject* sprite = engine::GameObject::create("sprite");
    auto* picture = sprite->addComponent<SpriteRenderer>();
    picture->color = Color::fromBytes(0, 0, 255);
    picture->size = {2.0f, 2.0f};
    sprite->transform().setLocalPosition({3.0f, 2.0f, 1.0f});
    step();
    // 100 + 3 * 10 and 80 - 2 * 10 give pixel (130, 60).
    EXPECT_EQ(pixel(130, 60), (Rgba8{255, 0, 0, 255})) << "the mesh in front, at (3, 2)";
    // The mesh would show here if its vertices were taken as world positions.
    EXPECT_NE(pixel(100, 80), (Rgba8{255, 0, 0, 255}));
    // Moves the mesh from in front of the sprite, which stays at z 1, to behind it.
    mesh.transform().setLocalPosition({3.0f, 2.0f, 2.0f});
    step();
    EXPECT_EQ(pixel(130, 60), (Rgba8{0, 0, 255, 255})) << "a larger z lies behind";
}

}  // namespace
}  // namespace bw::render
