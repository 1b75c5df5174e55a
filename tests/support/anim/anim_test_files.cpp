/*
 * Builds small skeleton files in memory, so animation tests need no asset files. The export text,
 * which oneSlotExport can generate, is parsed by fileFromExport, and addFile also puts the result
 * into the shared SkeletonFiles registry.
 */
#include "support/anim/anim_test_files.h"

#include <fmt/format.h>

namespace bw::test {

using namespace anim;

std::shared_ptr<SkeletonFile> fileFromExport(const std::string& name, const std::string& exportText,
                                             const std::string& armature, const std::string& texture) {
    auto file = std::make_shared<SkeletonFile>();
    file->name = name;
    file->armatureId = armature;
    file->skeletonData = std::make_shared<SkeletonDataAsset>(SkeletonDataAsset::readFromJson(exportText));
    // Only these five names get a sprite, so an export that uses another image needs its name
    // added here.
    for (const char* image : {"dot", "body", "arrow", "bud", "shadow"})
        file->sprites[image] = SkeletonSprite{texture, 256, 256, 0, 0, 64, 64};
    return file;
}

std::shared_ptr<SkeletonFile> addFile(const std::string& name, const std::string& exportText,
                                      const std::string& armature) {
    std::shared_ptr<SkeletonFile> file = fileFromExport(name, exportText, armature);
    SkeletonFiles::instance().add(file);
    return file;
}

std::string oneSlotExport(const std::string& armature, int frames, bool canvas) {
    const std::string canvasText = canvas ? R"("canvas": {"x": -50, "y": -50, "width": 100, "height": 100},)" : "";
    // Doubled braces come out as single ones. The canvas text carries its own trailing comma, so
    // leaving it out keeps the JSON valid. With frames = 24 the clip lasts 24 frames, one second
    // at this rate, with alpha keys 1 at frame 0 and 0 at frame 24; with frames = 0 a single key
    // is written, as both would fall on frame 0.
    return fmt::format(
        R"({{"name": "{0}", "frameRate": 24, "armature": [{{"name": "{0}", {1}
        "bone": [{{"name": "root"}}], "slot": [{{"name": "dot", "parent": "root"}}],
        "skin": [{{"slot": [{{"name": "dot", "display": [{{"type": "image", "name": "dot"}}]}}]}}],
        "animation": [{{"name": "blink", "duration": {2}, "slot": [{{"name": "dot", "color": [{3}]}}]}}]}}]}})",
        armature, canvasText, frames,
        frames > 0 ? fmt::format(R"({{"frame": 0, "aM": 1}}, {{"frame": {}, "aM": 0}})", frames)
                   : std::string(R"({"frame": 0, "aM": 1})"));
}

}  // namespace bw::test
