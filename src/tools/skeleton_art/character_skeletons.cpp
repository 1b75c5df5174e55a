#include "tools/skeleton_art/character_skeletons.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/anim/skeleton_data_asset.h"

namespace bw::skeleton_art {

namespace {

using render::Image;
using render::Rgba8;

struct Region {
    const char* name;
    int x, y, width, height;
};

// Every character atlas: 256 x 64, the same regions.
constexpr int kAtlasWidth = 256;
constexpr int kAtlasHeight = 64;
constexpr Region kHead{"head", 2, 2, 44, 46};
constexpr Region kBody{"body", 50, 2, 48, 46};
constexpr Region kArm{"arm", 102, 2, 12, 32};
constexpr Region kLeg{"leg", 118, 2, 14, 36};
constexpr Region kShadow{"shadow", 136, 2, 64, 20};
constexpr Region kRegions[] = {kHead, kBody, kArm, kLeg, kShadow};

enum class Hair { Ponytail, Bun, Fringe };

// What a character or costume looks like.
struct Look {
    Hair hair;
    Rgba8 hairColour;
    Rgba8 dress;
    Rgba8 dressTrim;
    Rgba8 legs;
    Rgba8 shoes;
    bool stripes = false;
    bool moustache = false;
};

constexpr Rgba8 kSkin{248, 208, 176, 255};
constexpr Rgba8 kSkinShade{220, 170, 140, 255};
constexpr Rgba8 kInk{50, 36, 40, 255};

// The characters (the armature names) and their costumes, which share their character's layout.
const std::map<std::string, Look>& looks() {
    static const std::map<std::string, Look> all{
        {"alice",
         {Hair::Ponytail,
          {176, 84, 40, 255},
          {40, 150, 150, 255},
          {240, 236, 210, 255},
          {250, 246, 236, 255},
          {120, 50, 40, 255}}},
        {"alice_wet",
         {Hair::Ponytail,
          {130, 60, 30, 255},
          {30, 100, 130, 255},
          {180, 200, 210, 255},
          {200, 210, 220, 255},
          {90, 40, 30, 255}}},
        {"alice_pijama",
         {Hair::Ponytail,
          {176, 84, 40, 255},
          {150, 190, 240, 255},
          {250, 250, 255, 255},
          {150, 190, 240, 255},
          {240, 240, 250, 255},
          true}},
        {"alice_pink_dress",
         {Hair::Ponytail,
          {176, 84, 40, 255},
          {240, 130, 180, 255},
          {255, 230, 240, 255},
          {255, 240, 245, 255},
          {200, 60, 110, 255}}},
        {"granny",
         {Hair::Bun,
          {200, 200, 210, 255},
          {130, 80, 150, 255},
          {235, 225, 240, 255},
          {110, 90, 100, 255},
          {70, 50, 60, 255}}},
        {"granny_red_dress",
         {Hair::Bun,
          {200, 200, 210, 255},
          {200, 50, 50, 255},
          {250, 220, 200, 255},
          {110, 90, 100, 255},
          {70, 50, 60, 255}}},
        {"grandpa",
         {Hair::Fringe,
          {240, 240, 240, 255},
          {140, 100, 60, 255},
          {230, 210, 170, 255},
          {70, 70, 90, 255},
          {50, 40, 40, 255},
          false,
          true}},
    };
    return all;
}

const std::vector<std::string>& characterNames() {
    static const std::vector<std::string> names{"alice", "granny", "grandpa"};
    return names;
}

Rgba8 shade(Rgba8 c, float f) {
    const auto scale = [f](std::uint8_t v) { return static_cast<std::uint8_t>(std::fmin(255.0f, v * f)); };
    return {scale(c.r), scale(c.g), scale(c.b), c.a};
}

// Paints a region pixel by pixel: `inside` gets the pixel centre (x right, y up, in pixels of the region).
template <typename Inside>
void paint(Image& image, const Region& r, Inside inside) {
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(r.height - y) - 0.5f;
            if (const std::optional<Rgba8> c = inside(px, py)) image.set(r.x + x, r.y + y, *c);
        }
}

bool within(float x, float y, float cx, float cy, float rx, float ry) {
    const float dx = (x - cx) / rx;
    const float dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0f;
}

// A face in three-quarter view looking right: eyes, cheek and smile shifted to the right.
std::optional<Rgba8> head(const Look& look, float x, float y) {
    const bool face = within(x, y, 22, 19, 15, 16);
    const bool rim = within(x, y, 22, 19, 16.2f, 17.2f);
    if (within(x, y, 26, 21, 1.8f, 2.2f) || within(x, y, 34, 21, 1.8f, 2.2f)) return kInk;
    if (look.moustache && within(x, y, 30, 12.5f, 7, 2.6f)) return look.hairColour;
    const float smile = std::hypot(x - 30.0f, y - 15.0f);
    if (y < 14.0f && smile > 3.6f && smile < 4.8f && x > 26.0f && x < 34.0f) return kInk;
    if (within(x, y, 36, 15, 2.6f, 2.0f)) return Rgba8{240, 150, 150, 255};
    switch (look.hair) {
        case Hair::Ponytail:
            if (within(x, y, 8, 24, 7, 9)) return look.hairColour;
            if ((within(x, y, 21, 24, 18, 15) && y > 25.0f) || (within(x, y, 15, 20, 8, 13) && x < 16.0f))
                return look.hairColour;
            break;
        case Hair::Bun:
            if (within(x, y, 22, 39, 7.5f, 6.5f)) return shade(look.hairColour, 0.9f);
            if ((within(x, y, 22, 23, 17, 14) && y > 26.0f) || (within(x, y, 12, 20, 6, 11) && x < 14.0f))
                return look.hairColour;
            break;
        case Hair::Fringe:
            if (within(x, y, 22, 21, 17.5f, 12) && y > 14.0f && y < 28.0f && x < 13.0f) return look.hairColour;
            if (within(x, y, 22, 31, 12, 4.5f) && y > 30.0f) return look.hairColour;
            break;
    }
    if (face) return x < 12.0f ? kSkinShade : kSkin;
    if (rim) return shade(kSkinShade, 0.8f);
    return std::nullopt;
}

// A dress (or jacket) widening to the hem, with a collar, a belt and a lighter front.
std::optional<Rgba8> body(const Look& look, float x, float y) {
    const float half = 12.0f + (46.0f - y) / 46.0f * 11.0f;
    const float dx = x - 24.0f;
    if (std::fabs(dx) > half) return std::nullopt;
    if (std::fabs(dx) > half - 1.4f || y < 1.4f) return shade(look.dress, 0.55f);
    if (y > 38.0f && std::fabs(dx) < (y - 38.0f) * 0.9f) return look.dressTrim;
    if (y > 27.0f && y < 30.0f) return shade(look.dress, 0.7f);
    if (look.stripes && std::fmod(y, 8.0f) < 2.5f) return look.dressTrim;
    if (look.moustache && std::fabs(dx - 2.0f) < 1.2f && y > 8.0f && y < 27.0f && std::fmod(y, 6.0f) < 1.8f)
        return look.dressTrim;
    return dx < -4.0f ? shade(look.dress, 0.85f) : look.dress;
}

// A sleeve over the upper arm and a hand at the bottom.
std::optional<Rgba8> arm(const Look& look, float x, float y) {
    if (within(x, y, 6, 4.5f, 4.6f, 4.4f)) return kSkin;
    if (std::fabs(x - 6.0f) > 4.2f) return std::nullopt;
    if (y > 16.0f) return std::fabs(x - 6.0f) > 3.0f ? shade(look.dress, 0.6f) : shade(look.dress, 0.95f);
    if (y > 6.0f) return std::fabs(x - 6.0f) > 3.4f ? kSkinShade : kSkin;
    return std::nullopt;
}

// A stocking and a shoe pointing right.
std::optional<Rgba8> leg(const Look& look, float x, float y) {
    if (within(x, y, 8.5f, 3.5f, 5.5f, 3.5f)) return look.shoes;
    if (std::fabs(x - 7.0f) > 3.8f || y < 3.0f) return std::nullopt;
    return std::fabs(x - 7.0f) > 2.8f ? shade(look.legs, 0.75f) : look.legs;
}

std::optional<Rgba8> shadow(float x, float y) {
    const float d = std::hypot((x - 32.0f) / 31.0f, (y - 10.0f) / 9.0f);
    if (d > 1.0f) return std::nullopt;
    return Rgba8{0, 0, 0, static_cast<std::uint8_t>(90 * (1.0f - d * d))};
}

std::string key(int frame, const std::string& values) {
    return fmt::format(R"({{"frame": {}, "tween": "linear", {}}})", frame, values);
}

// A looping timeline of one value through `values`, evenly spaced over `duration` frames.
std::string rotations(int duration, const std::vector<float>& values) {
    std::string keys;
    const int steps = static_cast<int>(values.size()) - 1;
    for (int i = 0; i <= steps; ++i)
        keys += (keys.empty() ? "" : ", ") + key(duration * i / steps, fmt::format(R"("rotate": {})", values[i]));
    return keys;
}

std::string boneRotate(const char* bone, int duration, const std::vector<float>& values) {
    return fmt::format(R"({{"name": "{}", "rotate": [{}]}})", bone, rotations(duration, values));
}

std::string boneLift(const char* bone, int duration, const std::vector<float>& heights) {
    std::string keys;
    const int steps = static_cast<int>(heights.size()) - 1;
    for (int i = 0; i <= steps; ++i)
        keys += (keys.empty() ? "" : ", ") +
                key(duration * i / steps, fmt::format(R"("x": 0, "y": {})", heights[static_cast<std::size_t>(i)]));
    return fmt::format(R"({{"name": "{}", "translate": [{}]}})", bone, keys);
}

std::string clip(const char* name, int duration, const std::vector<std::string>& bones) {
    std::string list;
    for (const std::string& bone : bones) list += (list.empty() ? "" : ", ") + bone;
    return fmt::format(R"({{"name": "{}", "duration": {}, "playTimes": 0, "bone": [{}]}})", name, duration, list);
}

// Rotations are counter-clockwise; a hanging limb turned by a positive angle swings to the right (forwards).
std::vector<std::string> clips() {
    return {
        clip("idle", 48,
             {boneRotate("head", 48, {0, 2, 0, -2, 0}), boneRotate("arm_l", 48, {-4, -7, -4}),
              boneRotate("arm_r", 48, {4, 7, 4}), boneLift("hips", 48, {0, 0.8f, 0})}),
        clip("walk", 16,
             {boneRotate("leg_l", 16, {0, 26, 0, -26, 0}), boneRotate("leg_r", 16, {0, -26, 0, 26, 0}),
              boneRotate("arm_l", 16, {-4, -22, -4, 14, -4}), boneRotate("arm_r", 16, {4, 22, 4, -14, 4}),
              boneLift("hips", 16, {0, 2.5f, 0, 2.5f, 0}), boneRotate("head", 16, {-2, 0, -2, 0, -2})}),
        clip("wave_two_hands", 24,
             {boneRotate("arm_l", 24, {-140, -172, -140, -172, -140}),
              boneRotate("arm_r", 24, {140, 172, 140, 172, 140}), boneRotate("head", 24, {0, 5, 0, 5, 0}),
              boneLift("hips", 24, {0, 2, 0, 2, 0})}),
        clip("sitting", 48,
             {boneLift("hips", 48, {-15, -14.4f, -15}), boneRotate("leg_l", 48, {78, 78}),
              boneRotate("leg_r", 48, {74, 74}), boneRotate("arm_l", 48, {24, 26, 24}),
              boneRotate("arm_r", 48, {30, 32, 30}), boneRotate("head", 48, {0, 2, 0, -2, 0})}),
        clip("sitting_hold", 48,
             {boneLift("hips", 48, {-15, -14.4f, -15}), boneRotate("leg_l", 48, {78, 78}),
              boneRotate("leg_r", 48, {74, 74}), boneRotate("arm_l", 48, {62, 58, 62}),
              boneRotate("arm_r", 48, {70, 66, 70}), boneRotate("head", 48, {-6, -4, -6})}),
        clip("work", 24,
             {boneRotate("arm_l", 24, {50, 80, 50}), boneRotate("arm_r", 24, {60, 95, 60}),
              boneRotate("head", 24, {-6, -3, -6}), boneLift("hips", 24, {0, -1.5f, 0})}),
    };
}

bool writeText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace

const std::vector<std::string>& characterClipNames() {
    static const std::vector<std::string> names{"idle", "walk", "wave_two_hands", "sitting", "sitting_hold", "work"};
    return names;
}

std::string characterExportText(const std::string& name) {
    const auto display = [](const char* slot, const char* image, float pivotX, float pivotY) {
        return fmt::format(
            R"({{"name": "{}", "display": [{{"type": "image", "name": "{}", "pivot": {{"x": {}, "y": {}}}}}]}})", slot,
            image, pivotX, pivotY);
    };
    std::string animations;
    for (const std::string& animation : clips()) animations += (animations.empty() ? "" : ",\n    ") + animation;
    // Feet at the origin, y up: legs hang from the hips, the body stands on them, the head on the body, the arms
    // hang from the shoulders.
    return fmt::format(
        R"({{"name": "{0}", "version": "1.0", "frameRate": 24,
  "armature": [{{"name": "{0}", "frameRate": 24, "canvas": {{"x": -40, "y": -12, "width": 80, "height": 140}},
    "defaultAnimation": "idle", "defaultSkin": "default",
    "bone": [{{"name": "root"}}, {{"name": "hips", "parent": "root", "transform": {{"y": 34}}}},
             {{"name": "leg_l", "parent": "hips", "transform": {{"x": -7}}}},
             {{"name": "leg_r", "parent": "hips", "transform": {{"x": 7}}}},
             {{"name": "torso", "parent": "hips"}},
             {{"name": "head", "parent": "torso", "transform": {{"y": 42}}}},
             {{"name": "arm_l", "parent": "torso", "transform": {{"x": -15, "y": 40}}}},
             {{"name": "arm_r", "parent": "torso", "transform": {{"x": 15, "y": 40}}}}],
    "slot": [{{"name": "shadow", "parent": "root"}}, {{"name": "leg_l", "parent": "leg_l"}},
             {{"name": "leg_r", "parent": "leg_r"}}, {{"name": "arm_l", "parent": "arm_l"}},
             {{"name": "body", "parent": "torso"}}, {{"name": "head", "parent": "head"}},
             {{"name": "arm_r", "parent": "arm_r"}}],
    "skin": [{{"name": "default", "slot": [{1}, {2}, {3}, {4}, {5}, {6}, {7}]}}],
    "animation": [{8}]}}]}})",
        name, display("shadow", "shadow", 0.5f, 0.5f), display("leg_l", "leg", 0.5f, 1.0f),
        display("leg_r", "leg", 0.5f, 1.0f), display("arm_l", "arm", 0.5f, 0.94f), display("body", "body", 0.5f, 0.02f),
        display("head", "head", 0.5f, 0.06f), display("arm_r", "arm", 0.5f, 0.94f), animations);
}

Image characterAtlasImage(const std::string& lookName) {
    const auto found = looks().find(lookName);
    if (found == looks().end()) throw std::invalid_argument("no character look " + lookName);
    const Look& look = found->second;
    Image image(kAtlasWidth, kAtlasHeight, Rgba8{0, 0, 0, 0});
    paint(image, kHead, [&](float x, float y) { return head(look, x, y); });
    paint(image, kBody, [&](float x, float y) { return body(look, x, y); });
    paint(image, kArm, [&](float x, float y) { return arm(look, x, y); });
    paint(image, kLeg, [&](float x, float y) { return leg(look, x, y); });
    paint(image, kShadow, shadow);
    return image;
}

std::string characterAtlasManifest(const std::string& name) {
    std::string text = fmt::format("# {} puppet: written by bw_make_skeletons, do not edit\n", name);
    for (const Region& r : kRegions)
        text += fmt::format("{}/{} {} {} {} {}\n", name, r.name, r.x, r.y, r.width, r.height);
    return text;
}

bool writeCharacterSkeletons(const std::filesystem::path& dataFolder, std::string& error) {
    const std::filesystem::path base = dataFolder / "skeletons";
    std::filesystem::create_directories(base);
    for (const std::string& name : characterNames()) {
        const std::string stored = anim::SkeletonDataAsset::readFromJson(characterExportText(name)).toStoredText();
        if (!writeText(base / (name + "_data.json"), stored + "\n") ||
            !writeText(base / (name + "_atlas.atlas"), characterAtlasManifest(name)) ||
            !characterAtlasImage(name).savePng(base / (name + "_atlas.png"))) {
            error = fmt::format("cannot write the puppet {} under {}", name, base.string());
            return false;
        }
    }
    for (const auto& [lookName, look] : looks()) {
        if (std::find(characterNames().begin(), characterNames().end(), lookName) != characterNames().end()) continue;
        if (!characterAtlasImage(lookName).savePng(base / (lookName + ".png"))) {
            error = fmt::format("cannot write the costume {} under {}", lookName, base.string());
            return false;
        }
    }
    return true;
}

}  // namespace bw::skeleton_art
