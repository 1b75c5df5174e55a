#pragma once

#include "synth.h"

namespace bw::sound {

// Calm loops: a whole number of bars rendered as a ring, so the end flows into the start without a click.
inline constexpr float kMusicPeak = 0.25f;  // 6 dB under the effects

Samples townLoop();
Samples boardLoop();

}  // namespace bw::sound
