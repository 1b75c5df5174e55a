#pragma once

#include <memory>
#include <string>

#include "platform/anim/skeleton_file.h"
#include "shell/resources/asset_dictionary.h"

namespace bw {

// Skeleton files by name (the map's animations).
using SkeletonFileDictionary = AssetDictionary<std::string, std::shared_ptr<anim::SkeletonFile>>;

// The component that holds one.
class SkeletonFileDictionaryBuilder : public AssetDictionaryBuilder<std::shared_ptr<anim::SkeletonFile>> {};

}  // namespace bw
