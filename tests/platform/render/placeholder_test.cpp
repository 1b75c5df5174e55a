/*
 * Checks what stands in for a sprite without an image: its label, its colour, the rounded shape
 * behind it, and how the renderer draws it. The first tests call the free functions directly and
 * need no renderer. The later ones use the RenderTest fixture, where a name is looked up as a
 * handle, drawn, flushed, and judged by pixels read back and by captured log lines. The last test
 * checks which names may be looked up in the sprite folder at all.
 */
#include "platform/render/placeholder.h"
#include "render_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

namespace bw::test {

using namespace render;

namespace {

TEST(PlaceholderLabel, TakesTheFirstLettersOfTheNamesWords) {
    // Folders are dropped, and words split at separators or at a capital inside a name. A lone
    // word gives two letters, a run of digits stays whole ("item_12" gives "I12"), and at most
    // three words count, so "boardItemCoinStack" stops at "BIC". A name without letters or digits
    // gives "?".
    const std::array<std::pair<const char*, const char*>, 9> cases{{
        {"coin", "Co"},
        {"ui/green_button", "GB"},
        {"item_12", "I12"},
        {"boardItemCoinStack", "BIC"},
        {"a", "A"},
        {"42", "42"},
        {"atlas/big-red-round-box", "BRR"},
        {"__", "?"},
        {"", "?"},
    }};
    for (const auto& [name, label] : cases) EXPECT_EQ(placeholderLabel(name), label) << name;
}

TEST(PlaceholderColor, IsStablePerNameAndDiffersBetweenNames) {
    EXPECT_EQ(placeholderColor("ui/coin"), placeholderColor("ui/coin"));
    EXPECT_NE(placeholderColor("ui/coin"), placeholderColor("ui/gem"));
    const Color color = placeholderColor("anything");
    EXPECT_EQ(color.a, 1.0f);
    EXPECT_GT(color.luminance(), 0.2f);
}

float triangleArea(Vec2 a, Vec2 b, Vec2 c) {
    return 0.5f * std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
}

TEST(RoundedRect, CoversTheRectangleLessItsCornersWithoutOverlap) {
    struct Case {
        RectF rect;
        float radius;
        float usedRadius;
    };
    // The second case asks for a radius of 40 on a 30 x 30 square and must get 15, half the side;
    // the third has square corners.
    for (const Case& c :
         {Case{{10, 20, 100, 50}, 10.0f, 10.0f}, Case{{0, 0, 30, 30}, 40.0f, 15.0f}, Case{{5, 5, 8, 4}, 0.0f, 0.0f}}) {
        const int segments = 4;
        Triangles shape{{{1, 1}}, {0, 0, 0}};  // replaced, not added to
        roundedRect(c.rect, c.radius, segments, shape);
        ASSERT_EQ(shape.indices.size() % 3, 0u);
        // Summing triangle areas catches overlaps as well as gaps, since doubly covered ground
        // counts twice.
        float area = 0.0f;
        for (std::size_t i = 0; i < shape.indices.size(); i += 3) {
            area += triangleArea(shape.points[shape.indices[i]], shape.points[shape.indices[i + 1]],
                                 shape.points[shape.indices[i + 2]]);
        }
        for (const Vec2& p : shape.points) {
            EXPECT_GE(p.x, c.rect.x - 1e-4f);
            EXPECT_LE(p.x, c.rect.right() + 1e-4f);
            EXPECT_GE(p.y, c.rect.y - 1e-4f);
            EXPECT_LE(p.y, c.rect.bottom() + 1e-4f);
        }
        // Each corner square loses what its polygonal quarter circle does not cover.
        const float r = c.usedRadius;
        // A quarter circle of four triangles, each spanning 22.5 degrees. For r = 10 the fan is
        // about 76.5, so the 100 x 50 rectangle should measure 5000 - 4 * 23.5, about 4906.
        const float fan = 0.5f * r * r * segments * std::sin(std::numbers::pi_v<float> / (2.0f * segments));
        EXPECT_NEAR(area, c.rect.width * c.rect.height - 4.0f * (r * r - fan), 1e-2f);
    }
}

TEST_F(RenderTest, MissingSpriteDrawsAPlaceholderAndIsLoggedOnce) {
    const SpriteHandle sprite = renderer().sprites().sprite("ui/missing_thing");
    ASSERT_FALSE(sprite->hasImage());
    EXPECT_EQ(renderer().sprites().sprite("ui/missing_thing"), sprite);
    SpriteDraw item;
    item.sprite = sprite;
    item.position = {100, 80};
    item.size = {120, 100};
    // Three frames, because the log line must come once per name and not once per draw.
    for (int frame = 0; frame < 3; ++frame) {
        renderer().drawSprite(item);
        renderer().flush();
    }
    const Image frame = renderer().readPixels();
    const Rgba8 fill = Rgba8::from(placeholderColor("ui/missing_thing"));
    // Inside, away from the label: the name's colour; the rounded corner leaves the background.
    EXPECT_TRUE(nearColor(frame.at(50, 80), fill, 1));
    // The item spans x 40 to 160 and y 30 to 130, so this pixel lies just inside its corner and
    // the next one just above its top edge.
    EXPECT_TRUE(nearColor(frame.at(41, 31), kBackground, 0));
    EXPECT_TRUE(nearColor(frame.at(100, 25), kBackground, 0));
    // The label "MT" is printed across the centre in the label colour.
    const Rgba8 ink = Rgba8::from(placeholderLabelColor(placeholderColor("ui/missing_thing")));
    int inkPixels = 0;
    for (int y = 60; y < 100; ++y) {
        for (int x = 60; x < 140; ++x) inkPixels += nearColor(frame.at(x, y), ink, 10) ? 1 : 0;
    }
    EXPECT_GT(inkPixels, 50);
    // One line mentions the name and one line has the full wording, so together they show it is
    // the same line.
    EXPECT_EQ(loggedLines("ui/missing_thing").size(), 1u);
    EXPECT_EQ(loggedLines("[Render] No image for sprite \"ui/missing_thing\"; drawing a placeholder").size(), 1u);
}

TEST_F(RenderTest, PlaceholderFollowsTintAlpha) {
    SpriteDraw item;
    item.sprite = renderer().sprites().sprite("gone");
    item.position = {100, 80};
    item.size = {100, 100};
    item.color = Color::white().withAlpha(0.0f);
    renderer().drawSprite(item);
    const Image frame = drawFrame();
    // The points cover the body and the centre, where the label goes, so a label that ignored the
    // tint's alpha would show.
    for (const auto& [x, y] : std::array<std::pair<int, int>, 3>{{{60, 80}, {100, 80}, {100, 50}}}) {
        EXPECT_TRUE(nearColor(frame.at(x, y), kBackground, 0));
    }
}

TEST_F(RenderTest, NamesThatLeaveTheSpriteFolderAreNotRead) {
    // A real image one level above the root must not be reachable.
    const std::filesystem::path outside = spriteRoot().parent_path() / (spriteRoot().filename().string() + "_out.png");
    ASSERT_TRUE(solidImage(4, 4, {255, 0, 0, 255}).savePng(outside));
    // The extension is left off, as sprite names carry none; with it the lookup would miss the
    // file for the wrong reason.
    const std::string escaping = "../" + outside.stem().string();
    EXPECT_FALSE(renderer().sprites().sprite(escaping)->hasImage());
    EXPECT_FALSE(renderer().sprites().sprite(std::filesystem::path(outside).replace_extension().string())->hasImage());
    EXPECT_EQ(loggedLines("is not a relative name").size(), 2u);
    // The file lies beside the sprite folder, not in it, so it is removed by hand.
    std::filesystem::remove(outside);
}

}  // namespace
}  // namespace bw::test
