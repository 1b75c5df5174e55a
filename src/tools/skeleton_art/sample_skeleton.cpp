#include "tools/skeleton_art/sample_skeleton.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include <fmt/format.h>

#include "platform/anim/skeleton_data_asset.h"
#include "platform/render/atlas_manifest.h"
#include "tools/skeleton_art/character_skeletons.h"
#include "tools/skeleton_art/prop_pictures.h"

namespace bw::skeleton_art {

namespace {

using render::Image;
using render::Rgba8;

struct Region {
    const char* name;
    int x, y, width, height;
};

// The sample atlas: 256 x 256.
constexpr int kAtlasSide = 256;
constexpr Region kBody{"body", 2, 2, 80, 120};
constexpr Region kArrow{"arrow", 86, 2, 64, 64};
constexpr Region kBud{"bud", 86, 70, 64, 64};
constexpr Region kShadow{"shadow", 154, 2, 96, 32};
constexpr Region kRegions[] = {kBody, kArrow, kBud, kShadow};

void blend(Image& image, int x, int y, Rgba8 c) {
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return;
    image.set(x, y, c);
}

template <typename Inside>
void paint(Image& image, const Region& r, Inside inside) {
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) {
            // u right, v up, both 0..1 over the region.
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(r.width);
            const float v = 1.0f - (static_cast<float>(y) + 0.5f) / static_cast<float>(r.height);
            if (const std::optional<Rgba8> c = inside(u, v)) blend(image, r.x + x, r.y + y, *c);
        }
}

std::optional<Rgba8> body(float u, float v) {
    const float dx = std::fabs(u - 0.5f) * 2.0f;
    if (dx > 0.92f) return Rgba8{20, 70, 80, 255};
    // Teal, lighter towards the top, with three bands.
    const auto shade = static_cast<std::uint8_t>(110 + 100 * v);
    if (std::fmod(v * 3.0f, 1.0f) < 0.12f) return Rgba8{240, 240, 220, 255};
    return Rgba8{30, shade, static_cast<std::uint8_t>(shade - 10), 255};
}

std::optional<Rgba8> upArrow(float u, float v) {
    const float dx = std::fabs(u - 0.5f);
    const bool head = v >= 0.5f && v <= 0.95f && dx <= (0.95f - v) * 0.9f;
    const bool shaft = v >= 0.05f && v < 0.5f && dx <= 0.14f;
    if (!head && !shaft) return std::nullopt;
    return Rgba8{250, 200, 40, 255};
}

std::optional<Rgba8> bud(float u, float v) {
    const float d = std::hypot(u - 0.5f, v - 0.35f);
    if (d > 0.3f) return std::nullopt;
    return d > 0.24f ? Rgba8{120, 60, 20, 255} : Rgba8{230, 120, 60, 255};
}

std::optional<Rgba8> shadow(float u, float v) {
    const float d = std::hypot((u - 0.5f) * 2.0f, (v - 0.5f) * 2.0f);
    if (d > 1.0f) return std::nullopt;
    return Rgba8{0, 0, 0, static_cast<std::uint8_t>(120 * (1.0f - d * d))};
}

std::string key(int frame, const std::string& values, const char* tween = "linear") {
    return fmt::format(R"({{"frame": {}, "tween": "{}", {}}})", frame, tween, values);
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool writeText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

bool writeFile(const std::filesystem::path& folder, const std::string& name, const std::string& exportText,
               const Image& atlas, const std::string& manifest, std::string& error) {
    const std::string stored = anim::SkeletonDataAsset::readFromJson(exportText).toStoredText();
    const std::filesystem::path base = folder / "skeletons";
    std::filesystem::create_directories(base);
    if (!writeText(base / (name + "_data.json"), stored + "\n") ||
        !writeText(base / (name + "_atlas.atlas"), manifest) || !atlas.savePng(base / (name + "_atlas.png"))) {
        error = fmt::format("cannot write the files of {} under {}", name, base.string());
        return false;
    }
    return true;
}

// The board's effect flipbooks as one armature: a slot whose displays are the frames, one clip per flipbook
// stepping through them at 24 frames a second.
bool writeEffects(const std::filesystem::path& folder, std::string& error) {
    const std::optional<std::string> manifestText = readFile(folder / "art" / "effects.atlas");
    const std::optional<Image> picture = Image::loadPng(folder / "art" / "effects.png");
    if (!manifestText || !picture) {
        error = "the effects atlas is missing";
        return false;
    }
    const render::AtlasManifest manifest = render::parseAtlasManifest(*manifestText);
    std::vector<std::string> displays;
    std::map<std::string, std::vector<int>> clips;  // flipbook -> display indices by frame
    std::string atlas = "# effects as skeleton images: written by bw_make_skeletons, do not edit\n";
    int side = 0;
    for (const render::AtlasFrame& frame : manifest.frames) side = std::max(side, frame.width);
    for (const render::AtlasFrame& frame : manifest.frames) {
        // "fx/<clip>/<frame>"
        const std::size_t slash = frame.name.rfind('/');
        if (!frame.name.starts_with("fx/") || slash <= 3) continue;
        const std::string clip = frame.name.substr(3, slash - 3);
        const int index = std::stoi(frame.name.substr(slash + 1));
        auto& frames = clips[clip];
        if (static_cast<int>(frames.size()) <= index) frames.resize(static_cast<std::size_t>(index) + 1, -1);
        frames[static_cast<std::size_t>(index)] = static_cast<int>(displays.size());
        const std::string image = clip + "_" + std::to_string(index);
        displays.push_back(image);
        atlas += fmt::format("fx/{} {} {} {} {}\n", image, frame.x, frame.y, frame.width, frame.height);
    }
    std::string displayList;
    for (const std::string& image : displays)
        displayList += fmt::format(R"({}{{"type": "image", "name": "{}"}})", displayList.empty() ? "" : ", ", image);
    std::string animations;
    for (const auto& [clip, frames] : clips) {
        std::string keys;
        for (std::size_t i = 0; i < frames.size(); ++i)
            keys += (keys.empty() ? "" : ", ") +
                    key(static_cast<int>(i), fmt::format(R"("value": {})", frames[i]), "stepped");
        animations +=
            fmt::format(R"({}{{"name": "{}", "duration": {}, "slot": [{{"name": "frame", "display": [{}]}}]}})",
                        animations.empty() ? "" : ", ", clip, frames.size(), keys);
    }
    const float half = static_cast<float>(side) / 2.0f;
    const std::string text = fmt::format(
        R"({{"name": "fx", "version": "1.0", "frameRate": 24, "armature": [{{"name": "fx", "frameRate": 24,
        "canvas": {{"x": {}, "y": {}, "width": {}, "height": {}}},
        "bone": [{{"name": "root"}}], "slot": [{{"name": "frame", "parent": "root", "displayIndex": 0}}],
        "skin": [{{"name": "default", "slot": [{{"name": "frame", "display": [{}]}}]}}],
        "animation": [{}]}}]}})",
        -half, -half, side, side, displayList, animations);
    return writeFile(folder, "fx", text, *picture, atlas, error);
}

}  // namespace

std::string sampleExportText() {
    // Bones: "base" at the feet, "top" 120 above it. The body mesh is a 3 x 2 grid weighted from base to top.
    const std::string body = R"({"type": "mesh", "name": "body",
        "vertices": [-40, 0, 40, 0, -40, 60, 40, 60, -40, 120, 40, 120],
        "uvs": [0, 1, 1, 1, 0, 0.5, 1, 0.5, 0, 0, 1, 0],
        "triangles": [0, 1, 3, 0, 3, 2, 2, 3, 5, 2, 5, 4],
        "weights": [1, 0, -40, 0, 1,   1, 0, 40, 0, 1,
                    2, 0, -40, 60, 0.5, 1, -40, -60, 0.5,   2, 0, 40, 60, 0.5, 1, 40, -60, 0.5,
                    1, 1, -40, 0, 1,   1, 1, 40, 0, 1]})";
    const std::string fade = fmt::format("{}, {}", key(0, R"("aM": 0)"), key(10, R"("aM": 1)"));
    const std::string appear = fmt::format(
        R"({{"name": "appear", "duration": 24, "playTimes": 1,
        "bone": [{{"name": "base", "scale": [{}, {}]}}, {{"name": "top", "translate": [{}, {}]}}],
        "slot": [{{"name": "body", "color": [{}]}}, {{"name": "shadow", "color": [{}]}},
                 {{"name": "arrow", "color": [{}], "display": [{}, {}]}}]}})",
        key(0, R"("x": 0.2, "y": 0.2, "curve": [0.2, 0.9, 0.4, 1.0])", "curve"), key(23, R"("x": 1, "y": 1)"),
        key(0, R"("x": 0, "y": -30)"), key(23, R"("x": 0, "y": 0)"), fade, fade, fade,
        key(0, R"("value": 1)", "stepped"), key(12, R"("value": 0)", "stepped"));
    const std::string idle = fmt::format(
        R"({{"name": "idle", "duration": 48, "playTimes": 0,
        "bone": [{{"name": "top", "rotate": [{}, {}, {}, {}, {}]}},
                 {{"name": "base", "scale": [{}, {}, {}]}}]}})",
        key(0, R"("rotate": 0)"), key(12, R"("rotate": 10)"), key(24, R"("rotate": 0)"), key(36, R"("rotate": -10)"),
        key(48, R"("rotate": 0)"), key(0, R"("x": 1, "y": 1)"), key(24, R"("x": 1, "y": 1.06)"),
        key(48, R"("x": 1, "y": 1)"));
    return fmt::format(
        R"({{"name": "sample", "version": "1.0", "frameRate": 24,
  "armature": [{{"name": "sample", "frameRate": 24, "canvas": {{"x": -100, "y": -20, "width": 200, "height": 240}},
    "defaultAnimation": "idle", "defaultSkin": "default",
    "bone": [{{"name": "base"}}, {{"name": "top", "parent": "base", "length": 40, "transform": {{"y": 120}}}}],
    "slot": [{{"name": "shadow", "parent": "base", "zOrder": 0}}, {{"name": "body", "parent": "base", "zOrder": 1}},
             {{"name": "arrow", "parent": "top", "zOrder": 2}}],
    "skin": [{{"name": "default", "slot": [
      {{"name": "shadow", "display": [{{"type": "image", "name": "shadow", "pivot": {{"x": 0.5, "y": 0.5}}}}]}},
      {{"name": "body", "display": [{}]}},
      {{"name": "arrow", "display": [{{"type": "image", "name": "arrow", "pivot": {{"x": 0.5, "y": 0.1}}}},
                                    {{"type": "image", "name": "bud", "pivot": {{"x": 0.5, "y": 0.1}}}}]}}]}}],
    "animation": [{}, {}]}}]}})",
        body, appear, idle);
}

Image sampleAtlasImage() {
    Image image(kAtlasSide, kAtlasSide, Rgba8{0, 0, 0, 0});
    paint(image, kBody, body);
    paint(image, kArrow, upArrow);
    paint(image, kBud, bud);
    paint(image, kShadow, shadow);
    return image;
}

std::string sampleAtlasManifest() {
    std::string text = "# sample skeleton: written by bw_make_skeletons, do not edit\n";
    for (const Region& r : kRegions)
        text += fmt::format("sample/{} {} {} {} {}\n", r.name, r.x, r.y, r.width, r.height);
    return text;
}

bool writeSkeletonFiles(const std::filesystem::path& dataFolder, std::string& error) {
    try {
        return writeFile(dataFolder, "sample", sampleExportText(), sampleAtlasImage(), sampleAtlasManifest(), error) &&
               writeEffects(dataFolder, error) && writeCharacterSkeletons(dataFolder, error) &&
               writePropPictures(dataFolder, error);
    } catch (const std::exception& failure) {
        error = failure.what();
        return false;
    }
}

}  // namespace bw::skeleton_art
