/*
 * Loads skeleton assets from disk and keeps them by name. SkeletonFiles::find returns a registered
 * file or calls load, which reads the stored records, the atlas manifest and the PNG size into a
 * SkeletonFile. The runtime data is not built then but on the first call of runtimeData, and
 * armatureData and getAnimationsIds build on that result.
 */
#include "platform/anim/skeleton_file.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "platform/anim/runtime/skeleton_data.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/render/atlas_manifest.h"

namespace bw::anim {

namespace {

// Binary mode keeps the bytes unchanged, which pngSize depends on. A file that cannot be opened
// gives nullopt, an empty one gives an empty string.
std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Width and height from a PNG's header.
std::optional<std::pair<int, int>> pngSize(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = readFile(path);
    // The height field ends at byte 24, so shorter input is refused before any indexing. The
    // letters PNG start at byte 1, after a non-text byte.
    if (!bytes || bytes->size() < 24 || bytes->compare(1, 3, "PNG") != 0) return std::nullopt;
    // PNG stores sizes with the highest byte first: the bytes 0, 0, 4, 0 build up 0, 0, 4 and then
    // 4 * 256 = 1024.
    const auto be = [&](std::size_t at) {
        int value = 0;
        for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>((*bytes)[at + i]);
        return value;
    };
    return std::pair{be(16), be(20)};
}

}  // namespace

const rt::SkeletonData* SkeletonFile::runtimeData() {
    if (!runtimeDataTried_ && skeletonData) {
        // Set before the attempt, so a failed build is logged once and not repeated. Without
        // skeletonData the flag stays false, and data assigned later is still built.
        runtimeDataTried_ = true;
        try {
            cachedSkeletonData_ = &skeletonData->readSkeletonData();
        } catch (const std::exception& error) {
            engine::Log::error(fmt::format("[SkeletonFile] {}: {}", name, error.what()));
        }
    }
    return cachedSkeletonData_;
}

// Only a found armature is cached. From then on, changing armatureId has no effect on this file.
const rt::ArmatureData* SkeletonFile::armatureData() {
    if (!cachedArmatureData_ && !armatureId.empty()) {
        if (const rt::SkeletonData* data = runtimeData()) {
            cachedArmatureData_ = data->armature(armatureId);
            if (!cachedArmatureData_) engine::Log::warning("Armature missing " + armatureId);
        }
    }
    return cachedArmatureData_;
}

std::vector<std::string> SkeletonFile::getAnimationsIds() {
    const rt::ArmatureData* armature = armatureData();
    return armature ? armature->animationNames : std::vector<std::string>{};
}

// The first image is the first by name, as the map is sorted. The result is cached once a
// non-empty texture turns up.
const std::string& SkeletonFile::texture() {
    if (!privateTexture_ && !sprites.empty()) {
        for (const auto& [imageName, sprite] : sprites) {
            if (!sprite.texture.empty()) {
                privateTexture_ = sprite.texture;
                break;
            }
        }
    }
    static const std::string none;
    return privateTexture_ ? *privateTexture_ : none;
}

SkeletonFiles& SkeletonFiles::instance() {
    static SkeletonFiles files;  // Instance storage of the loaded files.
    return files;
}

void SkeletonFiles::add(std::shared_ptr<SkeletonFile> file) {
    // std::move is only a cast here; the pointer is moved by the assignment, after file->name has
    // been read for the key. An entry of the same name is replaced, including a remembered none.
    files_[file->name] = std::move(file);
}

std::shared_ptr<SkeletonFile> SkeletonFiles::find(const std::string& name) {
    if (auto found = files_.find(name); found != files_.end()) return found->second;
    std::shared_ptr<SkeletonFile> file;
    if (engine::Engine* engine = engine::Engine::tryCurrent()) file = load(engine->application().dataPath(), name);
    // A missing file is remembered as none, so it is looked for and logged once.
    files_[name] = file;
    return file;
}

std::shared_ptr<SkeletonFile> SkeletonFiles::load(const std::filesystem::path& folder, const std::string& name) {
    const std::filesystem::path base = folder / "skeletons";
    const std::optional<std::string> stored = readFile(base / (name + "_data.json"));
    const std::optional<std::string> atlas = readFile(base / (name + "_atlas.atlas"));
    const std::optional<std::pair<int, int>> size = pngSize(base / (name + "_atlas.png"));
    // All three files are required. For the name "hero" they are hero_data.json, hero_atlas.atlas
    // and hero_atlas.png.
    if (!stored || !atlas || !size) {
        engine::Log::warning(fmt::format("[SkeletonFile] no skeleton files for {}", name));
        return nullptr;
    }
    auto file = std::make_shared<SkeletonFile>();
    file->name = name;
    file->armatureId = name;
    try {
        file->skeletonData = std::make_shared<SkeletonDataAsset>(SkeletonDataAsset::fromStoredText(*stored));
    } catch (const std::exception& error) {
        engine::Log::error(fmt::format("[SkeletonFile] {}: {}", name, error.what()));
        return nullptr;
    }
    const render::AtlasManifest manifest = render::parseAtlasManifest(*atlas);
    const std::string textureName = "skeletons/" + name + "_atlas";
    const std::string prefix = name + "/";
    for (const render::AtlasFrame& frame : manifest.frames) {
        // Frames are named "<file>/<image>"; the skeleton knows its images without the prefix.
        const std::string image = frame.name.starts_with(prefix) ? frame.name.substr(prefix.size()) : frame.name;
        // Every sprite carries the size of the whole PNG, which the slots divide by to get uvs. If
        // two frames end up with the same image name, the later one wins.
        file->sprites[image] =
            SkeletonSprite{textureName, size->first, size->second, frame.x, frame.y, frame.width, frame.height};
    }
    return file;
}

}  // namespace bw::anim
