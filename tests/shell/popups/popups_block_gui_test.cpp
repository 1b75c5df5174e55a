/*
 * Checks what a BlockGUI does to the controls under an object, and which cameras a native pop-up
 * switches. BlockGuiTest builds a panel with a plain collider, one on an inactive object, one
 * switched off, a styled button and a booster button. Its tests put a block on that panel and then
 * read the state of these children, in some cases after a release. The camera test needs no panel
 * and runs on ScenesTest alone.
 */
#include <gtest/gtest.h>

#include "platform/ui/box_collider.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_camera.h"
#include "shell/popups/block_gui.h"
#include "shell/popups/native_pop_up.h"
#include "shell/popups/popups_fixture.h"
#include "shell/widgets/gg_button.h"

namespace bw::test {
namespace {

// Remembers the last call, which shows whether the block reaches a component through
// IBlockableBoosterButton and releases it again.
class BoosterButton : public engine::Component, public IBlockableBoosterButton {
public:
    void makeBlocked() override { blocked = true; }
    void makeUnblocked() override { blocked = false; }
    bool blocked = false;
};

class BlockGuiTest : public ScenesTest {
protected:
    BlockGuiTest() {
        // The panel has to exist first, since the children created below take it as their parent.
        panel = engine::GameObject::create("panel");
        plain = collider("plain");
        inactiveObject = collider("inactive object");
        inactiveObject->gameObject().setActive(false);
        switchedOff = collider("switched off");
        switchedOff->setEnabled(false);
        engine::GameObject* buttonObject = engine::GameObject::create("button", panel);
        buttonObject->addComponent<ui::Widget>();
        buttonObject->addComponent<ui::Button>();
        styled = buttonObject->addComponent<GGButton>();
        booster = engine::GameObject::create("booster", panel)->addComponent<BoosterButton>();
    }

    ui::BoxCollider* collider(const std::string& name) {
        engine::GameObject* object = engine::GameObject::create(name, panel);
        object->addComponent<ui::Widget>();
        return object->addComponent<ui::BoxCollider>();
    }

    engine::GameObject* panel = nullptr;
    ui::BoxCollider* plain = nullptr;
    ui::BoxCollider* inactiveObject = nullptr;
    ui::BoxCollider* switchedOff = nullptr;
    GGButton* styled = nullptr;
    BoosterButton* booster = nullptr;
};

TEST_F(BlockGuiTest, BlocksTheActiveCollidersAndBoosterButtonsUnderAnObjectUntilReleased) {
    BlockGUI block(*panel);
    EXPECT_FALSE(plain->enabled());
    EXPECT_FALSE(styled->isEnabled());
    // A styled button is blocked through its own enabled state, while its collider stays on.
    EXPECT_TRUE(styled->getComponent<ui::BoxCollider>()->enabled());
    EXPECT_TRUE(booster->blocked);
    EXPECT_TRUE(inactiveObject->enabled());
    // Of the four colliders under the panel, the plain one and the button's are remembered; the
    // inactive and the switched-off one are not.
    EXPECT_EQ(block.colliders().size(), 2u);

    block.unblockGUI();
    EXPECT_TRUE(plain->enabled());
    EXPECT_TRUE(styled->isEnabled());
    EXPECT_FALSE(booster->blocked);
    // What was not remembered stays as it was.
    EXPECT_FALSE(switchedOff->enabled());
    EXPECT_TRUE(inactiveObject->enabled());
}

TEST_F(BlockGuiTest, AnIgnoredLayerIsSwitchedOnInsideTheBlock) {
    BlockGUI block(*panel);
    block.ignoreLayer(plain->gameObject());
    block.ignoreLayer(switchedOff->gameObject());
    EXPECT_TRUE(plain->enabled());
    // This collider was off before the block, yet ignoring its layer turns it on.
    EXPECT_TRUE(switchedOff->enabled());
    EXPECT_FALSE(styled->isEnabled());
}

TEST_F(BlockGuiTest, DestroyedCollidersAreSkipped) {
    BlockGUI block(*panel);
    engine::destroy(&plain->gameObject());
    // Lets a frame pass so that the destruction has taken effect before the release goes through
    // the remembered colliders.
    step();
    block.unblockGUI();
    EXPECT_TRUE(styled->isEnabled());
}

class Dialog : public NativePopUp {};

TEST_F(ScenesTest, ANativePopUpSwitchesTheCamerasThatExistedAtItsFirstUse) {
    auto* dialog = engine::GameObject::create("dialog")->addComponent<Dialog>();
    auto* first = engine::GameObject::create("first")->addComponent<ui::UiCamera>();
    dialog->setCameraAvailability(false);
    // Created after the first call, which fixed the set of cameras, so it stays on while the first
    // one is off.
    auto* later = engine::GameObject::create("later")->addComponent<ui::UiCamera>();
    EXPECT_FALSE(first->enabled());
    EXPECT_TRUE(later->enabled());
    engine::destroy(&first->gameObject());
    step();
    // The destroyed camera belonged to the dialog's set, so this call has to pass over it.
    dialog->setCameraAvailability(true);
    EXPECT_TRUE(later->enabled());
    for (ui::UiCamera* camera : ui::UiCamera::all()) EXPECT_TRUE(camera->enabled());
}

}  // namespace
}  // namespace bw::test
