#pragma once

#include <string>

namespace bw::anim {

// The handle of one skeletal-animation clip: the skeleton's data file and the clip's name in it.
struct SkeletonClip {
    std::string skeletonFile;
    std::string clipName;

    friend bool operator==(const SkeletonClip&, const SkeletonClip&) = default;
};

}  // namespace bw::anim
