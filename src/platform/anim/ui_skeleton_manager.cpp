/*
 * Turns the parsed data of a skeleton file into a live armature taken from the runtime's pool.
 * buildArmature drives the work: bones go in first, then slots, whose displays get texture records
 * made from the file's sprites. The class keeps no state of its own, so the file, proxy and slot
 * creator come in with the call.
 */
#include "platform/anim/ui_skeleton_manager.h"

#include "platform/anim/runtime/pool.h"
#include "platform/engine/log.h"

namespace bw::anim {

rt::Armature* UISkeletonManager::buildArmature(SkeletonFile& file, rt::IArmatureProxy& proxy, ISlotCreator& creator) {
    const rt::ArmatureData* data = file.armatureData();
    if (!data) {
        engine::Log::warning("Can't create Armature");
        return nullptr;
    }
    auto runtime = std::make_shared<rt::Runtime>();
    rt::Armature* armature = rt::Pool<rt::Armature>::instance().take();
    armature->init(*data, proxy, runtime);
    buildBones(*data, *armature);
    buildSlots(file, *data, *armature, creator);
    armature->invalidUpdate();
    // Zero seconds pass here, so the armature gets one update without moving on in time before it
    // joins the clock.
    armature->advanceTime(0.0f);
    runtime->clock().add(*armature);
    return armature;
}

void UISkeletonManager::buildBones(const rt::ArmatureData& data, rt::Armature& armature) {
    for (const auto& record : data.sortedBones) {
        rt::Bone* bone = rt::Pool<rt::Bone>::instance().take();
        bone->init(*record, armature);
        // A root has no parent record and passes an empty parent name.
        armature.addBone(*bone, record->parent ? record->parent->name : std::string());
    }
    // The stored data holds no constraints.
}

void UISkeletonManager::buildSlots(SkeletonFile& file, const rt::ArmatureData& data, rt::Armature& armature,
                                   ISlotCreator& creator) {
    const rt::SkinData* skin = data.defaultSkin;
    // Without a default skin the armature has bones but no slots, and buildArmature still returns
    // it.
    if (!skin) return;
    for (const auto& record : data.sortedSlots) {
        const std::vector<std::shared_ptr<rt::DisplayData>>* displays = skin->displaysOf(record->name);
        rt::Slot* slot = creator.createSlot();
        slot->init(*record, armature, displays);
        armature.addSlot(*slot, record->parent->name);
        for (const auto& display : slot->displayList()) {
            // A texture already set is kept, and a path with no sprite leaves it null. This comes
            // before setDisplayIndex so that the display chosen there already has its texture.
            if ((display->type == rt::DisplayType::Image || display->type == rt::DisplayType::Mesh) &&
                !display->texture)
                display->texture = getTextureData(file, display->path);
        }
        slot->setDisplayIndex(record->displayIndex);
    }
}

std::shared_ptr<UITextureData> UISkeletonManager::getTextureData(SkeletonFile& file, const std::string& name) {
    auto found = file.sprites.find(name);
    return found == file.sprites.end() ? nullptr : getTextureDataFromSprite(&found->second);
}

std::shared_ptr<UITextureData> UISkeletonManager::getTextureDataFromSprite(const SkeletonSprite* sprite) {
    if (!sprite) return nullptr;
    auto texture = std::make_shared<UITextureData>();
    texture->rotated = false;
    texture->regionX = static_cast<float>(sprite->x);
    texture->regionY = static_cast<float>(sprite->y);
    texture->regionWidth = static_cast<float>(sprite->width);
    texture->regionHeight = static_cast<float>(sprite->height);
    // The frame equals the region: a 32 by 48 sprite at (64, 0) gives region (64, 0, 32, 48) and
    // frame 32 by 48.
    texture->frameWidth = texture->regionWidth;
    texture->frameHeight = texture->regionHeight;
    texture->atlasTexture = sprite->texture;
    texture->atlasWidth = sprite->textureWidth;
    texture->atlasHeight = sprite->textureHeight;
    texture->scale = 1.0f;
    return texture;
}

void UISkeletonManager::destroyArmature(rt::Armature* armature) {
    if (armature) armature->dispose();
}

}  // namespace bw::anim
