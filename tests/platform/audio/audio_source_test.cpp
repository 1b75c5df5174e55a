/*
 * Checks how an AudioSource component drives the current AudioOutput. The fixture installs a
 * RecordingOutput, which notes voice starts and stops as events, and puts one source on a game
 * object. Each test then works the source or its object and reads the effect from isPlaying(),
 * from the event list or from the state of the source's voice.
 */
#include "platform/audio/audio_source.h"
#include "platform/audio/recording_output.h"
#include "platform/engine/game_object.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

namespace bw::audio {
namespace {

using Kind = RecordingOutput::Kind;

class AudioSourceTest : public test::EngineFixture {
protected:
    AudioSourceTest() {
        auto owned = std::make_unique<RecordingOutput>();
        // Ownership moves to AudioOutput on the next line, so the fixture keeps a borrowed pointer
        // for reading events.
        output = owned.get();
        AudioOutput::setCurrent(std::move(owned));
        object = engine::GameObject::create("Music");
        source = object->addComponent<AudioSource>();
    }
    void TearDown() override {
        // The base tear-down comes first, so that a source stopped during it still finds the
        // recorder in place; the output is taken away afterwards.
        EngineFixture::TearDown();
        AudioOutput::setCurrent(nullptr);
    }

    RecordingOutput* output = nullptr;
    engine::GameObject* object = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlaysItsClipOnItsOwnVoiceUntilStopped) {
    source->setClip(clipNamed("music/town"));
    source->setLoop(true);
    source->play();
    EXPECT_TRUE(source->isPlaying());
    ASSERT_EQ(output->events().size(), 1u);
    EXPECT_EQ(output->events()[0].kind, Kind::VoiceStarted);
    EXPECT_EQ(output->events()[0].clip, "music/town");
    EXPECT_TRUE(output->events()[0].loop);

    source->stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(output->events().back().kind, Kind::VoiceStopped);
}

TEST_F(AudioSourceTest, WithoutAClipNothingPlays) {
    source->play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(output->events().empty());
}

TEST_F(AudioSourceTest, TwoSourcesPlayOnDifferentVoices) {
    AudioSource* other = engine::GameObject::create("Ambience")->addComponent<AudioSource>();
    source->setClip(clipNamed("a"));
    other->setClip(clipNamed("b"));
    source->play();
    other->play();
    source->stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(other->isPlaying());
}

TEST_F(AudioSourceTest, ADifferentClipStopsWhatPlaysAndAClipOfTheSameNameDoesNot) {
    source->setClip(clipNamed("a"));
    source->play();
    // Clips are compared by name here: a second request for "a" leaves the voice running, while
    // "b" stops it without starting the new clip.
    source->setClip(clipNamed("a"));
    EXPECT_TRUE(source->isPlaying());
    source->setClip(clipNamed("b"));
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->clip()->name(), "b");
}

TEST_F(AudioSourceTest, StopsWhenItsObjectIsDeactivatedOrDestroyed) {
    source->setClip(clipNamed("a"));
    source->setLoop(true);
    source->play();
    object->setActive(false);
    EXPECT_FALSE(source->isPlaying());

    object->setActive(true);
    source->play();
    engine::destroy(object);
    step();
    // Two rounds of start and stop make four events: 0 and 1 from play and deactivation, 2 and 3
    // from play and destruction. The last stop must name the voice that event 2 started.
    // Reactivating the object adds no start of its own, or the count would be higher.
    ASSERT_EQ(output->events().size(), 4u);
    EXPECT_EQ(output->events()[3].kind, Kind::VoiceStopped);
    EXPECT_EQ(output->events()[3].voice, output->events()[2].voice);
}

TEST_F(AudioSourceTest, ADisabledSourceDoesNotStart) {
    source->setClip(clipNamed("a"));
    source->setEnabled(false);
    source->play();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, WithoutAnOutputEverythingIsSilent) {
    // The fixture's recorder is no longer current from here on, so this test leaves the output
    // pointer alone and asks the source instead.
    AudioOutput::setCurrent(nullptr);
    source->setClip(clipNamed("a"));
    source->play();
    EXPECT_FALSE(source->isPlaying());
    source->stop();
}

TEST_F(AudioSourceTest, AOneShotPlaysOnTheSourcesVoiceAndCountsAsPlaying) {
    source->setClip(clipNamed("music/town"));
    source->playOneShot(*clipNamed("step"));
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(output->clipOf(source->voice()), "step");
    EXPECT_EQ(source->clip()->name(), "music/town") << "the source keeps its own clip";
    // Ends the voice from the output's side, as when a sound runs out, without a call to stop().
    output->finishVoice(source->voice());
    EXPECT_FALSE(source->isPlaying());
    object->setActive(false);
    // An inactive object refuses one-shots just as a disabled source refuses play().
    source->playOneShot(*clipNamed("step"));
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, TheVolumeIsClampedAndAppliesToWhatPlays) {
    source->setVolume(1.5f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    source->setVolume(-0.5f);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    // The volume is set before anything plays, so the new voice has to pick it up when it starts.
    source->setVolume(0.25f);
    source->setClip(clipNamed("music/town"));
    source->play();
    EXPECT_FLOAT_EQ(output->volumeOf(source->voice()), 0.25f);
}

}  // namespace
}  // namespace bw::audio
