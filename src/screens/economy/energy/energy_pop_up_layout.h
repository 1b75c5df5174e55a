#pragma once

namespace bw {

namespace engine {
class GameObject;
}

// Lays the energy pop-up out on its scene's root object.
void buildEnergyPopUp(engine::GameObject& root);

}  // namespace bw
