/*
 * Swaps in an output that records clip names, then checks that UiSound passes a clip on only while
 * its switch is on.
 */
#include "platform/ui/ui_sound.h"
#include "platform/audio/recording_output.h"

#include <gtest/gtest.h>

namespace bw::ui {
namespace {

class UiSoundTest : public ::testing::Test {
protected:
    UiSoundTest() {
        auto owned = std::make_unique<audio::RecordingOutput>();
        // The raw pointer is taken first, because the move hands ownership to AudioOutput.
        output = owned.get();
        audio::AudioOutput::setCurrent(std::move(owned));
    }
    ~UiSoundTest() override {
        audio::AudioOutput::setCurrent(nullptr);
        // The switch is shared state and would otherwise carry over into later tests.
        UiSound::setEnabled(true);
    }

    audio::RecordingOutput* output = nullptr;
};

TEST_F(UiSoundTest, PlaysOneShotsOnlyWhileTheSwitchIsOn) {
    EXPECT_TRUE(UiSound::enabled());
    UiSound::play(audio::clipNamed("ui/click"));
    UiSound::setEnabled(false);
    UiSound::play(audio::clipNamed("ui/pop"));
    UiSound::setEnabled(true);
    // A null clip adds no entry even though the switch is on.
    UiSound::play(nullptr);
    UiSound::play(audio::clipNamed("ui/tap"));
    EXPECT_EQ(output->oneShots(), (std::vector<std::string>{"ui/click", "ui/tap"}));
}

}  // namespace
}  // namespace bw::ui
