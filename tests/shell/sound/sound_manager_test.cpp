/*
 * Drives the sound manager through its static calls and reads the result from a recording audio
 * output, which lists voice starts and one-shot effects. Music runs on one looping voice that
 * remembers its clip, while effects are one-shots that can be limited to one per time window. The
 * music and effect switches live in the preferences and are read when the manager is created, so
 * several tests destroy it to imitate a new start.
 */
#include "shell/sound/sound_manager.h"
#include "core/storage/key_value.h"
#include "platform/audio/recording_output.h"
#include "platform/engine/game_object.h"
#include "platform/engine/preferences.h"
#include "platform/ui/ui_sound.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bw {
namespace {

using audio::clipNamed;
using Kind = audio::RecordingOutput::Kind;

// A fresh engine and fresh in-memory preferences, with sounds going to a recording output.
class SoundManagerTest : public test::EngineFixture {
protected:
    SoundManagerTest() {
        engine::Preferences::setCurrent(nullptr);
        auto owned = std::make_unique<audio::RecordingOutput>();
        // The plain pointer is taken before ownership moves to the audio output, so the tests can
        // still read the recording.
        output = owned.get();
        audio::AudioOutput::setCurrent(std::move(owned));
    }
    void TearDown() override {
        // The engine goes down first, while the output and preferences its objects may use are
        // still in place. The switches below are global and are put back so that the next test
        // starts clean.
        EngineFixture::TearDown();
        audio::AudioOutput::setCurrent(nullptr);
        engine::Preferences::setCurrent(nullptr);
        ui::UiSound::setEnabled(true);
    }

    // The clips the music voice was started with, in order.
    std::vector<std::string> musicStarts() const {
        std::vector<std::string> clips;
        for (const auto& event : output->events()) {
            if (event.kind == Kind::VoiceStarted) clips.push_back(event.clip);
        }
        return clips;
    }
    bool musicPlaying() const { return SoundManager::Instance().musicSource->isPlaying(); }
    // As a new process start finds them: the manager's object is gone, the preferences stay.
    void restartManager() {
        // The step lets the destruction take effect. After that the next use of Instance() creates
        // a new manager, which reads the stored switches again.
        engine::destroy(&SoundManager::Instance().gameObject());
        step();
    }

    audio::RecordingOutput* output = nullptr;
};

TEST_F(SoundManagerTest, AFreshInstallPlaysMusicAndEffects) {
    EXPECT_TRUE(SoundManager::isMusicOn());
    EXPECT_TRUE(SoundManager::isSoundOn());
    EXPECT_TRUE(ui::UiSound::enabled());
    SoundManager::playBackgroundMusic(clipNamed("music/town"));
    SoundManager::playEffect(clipNamed("ui/click"));
    EXPECT_EQ(musicStarts(), (std::vector<std::string>{"music/town"}));
    // Music was started before the effect, so the first recorded event belongs to the music voice.
    EXPECT_TRUE(output->events()[0].loop);
    EXPECT_EQ(output->oneShots(), (std::vector<std::string>{"ui/click"}));
}

TEST_F(SoundManagerTest, LivesOnAPersistentObjectOfItsOwn) {
    SoundManager& manager = SoundManager::Instance();
    EXPECT_EQ(manager.gameObject().name(), "[SoundManager]");
    EXPECT_TRUE(manager.gameObject().survivesSceneChanges());
    EXPECT_EQ(&SoundManager::Instance(), &manager);
    EXPECT_TRUE(manager.musicSource->loop());
}

TEST_F(SoundManagerTest, TurningMusicOffStopsItAndOnAgainRestartsTheClip) {
    SoundManager::playBackgroundMusic(clipNamed("music/town"));
    SoundManager::setIsMusicOn(false);
    EXPECT_FALSE(musicPlaying());
    // The default of -1 is never a value the switch writes, so it tells a stored 0 from a key that
    // was not written.
    EXPECT_EQ(KeyValue::readInt("st_music", -1), 0);
    SoundManager::setIsMusicOn(true);
    EXPECT_TRUE(musicPlaying());
    EXPECT_EQ(KeyValue::readInt("st_music", -1), 1);
    EXPECT_EQ(musicStarts(), (std::vector<std::string>{"music/town", "music/town"}));
}

TEST_F(SoundManagerTest, TheSameClipAgainChangesNothingUntilTheMusicIsPaused) {
    SoundManager::playBackgroundMusic(clipNamed("music/town"));
    SoundManager::playBackgroundMusic(clipNamed("music/town"));
    SoundManager::setIsMusicOn(false);
    SoundManager::playBackgroundMusic(clipNamed("music/town"));
    EXPECT_FALSE(musicPlaying());
    SoundManager::setIsMusicOn(true);
    SoundManager::pauseBackgroundMusic();
    EXPECT_FALSE(musicPlaying());
    EXPECT_EQ(SoundManager::Instance().musicSource->clip(), nullptr);
    SoundManager::playBackgroundMusic(clipNamed("music/town"));
    EXPECT_TRUE(musicPlaying());
    // Three starts from four requests: the first request, switching the music back on, and the
    // request after the pause. The second request found the clip already playing, and the third
    // came while music was off. The pause forgets the clip, which is why the last request counts
    // as a new one.
    EXPECT_EQ(musicStarts(), (std::vector<std::string>{"music/town", "music/town", "music/town"}));
}

TEST_F(SoundManagerTest, AnotherClipTakesOverTheMusic) {
    SoundManager::playBackgroundMusic(clipNamed("music/town"));
    SoundManager::playBackgroundMusic(clipNamed("music/board"));
    // The voice of the first event now carries the new clip, so the music changed on the same
    // voice and no second one plays beside it.
    EXPECT_EQ(output->clipOf(output->events()[0].voice), "music/board");
}

TEST_F(SoundManagerTest, WithMusicOffAChosenClipWaitsForTheSwitch) {
    SoundManager::setIsMusicOn(false);
    // The clip is remembered although nothing starts, and switching the music on then plays it
    // without a further request.
    SoundManager::playBackgroundMusic(clipNamed("music/board"));
    EXPECT_TRUE(musicStarts().empty());
    SoundManager::setIsMusicOn(true);
    EXPECT_EQ(musicStarts(), (std::vector<std::string>{"music/board"}));
}

TEST_F(SoundManagerTest, TheSwitchesAreStoredAndReadAtTheNextStart) {
    SoundManager::setIsMusicOn(false);
    SoundManager::setIsSoundOn(false);
    restartManager();
    EXPECT_FALSE(SoundManager::isMusicOn());
    EXPECT_FALSE(SoundManager::isSoundOn());
    EXPECT_FALSE(ui::UiSound::enabled());
    SoundManager::playBackgroundMusic(clipNamed("music/town"));
    EXPECT_FALSE(musicPlaying());
}

// Any positive number counts as on, while zero and negative numbers count as off.
TEST_F(SoundManagerTest, AStoredSwitchIsOnWhenAboveZero) {
    const std::pair<int, bool> cases[] = {{1, true}, {5, true}, {0, false}, {-1, false}};
    for (const auto& [stored, on] : cases) {
        KeyValue::writeInt("st_music", stored);
        KeyValue::writeInt("st_sound", stored);
        // The values are written behind the manager's back, so it has to be created again before
        // it sees them.
        restartManager();
        EXPECT_EQ(SoundManager::isMusicOn(), on) << stored;
        EXPECT_EQ(SoundManager::isSoundOn(), on) << stored;
    }
}

TEST_F(SoundManagerTest, EffectsOffPlayNothingAndSwitchTheToolkitsSoundsOff) {
    SoundManager::setIsSoundOn(false);
    EXPECT_EQ(KeyValue::readInt("st_sound", -1), 0);
    EXPECT_FALSE(ui::UiSound::enabled());
    SoundManager::playEffect(clipNamed("ui/click"));
    SoundManager::playEffectOnce(clipNamed("ui/coin"), 500);
    EXPECT_TRUE(output->oneShots().empty());
    SoundManager::setIsSoundOn(true);
    // This plays although the same clip was requested a moment ago. A call made while effects are
    // off must not open the 500 ms window.
    SoundManager::playEffectOnce(clipNamed("ui/coin"), 500);
    EXPECT_EQ(output->oneShots(), (std::vector<std::string>{"ui/coin"}));
}

TEST_F(SoundManagerTest, SwitchingEffectsRaisesTheSignalOnceAndTheSameValueNeitherRaisesNorWrites) {
    int changes = 0;
    SoundManager::Instance().signalOnSoundChanged.addListener([&changes] { ++changes; });
    SoundManager::setIsSoundOn(false);
    EXPECT_EQ(changes, 1);
    // With the keys deleted, any write would be visible. Effects are already off and music is
    // already on, so the two calls below change nothing and the reads still give the default of
    // -1.
    KeyValue::deleteKey("st_sound");
    KeyValue::deleteKey("st_music");
    SoundManager::setIsSoundOn(false);
    SoundManager::setIsMusicOn(true);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(KeyValue::readInt("st_sound", -1), -1);
    EXPECT_EQ(KeyValue::readInt("st_music", -1), -1);
}

TEST_F(SoundManagerTest, AnEffectPlaysOncePerWindowAndARefusedCallDoesNotMoveTheWindow) {
    // Moves the engine clock well past one window, so that the start-up time plays no part in the
    // result.
    step(60);
    SoundManager::playEffectOnce(clipNamed("ui/coin"), 500);
    stepSeconds(0.3);
    SoundManager::playEffectOnce(clipNamed("ui/coin"), 500);
    EXPECT_EQ(output->oneShots().size(), 1u);
    stepSeconds(0.3);
    // 0.6 s after the first play, 0.3 s after the refused one.
    SoundManager::playEffectOnce(clipNamed("ui/coin"), 500);
    EXPECT_EQ(output->oneShots().size(), 2u);
}

TEST_F(SoundManagerTest, ClipsOfTheSameNameShareOneWindowAndOthersHaveTheirOwn) {
    step(60);
    SoundManager::playEffectOnce(clipNamed("ui/coin"), 500);
    SoundManager::playEffectOnce(clipNamed("ui/coin"), 500);
    SoundManager::playEffectOnce(clipNamed("ui/gem"), 500);
    // playEffect ignores the window, so the coin sounds again although playEffectOnce has just
    // refused it.
    SoundManager::playEffect(clipNamed("ui/coin"));
    EXPECT_EQ(output->oneShots(), (std::vector<std::string>{"ui/coin", "ui/gem", "ui/coin"}));
}

TEST_F(SoundManagerTest, AClipNotPlayedBeforePlaysRightAfterStartUp) {
    // No frames are stepped first, so the clock is still near its start. A clip without an earlier
    // play must not be treated as if it had played at time zero, since the window would then
    // refuse it.
    SoundManager::playEffectOnce(clipNamed("ui/coin"), 500);
    EXPECT_EQ(output->oneShots(), (std::vector<std::string>{"ui/coin"}));
}

TEST_F(SoundManagerTest, WithoutAClipNothingPlaysAndNothingFails) {
    EXPECT_FALSE(SoundManager::Instance().shouldPlay(nullptr, 500));
    SoundManager::playEffect(nullptr);
    SoundManager::playEffectOnce(nullptr, 500);
    SoundManager::playBackgroundMusic(nullptr);
    SoundManager::setIsMusicOn(false);
    // Switching music on normally restarts the remembered clip. Here there is none, so the switch
    // must start no voice.
    SoundManager::setIsMusicOn(true);
    EXPECT_TRUE(output->events().empty());
}

TEST_F(SoundManagerTest, WithoutAnAudioOutputEverythingIsSilent) {
    // The output is removed before the manager is first used, so it has to be created and switched
    // without one.
    audio::AudioOutput::setCurrent(nullptr);
    SoundManager::playBackgroundMusic(clipNamed("music/town"));
    SoundManager::playEffect(clipNamed("ui/click"));
    SoundManager::setIsMusicOn(false);
    SoundManager::setIsMusicOn(true);
    EXPECT_FALSE(musicPlaying());
}

}  // namespace
}  // namespace bw
