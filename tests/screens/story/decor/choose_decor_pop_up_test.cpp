/*
 * Exercises the strip of decor variants as a real pop-up, opened through its scene and attached to
 * a live route. A test opens the strip, lets it settle, clicks cells and then looks at the group
 * on the map, the caption and the list of stored variants. Cells 0 to 4 stand for variants 11 to
 * 15, whose group states are s11 to s15. Clicks made before the strip has settled are ignored, so
 * most tests call settle first.
 */
#include "screens/story/decor/choose_decor_pop_up.h"

#include "platform/audio/recording_output.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/headless_backend.h"
#include "platform/render/renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_system.h"
#include "screens/story/decor/decor_route_fixture.h"
#include "shell/sound/game_sounds.h"
#include "shell/widgets/state_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace bw {
namespace {

using Look = DecorIconMode;

// The reference to the pop-up is empty until the scene has produced it and turns false again when
// it is destroyed, and tests use that to see whether the strip is gone.
class ChooseDecorPopUpTest : public test::ChooseDecorRouteTest {
protected:
    // The scene must be registered before createPopUp can build the pop-up from it.
    ChooseDecorPopUpTest() { ChooseDecorPopUp::registerScene(engine().scenes(), engine().templates()); }

    // Opens the strip as the script does, through its pop-up scene.
    void open(TaskPricingMode mode = TaskPricingMode::FirstChoice) {
        // The route is handed to the pop-up as a shared pointer, and the pop-up arrives later
        // through the callback, hence the stepping below. If it does not arrive, ASSERT_TRUE
        // leaves only this helper, and the test goes on with an empty reference.
        start(mode, [this](ChooseDecorRoute& opened) {
            ChooseDecorPopUp::createPopUp(nullptr, opened.shared_from_this(),
                                          [this](ChooseDecorPopUp* made) { popUp = made; });
        });
        ASSERT_TRUE(stepUntil([this] { return static_cast<bool>(popUp); }));
    }
    // Past the slide-in and the guard against quick clicks.
    void settle() { stepSeconds(2.0); }
    // An index past the last cell throws, as at() checks the range.
    ChooseDecorOneItem& cell(std::size_t index) const { return *popUp->decors().at(index); }
    // Fires the cell's signal directly, so neither the position on screen nor the scroll offset
    // matters to the click.
    void click(std::size_t index) { cell(index).signalOnClick.invoke(); }
    std::vector<Look> looks() const {
        std::vector<Look> result;
        for (const auto& shown : popUp->decors()) result.push_back(shown->mode());
        return result;
    }
    std::vector<std::int32_t> keptPrices() const {
        std::vector<std::int32_t> result;
        for (const auto& shown : popUp->decors()) result.push_back(shown->price);
        return result;
    }
    std::string caption() const { return popUp->infoLabel->infoLabel->text(); }
    // The text "none" stands for a layout without an active state, so a comparison fails with a
    // readable value.
    std::string captionLook() const { return popUp->infoLabel->infoPanelStateLayout->activeState().value_or("none"); }
    // Selection is read from what the player sees: the background has the cell's active colour.
    bool selected(std::size_t index) const { return cell(index).background->color() == cell(index).activeColor; }
    bool shown(const engine::Ref<ui::Button>& button) const { return button && button->gameObject().activeSelf(); }

    engine::Ref<ChooseDecorPopUp> popUp;
};

TEST_F(ChooseDecorPopUpTest, TheStripShowsEveryVariantInOrderWithItsLookAndThePreviousVariantSelected) {
    paid();
    // Set before opening, because the strip takes its first selection from the group: s13 is
    // variant 13, the cell at index 2.
    group->state = "s13";
    open();
    ASSERT_EQ(popUp->decors().size(), 5u);
    EXPECT_EQ(looks(), (std::vector<Look>{Look::Video, Look::Crystals, Look::Free, Look::Crystals, Look::Crystals}));
    EXPECT_EQ(keptPrices(), (std::vector<std::int32_t>{0, 20, 0, 30, 45})) << "the video cell keeps 0";
    EXPECT_EQ(cell(3).priceLabel->text(), "30");
    EXPECT_EQ(cell(0).icon->spriteName(), "icons/s11") << "the group's state icon";
    EXPECT_EQ(popUp->selectedIndex(), 2u);
    EXPECT_TRUE(selected(2));
    EXPECT_FALSE(selected(0));
    EXPECT_EQ(group->state, "s13");
    EXPECT_TRUE(group->highlighted) << "the previewed variant is highlighted";
    EXPECT_TRUE(popUp->infoPanelShown());
    EXPECT_EQ(caption(), "Free");
    EXPECT_TRUE(shown(popUp->yesButton));
    EXPECT_FALSE(shown(popUp->noButton)) << "the first choice has no cancel";
}

TEST_F(ChooseDecorPopUpTest, SelectingACellPreviewsItsVariantAndCaptionsItsPrice) {
    paid();
    open();
    settle();
    struct Case {
        std::size_t index;
        std::string state;
        std::string caption;
        std::string look;
    };
    // The strip opens on cell 0, so the order starts with 1, and each click moves to a cell other
    // than the selected one.
    for (const Case& c : {Case{1, "s12", "20", "Crystals"}, Case{0, "s11", "Watch", "Video"},
                          Case{4, "s15", "45", "Crystals"}, Case{2, "s13", "Free", "Free"}}) {
        click(c.index);
        EXPECT_EQ(group->state, c.state) << c.index;
        EXPECT_TRUE(selected(c.index)) << c.index;
        EXPECT_EQ(caption(), c.caption) << c.index;
        EXPECT_EQ(captionLook(), c.look) << c.index;
        // The panel with the caption has to stand over the selected cell, also after the strip has
        // scrolled.
        EXPECT_FLOAT_EQ(popUp->infoPanel->transform().position().x, cell(c.index).transform().position().x);
    }
}

TEST_F(ChooseDecorPopUpTest, EverySelectedCellPlaysTheChoiceSound) {
    paid();
    open();
    settle();
    // The recorder is installed after the strip has settled, so sounds played during the opening
    // are not counted. The reference to it is valid only while it is the current output.
    auto owned = std::make_unique<audio::RecordingOutput>();
    audio::RecordingOutput& output = *owned;
    auto previous = audio::AudioOutput::setCurrent(std::move(owned));
    click(1);
    click(4);
    const std::string choice(game_sounds::kChooseDecor);
    EXPECT_EQ(output.oneShots(), (std::vector<std::string>{choice, choice}));
    // Putting the old output back hands over the recorder, and the dropped result destroys it, so
    // its sounds are read before this line.
    audio::AudioOutput::setCurrent(std::move(previous));
}

TEST_F(ChooseDecorPopUpTest, ClicksWaitForTheStripAndAreRefusedWhileAPurchaseCompletes) {
    paid();
    open();
    click(3);
    EXPECT_EQ(group->state, "s11") << "not yet fully visible";
    settle();
    // While this flag is set, both a cell click and the approval are refused; clearing it makes
    // the same click work again.
    popUp->setItemSelectConfirmed(true);
    click(3);
    popUp->onYesClick();
    EXPECT_EQ(group->state, "s11");
    EXPECT_TRUE(stored.empty());
    popUp->setItemSelectConfirmed(false);
    click(3);
    EXPECT_EQ(group->state, "s14");
}

TEST_F(ChooseDecorPopUpTest, ApprovingAFreeVariantStoresItAndTheStripLeaves) {
    open();
    settle();
    // Without paid() each variant is free, so approving cell 1 stores variant 12 with no purchase.
    click(1);
    popUp->onYesClick();
    EXPECT_EQ(stored, (std::vector<std::int32_t>{12}));
    EXPECT_EQ(continuations, 1);
    EXPECT_TRUE(popUp->hideStarted());
    stepSeconds(0.5);
    EXPECT_FALSE(popUp) << "gone once it has slid out";
    EXPECT_EQ(stored.size(), 1u) << "the teardown stores nothing more";
}

TEST_F(ChooseDecorPopUpTest, ADeclinedPurchaseSelectsThePreviousCellAgain) {
    paid();
    open();
    settle();
    // Affordability is asked at approval and not when a cell is selected, so turning it off this
    // late still makes the purchase fail.
    enoughCrystals = false;
    click(4);
    popUp->onYesClick();
    EXPECT_EQ(group->state, "s11");
    EXPECT_TRUE(selected(0));
    EXPECT_FALSE(popUp->hideStarted()) << "the strip stays open";
    EXPECT_TRUE(stored.empty());
}

TEST_F(ChooseDecorPopUpTest, UnderTheFirstChoiceTheStripCannotBeClosedAndATeardownEndsTheRouteOnce) {
    open();
    settle();
    popUp->hideInitiated();
    EXPECT_FALSE(popUp->hideStarted());
    EXPECT_EQ(continuations, 0);
    // Destroying the object skips the regular close, which was just refused. The route still has
    // to end, and it stores variant 11, the one shown at the opening.
    engine::destroy(&popUp->gameObject());
    step();
    EXPECT_EQ(continuations, 1);
    EXPECT_EQ(stored, (std::vector<std::int32_t>{11})) << "the variant the group had";
}

TEST_F(ChooseDecorPopUpTest, InAnEditTheCancelIsShownAndTheCloseRestoresThePreviousVariant) {
    // The record names variant 12 as the choice of task 5, and the group shows the same one, so 12
    // is what a cancel goes back to.
    setRecord({CompletedTask(5, 12)});
    group->state = "s12";
    open(TaskPricingMode::FreeEditExisting);
    settle();
    EXPECT_TRUE(shown(popUp->noButton));
    click(0);
    EXPECT_EQ(group->state, "s11");
    // Closing counts as a cancel here: the preview of s11 is undone, and variant 12 is stored.
    popUp->hideInitiated();
    EXPECT_TRUE(popUp->hideStarted());
    EXPECT_EQ(group->state, "s12");
    EXPECT_EQ(stored, (std::vector<std::int32_t>{12}));
    EXPECT_EQ(continuations, 1);
}

TEST_F(ChooseDecorPopUpTest, TheStripScrollsJustEnoughToShowTheSelectedCellWhole) {
    paid();
    open();
    settle();
    const ui::Panel& panel = popUp->scrollView->panel();
    // Gives a cell's left and right edge relative to the centre of the visible part. The cell's
    // centre is converted into the scroll view's space, then half its width and the clip offset
    // are applied: a centre at 300, a half width of 50 and an offset of 200 give 50 and 150.
    const auto visibleEdges = [&](std::size_t index) {
        const engine::Vector3 local =
            popUp->scrollView->transform().inverseTransformPoint(cell(index).transform().position());
        const float half = static_cast<float>(cell(index).background->width()) / 2.0f;
        const float o = panel.clipOffset().x;
        return std::pair<float, float>{local.x - half - o, local.x + half - o};
    };
    // The edges are measured from the centre, so the visible part runs from minus this value to
    // plus this value.
    const float view = panel.clipSize().x / 2.0f;
    click(4);
    EXPECT_NEAR(visibleEdges(4).second, view, 0.5f) << "the last cell ends at the view's right edge";
    click(3);
    EXPECT_NEAR(visibleEdges(4).second, view, 0.5f) << "a cell in view does not move the strip";
    click(0);
    EXPECT_NEAR(visibleEdges(0).first, -view, 0.5f) << "the first cell starts at the view's left edge";
}

// The strip drawn on a 1080 x 1920 screen.
class ChooseDecorPopUpScreenTest : public ChooseDecorPopUpTest {
protected:
    // The UI system refers to the renderer, so the renderer is created first; declaring it first
    // also makes it outlive the UI system.
    ChooseDecorPopUpScreenTest() {
        render::RendererOptions options;
        options.spriteRoot = std::filesystem::path(BW_SOURCE_DIR) / "data";
        options.clearColor = render::Color::fromBytes(96, 150, 84);
        pictures = std::make_unique<render::Renderer>(std::make_unique<render::HeadlessBackend>(1080, 1920),
                                                      std::move(options));
        ui = std::make_unique<ui::UiSystem>(engine(), *pictures);
    }
    // The UI system was made on the engine of the base fixture, so it is dropped before the base
    // tears down.
    void TearDown() override {
        ui.reset();
        ChooseDecorPopUpTest::TearDown();
    }
    static std::filesystem::path shotPath(const std::string& name) {
        if (const char* dir = std::getenv("BW_UI_SHOT_DIR")) return std::filesystem::path(dir) / name;
        return std::filesystem::temp_directory_path() / name;
    }

    std::unique_ptr<render::Renderer> pictures;
    std::unique_ptr<ui::UiSystem> ui;
};

TEST_F(ChooseDecorPopUpScreenTest, APaidTasksStripWithTheRandomVariantSelected) {
    paid();
    open();
    settle();
    click(1);
    // One more frame lets the newly selected cell be drawn before the picture is taken.
    step();
    ASSERT_TRUE(pictures->saveScreenshot(shotPath("decor_strip_paid.png")));
    EXPECT_EQ(caption(), "20");
    EXPECT_EQ(looks(), (std::vector<Look>{Look::Video, Look::Crystals, Look::Free, Look::Crystals, Look::Crystals}));
}

}  // namespace
}  // namespace bw
