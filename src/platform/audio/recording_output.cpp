/*
 * Appends starts, stops and one-shots to an event list, while a separate map holds what each voice
 * plays now, so clearing the events leaves the playing state alone.
 */
#include "platform/audio/recording_output.h"

namespace bw::audio {

void RecordingOutput::startVoice(VoiceId voice, const AudioClip& clip, bool loop) {
    events_.push_back({Kind::VoiceStarted, clip.name(), voice, loop});
    // Restarting a playing voice replaces its clip without a VoiceStopped event.
    playing_[voice] = clip.name();
}

void RecordingOutput::stopVoice(VoiceId voice) {
    // A second stop, or one after finishVoice, records nothing.
    if (playing_.erase(voice) == 0) return;
    events_.push_back({Kind::VoiceStopped, {}, voice, false});
}

void RecordingOutput::playOneShot(const AudioClip& clip) {
    events_.push_back({Kind::OneShot, clip.name(), 0, false});
}

std::vector<std::string> RecordingOutput::oneShots() const {
    std::vector<std::string> names;
    for (const Event& event : events_) {
        if (event.kind == Kind::OneShot) names.push_back(event.clip);
    }
    return names;
}

std::string RecordingOutput::clipOf(VoiceId voice) const {
    const auto found = playing_.find(voice);
    return found == playing_.end() ? std::string() : found->second;
}

}  // namespace bw::audio
