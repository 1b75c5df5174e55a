#pragma once

#include "synth.h"

namespace bw::sound {

// Short effects, each normalised to the effects' peak level.
// Headroom for a few effects over the music without clipping the mix.
inline constexpr float kEffectPeak = 0.5f;  // -6 dBFS

Samples mergeChime();
Samples itemPop();
Samples creatorReadyArpeggio();
Samples blockedThud();
Samples swapSwoosh();
Samples buttonTick();
Samples taskStartChime();
Samples levelStartJingle(double seconds);
Samples footstep();
Samples phraseChangeBlip();
Samples newTaskDing();
Samples decorChoiceSparkle();
Samples stateChangeShimmer();
// The prize wheel: the pointer's wooden tick, the stop on a sector, the prize's fanfare.
Samples wheelTick();
Samples wheelStop();
Samples dailyPrizeFanfare();

}  // namespace bw::sound
