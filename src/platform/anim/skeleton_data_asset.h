#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/runtime/skeleton_data.h"

namespace bw::anim {

// Stored records of skeleton data: what an import keeps of the runtime data, rebuilt into runtime data at run
// time without parsing export text. `read` makes a record from runtime data, `getData` runtime data from it.
struct BoneDataAsset {
    static constexpr int INHERIT_TRANSLATION = 0, INHERIT_ROTATION = 1, INHERIT_SCALE = 2, INHERIT_REFLECTION = 3;
    static constexpr int TRANSFORM_X = 0, TRANSFORM_Y = 1, TRANSFORM_SKEW = 2, TRANSFORM_ROTATION = 3,
                         TRANSFORM_SCALE_X = 4, TRANSFORM_SCALE_Y = 5;
    std::string name;
    std::array<bool, 4> inherit{true, true, true, true};
    float length = 0.0f;
    std::array<float, 6> transform{0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f};
    int parentIndex = -1;
};

struct SlotDataAsset {
    static constexpr int BLEND_MODE = 0, DISPLAY_INDEX = 1, Z_ORDER = 2, COLOR_ALPHA_OFFSET = 3, COLOR_RED_OFFSET = 4,
                         COLOR_GREEN_OFFSET = 5, COLOR_BLUE_OFFSET = 6;
    std::string name;
    std::array<int, 7> intValues{};
    std::array<float, 4> colorMultiplier{1.0f, 1.0f, 1.0f, 1.0f};  // red, green, blue, alpha
    int parentIndex = -1;
};

struct DisplayDataAsset {
    static constexpr int INT_DisplayData_type = 0, INT_MeshDisplayData_offset = 1, INT_MeshDisplayData_weight_count = 2,
                         INT_MeshDisplayData_weight_offset = 3, INT_BoundingBoxDisplayData_boundingBox_type = 1;
    static constexpr int STRING_DisplayData_name = 0, STRING_DisplayData_path = 1;
    static constexpr int FLOAT_DisplayData_transform_x = 0, FLOAT_ImageDisplayData_pivot_x = 6,
                         FLOAT_ImageDisplayData_pivot_y = 7, FLOAT_BoundingBoxDisplayData_boundingBox_width = 6,
                         kFloatBoundingBoxDisplayDataBoundingBoxHeight = 7;
    std::vector<int> weightDataBonesIds;
    std::vector<int> intValues;
    std::vector<float> floatValues;
    std::vector<std::string> stringValues;
};

struct SkinDataAsset {
    struct DisplayDataEntry {
        std::string key;
        std::vector<DisplayDataAsset> list;
    };
    std::string name;
    std::vector<DisplayDataEntry> displays;
};

struct AnimationDataAsset {
    static constexpr int UINT_frameIntOffset = 0, UINT_frameFloatOffset = 1, UINT_frameOffset = 2, UINT_frameCount = 3,
                         UINT_playTimes = 4;
    // x: frame-indices offset, y: packed-array offset, z: timeline type.
    using Timeline = std::array<int, 3>;
    struct TimelineDataEntry {
        std::string key;
        std::vector<Timeline> list;
    };
    std::string name;
    std::vector<TimelineDataEntry> boneTimelines, slotTimelines, constraintTimelines;
    bool hasActionTimeline = false;
    Timeline actionTimeline{};
    bool hasZOrderTimeline = false;
    Timeline zOrderTimeline{};
    std::array<unsigned, 5> uintValue{};
    std::array<float, 3> floatValues{};  // duration, scale, fade-in time
};

struct ArmatureDataAsset {
    unsigned frameRate = 24;
    float scale = 1.0f;
    std::string name;
    std::array<float, 4> canvas{};  // x, y, width, height; zero without canvas
    std::string defaultAnimation;   // "" for none
    std::string defaultSkin;
    std::vector<BoneDataAsset> sortedBones;
    std::vector<SlotDataAsset> sortedSlots;
    std::vector<AnimationDataAsset> animations;
    std::vector<SkinDataAsset> skins;

    static std::vector<ArmatureDataAsset> readArmatures(const rt::SkeletonData& data);
    static void writeArmatures(rt::SkeletonData& data, const std::vector<ArmatureDataAsset>& list);
    static ArmatureDataAsset read(const rt::ArmatureData& armature);
    std::unique_ptr<rt::ArmatureData> getData(rt::SkeletonData& owner) const;
};

class SkeletonDataAsset {
public:
    std::string name;
    std::string version;
    unsigned frameRate = 24;
    std::vector<std::int16_t> intArray;
    std::vector<float> floatArray;
    std::vector<std::int16_t> frameIntArray;
    std::vector<float> frameFloatArray;
    std::vector<std::int16_t> frameArray;
    std::vector<std::uint16_t> timelineArray;
    std::vector<unsigned> frameIndices;
    std::vector<ArmatureDataAsset> armatures;

    // The import step: parses export text at scale 1. Throws std::runtime_error for bad text.
    static SkeletonDataAsset readFromJson(std::string_view text);
    static SkeletonDataAsset read(const rt::SkeletonData& data);

    // Built once and kept. Throws std::runtime_error for inconsistent records.
    const rt::SkeletonData& readSkeletonData();
    void disposeData() { cachedData_.reset(); }

    void readBinaryArray(rt::SkeletonData& data) const;
    void saveBinaryArray(const rt::SkeletonData& data);

    // The stored form: JSON text of the records.
    std::string toStoredText() const;
    // Throws std::runtime_error for text that is not a stored form.
    static SkeletonDataAsset fromStoredText(std::string_view text);

private:
    std::shared_ptr<rt::SkeletonData> cachedData_;
};

// The bridge to the runtime's two parsers.
class SkeletonDataParser {
public:
    static std::unique_ptr<rt::SkeletonData> loadSkeletonDataFromJSON(std::string_view text, float scale);
    // Bytes go to the byte-form parser, text to the object parser.
    static std::unique_ptr<rt::SkeletonData> parseSkeletonData(std::span<const std::uint8_t> bytes, float scale);
};

}  // namespace bw::anim
