#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The skeletal-animation runtime's data model: what its parsers make and its armatures play. Packed arrays
// are laid out as export_format.h describes. Names are looked up in ordered maps, so iteration follows names.
namespace bw::anim::rt {

struct BoneData {
    std::string name;
    // Translation, rotation, scale, reflection.
    std::array<bool, 4> inherit{true, true, true, true};
    float length = 0.0f;
    // x, y, skew (radians), rotation (radians), scale x, scale y.
    std::array<float, 6> transform{0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f};
    BoneData* parent = nullptr;
};

struct ColorTransform {
    // Offsets alpha, red, green, blue (-255..255; kept, not drawn) and multipliers red, green, blue, alpha.
    std::array<int, 4> offsets{0, 0, 0, 0};
    std::array<float, 4> multipliers{1.0f, 1.0f, 1.0f, 1.0f};
    friend bool operator==(const ColorTransform&, const ColorTransform&) = default;
};

struct SlotData {
    std::string name;
    int blendMode = 0;
    int displayIndex = 0;
    int zOrder = 0;
    ColorTransform color;
    BoneData* parent = nullptr;
};

// An image region of a display, in pixels of its atlas texture; the layer above derives its own kind.
class TextureData {
public:
    virtual ~TextureData() = default;
    std::string name;
    bool rotated = false;
    float regionX = 0.0f, regionY = 0.0f, regionWidth = 0.0f, regionHeight = 0.0f;  // top-left origin
    float frameX = 0.0f, frameY = 0.0f, frameWidth = 0.0f, frameHeight = 0.0f;
    float scale = 1.0f;
};

enum class DisplayType { Image = 0, Armature = 1, Mesh = 2, BoundingBox = 3 };

struct WeightData {
    int count = 0;   // bone-vertex pairs
    int offset = 0;  // into intArray
    std::vector<BoneData*> bones;
};

struct DisplayData {
    DisplayType type = DisplayType::Image;
    std::string name;
    std::string path;
    std::array<float, 6> transform{0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f};
    // Image: 0..1 of the region from its bottom-left.
    float pivotX = 0.5f;
    float pivotY = 0.5f;
    // Mesh: offset into intArray; a weighted mesh has weight data.
    int meshOffset = -1;
    std::unique_ptr<WeightData> weight;
    // Bounding box.
    int boundingBoxType = 0;
    float boundingBoxWidth = 0.0f;
    float boundingBoxHeight = 0.0f;
    // Set once by whoever first builds an armature with this display.
    std::shared_ptr<TextureData> texture;
};

struct SkinData {
    std::string name;
    std::map<std::string, std::vector<std::shared_ptr<DisplayData>>> displays;  // by slot name
    struct ArmatureData* parent = nullptr;
    const std::vector<std::shared_ptr<DisplayData>>* displaysOf(const std::string& slot) const {
        auto found = displays.find(slot);
        return found == displays.end() ? nullptr : &found->second;
    }
};

enum class TimelineType : std::uint16_t {
    BoneTranslate = 10,
    BoneRotate = 11,
    BoneScale = 12,
    SlotDisplay = 20,
    SlotColor = 21,
    SlotDeform = 22,
    ZOrder = 1,
};

struct TimelineData {
    TimelineType type = TimelineType::BoneTranslate;
    int frameIndicesOffset = 0;  // into frameIndices
    int offset = 0;              // into timelineArray
};

struct AnimationData {
    std::string name;
    unsigned frameIntOffset = 0;
    unsigned frameFloatOffset = 0;
    unsigned frameOffset = 0;
    unsigned frameCount = 0;
    unsigned playTimes = 1;  // 0: endless
    float duration = 0.0f;   // seconds
    float scale = 1.0f;
    float fadeInTime = 0.0f;
    std::map<std::string, std::vector<TimelineData>> boneTimelines;
    std::map<std::string, std::vector<TimelineData>> slotTimelines;
    std::map<std::string, std::vector<TimelineData>> constraintTimelines;
    std::unique_ptr<TimelineData> actionTimeline;
    std::unique_ptr<TimelineData> zOrderTimeline;
    struct ArmatureData* parent = nullptr;
};

struct Canvas {
    // Bottom-left corner and size, armature units, y up.
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

struct SkeletonData;

struct ArmatureData {
    unsigned frameRate = 24;
    float scale = 1.0f;
    std::string name;
    std::unique_ptr<Canvas> canvas;
    std::vector<std::unique_ptr<BoneData>> sortedBones;  // parents before children
    std::vector<std::unique_ptr<SlotData>> sortedSlots;
    std::map<std::string, BoneData*> bones;
    std::map<std::string, SlotData*> slots;
    std::map<std::string, std::unique_ptr<AnimationData>> animations;
    std::vector<std::string> animationNames;
    std::map<std::string, std::unique_ptr<SkinData>> skins;
    AnimationData* defaultAnimation = nullptr;
    SkinData* defaultSkin = nullptr;
    SkeletonData* parent = nullptr;

    const AnimationData* animation(const std::string& animationName) const {
        auto found = animations.find(animationName);
        return found == animations.end() ? nullptr : found->second.get();
    }
    int boneIndex(const BoneData* bone) const;
    // Runs of an animation started without a count: the default animation's, else 1.
    unsigned defaultPlayTimes() const { return defaultAnimation ? defaultAnimation->playTimes : 1; }
};

struct SkeletonData {
    std::string name;
    std::string version;
    unsigned frameRate = 24;
    bool autoSearch = false;
    std::vector<std::int16_t> intArray;
    std::vector<float> floatArray;
    std::vector<std::int16_t> frameIntArray;
    std::vector<float> frameFloatArray;
    std::vector<std::int16_t> frameArray;
    std::vector<std::uint16_t> timelineArray;
    std::vector<unsigned> frameIndices;
    std::map<std::string, std::unique_ptr<ArmatureData>> armatures;
    std::vector<std::string> armatureNames;
    ArmatureData* stage = nullptr;

    ArmatureData* armature(const std::string& armatureName) const {
        auto found = armatures.find(armatureName);
        return found == armatures.end() ? nullptr : found->second.get();
    }
};

// A 16-bit packed offset: values past 32767 are stored negative and read back by adding 65536.
inline int unpackOffset(std::int16_t stored) {
    return stored < 0 ? stored + 65536 : stored;
}
inline std::int16_t packOffset(int offset) {
    return static_cast<std::int16_t>(offset > 32767 ? offset - 65536 : offset);
}

}  // namespace bw::anim::rt
