#include "settings/how_to_play_pop_up.h"

#include <gtest/gtest.h>

#include <array>

#include "settings_fixture.h"
#include "shell/tween/u_tweenable.h"
#include "shell/widgets/state_layout.h"

namespace bw {
namespace {

class HowToPlayPopUpTest : public test::SettingsFixture {
protected:
    HowToPlayPopUp* open(HowToPlayLayout layout) {
        HowToPlayPopUp::create(
            town, [this] { ++closed; }, layout, nullptr);
        MessagePopUp* popUp = waitForPopUp<MessagePopUp>();
        return popUp ? popUp->gameObject().getComponent<HowToPlayPopUp>() : nullptr;
    }
    static std::array<UTweenable*, 6> pieces(const HowToPlayPopUp& howTo) {
        return {howTo.item1.get(),  howTo.arrow1.get(), howTo.item2.get(),
                howTo.arrow2.get(), howTo.item3.get(),  howTo.arrow3.get()};
    }
    int closed = 0;
};

TEST_F(HowToPlayPopUpTest, ThePiecesAppearOneAfterAnotherAndAllStandAt4Point2Seconds) {
    const HowToPlayPopUp::Appearance& last = HowToPlayPopUp::kAppearances.back();
    EXPECT_FLOAT_EQ(last.delay + last.duration, 4.2f);
    HowToPlayPopUp* howTo = open(HowToPlayLayout::Normal);
    ASSERT_NE(howTo, nullptr);
    for (UTweenable* piece : pieces(*howTo)) ASSERT_NE(piece, nullptr);
    EXPECT_FLOAT_EQ(howTo->arrow2->getScale().x, 0.0f) << "every piece starts at scale 0";
    EXPECT_FLOAT_EQ(howTo->arrow3->getScale().x, 0.0f);
    stepSeconds(1.2);
    EXPECT_GT(howTo->item2->getScale().x, 0.0f) << "item2 starts at 1 s";
    EXPECT_FLOAT_EQ(howTo->item3->getScale().x, 0.0f) << "item3 waits until 2.6 s";
    stepSeconds(3.1);
    for (UTweenable* piece : pieces(*howTo)) EXPECT_FLOAT_EQ(piece->getScale().x, 1.0f);
    EXPECT_EQ(howTo->layout->activeState(), std::optional<std::string>("Normal"));
}

TEST_F(HowToPlayPopUpTest, TheCloseAndTheButtonBothRunTheCloseCallbackOnce) {
    ASSERT_NE(open(HowToPlayLayout::Normal), nullptr);
    MessagePopUp* popUp = openPopUp<MessagePopUp>();
    popUp->onButtonClick();
    popUp->onClose();
    EXPECT_EQ(closed, 1);
}

TEST_F(HowToPlayPopUpTest, ALaterRequestWhileAnOpenIsPendingHasReplacedTheLayout) {
    HowToPlayPopUp::create(town, nullptr, HowToPlayLayout::Normal, nullptr);
    HowToPlayPopUp::create(town, nullptr, HowToPlayLayout::WeekendTournament, nullptr);
    EXPECT_EQ(HowToPlayPopUp::state(), HowToPlayLayout::WeekendTournament);
    MessagePopUp* popUp = waitForPopUp<MessagePopUp>();
    ASSERT_NE(popUp, nullptr);
    step(2);
    EXPECT_EQ(popUp->gameObject().getComponent<HowToPlayPopUp>()->layout->activeState(),
              std::optional<std::string>("WeekendTournament"));
    HowToPlayPopUp::state() = HowToPlayLayout::Normal;
}

}  // namespace
}  // namespace bw
