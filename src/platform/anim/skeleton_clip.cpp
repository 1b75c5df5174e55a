/*
 * Resolves a clip handle by name on each call, from file to armature data to animation, and keeps
 * nothing of what it finds. A step that fails ends the chain with an empty result or -1.
 */
#include "platform/anim/skeleton_clip.h"

#include "platform/anim/runtime/skeleton_data.h"
#include "platform/anim/skeleton_file.h"

namespace bw::anim {

std::optional<std::string> SkeletonClip::name() const {
    if (clipName.empty()) return std::nullopt;
    return clipName;
}

void SkeletonClip::setClipName(std::optional<std::string_view> value) {
    if (value && !value->empty()) clipName = *value;
}

std::shared_ptr<SkeletonFile> SkeletonClip::parentFile() const {
    return skeletonFile.empty() ? nullptr : SkeletonFiles::instance().find(skeletonFile);
}

float SkeletonClip::getDuration() const {
    const std::shared_ptr<SkeletonFile> file = parentFile();
    const rt::ArmatureData* armature = file ? file->armatureData() : nullptr;
    const rt::AnimationData* animation = armature ? armature->animation(clipName) : nullptr;
    return animation ? animation->duration : -1.0f;
}

std::optional<std::string> SkeletonClip::getAnimationId(const std::optional<SkeletonClip>& clip) {
    if (!isValid(clip)) return std::nullopt;
    return clip->skeletonFile + "::" + clip->clipName;
}

// The clip name must be non-empty but is not looked up in the armature, so getDuration can still
// give -1 for a valid clip.
bool SkeletonClip::isValid(const std::optional<SkeletonClip>& clip) {
    if (!clip || clip->clipName.empty()) return false;
    const std::shared_ptr<SkeletonFile> file = clip->parentFile();
    return file && file->runtimeData() && file->armatureData();
}

}  // namespace bw::anim
