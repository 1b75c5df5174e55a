#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/sprite.h"
#include "support/ui/ui_fixture.h"

namespace bw::test {

using namespace ui;

namespace {

const render::Color kCard = render::Color::fromBytes(240, 236, 220);
const render::Color kRed = render::Color::fromBytes(220, 40, 40);
const render::Color kBlue = render::Color::fromBytes(40, 80, 220);
const render::Color kGold = render::Color::fromBytes(250, 200, 40);

Sprite& addBlock(engine::GameObject& object, int width, int height, render::Color color, int depth) {
    Sprite* sprite = object.addComponent<Sprite>();
    sprite->setSize(width, height);
    sprite->setColor(color);
    sprite->setDepth(depth);
    return *sprite;
}

// A small screen: a card with a title, a half-transparent red square under a blue one, a clipped strip,
// a progress bar and a placeholder sprite.
TEST_F(UiTest, ASmallWidgetTreeIsDrawnHeadlessAndWrittenAsAScreenshot) {
    addBlock(child("card", {0, 0}), 900, 1400, kCard, 0);

    Label* title = child("title", {0, 550}).addComponent<Label>();
    title->setSize(800, 140);
    title->setFontSize(100);
    title->setFont(render::FontFace::Bold);
    title->setColor(render::Color::fromBytes(30, 30, 30));
    title->setText("Bellwick");
    title->setDepth(1);

    addBlock(child("red", {-150, 250}), 300, 300, kRed.withAlpha(0.5f), 2);
    addBlock(child("blue", {0, 200}), 200, 200, kBlue, 3);

    engine::GameObject& strip = child("strip", {0, -150});
    Panel* clip = strip.addComponent<Panel>();
    clip->setDepth(1);
    clip->setClipping(Clipping::Rect);
    clip->setClipRegion({0, 0}, {600, 120});
    addBlock(child("too wide", {}, &strip), 1000, 80, kGold, 0);

    engine::GameObject& bar = child("bar", {0, -400});
    addBlock(bar, 600, 60, render::Color::fromBytes(80, 80, 80), 1);
    Sprite& fill = addBlock(child("fill", {}, &bar), 600, 60, render::Color::fromBytes(60, 190, 90), 2);
    bar.addComponent<ProgressBar>()->setForeground(&fill);
    bar.getComponent<ProgressBar>()->setValue(0.25f);

    Sprite& coin = addBlock(child("coin", {300, -580}), 160, 160, render::Color::white(), 1);
    coin.setSprite("ui/gold_coin");

    step(3);
    const render::Image frame = renderer().readPixels();
    const std::filesystem::path path = shotPath("ui_widget_tree.png");
    ASSERT_TRUE(renderer().saveScreenshot(path));
    const std::optional<render::Image> written = render::Image::loadPng(path);
    ASSERT_TRUE(written.has_value());
    ASSERT_EQ(written->width(), kWidth);
    EXPECT_EQ(written->at(kWidth / 2, kHeight / 2), frame.at(kWidth / 2, kHeight / 2));

    // The title's letters are dark on the card; the card is plain above and below the title's row.
    int dark = 0;
    for (float x = -300; x < 300; x += 2) dark += pixelAt(frame, {x, 550}).r < 100 ? 1 : 0;
    EXPECT_GT(dark, 20);
    EXPECT_TRUE(nearColor(pixelAt(frame, {0, 660}), render::Rgba8::from(kCard)));
    // The red square is half see-through over the card; the blue one covers it where they meet.
    const render::Rgba8 card = render::Rgba8::from(kCard);
    EXPECT_TRUE(nearColor(pixelAt(frame, {-250, 350}), blend(card, kRed.withAlpha(0.5f))));
    EXPECT_TRUE(nearColor(pixelAt(frame, {-50, 250}), render::Rgba8::from(kBlue)));
    // The strip is cut at its panel's clip region.
    EXPECT_TRUE(nearColor(pixelAt(frame, {280, -150}), render::Rgba8::from(kGold)));
    EXPECT_TRUE(nearColor(pixelAt(frame, {320, -150}), card));
    // A quarter of the bar is filled.
    EXPECT_TRUE(nearColor(pixelAt(frame, {-160, -400}), render::Rgba8{60, 190, 90, 255}));
    EXPECT_TRUE(nearColor(pixelAt(frame, {-140, -400}), {80, 80, 80, 255}));
    // The coin has no picture: its placeholder is drawn, not the card.
    EXPECT_FALSE(nearColor(pixelAt(frame, {300, -580}), card, 10));
    EXPECT_TRUE(logContains("ui/gold_coin"));
}

}  // namespace
}  // namespace bw::test
