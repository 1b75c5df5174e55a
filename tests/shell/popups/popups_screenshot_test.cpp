#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_root.h"
#include "shell/popups/message_pop_up.h"
#include "shell/popups/no_internet_pop_up.h"
#include "shell/popups/pop_up_background.h"
#include "shell/popups/popups_fixture.h"
#include "shell/widgets/candy_button.h"

namespace bw::test {
namespace {

const render::Color kGrass = render::Color::fromBytes(120, 190, 90);

ui::Sprite& block(engine::GameObject& parent, const std::string& name, float x, float y, int width, int height,
                  render::Color color, const std::string& sprite = {}) {
    engine::GameObject* object = engine::GameObject::create(name, &parent);
    object->transform().setLocalPosition({x, y, 0.0f});
    auto* picture = object->addComponent<ui::Sprite>();
    if (!sprite.empty()) picture->setSprite(sprite);
    picture->setSize(width, height);
    picture->setColor(color);
    return *picture;
}

int brightness(render::Rgba8 pixel) {
    return pixel.r + pixel.g + pixel.b;
}

// A town-like scene under the pop-up: grass, a road and a few houses.
void buildStreet(engine::GameObject& root) {
    ui::addUiRoot(root);
    block(root, "grass", 0, 0, 1080, 2400, kGrass);
    block(root, "road", 0, -300, 1080, 260, render::Color::fromBytes(150, 150, 160));
    block(root, "house", -300, 200, 260, 260, render::Color::white(), "town/house_red");
    block(root, "bakery", 300, 250, 300, 300, render::Color::white(), "town/bakery");
    block(root, "well", 0, 600, 180, 180, render::Color::white(), "town/well");
}

TEST_F(PopUpsTest, AMessagePopUpIsDrawnOverItsSceneHeadless) {
    registerScene<TownScene>("Street", buildStreet);
    TownScene* street = openSceneNow<TownScene>("Street");
    const render::Image before = renderer().readPixels();

    MessagePopUp* popUp = nullptr;
    NoInternetPopUp::createWithRetry(street, nullptr, nullptr, [&](MessagePopUp* opened) { popUp = opened; });
    stepUntil([&] { return popUp != nullptr; });
    waitFullyVisible(*popUp);
    step(15);  // the dimming layer has faded in
    const render::Image frame = renderer().readPixels();
    ASSERT_TRUE(renderer().saveScreenshot(shotPath("popups_message_over_scene.png")));

    // Outside the frame the scene shows through the dimming layer, darker than before.
    const int under = brightness(pixelAt(before, 0, -800));
    const int dimmed = brightness(pixelAt(frame, 0, -800));
    EXPECT_LT(dimmed, under * 6 / 10);
    EXPECT_GT(dimmed, under * 2 / 10);
    // The frame covers the middle of the screen: neither grass nor its dimmed form.
    const render::Rgba8 middle = pixelAt(frame, -350, 100);
    EXPECT_NE(middle, pixelAt(before, -350, 100));
    EXPECT_GT(brightness(middle), dimmed);
    // The title prints dark letters on the light frame; the row below it is plain.
    const int light = brightness(middle);
    const auto darkPixelsInRow = [&](float y) {
        int dark = 0;
        for (float x = -400; x < 400; x += 2) dark += brightness(pixelAt(frame, x, y)) < light / 2 ? 1 : 0;
        return dark;
    };
    const float titleY = 626.0f / 2.0f - 100.0f;
    EXPECT_GT(darkPixelsInRow(titleY), 10);
    EXPECT_EQ(darkPixelsInRow(titleY - 70.0f), 0);
    EXPECT_EQ(popUp->popUpBackground->popUpTitle->text(), "Error");
    EXPECT_EQ(popUp->continueButton->buttonText(), "Retry");
}

}  // namespace
}  // namespace bw::test
