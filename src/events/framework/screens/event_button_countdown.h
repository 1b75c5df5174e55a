#pragma once

#include "platform/render/color.h"

namespace bw {

class BackwardTimer;
namespace engine {
class GameObject;
}

// The countdown plate under a town event button `buttonSize` wide: a plate of `plate` colour holding a bold white
// label; the timer that writes it goes on `timerHost`, or on the plate when none is given.
BackwardTimer& addEventButtonCountdown(engine::GameObject& button, int buttonSize, render::Color plate,
                                       engine::GameObject* timerHost = nullptr);

}  // namespace bw
