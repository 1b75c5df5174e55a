#pragma once

#include <memory>
#include <string>

#include "platform/anim/runtime/armature.h"
#include "platform/anim/skeleton_file.h"
#include "platform/anim/skeleton_slots.h"

namespace bw::anim {

// Builds runtime armatures for skeleton files from the runtime's pools.
class UISkeletonManager {
public:
    // None (with a warning) when the file has no armature data.
    static rt::Armature* buildArmature(SkeletonFile& file, rt::IArmatureProxy& proxy, ISlotCreator& creator);
    // The texture record of the file's image of that name; none without it.
    static std::shared_ptr<UITextureData> getTextureData(SkeletonFile& file, const std::string& name);
    static std::shared_ptr<UITextureData> getTextureDataFromSprite(const SkeletonSprite* sprite);
    // Disposes the armature and gives it back to the pool.
    static void destroyArmature(rt::Armature* armature);

private:
    static void buildBones(const rt::ArmatureData& data, rt::Armature& armature);
    static void buildSlots(SkeletonFile& file, const rt::ArmatureData& data, rt::Armature& armature,
                           ISlotCreator& creator);
};

}  // namespace bw::anim
