#include "render_fixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace bw::test {

using namespace render;

namespace {

// Many overlapping items of every kind in a shuffled depth order: images (some rotated, flipped or showing
// part of the image), placeholders with their labels, plain quads, text (rotated, wrapped, under a scaled
// view), meshes and clipped items.
void drawMixedScene(Renderer& renderer) {
    std::mt19937 random(5);
    const auto uniform = [&random](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    const std::vector<std::string> names{"stripes", "dots", "missing_tree", "missing_rock"};
    const std::vector<std::string> words{"Bellwick", "x12", "Lv 3", "a longer line that wraps"};
    static const std::vector<MeshVertex> fan{{{0, 0}, {0, 0}, Color::white()},
                                             {{30, 5}, {1, 0}, Color::fromBytes(255, 0, 0)},
                                             {{10, 35}, {0, 1}, Color::fromBytes(0, 0, 255).withAlpha(0.5f)}};
    for (int i = 0; i < 160; ++i) {
        const SortKey key{0, -uniform(0, 10), uniform(0, 3)};
        const std::optional<RectF> clip =
            i % 9 == 0 ? std::optional<RectF>(RectF{uniform(0, 100), uniform(0, 80), 90, 70}) : std::nullopt;
        renderer.setView(i % 7 == 0 ? Transform2D::scaling(1.37f, 1.37f) : Transform2D::identity());
        const Vec2 at{uniform(0, 200), uniform(0, 160)};
        switch (i % 4) {
            case 0:
            case 1: {
                SpriteDraw sprite;
                sprite.sprite = i % 8 == 0 ? nullptr : renderer.sprites().sprite(names[i % names.size()]);
                sprite.position = at;
                const float side = uniform(12, 60);
                sprite.size = {side, side * uniform(0.6f, 1.4f)};
                sprite.rotationDegrees = i % 3 == 0 ? uniform(-40, 40) : 0.0f;
                sprite.color = Color::white().withAlpha(i % 5 == 0 ? 0.6f : 1.0f);
                sprite.flipX = i % 6 == 1;
                if (i % 10 == 1) sprite.uv = {0.25f, 0.0f, 0.5f, 1.0f};
                sprite.key = key;
                sprite.clip = clip;
                renderer.drawSprite(sprite);
                break;
            }
            case 2: {
                TextDraw text;
                text.text = words[i % words.size()];
                text.style = {i % 3 ? FontFace::Bold : FontFace::Regular, uniform(9, 30)};
                text.position = at;
                text.pivot = {0.5f, 0.5f};
                text.rotationDegrees = i % 5 == 2 ? uniform(-30, 30) : 0.0f;
                text.maxWidth = i % 6 == 2 ? 70.0f : 0.0f;
                text.color = Color::fromBytes(static_cast<std::uint8_t>(i), 200, 90).withAlpha(0.9f);
                text.key = key;
                text.clip = clip;
                renderer.drawText(text);
                break;
            }
            default: {
                std::vector<MeshVertex> moved(fan);
                for (MeshVertex& vertex : moved) vertex.position = vertex.position + at;
                MeshDraw mesh;
                mesh.sprite = i % 8 == 3 ? renderer.sprites().sprite("dots") : nullptr;
                mesh.vertices = moved;
                mesh.key = key;
                mesh.clip = clip;
                renderer.drawMesh(mesh);
                break;
            }
        }
    }
    renderer.setView(Transform2D::identity());
}

class BatchingTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Image stripes(24, 24, Rgba8{250, 250, 250, 255});
        Image dots(20, 20, Rgba8{40, 160, 60, 200});
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 24; ++x) {
                if ((x + y) % 6 < 3) stripes.set(x, y, Rgba8{200, 30, 30, 255});
                if (x < 20 && y < 20 && x % 5 == 2 && y % 5 == 2) dots.set(x, y, Rgba8{255, 255, 0, 255});
            }
        }
        writeSprite("stripes", stripes);
        writeSprite("dots", dots);
    }

    void useRenderer(bool batching, PlainDrawing plainDrawing = PlainDrawing::Auto) {
        RendererOptions options;
        options.spriteRoot = spriteRoot();
        options.clearColor = Color::fromBytes(kBackground.r, kBackground.g, kBackground.b);
        options.batching = batching;
        options.plainDrawing = plainDrawing;
        recreateRenderer(std::move(options));
    }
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
    EXPECT_GT(single.culled, 0u);  // items clipped away whole
    EXPECT_EQ(single.drawCalls + single.culled, single.commands);
    for (const PlainDrawing plain : {PlainDrawing::Untextured, PlainDrawing::FromAtlas}) {
        const char* what = plain == PlainDrawing::Untextured ? "untextured" : "from the atlas";
        FrameStats batched;
        const Image frame = drawWith(true, batched, plain);
        int differing = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) differing += frame.at(x, y) != expected.at(x, y);
        }
        EXPECT_EQ(differing, 0) << what;
        EXPECT_EQ(batched.commands, single.commands) << what;
        EXPECT_EQ(batched.triangles, single.triangles) << what;
        EXPECT_EQ(batched.culled, single.culled) << what;
        EXPECT_LT(batched.drawCalls * 2, single.drawCalls) << what;
    }
}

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
        item.key.order = order;
        renderer().drawSprite(item);
    };
    struct Case {
        const char* what;
        std::vector<RectF> rects;  // drawn stripes, plain, stripes, plain, ... in that order
        std::size_t drawCalls;
    };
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
        const SpriteHandle stripes = renderer().sprites().sprite("stripes");
        for (int i = 0; i < 6; ++i) {
            const float at = static_cast<float>(i * 10);
            const SortKey key{0, 0.0f, static_cast<float>(i)};
            if (i == 2) {
                std::vector<MeshVertex> moved(triangle);
                for (MeshVertex& vertex : moved) {
                    vertex.position = vertex.position + Vec2{at, at};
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
    EXPECT_EQ(renderer().lastFrameStats().commands, 18u);
    EXPECT_EQ(renderer().lastFrameStats().drawCalls, 2u);
}

}  // namespace
}  // namespace bw::test
