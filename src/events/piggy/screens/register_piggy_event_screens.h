#pragma once

namespace bw {

namespace engine {
class ObjectTemplates;
}

// Every template of the piggy-bank event: the crystal pieces that fly to its button.
void registerPiggyEventScreens(engine::ObjectTemplates& templates);

}  // namespace bw
