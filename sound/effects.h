#pragma once

#include "synth.h"

namespace bw::sound {

// Short effects, each normalised to the effects' peak level.
inline constexpr float kEffectPeak = 0.89f;  // -1 dBFS

Samples mergeChime();
Samples itemPop();
Samples creatorReadyArpeggio();
Samples blockedThud();
Samples swapSwoosh();
Samples buttonTick();
Samples taskStartChime();
Samples levelStartJingle(double seconds);

}  // namespace bw::sound
