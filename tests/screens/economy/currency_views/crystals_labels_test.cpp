/*
 * Checks how the crystals price label caches its number, how it places its icon beside the text,
 * and how the flying label formats a count. The fixture builds a price label by hand inside the
 * prizes scene, with an icon at (-60, 4) and a text at (10, 0); the alignment checks are worked
 * out from these two first positions.
 */
#include "screens/economy/currency_views/crystals_labels.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "shell/loading_scene/plain_widgets.h"
#include "support/economy/screens_fixture.h"

namespace bw {
namespace {

class CrystalsLabelsTest : public test::ScreensFixture {
protected:
    CrystalsLabelsTest() {
        scene = &openPrizesScene();
        engine::GameObject& object = placeObject("Price", scene->gameObject(), 0.0f, 0.0f);
        price = object.addComponent<CrystalsPriceLabel>();
        price->iconCrystal = &addBlock(placeObject("Icon", object, -60.0f, 4.0f), 40, 40, render::Color::white(), 2);
        price->labelCrystal = &addLabel(placeObject("Label", object, 10.0f, 0.0f), "", 40, render::Color::white(), 3);
        price->labelCrystal->setSize(300, 60);
        loop.step();
    }

    test::PrizesScene* scene = nullptr;
    CrystalsPriceLabel* price = nullptr;
};

TEST_F(CrystalsLabelsTest, ThePriceRedrawsOnlyForANewNumberUntilATextIsSet) {
    price->setPrice(1500);
    EXPECT_EQ(price->labelCrystal->text(), "1 500");
    // Writes to the inner label behind the component's back: a redraw would wipe this text, so its
    // survival shows that setPrice(1500) returned without drawing.
    price->labelCrystal->setText("changed");
    price->setPrice(1500);
    EXPECT_EQ(price->labelCrystal->text(), "changed") << "the same quantity changes nothing";
    price->setText("Free");
    // setText forgets the last number, otherwise the next setPrice(1500) would count as unchanged
    // and leave "Free" on show.
    EXPECT_EQ(price->lastLabelCrystals(), CrystalsPriceLabel::kNoNumber);
    price->setPrice(1500);
    EXPECT_EQ(price->labelCrystal->text(), "1 500");
}

TEST_F(CrystalsLabelsTest, TheIconSitsLeftOfTheTextAtItsHeight) {
    price->setPrice(250);
    const render::Vec2 text = price->labelCrystal->printedSize();
    ASSERT_GT(text.y, 0.0f);
    // The icon is 1.2 times the text height, cut to a whole number. For a text of 100 by 50 that
    // is 60, which puts the icon at x = -50 - 33 = -83 and y = 4 + 4 = 8, and the label at x = 10
    // + 30 = 40.
    const int iconHeight = static_cast<int>(text.y * 1.2f);
    EXPECT_EQ(price->iconCrystal->height(), iconHeight);
    const engine::Vector3 icon = price->iconCrystal->transform().localPosition();
    EXPECT_FLOAT_EQ(icon.x, -(text.x / 2.0f) - 0.55f * static_cast<float>(iconHeight));
    EXPECT_FLOAT_EQ(icon.y, 4.0f + 0.08f * text.y);
    const engine::Vector3 label = price->labelCrystal->transform().localPosition();
    EXPECT_FLOAT_EQ(label.x, 10.0f + iconHeight / 2.0f);
    // A second alignment shows that shifts do not add up: with an icon height of 60 both times the
    // label stays at 40 and does not move on to 70.
    price->setPrice(7);
    EXPECT_FLOAT_EQ(price->labelCrystal->transform().localPosition().x,
                    10.0f + static_cast<int>(price->labelCrystal->printedSize().y * 1.2f) / 2.0f)
        << "each alignment starts from the first positions";
}

TEST_F(CrystalsLabelsTest, TheFlyingLabelShowsThePrefixAndTheCount) {
    engine::GameObject& object = placeObject("Flying", scene->gameObject(), 0.0f, 0.0f);
    auto* flying = object.addComponent<CrystalsFlyingLabel>();
    flying->label = &addLabel(object, "", 40, render::Color::white(), 3);
    flying->setCrystals(1200);
    EXPECT_EQ(flying->label->text(), "+1 200");
}

}  // namespace
}  // namespace bw
