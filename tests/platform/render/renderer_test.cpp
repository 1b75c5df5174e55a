/*
 * Checks the renderer's drawing by comparing single pixels and the frame statistics with values
 * worked out by hand. Tests queue sprites, meshes or text, then flush, which sorts the queue by
 * key, draws it into the current target and leaves it empty for the next frame. The sampled pixels
 * mostly sit just inside or just outside an expected edge, so a shift of one pixel fails.
 * Statistics describe the latest flush only, so they are read before another one.
 */
#include "platform/render/camera.h"
#include "platform/render/render_texture.h"
#include "render_fixture.h"

#include <gtest/gtest.h>

#include <array>

namespace bw::test {

using namespace render;

namespace {

constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};

// The pivot is set to the top left corner, so the rectangle's numbers are the pixels covered when
// no view is set. The sprite stays unset, which draws a plain colour.
SpriteDraw plainQuad(RectF rect, Color color, SortKey key = {}) {
    SpriteDraw quad;
    quad.position = {rect.x, rect.y};
    quad.size = {rect.width, rect.height};
    quad.pivot = {0.0f, 0.0f};
    quad.color = color;
    quad.key = key;
    return quad;
}

// Left half red, right half blue; top rows green when `greenTop`.
Image twoToneImage(bool greenTop = false) {
    Image image(16, 16, kRed);
    for (int y = 0; y < 16; ++y) {
        for (int x = 8; x < 16; ++x) image.set(x, y, kBlue);
    }
    if (greenTop) {
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 16; ++x) image.set(x, y, kGreen);
        }
    }
    return image;
}

TEST_F(RenderTest, EmptyFrameShowsTheClearColour) {
    const Image frame = drawFrame();
    ASSERT_EQ(frame.width(), kWidth);
    ASSERT_EQ(frame.height(), kHeight);
    EXPECT_TRUE(nearColor(frame.at(0, 0), kBackground, 0));
    EXPECT_TRUE(nearColor(frame.at(kWidth - 1, kHeight - 1), kBackground, 0));
}

TEST_F(RenderTest, PlainQuadCoversExactlyItsRectangle) {
    renderer().drawSprite(plainQuad({40, 30, 60, 50}, Color::fromBytes(200, 100, 50)));
    const Image frame = drawFrame();
    EXPECT_TRUE(nearColor(frame.at(70, 55), {200, 100, 50, 255}, 0));
    EXPECT_TRUE(nearColor(frame.at(40, 30), {200, 100, 50, 255}, 0));
    // Right and bottom edges are exclusive: 40 + 60 = 100 and 30 + 50 = 80, so (99, 79) is the
    // last pixel covered.
    EXPECT_TRUE(nearColor(frame.at(99, 79), {200, 100, 50, 255}, 0));
    EXPECT_TRUE(nearColor(frame.at(39, 55), kBackground, 0));
    EXPECT_TRUE(nearColor(frame.at(100, 55), kBackground, 0));
    EXPECT_TRUE(nearColor(frame.at(70, 80), kBackground, 0));
}

TEST_F(RenderTest, SpriteShowsItsImageAndTintMultiplies) {
    // The file has to exist before the name is looked up, or the handle would have no image.
    writeSprite("tones", twoToneImage());
    SpriteDraw sprite = plainQuad({20, 20, 80, 80}, Color::white());
    sprite.sprite = renderer().sprites().sprite("tones");
    ASSERT_TRUE(sprite.sprite->hasImage());
    EXPECT_EQ(sprite.sprite->width(), 16);
    renderer().drawSprite(sprite);
    sprite.position = {110, 20};
    sprite.color = Color{1.0f, 1.0f, 1.0f, 1.0f} * Color::fromBytes(128, 255, 255);
    renderer().drawSprite(sprite);
    const Image frame = drawFrame();
    EXPECT_TRUE(nearColor(frame.at(40, 60), kRed, 2));
    EXPECT_TRUE(nearColor(frame.at(80, 60), kBlue, 2));
    // The second copy spans x 110 to 190, so x = 130 falls in its red half: red 255 times 128 /
    // 255 gives 128.
    EXPECT_TRUE(nearColor(frame.at(130, 60), {128, 0, 0, 255}, 2));
}

TEST_F(RenderTest, FlipAndUvRectChooseWhatIsShown) {
    writeSprite("tones", twoToneImage());
    SpriteDraw flipped = plainQuad({20, 20, 80, 80}, Color::white());
    flipped.sprite = renderer().sprites().sprite("tones");
    flipped.flipX = true;
    renderer().drawSprite(flipped);
    SpriteDraw rightHalf = plainQuad({110, 20, 80, 80}, Color::white());
    rightHalf.sprite = flipped.sprite;
    // The uv rectangle is x, y, width and height as fractions of the image. This one starts at the
    // middle column, so blue fills the quad from edge to edge.
    rightHalf.uv = {0.5f, 0.0f, 0.5f, 1.0f};
    renderer().drawSprite(rightHalf);
    const Image frame = drawFrame();
    EXPECT_TRUE(nearColor(frame.at(40, 60), kBlue, 2));
    EXPECT_TRUE(nearColor(frame.at(80, 60), kRed, 2));
    EXPECT_TRUE(nearColor(frame.at(115, 60), kBlue, 2));
    EXPECT_TRUE(nearColor(frame.at(185, 60), kBlue, 2));
}

TEST_F(RenderTest, AlphaBlendsOverWhatIsBelow) {
    renderer().drawSprite(plainQuad({0, 0, 100, 100}, Color::fromBytes(255, 0, 0), {0, 0.0f}));
    renderer().drawSprite(plainQuad({50, 0, 100, 100}, Color::fromBytes(0, 0, 255).withAlpha(0.5f), {0, 1.0f}));
    const Image frame = drawFrame();
    EXPECT_TRUE(nearColor(frame.at(25, 50), kRed, 2));
    EXPECT_TRUE(nearColor(frame.at(75, 50), {128, 0, 128, 255}, 2));
    // Half blue over the clear colour {20, 30, 40}: 20 / 2 = 10, 30 / 2 = 15 and (255 + 40) / 2 =
    // 147.5, which rounds to 148.
    EXPECT_TRUE(nearColor(frame.at(125, 50), {10, 15, 148, 255}, 2));
}

TEST_F(RenderTest, LargerKeyIsOnTopWhateverTheSubmissionOrder) {
    struct Case {
        SortKey below;
        SortKey above;
    };
    const std::array cases{
        Case{{0, 0.0f, 0.0f}, {0, 0.0f, 1.0f}},    // order
        Case{{0, 0.0f, 9.0f}, {0, 1.0f, 0.0f}},    // depth before order
        Case{{0, 5.0f, 9.0f}, {1, 0.0f, 0.0f}},    // layer before depth
        Case{{0, -3.0f, 0.0f}, {0, -2.0f, 0.0f}},  // negative depths (world z 3 lies behind z 2)
    };
    for (const Case& c : cases) {
        // The upper quad is submitted first, so drawing in submission order would leave red on top
        // and fail.
        renderer().drawSprite(plainQuad({0, 0, 100, 100}, Color::fromBytes(0, 255, 0), c.above));
        renderer().drawSprite(plainQuad({0, 0, 100, 100}, Color::fromBytes(255, 0, 0), c.below));
        // Reading the frame also flushes, so each case starts with an empty queue.
        EXPECT_TRUE(nearColor(drawFrame().at(50, 50), kGreen, 0));
    }
}

TEST_F(RenderTest, EqualKeysKeepSubmissionOrder) {
    // Quad i starts at x = 5 * i, and even ones are red. At x = 92 the topmost is quad 18, which
    // starts at 90 and is red; at x = 97 it is quad 19, which is blue. A sort that did not keep
    // equal keys in order could change these strips.
    for (int i = 0; i < 20; ++i) {
        const Color color = i % 2 == 0 ? Color::fromBytes(255, 0, 0) : Color::fromBytes(0, 0, 255);
        renderer().drawSprite(plainQuad({static_cast<float>(i * 5), 0, 100, 100}, color, {0, 1.0f, 2.0f}));
    }
    const Image frame = drawFrame();
    // Each later quad covers the earlier ones from its left edge on.
    EXPECT_TRUE(nearColor(frame.at(2, 50), kRed, 0));
    EXPECT_TRUE(nearColor(frame.at(7, 50), kBlue, 0));
    EXPECT_TRUE(nearColor(frame.at(97, 50), kBlue, 0));
    EXPECT_TRUE(nearColor(frame.at(92, 50), kRed, 0));
    EXPECT_TRUE(nearColor(frame.at(87, 50), kBlue, 0));
}

TEST_F(RenderTest, ClipCutsAQuadAndAnEmptyClipHidesIt) {
    SpriteDraw clipped = plainQuad({10, 10, 100, 100}, Color::fromBytes(255, 0, 0));
    clipped.clip = RectF{0, 0, 60, 200};
    renderer().drawSprite(clipped);
    SpriteDraw hidden = plainQuad({120, 10, 50, 50}, Color::fromBytes(255, 0, 0));
    // A clip of zero width drops the item when it is submitted, so it is missing even from the
    // command count checked below. An item outside the target is counted and then culled.
    hidden.clip = RectF{120, 10, 0, 50};
    renderer().drawSprite(hidden);
    const Image frame = drawFrame();
    EXPECT_TRUE(nearColor(frame.at(59, 50), kRed, 0));
    EXPECT_TRUE(nearColor(frame.at(60, 50), kBackground, 0));
    EXPECT_TRUE(nearColor(frame.at(100, 50), kBackground, 0));
    EXPECT_TRUE(nearColor(frame.at(140, 30), kBackground, 0));
    EXPECT_EQ(renderer().lastFrameStats().commands, 1u);
}

TEST_F(RenderTest, BatchesFollowTextureAndClipInDrawOrder) {
    // Small images share an atlas texture, so the other texture here is the translucent plain quads' none.
    writeSprite("a", solidImage(4, 4, kRed));
    const SpriteHandle a = renderer().sprites().sprite("a");
    const SpriteHandle b = nullptr;
    const auto draw = [&](SpriteHandle sprite, float order, std::optional<RectF> clip = std::nullopt) {
        // All quads share one rectangle and differ only in sprite, clip and order, so nothing else
        // can split a batch.
        SpriteDraw item = plainQuad({0, 0, 10, 10}, Color::white().withAlpha(sprite ? 1.0f : 0.5f), {0, 0.0f, order});
        item.sprite = sprite;
        item.clip = clip;
        renderer().drawSprite(item);
    };
    // Submitted a, b, a, a but sorted a(0) a(1) b(2) a(3): three runs.
    draw(a, 0.0f);
    draw(b, 2.0f);
    draw(a, 1.0f);
    draw(a, 3.0f);
    renderer().flush();
    EXPECT_EQ(renderer().lastFrameStats().commands, 4u);
    EXPECT_EQ(renderer().lastFrameStats().drawCalls, 3u);
    // Four quads of two triangles each; batching lowers the draw calls, not the triangles.
    EXPECT_EQ(renderer().lastFrameStats().triangles, 8u);

    // The texture is the same in all three, so the change of clip alone makes the second draw
    // call. The two equal clips share it.
    draw(a, 0.0f);
    draw(a, 1.0f, RectF{0, 0, 5, 5});
    draw(a, 2.0f, RectF{0, 0, 5, 5});
    renderer().flush();
    EXPECT_EQ(renderer().lastFrameStats().drawCalls, 2u);
}

TEST_F(RenderTest, ItemsWhollyOutsideTheTargetAreLeftOut) {
    struct Case {
        const char* what;
        RectF rect;
        bool drawn;
    };
    const std::vector<Case> cases{
        {"inside", {10, 10, 20, 20}, true},
        {"across the left edge", {-15, 10, 20, 20}, true},
        {"a pixel past the right edge", {static_cast<float>(kWidth) + 1.0f, 10, 20, 20}, false},
        {"above", {10, -40, 20, 20}, false},
        {"below", {10, static_cast<float>(kHeight) + 5.0f, 20, 20}, false},
    };
    for (const Case& test : cases) {
        SpriteDraw item = plainQuad(test.rect, Color::fromBytes(255, 0, 0), {});
        renderer().drawSprite(item);
        const Image frame = drawFrame();
        const FrameStats stats = renderer().lastFrameStats();
        // Culling happens at the flush, so a culled item still counts as a command.
        EXPECT_EQ(stats.commands, 1u) << test.what;
        EXPECT_EQ(stats.culled, test.drawn ? 0u : 1u) << test.what;
        EXPECT_EQ(stats.drawCalls, test.drawn ? 1u : 0u) << test.what;
        if (test.drawn) {
            // Picks a column inside the visible part: the quad from -15 to 5 is sampled at x = 2,
            // the inner one at x = 12.
            const int x = std::max(0, static_cast<int>(test.rect.x)) + 2;
            EXPECT_TRUE(nearColor(frame.at(x, 15), Rgba8{255, 0, 0, 255}, 0)) << test.what;
        }
    }
}

TEST_F(RenderTest, ItemsAreKeptOrLeftOutByTheTargetTheyAreFlushedInto) {
    // A target texture wider than the screen: a quad past the screen's right edge lies inside it.
    RenderTexture target(renderer(), {kWidth + 100, 40});
    SDL_Renderer* sdl = renderer().backend().sdlRenderer();
    SDL_Texture* screen = SDL_GetRenderTarget(sdl);
    // The renderer draws into whatever target SDL has set when it flushes, so the flush must come
    // before the screen is put back.
    SDL_SetRenderTarget(sdl, target.sdlTexture());
    renderer().drawSprite(plainQuad({kWidth + 20.0f, 10, 20, 20}, Color::fromBytes(255, 0, 0)));
    renderer().drawSprite(plainQuad({10, 50, 20, 20}, Color::fromBytes(0, 255, 0)));  // below the target
    renderer().flush();
    SDL_SetRenderTarget(sdl, screen);
    // The count alone does not settle it. Judged by the 200 x 160 screen, the red quad would be
    // culled and the green one kept, which also makes one. The red pixel below tells the two
    // apart.
    EXPECT_EQ(renderer().lastFrameStats().culled, 1u);
    EXPECT_TRUE(nearColor(target.readPixels({kWidth + 30, 20, 1, 1}).at(0, 0), Rgba8{255, 0, 0, 255}, 0));
}

TEST_F(RenderTest, ItemsWithoutAreaDrawNothing) {
    const SpriteHandle missing = renderer().sprites().sprite("missing");
    // Zero and negative sizes are tried on both axes, with a plain quad and with a placeholder.
    // Unlike items outside the target, these are dropped on submission, and so is text of size
    // zero, so no command is counted.
    for (const Vec2 size : {Vec2{0, 10}, Vec2{10, 0}, Vec2{-20, 20}, Vec2{20, -20}}) {
        for (const SpriteHandle sprite : {SpriteHandle{nullptr}, missing}) {
            SpriteDraw item = plainQuad({50, 50, size.x, size.y}, Color::white());
            item.sprite = sprite;
            renderer().drawSprite(item);
        }
    }
    TextDraw text;
    text.text = "zero";
    text.style.size = 0.0f;
    renderer().drawText(text);
    renderer().flush();
    EXPECT_EQ(renderer().lastFrameStats().commands, 0u);
}

TEST_F(RenderTest, PivotAndRotationPlaceTheQuad) {
    // A 60 x 20 bar rotated a quarter turn about its centre stands upright.
    SpriteDraw bar = plainQuad({100, 80, 60, 20}, Color::fromBytes(255, 0, 0));
    bar.pivot = {0.5f, 0.5f};
    bar.rotationDegrees = 90.0f;
    renderer().drawSprite(bar);
    const Image frame = drawFrame();
    // Upright, the bar covers x 90 to 110 and y 50 to 110. The two background points at x = 125
    // and x = 75 would be red if it still lay flat.
    EXPECT_TRUE(nearColor(frame.at(100, 55), kRed, 0));
    EXPECT_TRUE(nearColor(frame.at(100, 105), kRed, 0));
    EXPECT_TRUE(nearColor(frame.at(125, 80), kBackground, 0));
    EXPECT_TRUE(nearColor(frame.at(75, 80), kBackground, 0));
}

TEST_F(RenderTest, RotationIsCounterClockwiseOnScreen) {
    // A quad hanging right of its pivot swings up, to the pivot's top side, under +90 degrees.
    SpriteDraw arm = plainQuad({100, 80, 40, 10}, Color::fromBytes(255, 0, 0));
    arm.pivot = {0.0f, 0.5f};
    arm.rotationDegrees = 90.0f;
    renderer().drawSprite(arm);
    const Image frame = drawFrame();
    // The arm now covers y 40 to 80 above the pivot. Turned clockwise it would reach (100, 100),
    // and without rotation (120, 80); both are checked to be empty.
    EXPECT_TRUE(nearColor(frame.at(100, 60), kRed, 0));
    EXPECT_TRUE(nearColor(frame.at(100, 100), kBackground, 0));
    EXPECT_TRUE(nearColor(frame.at(120, 80), kBackground, 0));
}

TEST_F(RenderTest, ImagesStayUprightThroughAYUpCamera) {
    writeSprite("tones", twoToneImage(true));
    const OrthographicCamera camera({0.0f, 0.0f}, 8.0f, {0, 0, kWidth, kHeight});  // 10 pixels per unit
    renderer().setView(camera.viewTransform());
    SpriteDraw sprite;
    sprite.sprite = renderer().sprites().sprite("tones");
    sprite.position = {0.0f, 0.0f};
    sprite.size = {8.0f, 8.0f};
    // Pivots count from the image's top even when the view's y axis points up, so y = 1 is the
    // bottom edge.
    sprite.pivot = {0.5f, 1.0f};  // bottom centre sits on the world origin
    renderer().drawSprite(sprite);
    const Image frame = drawFrame();
    const Vec2 origin = camera.worldToScreen({0.0f, 0.0f});
    EXPECT_TRUE(nearColor(frame.at(static_cast<int>(origin.x) - 20, static_cast<int>(origin.y) - 5), kRed, 2));
    EXPECT_TRUE(nearColor(frame.at(static_cast<int>(origin.x) + 20, static_cast<int>(origin.y) - 5), kBlue, 2));
    // The sprite is 80 pixels high and the green rows are its top quarter, 60 to 80 pixels above
    // the origin. Finding green 75 pixels up shows the image is not upside down.
    EXPECT_TRUE(nearColor(frame.at(static_cast<int>(origin.x) - 20, static_cast<int>(origin.y) - 75), kGreen, 2));
    EXPECT_TRUE(nearColor(frame.at(static_cast<int>(origin.x), static_cast<int>(origin.y) + 5), kBackground, 0));
}

TEST_F(RenderTest, MeshDrawsTrianglesWithVertexColours) {
    const std::array vertices{
        MeshVertex{{0, 0}, {}, Color::fromBytes(255, 0, 0)},
        MeshVertex{{100, 0}, {}, Color::fromBytes(255, 0, 0)},
        MeshVertex{{100, 100}, {}, Color::fromBytes(0, 0, 255)},
        MeshVertex{{0, 100}, {}, Color::fromBytes(0, 0, 255)},
    };
    // Two triangles that share the diagonal from vertex 0 to vertex 2. Colours run evenly from the
    // top edge to the bottom one, also across that diagonal.
    const std::array indices{0, 1, 2, 0, 2, 3};
    MeshDraw mesh;
    mesh.vertices = vertices;
    mesh.indices = indices;
    renderer().drawMesh(mesh);
    const Image frame = drawFrame();
    // Not pure red even here: the centre of row 1 lies 1.5 percent down, giving red of about 251
    // and blue of about 4, hence the tolerance.
    EXPECT_TRUE(nearColor(frame.at(50, 1), kRed, 6));
    EXPECT_TRUE(nearColor(frame.at(50, 98), kBlue, 6));
    EXPECT_TRUE(nearColor(frame.at(50, 50), {128, 0, 128, 255}, 8));
    EXPECT_TRUE(nearColor(frame.at(150, 50), kBackground, 0));
}

TEST_F(RenderTest, MeshWithBrokenIndicesIsRefused) {
    const std::array vertices{MeshVertex{{0, 0}}, MeshVertex{{10, 0}}, MeshVertex{{0, 10}}};
    // Three vertices allow the indices 0 to 2, so 3 is one too far. The next array has two
    // indices, which make no whole triangle.
    const std::array outside{0, 1, 3};
    const std::array partial{0, 1};
    MeshDraw mesh;
    mesh.vertices = vertices;
    mesh.indices = outside;
    EXPECT_THROW(renderer().drawMesh(mesh), std::invalid_argument);
    mesh.indices = partial;
    EXPECT_THROW(renderer().drawMesh(mesh), std::invalid_argument);
    // Without indices the vertices themselves are taken in threes, so two of them are refused.
    mesh.indices = {};
    mesh.vertices = std::span(vertices).first(2);
    EXPECT_THROW(renderer().drawMesh(mesh), std::invalid_argument);
}

TEST_F(RenderTest, AMeshShowsPartOfALargerMeshThroughItsIndexBase) {
    // Vertices 4..7 of a larger mesh, indexed as in that mesh.
    const std::array vertices{
        MeshVertex{{0, 0}, {}, Color::fromBytes(255, 0, 0)},
        MeshVertex{{100, 0}, {}, Color::fromBytes(255, 0, 0)},
        MeshVertex{{100, 100}, {}, Color::fromBytes(255, 0, 0)},
        MeshVertex{{0, 100}, {}, Color::fromBytes(255, 0, 0)},
    };
    const std::array indices{4, 5, 6, 4, 6, 7};
    MeshDraw mesh;
    mesh.vertices = vertices;
    mesh.indices = indices;
    // The base is subtracted from each index, so 4 to 7 become 0 to 3 in the vertices handed over.
    mesh.indexBase = 4;
    renderer().drawMesh(mesh);
    const Image frame = drawFrame();
    EXPECT_TRUE(nearColor(frame.at(50, 50), kRed, 0));
    EXPECT_TRUE(nearColor(frame.at(150, 50), kBackground, 0));

    // Base 5 turns index 4 into -1, and base 3 turns index 7 into 4, one past the last vertex;
    // both ends of the range are checked.
    for (const int base : {5, 3}) {
        mesh.indexBase = base;
        EXPECT_THROW(renderer().drawMesh(mesh), std::invalid_argument) << base;
    }
    // The valid mesh went out with the frame above, so zero commands here means a refused mesh
    // leaves nothing in the queue.
    renderer().flush();
    EXPECT_EQ(renderer().lastFrameStats().commands, 0u);
}

TEST_F(RenderTest, ClipRectangleFollowsTheView) {
    // The view scales the clip along with the quad: the quad covers 100 x 100 pixels and the clip
    // cuts it at x = 50. An unscaled clip would already cut it at 25.
    renderer().setView(Transform2D::scaling(2.0f, 2.0f));
    SpriteDraw quad = plainQuad({0, 0, 50, 50}, Color::fromBytes(255, 0, 0));
    quad.clip = RectF{0, 0, 25, 50};
    renderer().drawSprite(quad);
    const Image frame = drawFrame();
    EXPECT_TRUE(nearColor(frame.at(49, 50), kRed, 0));
    EXPECT_TRUE(nearColor(frame.at(50, 50), kBackground, 0));
    EXPECT_TRUE(nearColor(frame.at(20, 99), kRed, 0));
}

}  // namespace
}  // namespace bw::test
