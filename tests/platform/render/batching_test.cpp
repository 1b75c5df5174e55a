/*
 * Checks that merging items into fewer draw calls changes the cost of a frame but not its pixels.
 * The mixed scene is drawn by a renderer that doesn't batch and then by renderers that do, and
 * their frames and counters are compared. The other tests queue small hand-placed layouts, flush
 * them and check the exact number of draw calls, which pins down when an item may join an earlier
 * batch. Counters are read after the flush and before another renderer or frame replaces them.
 */
#include "mixed_scene.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bw::test {

using namespace render;

namespace {

class BatchingTest : public MixedSceneTest {
protected:
    // Replaces the fixture's renderer, so sprite handles and counters taken from the previous one
    // must not be used afterwards. The background is set again because the new options start
    // without it.
    void useRenderer(bool batching, PlainDrawing plainDrawing = PlainDrawing::Auto) {
        RendererOptions options;
        options.spriteRoot = spriteRoot();
        options.clearColor = Color::fromBytes(kBackground.r, kBackground.g, kBackground.b);
        options.batching = batching;
        options.plainDrawing = plainDrawing;
        recreateRenderer(std::move(options));
    }
    // Hands the counters out through stats because the next call recreates the renderer they come
    // from.
    Image drawWith(bool batching, FrameStats& stats, PlainDrawing plainDrawing = PlainDrawing::Auto) {
        useRenderer(batching, plainDrawing);
        drawMixedScene(renderer());
        const Image frame = drawFrame();
        stats = renderer().lastFrameStats();
        return frame;
    }
};

TEST_F(BatchingTest, BatchedFrameHasTheSamePixelsAsOneDrawCallPerItem) {
    FrameStats single;
    const Image expected = drawWith(false, single);
    // Without a culled item the sum below would hold trivially and the culled counts compared
    // later would prove nothing.
    EXPECT_GT(single.culled, 0u);  // items clipped away whole
    // Unbatched, a command is either culled or costs exactly one draw call.
    EXPECT_EQ(single.drawCalls + single.culled, single.commands);
    for (const PlainDrawing plain : {PlainDrawing::Untextured, PlainDrawing::FromAtlas}) {
        const char* what = plain == PlainDrawing::Untextured ? "untextured" : "from the atlas";
        FrameStats batched;
        const Image frame = drawWith(true, batched, plain);
        // The comparison is exact, without a tolerance: one channel off by one step already counts
        // as a differing pixel.
        int differing = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) differing += frame.at(x, y) != expected.at(x, y);
        }
        EXPECT_EQ(differing, 0) << what;
        EXPECT_EQ(batched.commands, single.commands) << what;
        EXPECT_EQ(batched.triangles, single.triangles) << what;
        EXPECT_EQ(batched.culled, single.culled) << what;
        // Batching has to save more than half: with 100 single calls, 49 pass and 50 fail.
        EXPECT_LT(batched.drawCalls * 2, single.drawCalls) << what;
    }
}

// Stripes and plain items alternate, so neighbours in depth order can't share a call. An item may
// only move forward into an earlier batch of its own kind if it touches nothing it would be moved
// past; otherwise the overlap would be painted in the wrong order.
TEST_F(BatchingTest, ItemsJoinAnEarlierBatchOnlyPastItemsTheyDoNotTouch) {
    const SpriteHandle stripes = renderer().sprites().sprite("stripes");
    const SpriteHandle plain = nullptr;  // translucent: a texture of its own
    const auto draw = [&](SpriteHandle sprite, RectF rect, float order) {
        SpriteDraw item;
        item.sprite = sprite;
        item.color = Color::white().withAlpha(sprite ? 1.0f : 0.5f);
        item.position = {rect.x, rect.y};
        item.size = {rect.width, rect.height};
        item.pivot = {0.0f, 0.0f};
        // The order follows the position in the list, so the depth order is the order in which the
        // rectangles are written down.
        item.key.order = order;
        renderer().drawSprite(item);
    };
    struct Case {
        const char* what;
        std::vector<RectF> rects;  // drawn stripes, plain, stripes, plain, ... in that order
        std::size_t drawCalls;
    };
    // In "apart", item 2 joins item 0 and item 3 joins item 1, which makes 2 calls. In "third on
    // the second", item 2 covers part of item 1 and needs a third call, while item 3 still joins
    // item 1. "A pixel apart" gives 3 although the rectangles (0 to 20, 21 to 41, 42 to 62) don't
    // overlap: a gap of one pixel still counts as touching.
    const std::vector<Case> cases{
        {"apart", {{0, 0, 20, 20}, {40, 0, 20, 20}, {80, 0, 20, 20}, {120, 0, 20, 20}}, 2},
        {"each on the one before", {{0, 0, 30, 30}, {20, 0, 30, 30}, {40, 0, 30, 30}, {60, 0, 30, 30}}, 4},
        {"third on the second", {{0, 0, 20, 20}, {40, 0, 20, 20}, {50, 10, 20, 20}, {120, 0, 20, 20}}, 3},
        {"a pixel apart", {{0, 0, 20, 20}, {21, 0, 20, 20}, {42, 0, 20, 20}}, 3},
    };
    for (const Case& test : cases) {
        for (std::size_t i = 0; i < test.rects.size(); ++i) {
            draw(i % 2 == 0 ? stripes : plain, test.rects[i], static_cast<float>(i));
        }
        renderer().flush();
        EXPECT_EQ(renderer().lastFrameStats().drawCalls, test.drawCalls) << test.what;
    }
}

// Items are 30 wide and step by 10, so each overlaps its neighbours and none can be moved past
// another. The count is then the number of texture changes in depth order. Translucent plain items
// split the sequence into image, quad with mesh, image, quad, image: 5 calls. Opaque ones drawn
// from the atlas cause no change, leaving 1.
TEST_F(BatchingTest, OpaqueUntexturedItemsShareTheDrawCallsOfTheImagesAroundThem) {
    useRenderer(true, PlainDrawing::FromAtlas);
    static const std::vector<MeshVertex> triangle{{{0, 0}, {0, 0}, Color::fromBytes(255, 0, 0)},
                                                  {{30, 0}, {1, 0}, Color::fromBytes(0, 255, 0)},
                                                  {{0, 30}, {0, 1}, Color::fromBytes(0, 0, 255)}};
    struct Case {
        const char* what;
        Color plainColor;
        std::size_t drawCalls;
    };
    // Each on the ones before: image, untextured quad, untextured mesh, image, untextured quad, image.
    const std::vector<Case> cases{{"opaque", Color::white(), 1}, {"translucent", Color::white().withAlpha(0.5f), 5}};
    const auto drawCallsFor = [&](const Case& test) {
        // Looked up on each call because the last check runs on a recreated renderer.
        const SpriteHandle stripes = renderer().sprites().sprite("stripes");
        for (int i = 0; i < 6; ++i) {
            const float at = static_cast<float>(i * 10);
            const SortKey key{0, 0.0f, static_cast<float>(i)};
            if (i == 2) {
                std::vector<MeshVertex> moved(triangle);
                for (MeshVertex& vertex : moved) {
                    vertex.position = vertex.position + Vec2{at, at};
                    // White leaves the corner colours as they are; the half-transparent white
                    // makes the mesh translucent like the quads.
                    vertex.color = vertex.color * test.plainColor;
                }
                MeshDraw mesh;
                mesh.vertices = moved;
                mesh.key = key;
                renderer().drawMesh(mesh);
                continue;
            }
            const bool image = i == 0 || i == 3 || i == 5;
            SpriteDraw item;
            item.sprite = image ? stripes : nullptr;
            item.position = {at, at};
            item.size = {30, 30};
            item.pivot = {0.0f, 0.0f};
            item.color = image ? Color::white() : test.plainColor;
            item.key = key;
            renderer().drawSprite(item);
        }
        renderer().flush();
        return renderer().lastFrameStats().drawCalls;
    };
    for (const Case& test : cases) EXPECT_EQ(drawCallsFor(test), test.drawCalls) << test.what;
    // SDL's software renderer, as here, fills faster than it samples: untextured by default.
    useRenderer(true);
    EXPECT_EQ(drawCallsFor(cases[0]), 5u) << "opaque, untextured";
}

TEST_F(BatchingTest, PlaceholderLabelsAndTextShareATexture) {
    // Placeholders apart from each other: their fills make one batch, their labels and the texts another.
    for (int i = 0; i < 6; ++i) {
        SpriteDraw placeholder;
        // No sprite is written under these names, so a placeholder is drawn instead.
        placeholder.sprite = renderer().sprites().sprite(fmt::format("missing_{}", i));
        placeholder.position = {static_cast<float>(20 + i * 32), 40};
        placeholder.size = {16, 16};
        placeholder.key.order = static_cast<float>(i);
        renderer().drawSprite(placeholder);
        const std::string label = fmt::format("t{}", i);
        TextDraw text;
        text.text = label;
        text.style.size = 12.0f;
        text.position = {static_cast<float>(10 + i * 30), 120};
        text.key.order = static_cast<float>(i);
        renderer().drawText(text);
    }
    renderer().flush();
    // Six rounds of three commands: a placeholder's fill, its label and the separate text.
    EXPECT_EQ(renderer().lastFrameStats().commands, 18u);
    EXPECT_EQ(renderer().lastFrameStats().drawCalls, 2u);
}

}  // namespace
}  // namespace bw::test
