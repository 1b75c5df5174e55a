#pragma once

#include "platform/audio/audio_clip.h"

namespace bw::ui {

// The widget toolkit's sound player: one switch for every sound the toolkit plays, and one-shot effects
// through the current audio output.
class UiSound {
public:
    static bool enabled();
    static void setEnabled(bool enabled);
    // Plays the clip once while the switch is on; nothing without a clip.
    static void play(const audio::AudioClipPtr& clip);
};

}  // namespace bw::ui
