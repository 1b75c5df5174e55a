#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/render/sprite_library.h"

// The authoring components of a town map tree besides its track points and camera border markers. Each mirrors
// the named fields of a map record.

namespace bw {

// The map as a whole.
class WorldRoot : public engine::Component {
public:
    std::string saveToFile;
    engine::Ref<engine::GameObject> spritesDictionary;
    engine::Ref<engine::GameObject> animationsDictionary;
    engine::Ref<engine::GameObject> tracksRoot;
    engine::Ref<engine::GameObject> cameraRoot;
};

// A group's state group, current state, transitions and state icons.
class MapTaskGroup : public engine::Component {
public:
    std::string groupId;
    std::string currentState;
    std::map<std::string, float> transitionStates;
    std::map<std::string, render::SpriteHandle> stateIcons;
};

// The states in which a group is shown.
class MapVisibilityFolder : public engine::Component {
public:
    std::map<std::string, std::int32_t> visibleInStates;
};

class MapDayVisibility : public engine::Component {
public:
    std::int32_t blackUntilDay = 0;
    std::int32_t hideOnDay = 0;
};

// A cloud lock.
class MapCloudGroup : public engine::Component {
public:
    std::string lockId;
    std::int32_t minLevel = 0;
};

// The id of a map object.
class IsoId : public engine::Component {
public:
    std::string objectId;
};

}  // namespace bw
