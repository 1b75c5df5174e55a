#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace bw::anim {

class SkeletonFile;
namespace rt {
struct ArmatureData;
}

// The handle of one skeletal-animation clip: the skeleton file (by name, see SkeletonFiles), the animation's
// name in it, and the range of the random pause before each run.
struct SkeletonClip {
    std::string skeletonFile;
    std::string clipName;
    float minPause = 0.0f;
    float maxPause = 0.0f;

    // The name, or none when it is empty.
    std::optional<std::string> name() const;
    // A none or empty name is ignored.
    void setClipName(std::optional<std::string_view> value);

    // The file, or none when no file of that name loads.
    std::shared_ptr<SkeletonFile> parentFile() const;
    // Seconds of the named animation; -1 without file, armature data or animation.
    float getDuration() const;

    // "<file name>::<clip name>" for a valid clip.
    static std::optional<std::string> getAnimationId(const std::optional<SkeletonClip>& clip);
    static bool isValid(const std::optional<SkeletonClip>& clip);

    friend bool operator==(const SkeletonClip&, const SkeletonClip&) = default;
};

// What plays clips: the map objects' mesh renderer and the UI widget.
class ISkeletonRenderer {
public:
    virtual ~ISkeletonRenderer() = default;
    // `times` is at least 1.
    virtual void lazyPlayClipMultipleTimes(const SkeletonClip& clip, int times, std::function<void()> callback) = 0;
    virtual void lazyPlayInfiniteClip(const SkeletonClip& clip) = 0;
    virtual void setTimeScale(float scale) = 0;
    virtual const std::optional<SkeletonClip>& clip() const = 0;
    virtual void lazyPlay(const SkeletonClip& clip, std::function<void()> callback) = 0;
};

}  // namespace bw::anim
