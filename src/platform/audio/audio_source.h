#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_output.h"
#include "platform/engine/component.h"

namespace bw::audio {

// Plays one clip at a time on a voice of its own, through the current audio output. It stops when it is
// disabled, its object deactivated, or it is destroyed.
class AudioSource : public engine::Component {
public:
    AudioSource() : voice_(AudioOutput::newVoiceId()) {}
    ~AudioSource() override;

    const AudioClipPtr& clip() const { return clip_; }
    // A different clip stops what plays.
    void setClip(AudioClipPtr clip);
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }

    // Plays the clip from its start; nothing without a clip or while not active and enabled.
    void play();
    void stop();
    bool isPlaying() const;

protected:
    void onDisable() override { stop(); }

private:
    VoiceId voice_;
    AudioClipPtr clip_;
    bool loop_ = false;
};

}  // namespace bw::audio
