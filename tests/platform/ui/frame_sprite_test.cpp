#include "platform/ui/frame_sprite.h"
#include "support/ui/ui_fixture.h"

#include <cmath>

namespace bw::test {

using namespace ui;

namespace {

constexpr render::Rgba8 kFace{200, 60, 40, 255};

class FrameSpriteTest : public UiTest {};

// A frame scaled so that the edges of its nine pieces fall between screen pixels covers its whole box: no row
// or column between two pieces shows what is behind it.
TEST_F(FrameSpriteTest, AFrameAtAnyScaleShowsNoSeamBetweenItsPieces) {
    writeSprite("frame", render::Image(24, 24, kFace));
    for (const float scale : {0.77f, 1.13f, 0.5f}) {
        SCOPED_TRACE(scale);
        engine::GameObject& object = child("framed" + std::to_string(scale), {3.3f, -1.7f});
        object.transform().setLocalScale({scale, scale, 1});
        auto* frame = object.addComponent<FrameSprite>();
        frame->setSprite("frame");
        frame->setBorder(8.0f);
        frame->setSize(301, 157);
        const render::Image shot = drawnFrame();
        const render::Vec2 from = toScreen({3.3f - 150.0f * scale, -1.7f - 78.0f * scale});
        const render::Vec2 to = toScreen({3.3f + 150.0f * scale, -1.7f + 78.0f * scale});
        const int row = static_cast<int>((from.y + to.y) / 2.0f);
        const int column = static_cast<int>((from.x + to.x) / 2.0f);
        for (int x = static_cast<int>(std::ceil(std::min(from.x, to.x))); x < static_cast<int>(std::max(from.x, to.x));
             ++x)
            EXPECT_TRUE(nearColor(shot.at(x, row), kFace, 0)) << "column " << x;
        for (int y = static_cast<int>(std::ceil(std::min(from.y, to.y))); y < static_cast<int>(std::max(from.y, to.y));
             ++y)
            EXPECT_TRUE(nearColor(shot.at(column, y), kFace, 0)) << "row " << y;
        object.setActive(false);
    }
}

}  // namespace
}  // namespace bw::test
