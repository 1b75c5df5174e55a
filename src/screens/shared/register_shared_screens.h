#pragma once

namespace bw {

namespace engine {
class ObjectTemplates;
}

// Every template of the pieces several scenes show: the top panel's flying pieces.
void registerSharedScreens(engine::ObjectTemplates& templates);

}  // namespace bw
