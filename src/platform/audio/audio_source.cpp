/*
 * Drives one voice of the current audio output, which is looked up anew on each call; without one,
 * the calls change at most the source's own fields.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

namespace bw::audio {

AudioSource::~AudioSource() {
    stop();
}

void AudioSource::setClip(AudioClipPtr clip) {
    // Clips compare by name, so another object of the same name lets the voice play on; null on
    // either side counts as different.
    const bool sameName = clip && clip_ && clip->name() == clip_->name();
    if (!sameName) stop();
    clip_ = std::move(clip);
}

void AudioSource::play() {
    if (!clip_ || !isActiveAndEnabled()) return;
    if (AudioOutput* output = AudioOutput::current()) {
        output->startVoice(voice_, *clip_, loop_);
        // Set after the start, since an output may begin a voice at full volume.
        output->setVoiceVolume(voice_, volume_);
    }
}

void AudioSource::playOneShot(const AudioClip& clip) {
    if (!isActiveAndEnabled()) return;
    if (AudioOutput* output = AudioOutput::current()) {
        output->startVoice(voice_, clip, false);
        output->setVoiceVolume(voice_, volume_);
    }
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (AudioOutput* output = AudioOutput::current()) output->setVoiceVolume(voice_, volume_);
}

void AudioSource::stop() {
    if (AudioOutput* output = AudioOutput::current()) output->stopVoice(voice_);
}

bool AudioSource::isPlaying() const {
    const AudioOutput* output = AudioOutput::current();
    return output && output->isVoicePlaying(voice_);
}

}  // namespace bw::audio
