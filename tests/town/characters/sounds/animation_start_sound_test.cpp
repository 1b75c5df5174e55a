/*
 * Checks when a sound tied to an animation state starts, repeats, fades and stops. The fixture
 * builds an object with an audio source and an animator, and routes audio into a recording output.
 * Tests enter a "walk" state that carries the sound, end voices by hand and move the clock in
 * steps, then count the recorded voice starts. The camera is an optional position that the sound
 * reads through a callback, so a test can move or remove it between frames.
 */
#include "town/characters/sounds/animation_start_sound.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/recording_output.h"
#include "shell/sound/sound_manager.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

class AnimationStartSoundTest : public test::EngineFixture {
protected:
    AnimationStartSoundTest() {
        auto owned = std::make_unique<audio::RecordingOutput>();
        // The raw pointer is taken before ownership moves to AudioOutput, because the tests still
        // need the recorder to read events and finish voices.
        output = owned.get();
        audio::AudioOutput::setCurrent(std::move(owned));
        AnimationStartSound::setCameraSource([this] { return camera; });
        object = engine::GameObject::create("walker");
        source = object->addComponent<audio::AudioSource>();
        animator = object->addComponent<anim::Animator>();
        animator->addState({.name = "idle"});
    }
    // The camera callback captures this fixture, so it is cleared before the fixture goes away.
    // The output is released last, after the engine objects that play through it.
    void TearDown() override {
        EngineFixture::TearDown();
        AnimationStartSound::setCameraSource({});
        audio::AudioOutput::setCurrent(nullptr);
    }
    // A state with the sound, entered at once.
    template <typename Sound>
    std::shared_ptr<Sound> enterStateWith(std::function<void(Sound&)> setUp = {}) {
        auto sound = std::make_shared<Sound>();
        sound->sound = audio::clipNamed("footstep");
        // Settings are applied before play() enters the state, since the first sound can start on
        // entry.
        if (setUp) setUp(*sound);
        animator->addState({.name = "walk", .behaviours = {sound}});
        animator->play(anim::Animator::StringToHash("walk"));
        return sound;
    }
    int starts() const {
        int count = 0;
        // The comparison yields 0 or 1, so the sum is the number of VoiceStarted events since the
        // output was created.
        for (const auto& event : output->events()) count += event.kind == audio::RecordingOutput::Kind::VoiceStarted;
        return count;
    }
    // Lets the last sound end, then runs `seconds` of frames.
    void endSoundAndStep(double seconds) {
        output->finishVoice(source->voice());
        stepSeconds(seconds);
    }

    audio::RecordingOutput* output = nullptr;
    std::optional<engine::Vector3> camera = engine::Vector3{0.0f, 0.0f, 0.0f};
    engine::GameObject* object = nullptr;
    audio::AudioSource* source = nullptr;
    anim::Animator* animator = nullptr;
};

TEST_F(AnimationStartSoundTest, OncePlaysOncePerStateEntry) {
    auto sound = enterStateWith<AnimationStartSound>();
    EXPECT_EQ(starts(), 1);
    EXPECT_TRUE(source->isPlaying()) << "a one-shot counts as playing";
    endSoundAndStep(1.0);
    EXPECT_EQ(starts(), 1);
    animator->play(anim::Animator::StringToHash("idle"));
    EXPECT_FALSE(source->isPlaying());
    animator->play(anim::Animator::StringToHash("walk"));
    EXPECT_EQ(starts(), 2);
}

TEST_F(AnimationStartSoundTest, MultipleTimesRepeatsAfterItsPauseOfSilence) {
    auto sound = enterStateWith<AnimationStartSound>([](AnimationStartSound& s) {
        s.repeat = AnimationStartSound::Repeat::MultipleTimes;
        s.repeatTimes = 3;
        s.pauseBetweenRepeat = 0.5f;
    });
    EXPECT_EQ(starts(), 1);
    stepSeconds(1.0);
    EXPECT_EQ(starts(), 1) << "no repeat while the sound still plays";
    // 0.4 s of silence is short of the 0.5 s pause. The next 0.2 s brings it to 0.6 s and the
    // second start happens.
    endSoundAndStep(0.4);
    EXPECT_EQ(starts(), 1);
    stepSeconds(0.2);
    EXPECT_EQ(starts(), 2);
    endSoundAndStep(0.6);
    EXPECT_EQ(starts(), 3);
    // The first play counts towards repeatTimes, so 3 means one start and two repeats, however
    // long the silence afterwards.
    endSoundAndStep(2.0);
    EXPECT_EQ(starts(), 3);
    EXPECT_EQ(sound->timesPlayed(), 3);
}

TEST_F(AnimationStartSoundTest, TheVolumeFallsWithTheCameraDistanceInThePlane) {
    struct Case {
        float distance;
        float volume;
    };
    // Full volume up to 1, silence from 8, and a straight line between: at 4.5 it is (8 - 4.5) / 7
    // = 0.5.
    for (const Case& c : {Case{0.5f, 1.0f}, Case{4.5f, 0.5f}, Case{8.5f, 0.0f}, Case{1.0f, 1.0f}, Case{8.0f, 0.0f}}) {
        EXPECT_NEAR(AnimationStartSound::volumeForDistance(c.distance), c.volume, 1e-5f) << c.distance;
    }
    // The z of 30 must not count: with it the distance would be over 30 and the volume 0 instead
    // of 0.5.
    camera = engine::Vector3{0.0f, 4.5f, 30.0f};
    enterStateWith<AnimationStartSound>();
    EXPECT_NEAR(output->volumeOf(source->voice()), 0.5f, 1e-5f);
}

TEST_F(AnimationStartSoundTest, TheParameterGatePlaysOnlyWhileTheWalkSpeedIsHighEnough) {
    auto sound = enterStateWith<AnimationStartSoundParameter>(
        [](AnimationStartSoundParameter& s) { s.repeat = AnimationStartSound::Repeat::Infinite; });
    EXPECT_EQ(starts(), 0);
    animator->setFloat("WalkSpeed", 0.19f);
    step(3);
    EXPECT_EQ(starts(), 0);
    // The threshold is inclusive: 0.19 stays silent and 0.2 plays.
    animator->setFloat("WalkSpeed", 0.2f);
    step();
    EXPECT_EQ(starts(), 1);
    endSoundAndStep(0.1);
    EXPECT_GE(starts(), 2);
}

TEST_F(AnimationStartSoundTest, WithoutAMapCameraTheStateIsSilent) {
    camera.reset();
    enterStateWith<AnimationStartSound>();
    EXPECT_EQ(starts(), 0);
    EXPECT_TRUE(logContains("has no audio source or map input", engine::LogLevel::Error));
    step(3);
    EXPECT_EQ(starts(), 0);
}

TEST_F(AnimationStartSoundTest, ACameraLostMidStateSilencesTheRestOfIt) {
    enterStateWith<AnimationStartSound>(
        [](AnimationStartSound& s) { s.repeat = AnimationStartSound::Repeat::Infinite; });
    EXPECT_EQ(starts(), 1);
    // The camera is looked up again after entry, so losing it ends even an infinite repeat.
    camera.reset();
    endSoundAndStep(0.5);
    EXPECT_EQ(starts(), 1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AnimationStartSoundTest, SoundsOffStopsTheSound) {
    enterStateWith<AnimationStartSound>(
        [](AnimationStartSound& s) { s.repeat = AnimationStartSound::Repeat::Infinite; });
    ASSERT_TRUE(source->isPlaying());
    SoundManager::setIsSoundOn(false);
    step();
    EXPECT_FALSE(source->isPlaying());
    endSoundAndStep(0.5);
    EXPECT_EQ(starts(), 1);
    // The switch is set on the class and not on a fixture object, so it is turned back on for
    // whatever runs next.
    SoundManager::setIsSoundOn(true);
}

}  // namespace
}  // namespace bw
