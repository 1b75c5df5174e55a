#include "platform/audio/audio_output.h"

namespace bw::audio {
namespace {

std::unique_ptr<AudioOutput>& currentOutput() {
    static std::unique_ptr<AudioOutput> output;  // current() slot, filled by the program.
    return output;
}

bool& globalPause() {
    static bool paused = false;  // Process-wide, like the current output.
    return paused;
}

}  // namespace

AudioOutput* AudioOutput::current() {
    return currentOutput().get();
}

std::unique_ptr<AudioOutput> AudioOutput::setCurrent(std::unique_ptr<AudioOutput> output) {
    std::unique_ptr<AudioOutput> previous = std::move(currentOutput());
    currentOutput() = std::move(output);
    if (currentOutput() && globalPause()) currentOutput()->setPaused(true);
    return previous;
}

VoiceId AudioOutput::newVoiceId() {
    static VoiceId next = 0;  // Process-wide: a voice id never names a voice of another output.
    return ++next;
}

}  // namespace bw::audio

namespace bw::audio {

void AudioOutput::setGlobalPause(bool paused) {
    globalPause() = paused;
    if (AudioOutput* output = current()) output->setPaused(paused);
}

bool AudioOutput::isGloballyPaused() {
    return globalPause();
}

}  // namespace bw::audio
