/*
 * Runs MixerOutput against SDL_mixer, with small WAV files written to a temporary sound folder.
 * Most tests select SDL's dummy audio driver through an environment variable, so no sound hardware
 * is needed; one names a driver that does not exist to force the silent path. The variable has to
 * be set before the output is constructed, since construction opens the device. Results are read
 * from the output itself, from SDL_mixer's channel state and from the captured log.
 */
#include "platform/audio/mixer_output.h"
#include "support/engine_fixture.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>
#include <string>

namespace bw::audio {
namespace {

// A mono 16-bit PCM WAV file of a quiet tone.
void writeTone(const std::filesystem::path& path, double seconds) {
    constexpr std::uint32_t kRate = 22050;
    const auto samples = static_cast<std::uint32_t>(seconds * kRate);
    // Each mono sample takes two bytes: 0.5 s gives 11025 samples and 22050 bytes.
    const std::uint32_t dataBytes = samples * 2;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    // Both helpers write the host's byte order, which matches the WAV format on a little-endian
    // machine.
    const auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header. The 36 is 4 for "WAVE", 24 for the format
    // chunk with its header, and 8 for the header of the data chunk.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    // The format chunk has a 16-byte body: PCM as 1, one channel, the sample rate, bytes per
    // second, bytes per sample frame and bits per sample. The fields must keep this order and
    // these widths.
    u32(16);
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    // The peak of 800 is small against the 16-bit limit of 32767. A step of 0.1 radian per sample
    // gives about 351 Hz at this rate. Casting a negative sample to unsigned keeps its two's
    // complement bits.
    for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>(std::lround(800 * std::sin(i * 0.1))));
}

// Sets an environment variable for the test's lifetime.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        // The old value is copied because the pointer from getenv may no longer hold it after
        // setenv. An unset variable leaves previous_ empty, which the destructor tells apart from
        // one set to empty text.
        if (const char* old = std::getenv(name)) previous_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnvironment() {
        if (previous_) {
            setenv(name_, previous_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    // Kept as a bare pointer, so the name must outlive this object; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> previous_;
};

class MixerOutputTest : public test::EngineFixture {
protected:
    MixerOutputTest() {
        std::random_device seed;
        // The random suffix keeps test processes that run side by side out of each other's
        // folders.
        folder = std::filesystem::temp_directory_path() / ("bw_sounds_" + std::to_string(seed()));
        std::filesystem::create_directories(folder);
    }
    ~MixerOutputTest() override {
        std::error_code error;
        // The overload with an error code reports a failed removal without throwing, which matters
        // in a destructor.
        std::filesystem::remove_all(folder, error);
    }
    int logCount(std::string_view text) const {
        int count = 0;
        // Counts matching lines, so a line that holds the text twice still adds one.
        for (const test::LogLine& line : logLines()) count += line.text.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    std::filesystem::path folder;
};

TEST_F(MixerOutputTest, PlaysAClipFromItsFileByName) {
    // Declared before the output, the variable is in place when the device opens and is restored
    // after the output has been destroyed.
    ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    writeTone(folder / "music" / "town.wav", 0.5);
    MixerOutput output(folder);
    ASSERT_TRUE(output.hasDevice());

    output.startVoice(1, AudioClip("music/town"), true);
    EXPECT_TRUE(output.isVoicePlaying(1));
    EXPECT_FALSE(output.isVoicePlaying(2));
    output.playOneShot(AudioClip("music/town"));
    // With -1, Mix_Playing counts the busy channels: one for the looping voice and one for the
    // one-shot.
    EXPECT_EQ(Mix_Playing(-1), 2);
    EXPECT_TRUE(output.isVoicePlaying(1));
    output.stopVoice(1);
    EXPECT_FALSE(output.isVoicePlaying(1));
    EXPECT_FALSE(logContains("[Audio]"));
}

TEST_F(MixerOutputTest, ALoadedClipTakesNoMoreThanItsFilesSamples) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    writeTone(folder / "music" / "town.wav", 2.0);
    MixerOutput output(folder);
    ASSERT_TRUE(output.hasDevice());
    output.playOneShot(AudioClip("music/town"));
    const Mix_Chunk* chunk = nullptr;
    for (int channel = 0; channel < MixerOutput::kChannels && !chunk; ++channel) {
        // The playing check comes first because a channel can still hand out a chunk it played
        // earlier.
        if (Mix_Playing(channel)) chunk = Mix_GetChunk(channel);
    }
    ASSERT_NE(chunk, nullptr);
    // Two seconds of 16-bit mono at 22050 Hz, as in the file.
    EXPECT_EQ(chunk->alen, 2u * 22050u * 2u);
}

TEST_F(MixerOutputTest, LeftOpenAtExitTheDeviceIsSilencedAndNotClosed) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    writeTone(folder / "loop.wav", 0.5);
    {
        // The inner scope destroys the output while the test goes on, so the checks below see what
        // its destructor left behind.
        MixerOutput output(folder);
        ASSERT_TRUE(output.hasDevice());
        output.startVoice(1, AudioClip("loop"), true);
        output.playOneShot(AudioClip("loop"));
        output.leaveDeviceOpenAtExit();
        EXPECT_EQ(Mix_Playing(-1), 0);
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // Mix_QuerySpec returns how many times the device has been opened, and 0 would mean closed.
    EXPECT_EQ(Mix_QuerySpec(&frequency, &format, &channels), 1) << "the device stays open";
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    // The output left the device open, so the test closes it and the audio subsystem itself;
    // otherwise both would carry over into later tests in the same process.
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TEST_F(MixerOutputTest, AClipWithoutAFileIsSilentAndLoggedOnce) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    MixerOutput output(folder);
    output.playOneShot(AudioClip("ui/missing"));
    output.playOneShot(AudioClip("ui/missing"));
    output.startVoice(1, AudioClip("ui/missing"), false);
    // Three requests for the same missing clip, through both ways of playing, share a single log
    // line.
    EXPECT_EQ(logCount("No sound file for clip \"ui/missing\""), 1);
    EXPECT_FALSE(output.isVoicePlaying(1));
    // A silent loop counts as playing until stopped, as it would with its file.
    output.startVoice(2, AudioClip("ui/missing"), true);
    EXPECT_TRUE(output.isVoicePlaying(2));
    output.stopVoice(2);
    EXPECT_FALSE(output.isVoicePlaying(2));
}

TEST_F(MixerOutputTest, ClipNamesThatLeaveTheSoundFolderAreRefused) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    // A real file stands where "../outside" points, so silence alone could not be put down to a
    // missing file.
    writeTone(folder.parent_path() / "outside.wav", 0.1);
    MixerOutput output(folder);
    for (const char* name : {"../outside", "/etc/passwd", "a/../../outside", ""}) {
        // Clearing the log makes each name produce its own warning instead of passing on an
        // earlier one.
        clearLog();
        output.startVoice(1, AudioClip(name), false);
        EXPECT_FALSE(output.isVoicePlaying(1)) << name;
        EXPECT_TRUE(logContains("is not a path below the sound folder", engine::LogLevel::Warning)) << name;
    }
    // This file lies beside the fixture's folder, so the fixture's destructor would not remove it.
    std::filesystem::remove(folder.parent_path() / "outside.wav");
}

TEST_F(MixerOutputTest, WithoutAnAudioDeviceEverythingIsSilentWithoutFailing) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "no-such-driver");
    writeTone(folder / "tone.wav", 0.1);
    MixerOutput output(folder);
    EXPECT_FALSE(output.hasDevice());
    EXPECT_TRUE(logContains("[Audio] No audio device", engine::LogLevel::Warning));
    output.playOneShot(AudioClip("tone"));
    output.startVoice(1, AudioClip("tone"), true);
    // Without a device a looping voice still counts as playing until it is stopped, while one that
    // plays once counts as over at once. A clip without a file follows the same rule.
    EXPECT_TRUE(output.isVoicePlaying(1));
    output.startVoice(2, AudioClip("tone"), false);
    EXPECT_FALSE(output.isVoicePlaying(2));
    output.stopVoice(1);
    EXPECT_FALSE(output.isVoicePlaying(1));
}

TEST_F(MixerOutputTest, ANewClipOnAVoiceReplacesTheOldOne) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    writeTone(folder / "a.wav", 0.5);
    writeTone(folder / "b.wav", 0.5);
    MixerOutput output(folder);
    output.startVoice(1, AudioClip("a"), true);
    output.startVoice(1, AudioClip("b"), true);
    EXPECT_TRUE(output.isVoicePlaying(1));
    // One busy channel shows that the first loop was halted; if it had merely been forgotten, two
    // would be playing.
    EXPECT_EQ(Mix_Playing(-1), 1);
    output.stopVoice(1);
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_FALSE(output.isVoicePlaying(1));
}

}  // namespace
}  // namespace bw::audio
