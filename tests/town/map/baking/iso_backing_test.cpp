/*
 * Checks how separate sprites are joined into one depth-sorted mesh, and how that mesh is tinted
 * and drawn. Sprites are baked one by one, finishBaking sorts the nodes and builds the mesh, and
 * Destroy clears the result so that the same component can bake again. The first group of tests
 * reads nodes, vertices and upload counts directly. The second draws through a headless renderer
 * and checks pixels, draw calls and triangles, including live sprites placed between baked ones.
 */
#include "town/map/baking/iso_backing.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/headless_backend.h"
#include "platform/render/image.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/world_camera.h"
#include "platform/render/world_render_system.h"
#include "support/engine_fixture.h"
#include "town/map/data/ser_object.h"
#include "town/map/iso/heuristic_sorting.h"
#include "town/map/iso/isometric.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <vector>

namespace bw {
namespace {

class IsoBackingTest : public test::EngineFixture {
protected:
    IsoBackingTest() { backing = engine::GameObject::create("baked map")->addComponent<IsoBacking>(); }

    // A node's first vertex in the joined mesh.
    render::Vec2 firstVertexOf(const BackingNode& node) const {
        // VerticeFirst is an index into the joined mesh, so this is for use after finishBaking,
        // when the sorted vertices are in place.
        return backing->meshVertices()[node.VerticeFirst].position;
    }

    IsoBacking* backing = nullptr;
};

// Larger depth means farther away and comes first. The second case has depths only 0.00004 apart
// and the third has a gap of 0.00006, so a comparison that treated nearly equal depths as equal
// would leave them in baking order and fail.
TEST_F(IsoBackingTest, TheFinishOrdersNodesFarToNearByExactDepth) {
    struct Case {
        const char* name;
        std::vector<float> baked;
        std::vector<float> drawn;
    };
    const std::vector<Case> cases{
        {"deeper first", {2.5f, 3.0f}, {3.0f, 2.5f}},
        {"closer than 0.0001", {1.00001f, 1.00005f}, {1.00005f, 1.00001f}},
        {"mixed", {0.0f, -1.0f, 7.0f, 1.00012f, 1.0f, 1.00006f}, {7.0f, 1.00012f, 1.00006f, 1.0f, 0.0f, -1.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The component is shared by the cases, so the nodes of the previous case are dropped
        // before baking again.
        backing->Destroy();
        for (const float depth : c.baked) {
            // The x position encodes the depth, which lets the mesh be matched to its node later:
            // depth 3 is baked at x = 30, and its 1-unit quad starts at 30 - 0.5 = 29.5.
            backing->bakeSprite(BakeSprite::quad(nullptr, {1.0f, 1.0f}), depth * 10.0f, 0.0f, depth, false, false);
        }
        backing->finishBaking();
        std::vector<float> drawn;
        for (const auto& node : backing->nodes()) {
            drawn.push_back(node->z);
            // The mesh follows the node order: each node's vertices come after the deeper ones'.
            EXPECT_FLOAT_EQ(firstVertexOf(*node).x, node->z * 10.0f - 0.5f);
        }
        EXPECT_EQ(drawn, c.drawn);
    }
}

TEST_F(IsoBackingTest, TenThousandNearlyEqualDepthsSortCleanlyAndKeepTheirBakingOrderWhenEqual) {
    // The fixed seed makes the run repeatable. Only 41 depths are possible, from 1.0 to about
    // 1.0012, so 10000 sprites are certain to contain many ties as well as tiny differences.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> step(0, 40);
    for (int i = 0; i < 10000; ++i) {
        const float depth = 1.0f + static_cast<float>(step(random)) * 0.00003f;
        // The x position is the baking index, so among equal depths a rising x proves that the
        // sort is stable.
        backing->bakeSprite(BakeSprite::quad(nullptr, {1.0f, 1.0f}), static_cast<float>(i), 0.0f, depth, false, false);
    }
    backing->finishBaking();
    const auto& nodes = backing->nodes();
    ASSERT_EQ(nodes.size(), 10000u);
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        ASSERT_GE(nodes[i - 1]->z, nodes[i]->z);
        if (nodes[i - 1]->z == nodes[i]->z) {
            ASSERT_LT(firstVertexOf(*nodes[i - 1]).x, firstVertexOf(*nodes[i]).x);
        }
    }
    // A quad has 4 vertices and 2 triangles of 3 indices: 10000 quads give 40000 vertices and
    // 60000 indices.
    EXPECT_EQ(backing->meshVertices().size(), 40000u);
    EXPECT_EQ(backing->triangles().size(), 60000u);
}

TEST_F(IsoBackingTest, FlippingMirrorsTheVerticesAboutThePivotAndKeepsTheImageCoordinates) {
    struct Case {
        bool flipX, flipY;
        float left, right, bottom, top;
    };
    // A 4 x 2 image with its pivot a quarter in from the left, baked at (10, 5).
    const std::vector<Case> cases{
        {.flipX = false, .flipY = false, .left = 9.0f, .right = 13.0f, .bottom = 4.0f, .top = 6.0f},
        {.flipX = true, .flipY = false, .left = 7.0f, .right = 11.0f, .bottom = 4.0f, .top = 6.0f},
        {.flipX = false, .flipY = true, .left = 9.0f, .right = 13.0f, .bottom = 4.0f, .top = 6.0f},
        {.flipX = true, .flipY = true, .left = 7.0f, .right = 11.0f, .bottom = 4.0f, .top = 6.0f}};
    // With this pivot the vertices run from -1 to 3 in x and from -1 to 1 in y. Unflipped at x =
    // 10 that gives 9 to 13; mirrored about the pivot it gives 7 to 11. The y pivot is in the
    // middle, so a vertical flip leaves the bounds at 4 to 6.
    const BakeSprite sprite = BakeSprite::quad(nullptr, {4.0f, 2.0f}, {0.25f, 0.5f});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flipX << c.flipY);
        backing->Destroy();
        backing->bakeSprite(sprite, 10.0f, 5.0f, 1.0f, c.flipX, c.flipY);
        backing->finishBaking();
        const auto& mesh = backing->meshVertices();
        ASSERT_EQ(mesh.size(), 4u);
        float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
        for (std::size_t i = 0; i < mesh.size(); ++i) {
            left = std::min(left, mesh[i].position.x);
            right = std::max(right, mesh[i].position.x);
            bottom = std::min(bottom, mesh[i].position.y);
            top = std::max(top, mesh[i].position.y);
            // Comparing vertex by vertex shows the vertical flip, which the bounds cannot. It also
            // requires the vertex order to stay as in the sprite, so that the unchanged image
            // coordinates mirror the picture.
            EXPECT_EQ(mesh[i].position.x, 10.0f + (c.flipX ? -1.0f : 1.0f) * sprite.vertices[i].x);
            EXPECT_EQ(mesh[i].position.y, 5.0f + (c.flipY ? -1.0f : 1.0f) * sprite.vertices[i].y);
            EXPECT_EQ(mesh[i].uv.x, sprite.uv[i].x);
        }
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
        EXPECT_EQ(bottom, c.bottom);
        EXPECT_EQ(top, c.top);
    }
}

TEST_F(IsoBackingTest, TintsReachTheMeshOncePerFrameAndOnlyTheirOwnVertices) {
    // The depths 2, 1 and 0.5 match the baking order, so far takes vertices 0 to 3, near 4 to 7
    // and other 8 to 11.
    auto far = backing->bakeSprite(BakeSprite::quad(nullptr, {1.0f, 1.0f}), 0.0f, 0.0f, 2.0f, false, false);
    auto near = backing->bakeSprite(BakeSprite::quad(nullptr, {1.0f, 1.0f}), 2.0f, 0.0f, 1.0f, false, false);
    auto other = backing->bakeSprite(BakeSprite::quad(nullptr, {1.0f, 1.0f}), 4.0f, 0.0f, 0.5f, false, false);
    backing->finishBaking();
    const render::Color dark = render::Color::fromBytes(80, 80, 80);
    far->SetColor(dark);
    near->SetColor(dark);
    EXPECT_EQ(backing->meshVertices()[0].color, render::Color::white());  // not before the frame
    step();
    // Two tints set before the same frame are gathered into one upload.
    EXPECT_EQ(backing->colourUploads(), 1);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(backing->meshVertices()[i].color, dark);
    EXPECT_EQ(backing->meshVertices()[other->VerticeFirst].color, render::Color::white());
    // A frame without a new tint must not upload again, so the count stays at 1.
    step();
    EXPECT_EQ(backing->colourUploads(), 1);
    near->SetColor(render::Color::white());
    step();
    EXPECT_EQ(backing->colourUploads(), 2);
    EXPECT_EQ(backing->meshVertices()[near->VerticeFirst].color, render::Color::white());
}

TEST_F(IsoBackingTest, NodesOfAnEarlierBakeOrAGoneBakerIgnoreTints) {
    auto old = backing->bakeSprite(BakeSprite::quad(nullptr, {1.0f, 1.0f}), 0.0f, 0.0f, 1.0f, false, false);
    backing->finishBaking();
    // The test still holds the old node after its bake is cleared. Its vertex range is the same as
    // that of the fresh node, 0 to 3, so a tint that got through would colour the wrong sprite.
    backing->Destroy();
    auto fresh = backing->bakeSprite(BakeSprite::quad(nullptr, {1.0f, 1.0f}), 0.0f, 0.0f, 1.0f, false, false);
    backing->finishBaking();
    old->SetColor(render::Color::black());
    step();
    EXPECT_EQ(backing->colourUploads(), 0);
    EXPECT_EQ(backing->meshVertices()[0].color, render::Color::white());

    // The test's handle keeps the fresh node alive beyond its baker. The node's parent then tests
    // as false, and SetColor has to cope with that.
    engine::destroy(&backing->gameObject());
    step();
    fresh->SetColor(render::Color::black());  // the baker is gone: nothing happens
    EXPECT_FALSE(fresh->parent);
}

TEST_F(IsoBackingTest, AnObjectIsBakedOnceFromItsBaseSpriteAtItsProjectedDepth) {
    int lookups = 0;
    // The source counts its calls, which shows whether a second bake of the same object gets as
    // far as asking for the sprite.
    backing->spriteSource = [&](const std::string& name) -> std::optional<BakeSprite> {
        ++lookups;
        if (name == "missing") return std::nullopt;
        return BakeSprite::quad(nullptr, {1.0f, 1.0f});
    };
    SerObject object;
    object.spriteName = "rock";
    object.position = {2.0f, 0.0f, 3.0f};
    object.size = {1.0f, 1.0f, 1.0f};
    object.sortingAnchor = {0.5f, 0.0f, 0.5f};
    object.flipX = true;
    backing->bakeIsoObject(object);
    backing->bakeIsoObject(object);
    // An object that already has a bakedNode is left alone: one lookup and one node after two
    // calls.
    EXPECT_EQ(lookups, 1);
    ASSERT_TRUE(object.bakedNode);
    EXPECT_EQ(backing->nodes().size(), 1u);
    EXPECT_FLOAT_EQ(object.bakedNode->z,
                    HeuristicSorting::getZCoordinate(object.sortingAnchor, object.size, object.position));
    // The first vertex of a centred 1-unit quad lies at -0.5 in x, and flipX mirrors it to +0.5.
    EXPECT_FLOAT_EQ(object.bakedNode->vertices[0].x, Isometric::IsoToScreen(object.position).x + 0.5f);

    SerObject unknown;
    unknown.spriteName = "missing";
    // A sprite that the source cannot supply adds no node and leaves bakedNode empty.
    backing->bakeIsoObject(unknown);
    EXPECT_FALSE(unknown.bakedNode);
    EXPECT_EQ(backing->nodes().size(), 1u);
}

// Drawn through a headless renderer: 200 x 200 pixels showing 10 x 10 world units about the origin.
class IsoBackingPictureTest : public IsoBackingTest {
protected:
    static constexpr int kScreen = 200;

    // The random suffix keeps the picture directories of separate runs apart. The pictures are
    // written before the renderer is set up with that directory as its sprite root.
    IsoBackingPictureTest()
        : root_(std::filesystem::temp_directory_path() / fmt::format("bw_bake_{:08x}", std::random_device{}())) {
        std::filesystem::create_directories(root_);
        EXPECT_TRUE(render::Image(16, 16, {220, 40, 40, 255}).savePng(root_ / "red.png"));
        EXPECT_TRUE(render::Image(16, 16, {40, 200, 40, 255}).savePng(root_ / "green.png"));
        // Too big for the atlas: a texture of its own.
        EXPECT_TRUE(render::Image(300, 300, {40, 40, 220, 255}).savePng(root_ / "blue_sheet.png"));
        render::RendererOptions options;
        options.spriteRoot = root_;
        renderer_.emplace(std::make_unique<render::HeadlessBackend>(kScreen, kScreen), options);
        system_.emplace(engine(), *renderer_, render::WorldFrameEnd::FlushAndPresent);
        camera_ = engine::GameObject::create("camera")->addComponent<render::WorldCamera>();
        camera_->transform().setLocalPosition({0.0f, 0.0f, -10.0f});
        // A half height of 5 units shows 10 units over 200 pixels, which is the 20 pixels per unit
        // used by pixelAt.
        camera_->setOrthographicSize(5.0f);
        camera_->clearFlags = render::CameraClearFlags::Nothing;
    }

    // The order follows who refers to whom: the render system holds the engine and the renderer,
    // so it goes first. The renderer outlives the engine's teardown, and the pictures are deleted
    // once nothing here uses them.
    void TearDown() override {
        system_.reset();
        test::EngineFixture::TearDown();
        renderer_.reset();
        std::filesystem::remove_all(root_);
    }

    // Baked pictures are drawn 2 units wide and high, that is 40 by 40 pixels, whatever the size
    // of the image file.
    void bake(const char* name, float x, float y, float depth) {
        backing->bakeSprite(BakeSprite::quad(renderer_->sprites().sprite(name), {2.0f, 2.0f}), x, y, depth, false,
                            false);
    }
    render::SpriteRenderer* addLive(float x, float y, float depth) {
        auto* sprite = engine::GameObject::create("house")->addComponent<render::SpriteRenderer>();
        // The depth goes into z, the same scale as the depth of baked nodes, so the two can be
        // compared when sorting.
        sprite->transform().setLocalPosition({x, y, depth});
        sprite->size = {1.0f, 1.0f};
        sprite->color = render::Color::fromBytes(250, 250, 250);
        return sprite;
    }
    render::Rgba8 pixelAt(const render::Image& frame, float x, float y) const {
        // World y grows upwards and image rows grow downwards, hence the minus. The point (-3, 0)
        // is pixel (40, 100) and (0, 3) is pixel (100, 40).
        return frame.at(static_cast<int>(kScreen / 2 + x * 20.0f), static_cast<int>(kScreen / 2 - y * 20.0f));
    }

    std::filesystem::path root_;
    std::optional<render::Renderer> renderer_;
    std::optional<render::WorldRenderSystem> system_;
    render::WorldCamera* camera_ = nullptr;
};

TEST_F(IsoBackingPictureTest, AMixedTextureBakeShowsEachPicture) {
    bake("red", -3.0f, 0.0f, 3.0f);
    bake("blue_sheet", 0.0f, 0.0f, 2.0f);
    // A name without a file still draws something. The checks below ask for a colour unlike red,
    // blue and black, without fixing which one.
    bake("no_such_picture", 3.0f, 0.0f, 1.0f);
    bake("green", 0.0f, 3.0f, 0.5f);
    backing->finishBaking();
    step();
    const render::Image frame = renderer_->readPixels();
    EXPECT_EQ(pixelAt(frame, -3.0f, 0.0f), (render::Rgba8{220, 40, 40, 255}));
    EXPECT_EQ(pixelAt(frame, 0.0f, 0.0f), (render::Rgba8{40, 40, 220, 255}));
    EXPECT_EQ(pixelAt(frame, 0.0f, 3.0f), (render::Rgba8{40, 200, 40, 255}));
    const render::Rgba8 placeholder = pixelAt(frame, 3.0f, 0.0f);
    EXPECT_NE(placeholder, pixelAt(frame, -3.0f, 0.0f));
    EXPECT_NE(placeholder, pixelAt(frame, 0.0f, 0.0f));
    EXPECT_NE(placeholder, (render::Rgba8{0, 0, 0, 255}));
}

TEST_F(IsoBackingPictureTest, OneAtlasIsOneDrawCallAndLiveSpritesInterleaveByDepth) {
    // Eight columns and five rows, one unit apart, with depth falling by 0.1 per sprite. Sprite 0
    // is green at (-4, -2) with depth 10.0, and sprite 1 is red at (-3, -2) with depth 9.9. Being
    // 2 units wide, neighbours overlap.
    for (int i = 0; i < 40; ++i) {
        bake(i % 2 ? "red" : "green", static_cast<float>(i % 8) - 4.0f, static_cast<float>(i / 8) - 2.0f,
             10.0f - static_cast<float>(i) * 0.1f);
    }
    backing->finishBaking();
    step();
    EXPECT_EQ(renderer_->lastFrameStats().drawCalls, 1u);
    EXPECT_EQ(renderer_->lastFrameStats().commands, 1u);

    // A live sprite at a depth between two nodes splits the baked mesh around it and is drawn between them.
    addLive(-4.0f, -2.0f, 9.95f);  // in front of the first node, behind the second
    step();
    // The three commands are the mesh part behind the live sprite, the sprite itself and the mesh
    // part in front of it.
    EXPECT_EQ(renderer_->lastFrameStats().commands, 3u);
    const render::Image frame = renderer_->readPixels();
    // The live sprite spans x from -4.5 to -3.5. The red node starts at x = -4, so -4.2 is still
    // uncovered. The next row reaches down to y = -2, so sampling at -2.2 avoids it.
    EXPECT_EQ(pixelAt(frame, -4.2f, -2.2f), (render::Rgba8{250, 250, 250, 255}));
    // The second node (red, one unit to the right) covers the live sprite's right part.
    EXPECT_EQ(pixelAt(frame, -3.6f, -2.2f), (render::Rgba8{220, 40, 40, 255}));
}

TEST_F(IsoBackingPictureTest, NodesOutOfViewAreLeftOut) {
    bake("red", -40.0f, 0.0f, 2.0f);
    bake("red", 0.0f, 0.0f, 1.0f);
    backing->finishBaking();
    step();
    // The view spans x from -5 to 5, so the quad at -40 is dropped and one quad of two triangles
    // remains.
    EXPECT_EQ(renderer_->lastFrameStats().triangles, 2u);
    // Moving the whole map by 40 swaps the roles: the first node lands at 0 and the second at 40.
    // The visibility check must therefore use the moved position and not the baked one.
    backing->updatePosition({40.0f, 0.0f});
    step();
    EXPECT_EQ(renderer_->lastFrameStats().triangles, 2u);
    const render::Image frame = renderer_->readPixels();
    EXPECT_EQ(pixelAt(frame, 0.0f, 0.0f), (render::Rgba8{220, 40, 40, 255}));
}

}  // namespace
}  // namespace bw
