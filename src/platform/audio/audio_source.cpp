#include "platform/audio/audio_source.h"

namespace bw::audio {

AudioSource::~AudioSource() {
    stop();
}

void AudioSource::setClip(AudioClipPtr clip) {
    const bool sameName = clip && clip_ && clip->name() == clip_->name();
    if (!sameName) stop();
    clip_ = std::move(clip);
}

void AudioSource::play() {
    if (!clip_ || !isActiveAndEnabled()) return;
    if (AudioOutput* output = AudioOutput::current()) output->startVoice(voice_, *clip_, loop_);
}

void AudioSource::stop() {
    if (AudioOutput* output = AudioOutput::current()) output->stopVoice(voice_);
}

bool AudioSource::isPlaying() const {
    const AudioOutput* output = AudioOutput::current();
    return output && output->isVoicePlaying(voice_);
}

}  // namespace bw::audio
