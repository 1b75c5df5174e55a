/*
 * Checks that a click on the toolkit button raises the GGButton signal and then plays its sound,
 * if it has one. A recording audio output collects the clip names, and the listener notes how many
 * had been played when it ran.
 */
#include "platform/audio/recording_output.h"
#include "platform/engine/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_sound.h"
#include "shell/widgets/gg_button.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bw {
namespace {

class ClickSoundTest : public test::EngineFixture {
protected:
    ClickSoundTest() {
        engine::Preferences::setCurrent(nullptr);
        auto owned = std::make_unique<audio::RecordingOutput>();
        // Taken before ownership moves to AudioOutput; the pointer is good only until TearDown
        // replaces the output.
        output = owned.get();
        audio::AudioOutput::setCurrent(std::move(owned));
        engine::GameObject* object = engine::GameObject::create("button");
        toolkitButton = object->addComponent<ui::Button>();
        button = object->addComponent<GGButton>();
        button->signalOnClick().addListener(
            [this] { order.push_back("signal " + std::to_string(output->oneShots().size())); });
    }
    void TearDown() override {
        // The engine goes down while the output is still installed; the process-wide settings are
        // then put back for later tests.
        EngineFixture::TearDown();
        audio::AudioOutput::setCurrent(nullptr);
        engine::Preferences::setCurrent(nullptr);
        ui::UiSound::setEnabled(true);
    }

    audio::RecordingOutput* output = nullptr;
    ui::Button* toolkitButton = nullptr;
    GGButton* button = nullptr;
    std::vector<std::string> order;
};

TEST_F(ClickSoundTest, EveryClickRaisesTheSignalFirstAndThenPlaysTheSound) {
    button->onClickSound = audio::clipNamed("ui/click");
    toolkitButton->onClick().notify();
    toolkitButton->onClick().notify();
    EXPECT_EQ(output->oneShots(), (std::vector<std::string>{"ui/click", "ui/click"}));
    // The signal finds 0 sounds at the first click and 1 at the second. Playing first would give 1
    // and 2.
    EXPECT_EQ(order, (std::vector<std::string>{"signal 0", "signal 1"}));
}

TEST_F(ClickSoundTest, WithoutASoundAClickIsSilent) {
    toolkitButton->onClick().notify();
    EXPECT_EQ(order.size(), 1u);
    EXPECT_TRUE(output->oneShots().empty());
}

}  // namespace
}  // namespace bw
