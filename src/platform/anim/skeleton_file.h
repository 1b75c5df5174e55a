#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/anim/skeleton_data_asset.h"

namespace bw::anim {

// Where a skeleton's images lie: the atlas texture (a sprite name) with its size, and each image's region in
// it (pixels, top-left origin).
struct SkeletonSprite {
    std::string texture;
    int textureWidth = 0;
    int textureHeight = 0;
    int x = 0, y = 0, width = 0, height = 0;
};

// One skeleton asset: the stored data, the armature used from it and its images by name.
class SkeletonFile {
public:
    std::string name;
    std::shared_ptr<SkeletonDataAsset> skeletonData;
    std::string armatureId;
    std::map<std::string, SkeletonSprite> sprites;

    // Built on first use; a failure is logged and leaves none.
    const rt::SkeletonData* runtimeData();
    const rt::ArmatureData* armatureData();
    std::vector<std::string> getAnimationsIds();
    // The atlas texture of the first image; "" without images.
    const std::string& texture();

private:
    bool runtimeDataTried_ = false;
    const rt::SkeletonData* cachedSkeletonData_ = nullptr;
    const rt::ArmatureData* cachedArmatureData_ = nullptr;
    std::optional<std::string> privateTexture_;
};

// Skeleton files by name, loaded once from "skeletons/<name>_data.json" (stored records, armature = name) and
// "skeletons/<name>_atlas.atlas" with its PNG, below the engine's data folder. Files registered in code are
// found first.
class SkeletonFiles {
public:
    static SkeletonFiles& instance();

    // None (logged once) when the files are missing or broken.
    std::shared_ptr<SkeletonFile> find(const std::string& name);
    void add(std::shared_ptr<SkeletonFile> file);
    // Forgets every file (tests).
    void clear() { files_.clear(); }

    // Reads a file from a folder; none with a log line on failure.
    static std::shared_ptr<SkeletonFile> load(const std::filesystem::path& folder, const std::string& name);

private:
    std::map<std::string, std::shared_ptr<SkeletonFile>> files_;
};

}  // namespace bw::anim
