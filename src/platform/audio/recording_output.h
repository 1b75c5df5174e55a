#pragma once

#include "platform/audio/audio_output.h"

#include <map>
#include <string>
#include <vector>

namespace bw::audio {

// An output that plays nothing and records what it was asked to play: for tests and headless runs.
// A started voice counts as playing until it is stopped.
class RecordingOutput final : public AudioOutput {
public:
    enum class Kind { VoiceStarted, VoiceStopped, OneShot };
    struct Event {
        Kind kind;
        std::string clip;   // empty for VoiceStopped
        VoiceId voice = 0;  // 0 for OneShot
        bool loop = false;
        friend bool operator==(const Event&, const Event&) = default;
    };

    void startVoice(VoiceId voice, const AudioClip& clip, bool loop) override;
    void stopVoice(VoiceId voice) override;
    void setVoiceVolume(VoiceId voice, float volume) override { volumes_[voice] = volume; }
    // The last volume set for the voice; 1 when none was.
    float volumeOf(VoiceId voice) const {
        const auto found = volumes_.find(voice);
        return found == volumes_.end() ? 1.0f : found->second;
    }
    bool isVoicePlaying(VoiceId voice) const override { return playing_.contains(voice); }
    void playOneShot(const AudioClip& clip) override;

    // The voice's clip came to its end (tests stand in for the clock of a real output).
    void finishVoice(VoiceId voice) { playing_.erase(voice); }
    const std::vector<Event>& events() const { return events_; }
    void clearEvents() { events_.clear(); }
    // The names of the one-shot clips played, in order.
    std::vector<std::string> oneShots() const;
    // The clip a voice plays, or empty when it is not playing.
    std::string clipOf(VoiceId voice) const;

private:
    std::vector<Event> events_;
    std::map<VoiceId, std::string> playing_;
    std::map<VoiceId, float> volumes_;
};

}  // namespace bw::audio
