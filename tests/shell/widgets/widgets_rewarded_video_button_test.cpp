/*
 * Drives a rewarded video button through its enabled flag and the fake manager's readiness, then
 * checks the face's alpha, the click signal and the toasts asked for. makeButton builds the
 * object, counts clicks in starts and steps a frame, so the tests act on a button that has
 * started. Taps are sent by invoking the driven button's click signal, with no touch input
 * involved.
 */
#include "platform/ui/button.h"
#include "platform/ui/sprite.h"
#include "shell/widgets/gg_button.h"
#include "shell/widgets/rewarded_video_button.h"
#include "shell/widgets/shell_ui_test.h"
#include "support/fake_rewarded_video_manager.h"

#include <gtest/gtest.h>

namespace bw::test {
namespace {

const render::Color kFace = render::Color::fromBytes(150, 80, 200);

class RewardedVideoButtonTest : public ShellUiTest {
protected:
    // A purple button driven by a video button; it starts in the next frame.
    RewardedVideoButton& makeButton(bool withContext = true) {
        engine::GameObject& object = child("WatchButton");
        face = object.addComponent<ui::Sprite>();
        face->setSize(400, 120);
        face->setColor(kFace);
        object.addComponent<ui::Button>();
        auto* driven = object.addComponent<GGButton>();
        RewardedVideoButton* button = nullptr;
        if (withContext) {
            button = &RewardedVideoButton::attach(*driven);
        } else {
            // Without attach the component gets its button field and nothing else, which is the
            // state that logs the missing context at start.
            button = object.addComponent<RewardedVideoButton>();
            button->button = driven;
        }
        button->signalOnClick.addListener([this] { ++starts; });
        step();
        return *button;
    }
    void tap(RewardedVideoButton& button) { button.button->signalOnClick().invoke(); }

    FakeRewardedVideoManager videos{false};
    ui::Sprite* face = nullptr;
    int starts = 0;
};

TEST_F(RewardedVideoButtonTest, ItIsBrightOnlyWhileEnabledWithAVideoReadyAndATapStartsOnlyThen) {
    RewardedVideoButton& button = makeButton();
    // The toast follows readiness, not the enabled flag: with no video a tap gives one toast even
    // while disabled, whereas a disabled button with a video ready ignores the tap.
    const struct {
        bool enabled;
        bool ready;
        float alpha;
        int starts;
        int toasts;
    } cases[] = {
        {true, false, 0.7f, 0, 1},
        {true, true, 1.0f, 1, 0},
        {false, true, 0.7f, 0, 0},
        {false, false, 0.7f, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "enabled " << c.enabled << ", ready " << c.ready);
        // One button serves all rows, so both counters go back to zero before each tap is judged.
        starts = 0;
        videos.toasts = 0;
        button.isEnabled().setValue(c.enabled);
        videos.setReady(c.ready);
        EXPECT_EQ(button.canBeClicked().value(), c.enabled && c.ready);
        EXPECT_FLOAT_EQ(face->color().a, c.alpha);
        EXPECT_FLOAT_EQ(face->color().r, kFace.r) << "the face keeps its colour";
        tap(button);
        EXPECT_EQ(starts, c.starts);
        EXPECT_EQ(videos.toasts, c.toasts);
    }
}

TEST_F(RewardedVideoButtonTest, WithoutItsContextItIsDimmedAndDoesNothing) {
    // A video is ready here, so the dimming and the ignored tap can come only from the missing
    // context.
    videos.setReady(true);
    RewardedVideoButton& button = makeButton(false);
    EXPECT_TRUE(logContains("RewardedVideoButton missing context: WatchButton", engine::LogLevel::Exception));
    EXPECT_FLOAT_EQ(face->color().a, 0.7f);
    tap(button);
    EXPECT_EQ(starts, 0);
}

TEST_F(RewardedVideoButtonTest, WithoutAManagerNoVideoIsEverReady) {
    // The manager is removed before the button is made, so the button starts with none to ask.
    IRewardedVideoManager::setInstance(nullptr);
    RewardedVideoButton& button = makeButton();
    EXPECT_FALSE(button.canBeClicked().value());
    tap(button);
    EXPECT_EQ(starts, 0);
    IRewardedVideoManager::setInstance(&videos);
}

}  // namespace
}  // namespace bw::test
