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
    // Plays `clip` once on this source's voice without making it the source's clip; it counts as playing
    // until it ends. Nothing without a clip or while not active and enabled.
    void playOneShot(const AudioClip& clip);
    void stop();
    bool isPlaying() const;
    float volume() const { return volume_; }
    // Clamped to 0..1; applies to what plays now and later.
    void setVolume(float volume);
    VoiceId voice() const { return voice_; }

protected:
    void onDisable() override { stop(); }

private:
    VoiceId voice_;
    AudioClipPtr clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
};

}  // namespace bw::audio
