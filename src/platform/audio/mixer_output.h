#pragma once

#include "platform/audio/audio_output.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace bw::audio {

// Plays clips through SDL2_mixer. A clip's file is found under the sound folder by the clip's name with one
// of kFileExtensions ("ui/click" -> "<folder>/ui/click.ogg"). Without an audio device everything is silent;
// a clip without a file is silent and logged once. A silent looping voice counts as playing until stopped,
// so that callers see the same state with and without sound.
class MixerOutput final : public AudioOutput {
public:
    static constexpr const char* kFileExtensions[] = {".ogg", ".wav", ".mp3"};
    static constexpr int kChannels = 32;

    explicit MixerOutput(std::filesystem::path soundFolder);
    ~MixerOutput() override;
    MixerOutput(const MixerOutput&) = delete;
    MixerOutput& operator=(const MixerOutput&) = delete;

    bool hasDevice() const { return hasDevice_; }
    // For the end of the process: silences every channel and keeps the device open, so that destroying the
    // output does not wait for SDL's audio thread to close it (tens of milliseconds); the system releases the
    // device with the process.
    void leaveDeviceOpenAtExit();

    void startVoice(VoiceId voice, const AudioClip& clip, bool loop) override;
    void stopVoice(VoiceId voice) override;
    void setVoiceVolume(VoiceId voice, float volume) override;
    bool isVoicePlaying(VoiceId voice) const override;
    void playOneShot(const AudioClip& clip) override;
    void setPaused(bool paused) override;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
    struct Voice {
        int channel = -1;  // -1: silent
        bool loop = false;
    };

    // None when the clip is silent.
    Mix_Chunk* chunkFor(const AudioClip& clip);
    ChunkPtr loadChunk(const std::string& name) const;
    // The channel it plays on, or -1.
    int play(Mix_Chunk* chunk, bool loop, VoiceId owner);

    std::filesystem::path soundFolder_;
    bool hasDevice_ = false;
    bool closeDevice_ = true;
    std::map<std::string, ChunkPtr, std::less<>> chunks_;  // null: no playable file
    std::map<VoiceId, Voice> voices_;
    std::vector<VoiceId> channelOwners_;  // 0: a one-shot or nothing
};

}  // namespace bw::audio
