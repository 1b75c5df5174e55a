#pragma once

#include "platform/audio/audio_clip.h"

#include <cstdint>
#include <memory>

namespace bw::audio {

// One playing sound that can be stopped and asked about, such as an audio source's.
using VoiceId = std::uint64_t;

// Where sounds go. The process has at most one current output; without one every sound is silent.
// Main thread only.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Starts the clip on the voice from its beginning, in place of whatever the voice played.
    virtual void startVoice(VoiceId voice, const AudioClip& clip, bool loop) = 0;
    virtual void stopVoice(VoiceId voice) = 0;
    // 0 (silent) .. 1 (full); outputs without volume control play every voice at full volume.
    virtual void setVoiceVolume(VoiceId /*voice*/, float /*volume*/) {}
    virtual bool isVoicePlaying(VoiceId voice) const = 0;
    // Plays the clip once, beside everything else.
    virtual void playOneShot(const AudioClip& clip) = 0;
    // Holds every voice where it is, or lets them play on; outputs that cannot pause stay as they are.
    virtual void setPaused(bool /*paused*/) {}

    // None when sound is off for the process.
    static AudioOutput* current();
    // Answers the output it replaces.
    static std::unique_ptr<AudioOutput> setCurrent(std::unique_ptr<AudioOutput> output);
    // A voice id that no other caller has.
    static VoiceId newVoiceId();

    // The process's global pause of all sound (around an ad): it holds the current output and any output made
    // current while it is on.
    static void setGlobalPause(bool paused);
    static bool isGloballyPaused();
};

}  // namespace bw::audio
