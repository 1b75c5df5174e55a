/*
 * Drives a SettingsPanel assembled by hand, without the settings windows, through its block count,
 * its opening and closing animation and its leave signal. The fixture wires the widgets into the
 * panel's fields and steps once; each test then clicks a button or calls the panel directly and
 * steps time forward before it reads scales and enabled flags.
 */
#include "settings/settings_panel.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/widget.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"
#include "shell/widgets/gg_button.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

GGButton& addButton(engine::GameObject& parent, const char* name) {
    engine::GameObject* object = engine::GameObject::create(name, &parent);
    object->addComponent<ui::Widget>();
    object->addComponent<ui::Button>();
    return *object->addComponent<GGButton>();
}

UTweenable& addTweenable(engine::GameObject& parent, const char* name) {
    engine::GameObject* object = engine::GameObject::create(name, &parent);
    object->addComponent<ui::Widget>();
    return *object->addComponent<UTweenable>();
}

class SettingsPanelTest : public test::EngineFixture {
protected:
    SettingsPanelTest() {
        engine::GameObject* root = engine::GameObject::create("Panel");
        panel = root->addComponent<SettingsPanel>();
        panel->tween = root->addComponent<UTweenManager>();
        panel->hiddenPart = &addTweenable(*root, "Body");
        GGButton& open = addButton(*root, "Open");
        panel->openButton = &open;
        // The open button carries a tweenable as well, because the panel both disables it and
        // scales it away.
        panel->openButtonTweenable = open.gameObject().addComponent<UTweenable>();
        panel->closeButton = &addButton(*root, "Close");
        panel->quitButton = &addButton(*root, "Quit");
        // Comes after all fields are set, so the first frame already finds the widgets in place.
        step();
    }
    bool openUsable() const { return panel->openButton->isEnabled(); }

    SettingsPanel* panel = nullptr;
};

TEST_F(SettingsPanelTest, BlocksAreCountedAndUnblockingNeverGoesBelowZero) {
    // The count runs 1, 2, 1, 0: the button stays off at 1 and is usable again only at 0.
    panel->blockPanel();
    panel->blockPanel();
    panel->unBlockPanel();
    EXPECT_FALSE(openUsable());
    EXPECT_EQ(panel->blockCount(), 1);
    panel->unBlockPanel();
    EXPECT_TRUE(openUsable());
    panel->setIsEnabled(false);
    EXPECT_FALSE(openUsable());
    panel->setIsEnabled(true);
    // One unblock too many. If the count went to -1, the next blockPanel() would only bring it
    // back to 0 and block nothing.
    panel->unBlockPanel();
    EXPECT_EQ(panel->blockCount(), 0);
    EXPECT_TRUE(openUsable()) << "unblocking with nothing blocked enables the open button";
}

TEST_F(SettingsPanelTest, OpeningGrowsTheBodyAfterItsDelayAndOpeningAgainDoesNothing) {
    EXPECT_FLOAT_EQ(panel->hiddenPart->getAlphaWidget(), 0.0f) << "the panel starts closed and transparent";
    panel->openButton->onClick();
    EXPECT_TRUE(panel->opened());
    EXPECT_FALSE(panel->closeButton->isEnabled());
    // Delay plus growth, with 0.1 s to spare so that the last frame of the animation is surely
    // past.
    stepSeconds(SettingsPanel::kDelaySeconds + SettingsPanel::kScaleSeconds + 0.1);
    EXPECT_FLOAT_EQ(panel->hiddenPart->getScale().x, 1.0f);
    EXPECT_TRUE(panel->closeButton->isEnabled());
    EXPECT_FLOAT_EQ(panel->openButtonTweenable->getScale().x, 0.0f);
    // An opening that started over would disable the close button again, as the first one did, so
    // finding it enabled a step later shows that the call was ignored.
    panel->showOpenSettingPanel();
    step();
    EXPECT_TRUE(panel->closeButton->isEnabled()) << "a second open changes nothing";
}

TEST_F(SettingsPanelTest, ClosingShrinksTheBodyAndBringsTheOpenButtonBackAndClosingAgainDoesNothing) {
    panel->hideSettingsPanel();
    EXPECT_TRUE(openUsable()) << "closing a closed panel does nothing";
    panel->showOpenSettingPanel();
    stepSeconds(1.0);
    panel->closeButton->onClick();
    EXPECT_FALSE(panel->opened());
    stepSeconds(SettingsPanel::kDelaySeconds + SettingsPanel::kScaleSeconds + 0.1);
    // The end state mirrors the opening: body at scale 0, open button back at scale 1.
    EXPECT_FLOAT_EQ(panel->hiddenPart->getScale().x, 0.0f);
    EXPECT_FLOAT_EQ(panel->openButtonTweenable->getScale().x, 1.0f);
    EXPECT_TRUE(openUsable());
}

TEST_F(SettingsPanelTest, TheLeaveButtonRaisesTheLeaveSignal) {
    int left = 0;
    panel->signalLeaveLevelClick.addListener([&left] { ++left; });
    panel->quitButton->onClick();
    EXPECT_EQ(left, 1);
}

}  // namespace
}  // namespace bw
