/*
 * Plays widget sounds as one-shots behind a single process-wide switch that starts on; with the
 * switch off, no clip or no current audio output, a play request is dropped.
 */
#include "platform/ui/ui_sound.h"

#include "platform/audio/audio_output.h"

namespace bw::ui {
namespace {

bool& soundSwitch() {
    static bool on = true;  // Whether the widgets' sounds play.
    return on;
}

}  // namespace

bool UiSound::enabled() {
    return soundSwitch();
}

void UiSound::setEnabled(bool enabled) {
    soundSwitch() = enabled;
}

void UiSound::play(const audio::AudioClipPtr& clip) {
    if (!clip || !soundSwitch()) return;
    if (audio::AudioOutput* output = audio::AudioOutput::current()) output->playOneShot(*clip);
}

}  // namespace bw::ui
