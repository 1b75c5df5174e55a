/*
 * Lays out long texts in several scripts and checks that they wrap inside fixed frames, by the
 * label's reported sizes and by the pixels drawn. framedLabel puts a label over a dark block of
 * the same size, and brightOutside counts text-coloured pixels that fall outside given rectangles.
 * Each sample gets a shrinking and a clamped label on its own parent object, which is destroyed
 * before the next sample.
 */
#include "color_block.h"
#include "platform/ui/label.h"
#include "support/ui/ui_fixture.h"

#include <array>

namespace bw::test {

using namespace ui;

namespace {

struct LongText {
    // Also becomes part of the screenshot's file name.
    const char* language;
    const char* text;
};
// The array length is deduced, so a further entry is tested without other changes.
constexpr std::array kLongTexts{
    LongText{"ja",
             "毎日ログインすると特別な報酬がもらえます。同じアイテムを三つ合わせて、新しいアイテムを作りましょう。"},
    LongText{"ko",
             "매일 접속하면 특별한 보상을 받을 수 있습니다. 같은 아이템 세 개를 합쳐서 새로운 아이템을 만들어 보세요."},
    LongText{"zh_CN", "每天登录即可获得特别奖励。把三个相同的物品合在一起，就能做出一个全新的物品。"},
    LongText{"zh_TW", "每天登入即可獲得特別獎勵。把三個相同的物品合在一起，就能做出一個全新的物品。"},
    LongText{
        "ru",
        "Заходите каждый день, чтобы получать особые награды. Соедините три одинаковых предмета, и получится новый."},
};

bool bright(render::Rgba8 p) {
    // framedLabel sets no text colour, so this relies on the default being near white. The frame
    // colour (40, 60, 110) stays well below the threshold.
    return p.r > 200 && p.g > 200 && p.b > 200;
}

class LabelScriptsTest : public UiTest {
protected:
    // A label over a frame of its size at `position`.
    Label& framedLabel(engine::GameObject& parent, const char* text, int width, int height, render::Vec2 position,
                       Overflow overflow) {
        engine::GameObject& object = child("label", position, &parent);
        // Depth -1 keeps the frame behind the text of its parent.
        colorBlock(child("frame", {}, &object), width, height, render::Color::fromBytes(40, 60, 110), -1);
        Label* label = object.addComponent<Label>();
        label->setSize(width, height);
        label->setFontSize(60);
        label->setOverflow(overflow);
        label->setText(text);
        return *label;
    }

    // Bright pixels of the frame outside every one of the world rectangles (x, y: bottom-left).
    int brightOutside(const render::Image& frame, const std::vector<render::RectF>& rects) const {
        int count = 0;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                if (!bright(frame.at(x, y))) continue;
                bool inside = false;
                for (const render::RectF& rect : rects) {
                    // World y grows upwards and screen y downwards, so the rectangle's largest y,
                    // returned by bottom(), becomes its top edge on the screen. One pixel of slack
                    // allows for edges that fall between pixels.
                    const render::Vec2 topLeft = toScreen({rect.x, rect.bottom()});
                    const render::Vec2 bottomRight = toScreen({rect.right(), rect.y});
                    inside = inside || (x >= topLeft.x - 1 && x <= bottomRight.x + 1 && y >= topLeft.y - 1 &&
                                        y <= bottomRight.y + 1);
                }
                count += inside ? 0 : 1;
            }
        }
        return count;
    }
};

TEST_F(LabelScriptsTest, LongTextsOfEveryScriptWrapWithinTheirFrames) {
    for (const LongText& sample : kLongTexts) {
        engine::GameObject& screen = child(sample.language);
        Label& shrinking = framedLabel(screen, sample.text, 800, 420, {0, 300}, Overflow::ShrinkContent);
        Label& clamped = framedLabel(screen, sample.text, 800, 160, {0, -200}, Overflow::ClampContent);

        // Wrapped into several lines rather than shrunk to one.
        EXPECT_GE(shrinking.printedFontSize(), 40.0f) << sample.language;
        EXPECT_GT(shrinking.printedSize().y, 150.0f) << sample.language;
        EXPECT_LE(shrinking.printedSize().x, 800.0f) << sample.language;
        EXPECT_LE(shrinking.printedSize().y, 420.0f) << sample.language;
        // Clamping keeps the font size and limits what is printed, whereas the shrinking label may
        // go below 60 to fit its text.
        EXPECT_EQ(clamped.printedFontSize(), 60.0f) << sample.language;
        EXPECT_LE(clamped.printedSize().y, 160.0f) << sample.language;
        EXPECT_LE(clamped.printedSize().x, 800.0f) << sample.language;

        const render::Image frame = drawnFrame();
        // These are the two frames as bottom-left corner and size: centre y 300 with height 420
        // starts at 90, and centre y -200 with height 160 starts at -280.
        EXPECT_EQ(brightOutside(frame, {{-400, 90, 800, 420}, {-400, -280, 800, 160}}), 0) << sample.language;
        // With no rectangles every bright pixel counts. This guards the check above, which a frame
        // without text would also pass.
        EXPECT_GT(brightOutside(frame, {}), 2000) << sample.language;
        EXPECT_TRUE(renderer().saveScreenshot(shotPath(std::string("ui_label_") + sample.language + ".png")));
        // Destroying the parent takes both labels with it, so the next sample's pixel counts
        // include only its own text.
        engine::destroy(&screen);
        step();
    }
}

}  // namespace
}  // namespace bw::test
