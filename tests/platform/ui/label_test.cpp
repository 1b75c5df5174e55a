/*
 * Draws labels through the UI fixture and checks them in two ways: by counting pixels of one
 * colour inside a world rectangle of the rendered frame, and by reading back the printed size and
 * font size. Tests change the label through its setters between reads, so they also show that
 * layout follows the current text, size and overflow mode. Pixel checks need a new frame after
 * each change, while the size checks read the label without drawing first. Thresholds are loose
 * where the exact number depends on glyph shapes, and exact where nothing at all may be drawn.
 */
#include "platform/ui/label.h"
#include "support/ui/ui_fixture.h"

#include <functional>

namespace bw::test {

using namespace ui;

namespace {

// With the default pivot the label's rectangle is centred on its position, so a 500 x 100 label at
// the origin covers x -250 to 250 and y -50 to 50. The rectangles passed to countPixels are worked
// out from that.
class LabelTest : public UiTest {
protected:
    // Font size 60 is the size that the overflow tests compare printedFontSize() against: equal
    // means not shrunk, less means shrunk.
    Label& label(const std::string& text, int width, int height, render::Vec2 position = {}) {
        Label* created = child("label", position).addComponent<Label>();
        created->setSize(width, height);
        created->setFontSize(60);
        created->setText(text);
        return *created;
    }

    // Pixels of the frame inside a world rectangle (x, y: bottom-left) for which `match` holds.
    int countPixels(const render::Image& frame, render::RectF world,
                    const std::function<bool(render::Rgba8)>& match) const {
        // World y grows upwards but image rows grow downwards, so the world rectangle's larger y,
        // which bottom() returns, becomes the first row to scan.
        const render::Vec2 topLeft = toScreen({world.x, world.bottom()});
        const render::Vec2 bottomRight = toScreen({world.right(), world.y});
        int count = 0;
        // The right and lower edges are left out, so rectangles that touch do not count a pixel
        // twice. Nothing is clamped to the frame, so callers must pass a rectangle that lies on
        // the screen.
        for (int y = static_cast<int>(topLeft.y); y < static_cast<int>(bottomRight.y); ++y) {
            for (int x = static_cast<int>(topLeft.x); x < static_cast<int>(bottomRight.x); ++x) {
                if (match(frame.at(x, y))) ++count;
            }
        }
        return count;
    }

    // The four matchers exclude one another, and the gap between their limits leaves out blended
    // pixels at the edges of glyphs. A half-covered white pixel over a dark ground therefore
    // counts as no colour.
    static bool bright(render::Rgba8 p) { return p.r > 200 && p.g > 200 && p.b > 200; }
    static bool reddish(render::Rgba8 p) { return p.r > 180 && p.g < 90 && p.b < 90; }
    static bool bluish(render::Rgba8 p) { return p.b > 180 && p.r < 90 && p.g < 90; }
    static bool yellowish(render::Rgba8 p) { return p.r > 180 && p.g > 180 && p.b < 90; }
};

TEST_F(LabelTest, TextIsDrawnInsideItsRectangle) {
    Label& text = label("Bellwick", 500, 100);
    const render::Image frame = drawnFrame();
    EXPECT_GT(countPixels(frame, {-250, -50, 500, 100}, bright), 200);
    // These two bands start 10 units above and below the label's rectangle and run the whole
    // tested width, so text that spills out vertically is caught.
    EXPECT_EQ(countPixels(frame, {-540, 60, 1080, 200}, bright), 0);
    EXPECT_EQ(countPixels(frame, {-540, -260, 1080, 200}, bright), 0);
    const render::Vec2 printed = text.printedSize();
    EXPECT_GT(printed.x, 100.0f);
    EXPECT_LE(printed.x, 500.0f);
    EXPECT_GT(printed.y, 40.0f);
}

TEST_F(LabelTest, MarkupColoursItsRuns) {
    Label& text = label("[ff0000]MMMM[-][0000ff]MMMM[-]", 600, 100);
    text.setAlignment(LabelAlignment::Left);
    // With the left pivot the rectangle starts at the position instead of being centred on it, so
    // the text begins at x = -300 and the run boundary can be worked out.
    text.setPivot(Pivot::Left);
    text.gameObject().transform().setLocalPosition({-300, 0, 0});
    const render::Image frame = drawnFrame();
    // Both runs print the same four letters, so the colour changes at half the printed width. The
    // 4 units cut off on either side keep boundary pixels out: at a printed width of 400 the left
    // part is -300 to -104 and the right part -96 to 100.
    const float half = text.printedSize().x / 2;
    const render::RectF left{-300, -50, half - 4, 100};
    const render::RectF right{-300 + half + 4, -50, half - 4, 100};
    EXPECT_GT(countPixels(frame, left, reddish), 100);
    EXPECT_EQ(countPixels(frame, left, bluish), 0);
    EXPECT_GT(countPixels(frame, right, bluish), 100);
    EXPECT_EQ(countPixels(frame, right, reddish), 0);
}

TEST_F(LabelTest, MarkupColoursAreTintedUnlessMarkedAsIs) {
    Label& tinted = label("[ff0000]MMMM[-]", 500, 100, {0, 200});
    tinted.setColor(render::Color::fromBytes(0, 0, 255));  // red times blue: black
    // The [c] tag exempts its run from the label's colour, so this red survives the blue tint that
    // blacks out the other label.
    Label& asIs = label("[c][ff0000]MMMM[-][/c]", 500, 100, {0, -200});
    asIs.setColor(render::Color::fromBytes(0, 0, 255));
    const render::Image frame = drawnFrame();
    EXPECT_EQ(countPixels(frame, {-250, 150, 500, 100}, reddish), 0);
    EXPECT_GT(countPixels(frame, {-250, -250, 500, 100}, reddish), 100);
}

TEST_F(LabelTest, WithoutEncodingTheMarkupIsPrinted) {
    Label& text = label("[ff0000]MM", 1000, 100);
    // Free resizing keeps the width of the rectangle from shrinking or wrapping the text, so the
    // two widths compare characters only.
    text.setOverflow(Overflow::ResizeFreely);
    const float withMarkup = text.printedSize().x;
    text.setSupportEncoding(false);
    // Two letters are printed with markup and all ten characters without it, so the width must
    // more than double.
    EXPECT_GT(text.printedSize().x, withMarkup * 2);
    EXPECT_EQ(countPixels(drawnFrame(), {-540, -100, 1080, 200}, reddish), 0);
}

TEST_F(LabelTest, ShadowAndOutlinePrintInTheEffectColour) {
    for (const LabelEffect effect : {LabelEffect::Shadow, LabelEffect::Outline}) {
        SCOPED_TRACE(static_cast<int>(effect));
        Label& text = label("Shade", 500, 100);
        // The count before the effect is switched on is the baseline: yellow found later can only
        // come from the effect. The rectangle is 10 units taller than the label at each end, to
        // take in the 6 unit offset.
        EXPECT_EQ(countPixels(drawnFrame(), {-250, -60, 500, 120}, yellowish), 0);
        text.setEffect(effect);
        text.setEffectColor(render::Color::fromBytes(255, 255, 0));
        text.setEffectDistance({6, 6});
        const render::Image frame = drawnFrame();
        EXPECT_GT(countPixels(frame, {-250, -60, 500, 120}, yellowish), 50);
        EXPECT_GT(countPixels(frame, {-250, -60, 500, 120}, bright), 50) << "the text stays on top";
        // The label of the first pass is yellow by now and has to be gone before the second pass
        // takes its baseline of zero.
        engine::destroy(&text.gameObject());
        step();
    }
}

TEST_F(LabelTest, ShrinkToFitPrintsSmallerUntilTheTextFits) {
    Label& text = label("A rather long line of text", 300, 60);
    EXPECT_LT(text.printedFontSize(), 60.0f);
    const render::Vec2 printed = text.printedSize();
    EXPECT_LE(printed.x, 300.0f);
    EXPECT_LE(printed.y, 60.0f);
    EXPECT_GE(printed.x, 200.0f) << "it stops shrinking once the text fits";
    // With enough room the full size returns, so shrinking is worked out from the set font size
    // and not from the last shrunk one.
    text.setSize(1000, 100);
    EXPECT_EQ(text.printedFontSize(), 60.0f);
}

TEST_F(LabelTest, ShrinkToFitWrapsBeforeItShrinks) {
    Label& text = label("one two", 200, 300);
    EXPECT_EQ(text.printedFontSize(), 60.0f);
    // One line at size 60 is at most 80 high, as the clamp test shows, so more than 100 means that
    // the text broke at the space.
    EXPECT_GT(text.printedSize().y, 100.0f) << "two lines";
}

TEST_F(LabelTest, ShrinkToFitDoesNotCutAWord) {
    Label& text = label("Unbreakable", 200, 300);  // room for many lines, but the word must fit one
    EXPECT_LT(text.printedFontSize(), 60.0f);
    // Less than 80 high means a single line: the word was shrunk to the width of 200 and not
    // broken across lines.
    EXPECT_LT(text.printedSize().y, 80.0f);
}

TEST_F(LabelTest, ClampLeavesOutTheLinesBelowTheHeight) {
    Label& text = label("first second third", 250, 80);
    text.setOverflow(Overflow::ClampContent);
    EXPECT_EQ(text.printedFontSize(), 60.0f);
    // Only the lines that fit are measured, here one. At a height of 400 all three words get their
    // line, which makes the block more than twice as high.
    const float oneLine = text.printedSize().y;
    EXPECT_LE(oneLine, 80.0f);
    text.setHeight(400);
    EXPECT_GT(text.printedSize().y, 2 * oneLine);
}

TEST_F(LabelTest, ResizeFreelyTakesThePrintedSize) {
    Label& text = label("Free\nand easy", 10, 10);
    text.setOverflow(Overflow::ResizeFreely);
    const render::Vec2 printed = text.printedSize();
    // Printed sizes are fractional and widget sizes whole, so the size is rounded up and the text
    // never exceeds the rectangle. The 10 x 10 given at the start must leave no trace.
    EXPECT_EQ(text.width(), static_cast<int>(std::ceil(printed.x)));
    EXPECT_EQ(text.height(), static_cast<int>(std::ceil(printed.y)));
    EXPECT_GT(text.height(), 100) << "two lines";
}

TEST_F(LabelTest, EmptyTextPrintsNothing) {
    Label& text = label("", 300, 100);
    EXPECT_EQ(text.printedSize(), (render::Vec2{0, 0}));
    EXPECT_EQ(countPixels(drawnFrame(), {-150, -50, 300, 100}, bright), 0);
}

TEST_F(LabelTest, AlignmentPlacesLinesWithinTheWidth) {
    Label& text = label("Hi", 800, 100);
    text.setAlignment(LabelAlignment::Left);
    // The rectangle covers x -400 to 400, and only its outer 200 units on each side are counted.
    // The short text fits in one such strip, so it shows which edge it sits at.
    EXPECT_GT(countPixels(drawnFrame(), {-400, -50, 200, 100}, bright), 50);
    text.setAlignment(LabelAlignment::Right);
    const render::Image frame = drawnFrame();
    EXPECT_EQ(countPixels(frame, {-400, -50, 200, 100}, bright), 0);
    EXPECT_GT(countPixels(frame, {200, -50, 200, 100}, bright), 50);
}

TEST_F(LabelTest, ThePivotPlacesTheBlockVertically) {
    Label& text = label("Top", 500, 400);
    text.setPivot(Pivot::Top);  // the rectangle hangs below the position; the text sits at its top
    const render::Image frame = drawnFrame();
    EXPECT_GT(countPixels(frame, {-250, -100, 500, 100}, bright), 50);
    // This covers y -400 to -150, the lower part of a rectangle that reaches from -400 up to 0.
    // Centred text would have its middle at -200 and be counted here.
    EXPECT_EQ(countPixels(frame, {-250, -400, 500, 250}, bright), 0);
}

TEST_F(LabelTest, UnderlineDrawsALineBelowTheRun) {
    Label& plain = label("____", 500, 100, {0, 300});
    plain.setText("word");
    Label& underlined = label("[u]word[/u]", 500, 100, {0, -300});
    const render::Image frame = drawnFrame();
    // The text block is centred on the label's position, so half the printed height below it is
    // the block's lower edge. The 14 unit strip starts there and reaches up into the block.
    const float lineBottom = -300 - underlined.printedSize().y / 2;
    const int below = countPixels(frame, {-250, lineBottom, 500, 14}, bright);
    // The same strip under the same word without the tag measures what the letters themselves put
    // there, so the surplus of 40 pixels must be the line.
    const int belowPlain = countPixels(frame, {-250, 300 - plain.printedSize().y / 2, 500, 14}, bright);
    EXPECT_GT(below, belowPlain + 40);
}

TEST_F(LabelTest, PrintedSizeFollowsTheText) {
    Label& text = label("Hi", 1000, 200);
    text.setOverflow(Overflow::ResizeFreely);
    const float shortWidth = text.printedSize().x;
    text.setText("Hi there, a longer text");
    // No frame is drawn between the two reads, so changing the text alone must make the old
    // measurement invalid.
    EXPECT_GT(text.printedSize().x, shortWidth * 3);
}

}  // namespace
}  // namespace bw::test
