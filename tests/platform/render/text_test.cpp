/*
 * Tests text from line breaking up to pixels. The first two tests check how strings are broken at
 * a maximum width; the others use a renderer, where measure() gives the size of a block and
 * findInk() finds where a drawn frame differs from its background, so the two can be compared.
 * Fonts that can't be opened and large numbers of different lines are covered at the end.
 */
#include "platform/render/text_layout.h"
#include "render_fixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace bw::test {

using namespace render;

namespace {

TEST(BreakLines, SplitsAtNewlinesAndWrapsAtSpaces) {
    struct Case {
        const char* text;
        float maxWidth;
        std::vector<std::string> expected;
    };
    // The expected lines work out at 10 units a byte, and a maximum of 0 means no wrapping. At 50,
    // the 17 letter word is cut after 5, 10 and 15 letters, and its rest shares a line with the
    // next word, as "rd y" takes 40. At 5 not even one letter fits, yet a line still takes one, so
    // breaking comes to an end.
    const std::array cases{
        Case{"one line", 0.0f, {"one line"}},
        Case{"a\nb\r\nc", 0.0f, {"a", "b", "c"}},
        Case{"trailing\n", 0.0f, {"trailing", ""}},
        Case{"", 50.0f, {""}},
        Case{"fits exactly", 120.0f, {"fits exactly"}},
        Case{"the quick brown fox", 100.0f, {"the quick", "brown fox"}},
        Case{"wide   gaps here", 60.0f, {"wide", "gaps", "here"}},
        Case{"unbreakable", 40.0f, {"unbr", "eaka", "ble"}},
        Case{"x averyverylongword y", 50.0f, {"x", "avery", "veryl", "ongwo", "rd y"}},
        Case{"para one\n\npara two", 80.0f, {"para one", "", "para two"}},
        Case{"ab", 5.0f, {"a", "b"}},
    };
    for (const Case& c : cases) EXPECT_EQ(lines(c.text, c.maxWidth), c.expected) << c.text;
}

TEST(BreakLines, CutsLongWordsBetweenCodePointsNotBytes) {
    // "é" is two bytes: 20 units each, so three fit in 60.
    EXPECT_EQ(lines("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 60.0f),
              (std::vector<std::string>{"\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9"}));
}

// Bounding box of pixels that differ from the background.
struct InkBox {
    // Starts inside out, beyond the frame on both sides, so the first ink pixel sets all four
    // edges. With no ink, right stays below left.
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    int count = 0;
};

// Right and bottom are the last ink pixels themselves, not one past them. The comparison is exact,
// so faint edge pixels of a glyph count too.
InkBox findInk(const Image& frame, Rgba8 background) {
    InkBox box;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            if (frame.at(x, y) == background) continue;
            box.left = std::min(box.left, x), box.right = std::max(box.right, x);
            box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
            ++box.count;
        }
    }
    return box;
}

TEST_F(RenderTest, MeasureGrowsWithTextSizeAndLines) {
    FontLibrary& fonts = renderer().fonts();
    ASSERT_TRUE(fonts.available(FontFace::Regular));
    ASSERT_TRUE(fonts.available(FontFace::Bold));
    const TextStyle style{FontFace::Regular, 20.0f};
    const Vec2 one = fonts.measure("Hello", style);
    const Vec2 longer = fonts.measure("Hello, world", style);
    const Vec2 twoLines = fonts.measure("Hello\nHello", style);
    const Vec2 doubled = fonts.measure("Hello", {FontFace::Regular, 40.0f});
    EXPECT_GT(one.x, 20.0f);
    EXPECT_GT(one.y, 18.0f);
    EXPECT_GT(longer.x, one.x * 1.8f);
    EXPECT_FLOAT_EQ(longer.y, one.y);
    EXPECT_FLOAT_EQ(twoLines.x, one.x);
    EXPECT_GT(twoLines.y, one.y * 1.8f);
    // Glyph widths need not double exactly with the size, so a few pixels are allowed.
    EXPECT_NEAR(doubled.x, one.x * 2.0f, 3.0f);
    EXPECT_GT(fonts.measure("Hello", {FontFace::Bold, 20.0f}).x, one.x);
    EXPECT_EQ(fonts.measure("", style).x, 0.0f);
}

TEST_F(RenderTest, WrappedTextStaysWithinItsMaxWidth) {
    const TextStyle style{FontFace::Regular, 16.0f};
    const char* text = "a few words that do not fit on one short line";
    const Vec2 unwrapped = renderer().fonts().measure(text, style);
    const Vec2 wrapped = renderer().fonts().measure(text, style, 80.0f);
    EXPECT_LE(wrapped.x, 80.0f);
    EXPECT_GT(wrapped.y, unwrapped.y * 3.0f);
}

TEST_F(RenderTest, TextIsDrawnInsideItsMeasuredRectangleInItsColour) {
    TextDraw text;
    text.text = "Bellwick 42";
    text.style = {FontFace::Bold, 24.0f};
    text.position = {30, 50};
    text.color = Color::fromBytes(250, 220, 40);
    const Vec2 size = renderer().fonts().measure(text.text, text.style);
    renderer().drawText(text);
    const Image frame = drawFrame();
    const InkBox ink = findInk(frame, kBackground);
    // Without ink the box holds its starting values and the bounds below would mean nothing, so
    // the test stops here.
    ASSERT_GT(ink.count, 100);
    EXPECT_GE(ink.left, 30);
    EXPECT_GE(ink.top, 50);
    EXPECT_LE(ink.right, 30 + static_cast<int>(std::ceil(size.x)));
    EXPECT_LE(ink.bottom, 50 + static_cast<int>(std::ceil(size.y)));
    // Glyphs span most of the measured box.
    EXPECT_GT(ink.right - ink.left, size.x * 0.8f);
    // Solid glyph pixels carry the text colour.
    int solid = 0;
    // A match adds 1 to the count. Glyph edges blend with the background, so just the pixels close
    // to the full text colour are counted.
    for (int y = ink.top; y <= ink.bottom; ++y) {
        for (int x = ink.left; x <= ink.right; ++x) solid += nearColor(frame.at(x, y), {250, 220, 40, 255}, 3);
    }
    EXPECT_GT(solid, 30);
}

TEST_F(RenderTest, PivotAndAlignmentPlaceTextLines) {
    const TextStyle style{FontFace::Regular, 18.0f};
    const Vec2 block = renderer().fonts().measure("wide line\nab", style);
    TextDraw text;
    text.text = "wide line\nab";
    text.style = style;
    text.position = {100, 80};
    text.pivot = {0.5f, 0.5f};
    text.align = TextAlign::Right;
    text.color = Color::white();
    renderer().drawText(text);
    const Image frame = drawFrame();
    const InkBox ink = findInk(frame, kBackground);
    // With the pivot in the middle the block centres on x 100; the slack covers blank margins
    // beside the glyphs.
    EXPECT_NEAR((ink.left + ink.right) * 0.5f, 100.0f, 3.0f);
    EXPECT_GE(ink.top, static_cast<int>(80 - block.y * 0.5f) - 1);
    // The short second line sits at the right edge: its row has no ink in the block's left half.
    const int secondLineRow = static_cast<int>(80 + block.y * 0.25f);
    int leftInk = 0, rightInk = 0;
    for (int y = secondLineRow - 4; y <= secondLineRow + 4; ++y) {
        for (int x = ink.left; x <= ink.right; ++x) {
            if (frame.at(x, y) == kBackground) continue;
            (x < 100 ? leftInk : rightInk)++;
        }
    }
    EXPECT_EQ(leftInk, 0);
    EXPECT_GT(rightInk, 0);
}

TEST_F(RenderTest, TextThroughAScaledViewIsPrintedAtScreenSize) {
    TextDraw text;
    text.text = "Scaled";
    text.style = {FontFace::Regular, 10.0f};
    text.position = {10, 10};
    text.color = Color::white();
    // Size 10 through a scale of 3 should measure like size 30, and the position 10 lands on pixel
    // 30.
    const Vec2 size = renderer().fonts().measure(text.text, {FontFace::Regular, 30.0f});
    renderer().setView(Transform2D::scaling(3.0f, 3.0f));
    renderer().drawText(text);
    const InkBox ink = findInk(drawFrame(), kBackground);
    EXPECT_NEAR(ink.right - ink.left, size.x, size.x * 0.15f);
    EXPECT_GE(ink.left, 30);
}

TEST_F(RenderTest, MissingFontIsLoggedOnceAndDrawsNothing) {
    RendererOptions options;
    options.fonts.directory = spriteRoot() / "no-fonts-here";
    // The new renderer takes its clear colour from these options, so it is given again; findInk()
    // compares against it.
    options.clearColor = Color::fromBytes(kBackground.r, kBackground.g, kBackground.b);
    recreateRenderer(options);
    EXPECT_FALSE(renderer().fonts().available(FontFace::Regular));
    EXPECT_EQ(renderer().fonts().measure("text", {}).x, 0.0f);
    TextDraw text;
    text.text = "nothing";
    renderer().drawText(text);
    renderer().drawText(text);
    const Image frame = drawFrame();
    EXPECT_EQ(findInk(frame, kBackground).count, 0);
    // By now available(), measure() and two draws have asked for the font, yet the failure is
    // logged once.
    EXPECT_EQ(loggedLines("DejaVuSans.ttf could not be opened").size(), 1u);
    // Placeholders still draw, without their label.
    SpriteDraw item;
    item.sprite = renderer().sprites().sprite("no_label");
    item.position = {100, 80};
    item.size = {60, 60};
    renderer().drawSprite(item);
    EXPECT_TRUE(nearColor(drawFrame().at(100, 80), Rgba8::from(item.sprite->placeholderColor()), 1));
}

TEST_F(RenderTest, ManyDistinctTextsDoNotGrowTheCachesWithoutBound) {
    TextDraw text;
    text.style = {FontFace::Regular, 8.0f};
    std::string line;
    for (int i = 0; i < 5000; ++i) {
        line = fmt::format("line {}", i);
        text.text = line;
        renderer().drawText(text);
        // Flushes after i is 99, 199 and so on, so the 5000 lines pass through the cache in 50
        // batches instead of one.
        if (i % 100 == 99) renderer().flush();
    }
    renderer().flush();
    EXPECT_LE(renderer().fonts().cachedLineTextures(), FontLibrary::kMaxCachedLines);
    // Still drawing correctly after many evictions.
    text.text = "after";
    text.position = {50, 50};
    text.color = Color::white();
    renderer().drawText(text);
    EXPECT_GT(findInk(drawFrame(), kBackground).count, 10);
}

}  // namespace
}  // namespace bw::test
