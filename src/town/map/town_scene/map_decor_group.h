#pragma once

#include "platform/engine/ref.h"
#include "screens/story/decor/choose_decor_route.h"

#include <string>

namespace bw {

class SerGroup;
class WorldRenderer;

// A task's state group on a drawn map as the decor choice previews and stores it: the group is looked up on the
// map view each time, so a map view that has gone answers no state and changes nothing.
class MapDecorGroup : public IDecorMapGroup {
public:
    MapDecorGroup(WorldRenderer& renderer, std::string groupId);

    std::string currentState() const override;
    void setCurrentState(const std::string& state, DecorAdditionalEffect effect, DecorAnimationStyle style,
                         bool animated) override;
    void saveState(const std::string& state) override;
    std::optional<std::string> stateIconSprite(const std::string& state) const override;

private:
    SerGroup* group() const;

    engine::Ref<WorldRenderer> renderer_;
    std::string groupId_;
};

}  // namespace bw
