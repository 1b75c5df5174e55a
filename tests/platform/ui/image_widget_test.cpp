/*
 * Shows small two-colour pictures in Sprite, Texture and ProgressBar widgets and checks sizes
 * through getters and content through single pixels. A picture is either written under a name that
 * the sprite then looks up, or created at run time and handed over as a shared pointer. The red
 * and blue halves reveal whether a widget mirrors, cuts or squeezes its picture.
 */
#include "platform/ui/progress_bar.h"
#include "platform/ui/sprite.h"
#include "platform/ui/texture.h"
#include "support/ui/ui_fixture.h"

namespace bw::test {

using namespace ui;

namespace {

constexpr render::Rgba8 kLeftColor{230, 30, 30, 255};
constexpr render::Rgba8 kRightColor{30, 30, 230, 255};

// Left half red, right half blue.
render::Image twoTone(int width, int height) {
    render::Image image(width, height);
    for (int y = 0; y < height; ++y) {
        // With an odd width the extra column is blue, as width / 2 rounds down: 5 gives 2 red and
        // 3 blue.
        for (int x = 0; x < width; ++x) image.set(x, y, x < width / 2 ? kLeftColor : kRightColor);
    }
    return image;
}

class ImageWidgetTest : public UiTest {
protected:
    // The name serves for both the object and the picture, so a test that wants a real picture
    // writes one under the same name first.
    Sprite& sprite(const std::string& name, int width, int height) {
        Sprite* created = child(name).addComponent<Sprite>();
        created->setSize(width, height);
        created->setSprite(name);
        return *created;
    }
};

TEST_F(ImageWidgetTest, APictureFillsTheWidget) {
    writeSprite("tones", twoTone(8, 4));
    sprite("tones", 400, 200);
    const render::Image frame = drawnFrame();
    EXPECT_TRUE(nearColor(pixelAt(frame, {-150, 0}), kLeftColor));
    EXPECT_TRUE(nearColor(pixelAt(frame, {150, 0}), kRightColor));
}

TEST_F(ImageWidgetTest, FlippingMirrorsThePicture) {
    writeSprite("tones", twoTone(8, 4));
    sprite("tones", 400, 200).setFlip(Flip::Horizontally);
    const render::Image frame = drawnFrame();
    EXPECT_TRUE(nearColor(pixelAt(frame, {-150, 0}), kRightColor));
    EXPECT_TRUE(nearColor(pixelAt(frame, {150, 0}), kLeftColor));
}

TEST_F(ImageWidgetTest, PixelPerfectTakesThePicturesSizeTimesThePixelSize) {
    writeSprite("tones", twoTone(40, 30));
    Sprite& shown = sprite("tones", 10, 10);
    shown.setPixelSize(2.5f);
    // The 10 x 10 starting size is replaced: 40 x 2.5 = 100 and 30 x 2.5 = 75.
    shown.makePixelPerfect();
    EXPECT_EQ(shown.width(), 100);
    EXPECT_EQ(shown.height(), 75);
}

TEST_F(ImageWidgetTest, APlaceholderKeepsItsSize) {
    // No picture is written under this name, so there is no pixel size or aspect to follow. Both
    // the pixel-perfect call and the fixed aspect must then leave the height at 80.
    Sprite& shown = sprite("ui/missing", 120, 80);
    shown.makePixelPerfect();
    shown.setFixedAspect(true);
    shown.setWidth(200);
    EXPECT_EQ(shown.width(), 200);
    EXPECT_EQ(shown.height(), 80);
    EXPECT_EQ(shown.imageWidth(), 0);
}

TEST_F(ImageWidgetTest, AFixedAspectMakesTheHeightFollowTheWidth) {
    writeSprite("tones", twoTone(40, 10));
    Sprite& shown = sprite("tones", 100, 100);
    // Turning the aspect on corrects the height at once: 100 x 10 / 40 = 25. Later width changes
    // keep the ratio, so 300 gives 75.
    shown.setFixedAspect(true);
    EXPECT_EQ(shown.height(), 25);
    shown.setWidth(300);
    EXPECT_EQ(shown.height(), 75);
    shown.setFixedAspect(false);
    shown.setHeight(10);
    EXPECT_EQ(shown.height(), 10);
}

struct FillCase {
    FillDirection direction;
    render::Vec2 filledPoint;
    render::Vec2 emptyPoint;
};

// Joins the sprite helper of the base fixture with a FillCase parameter, so the TEST_P body runs
// once for each direction listed in the suite.
class ProgressBarTest : public ImageWidgetTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ProgressBarTest, TheForegroundIsCutToTheValue) {
    Sprite& fill = sprite("", 400, 400);
    fill.setColor(render::Color::fromBytes(0, 200, 0));
    ProgressBar* bar = fill.gameObject().addComponent<ProgressBar>();
    bar->setForeground(&fill);
    bar->setFillDirection(GetParam().direction);
    // A quarter of 400 is 100, so a bar growing from the left edge at -200 ends at -100. The
    // probes at -110 and -90 lie 10 units to either side of that edge, and the other directions
    // mirror this.
    bar->setValue(0.25f);
    const render::Image frame = drawnFrame();
    EXPECT_TRUE(nearColor(pixelAt(frame, GetParam().filledPoint), {0, 200, 0, 255}));
    EXPECT_TRUE(nearColor(pixelAt(frame, GetParam().emptyPoint), kBackground));
}

INSTANTIATE_TEST_SUITE_P(Directions, ProgressBarTest,
                         ::testing::Values(FillCase{FillDirection::LeftToRight, {-110, 0}, {-90, 0}},
                                           FillCase{FillDirection::RightToLeft, {110, 0}, {90, 0}},
                                           FillCase{FillDirection::BottomToTop, {0, -110}, {0, -90}},
                                           FillCase{FillDirection::TopToBottom, {0, 110}, {0, 90}}));

TEST_F(ImageWidgetTest, TheBarCutsThePictureNotSqueezesIt) {
    writeSprite("tones", twoTone(8, 4));
    Sprite& fill = sprite("tones", 400, 200);
    ProgressBar* bar = fill.gameObject().addComponent<ProgressBar>();
    bar->setForeground(&fill);
    // The visible half spans x -200 to 0. A squeezed picture would change colour at -100, so the
    // point at -20 would be blue instead of red.
    bar->setValue(0.5f);
    const render::Image frame = drawnFrame();
    EXPECT_TRUE(nearColor(pixelAt(frame, {-20, 0}), kLeftColor)) << "the left half of the picture, as it was";
    EXPECT_TRUE(nearColor(pixelAt(frame, {20, 0}), kBackground));
}

TEST_F(ImageWidgetTest, ProgressValuesAreClamped) {
    ProgressBar* bar = child("bar").addComponent<ProgressBar>();
    bar->setValue(1.5f);
    EXPECT_EQ(bar->value(), 1.0f);
    bar->setValue(-2.0f);
    EXPECT_EQ(bar->value(), 0.0f);
    // NaN fails every ordered comparison, so a clamp made only of less-than and greater-than tests
    // would let it through. It has to end up as 0.
    bar->setValue(std::nanf(""));
    EXPECT_EQ(bar->value(), 0.0f);
}

TEST_F(ImageWidgetTest, APictureMadeAtRunTimeIsShownAndSharable) {
    const std::shared_ptr<const RuntimeSprite> picture = RuntimeSprite::create(renderer(), twoTone(8, 4), "avatar");
    ASSERT_NE(picture, nullptr);
    Sprite* first = child("first", {-250, 0}).addComponent<Sprite>();
    first->setSize(200, 100);
    first->setSprite(picture);
    Texture* second = child("second", {250, 0}).addComponent<Texture>();
    second->setSize(200, 100);
    second->setTexture(picture);
    second->setUvRect({0.5f, 0.0f, 0.5f, 1.0f});  // the right half only
    EXPECT_EQ(first->imageWidth(), 8);
    // The first widget spans x -350 to -150 and changes colour at -250. The second spans 150 to
    // 350 and is blue at both probes, where the whole picture would be red at 180.
    const render::Image frame = drawnFrame();
    EXPECT_TRUE(nearColor(pixelAt(frame, {-320, 0}), kLeftColor));
    EXPECT_TRUE(nearColor(pixelAt(frame, {-180, 0}), kRightColor));
    EXPECT_TRUE(nearColor(pixelAt(frame, {180, 0}), kRightColor));
    EXPECT_TRUE(nearColor(pixelAt(frame, {320, 0}), kRightColor));
}

TEST_F(ImageWidgetTest, AnEmptyPictureIsRefusedWithALogLine) {
    // An empty image yields a null pointer and a log line, so callers have to check the result.
    EXPECT_EQ(RuntimeSprite::create(renderer(), render::Image(), "nothing"), nullptr);
    EXPECT_TRUE(logContains("[UI] Picture \"nothing\" is empty"));
}

}  // namespace
}  // namespace bw::test
