#pragma once

#include "platform/anim/skeleton_clip.h"
#include "town/map/groups/group_transitions.h"

#include <optional>
#include <string>

namespace bw {

// The skeletal appear animation of map objects: the clip that the object's appear entry names, in a skeleton
// file of the map configuration's animation dictionary, played once on a mesh renderer child of the node.
class MapAppearAnimation final : public IAppearAnimation {
public:
    // None without a map configuration, and (logged) when the dictionary has no such file.
    static std::optional<anim::SkeletonClip> getClip(const std::string& fileName, const std::string& clipName);

    bool playAppear(SerObject& object, CallbackVoid ended) override;
};

}  // namespace bw
