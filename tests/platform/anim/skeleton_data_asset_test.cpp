/*
 * Checks the route from an exported skeleton to stored records and on to runtime data. An export
 * is parsed into an asset, written as text, read back and rebuilt, and the result is examined down
 * to single array entries. A second test feeds the same skeleton in as encoded bytes, as raw text
 * bytes and as a string, and compares the stored text of the results. The last one makes sure that
 * malformed input ends in an exception.
 */
#include "platform/anim/skeleton_data_asset.h"
#include "platform/anim/runtime/export_format.h"
#include "platform/json/parser.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

namespace bw::anim {
namespace {

// Two armatures: "first" holds a mesh of 10000 vertices without triangles, so the floats of the second
// armature's mesh start at 40000, past the signed 16-bit range.
std::string twoArmatureExport() {
    // Holds 10000 x, y pairs, which is 20000 numbers.
    std::string big;
    for (int i = 0; i < 10000; ++i) big += (i ? ", " : "") + fmt::format("{}, {}", i % 7, i % 5);
    // The format string uses doubled braces for literal ones. {0} inserts the long list twice, as
    // vertices and as uvs, so the first mesh takes 20000 + 20000 = 40000 floats.
    return fmt::format(
        R"({{"name": "pair", "version": "1.0", "frameRate": 24, "armature": [
      {{"name": "first", "bone": [{{"name": "root"}}, {{"name": "arm", "parent": "root", "transform": {{"x": 5}}}}],
        "slot": [{{"name": "big", "parent": "arm"}}],
        "skin": [{{"slot": [{{"name": "big", "display": [{{"type": "mesh", "name": "big", "vertices": [{0}],
                   "uvs": [{0}], "triangles": []}}]}}]}}],
        "animation": [{{"name": "wave", "duration": 12, "bone": [{{"name": "arm",
          "rotate": [{{"frame": 0, "rotate": 0, "tween": "curve", "curve": [0.3, 0, 0.7, 1]}}, {{"frame": 12, "rotate": 90}}]}}]}}]}},
      {{"name": "second", "canvas": {{"x": -10, "y": 0, "width": 20, "height": 30}},
        "bone": [{{"name": "root"}}], "slot": [{{"name": "quad", "parent": "root"}}],
        "skin": [{{"slot": [{{"name": "quad", "display": [{{"type": "mesh", "name": "quad",
          "vertices": [0, 0, 10, 0, 10, 10, 0, 10], "uvs": [0, 1, 1, 1, 1, 0, 0, 0], "triangles": [0, 1, 2, 0, 2, 3]}}]}}]}}],
        "animation": []}}]}})",
        big);
}

TEST(SkeletonDataAssetTest, StoredRecordsRebuildTheRuntimeData) {
    SkeletonDataAsset asset = SkeletonDataAsset::readFromJson(twoArmatureExport());
    const std::string stored = asset.toStoredText();
    SkeletonDataAsset reread = SkeletonDataAsset::fromStoredText(stored);
    // Writing, reading and writing again must give the same text, so nothing is lost or reordered
    // on the way.
    EXPECT_EQ(reread.toStoredText(), stored);

    const rt::SkeletonData& data = reread.readSkeletonData();
    // The same address on a second call shows that the runtime data is cached in the asset, which
    // therefore has to outlive references to it.
    EXPECT_EQ(&reread.readSkeletonData(), &data) << "built once";
    ASSERT_EQ(data.armatureNames, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(data.stage, data.armature("first"));

    const rt::ArmatureData& first = *data.armature("first");
    // Stored records link bones by index, with -1 for no parent, while the runtime data links them
    // by pointer.
    EXPECT_EQ(reread.armatures[0].sortedBones[0].parentIndex, -1);
    EXPECT_EQ(first.sortedBones[0]->parent, nullptr);
    EXPECT_EQ(first.sortedBones[1]->parent, first.sortedBones[0].get());

    const rt::ArmatureData& second = *data.armature("second");
    EXPECT_FLOAT_EQ(second.canvas->height, 30.0f);
    const rt::DisplayData& quad = *second.defaultSkin->displaysOf("quad")->front();
    EXPECT_EQ(quad.type, rt::DisplayType::Mesh);
    EXPECT_EQ(quad.weight, nullptr) << "weight count 0 has no weight record";
    // The third entry of the mesh record is the start of its floats, stored in 16 bits. 40000 does
    // not fit a signed value and wraps to 40000 - 65536 = -25536, and unpackOffset turns it back.
    const std::int16_t storedOffset = data.intArray[static_cast<std::size_t>(quad.meshOffset) + 2];
    EXPECT_LT(storedOffset, 0);
    EXPECT_EQ(rt::unpackOffset(storedOffset), 40000);
    // The quad's vertices start at 40000 with 0, 0, 10, 0, so entry 40002 is the x of its second
    // corner.
    EXPECT_FLOAT_EQ(data.floatArray[40002], 10.0f);

    const rt::AnimationData& wave = *first.animation("wave");
    // 12 frames at 24 frames per second are 0.5 s.
    EXPECT_FLOAT_EQ(wave.duration, 0.5f);
    EXPECT_EQ(wave.boneTimelines.at("arm").size(), 1u);
}

TEST(SkeletonDataAssetTest, TheByteFormParsesToTheSameData) {
    const std::string text = twoArmatureExport();
    const json::ParseResult tree = json::parse(text);
    ASSERT_TRUE(tree.ok());
    const std::vector<std::uint8_t> bytes = rt::encodeByteForm(*tree.root);
    const auto fromBytes = SkeletonDataParser::parseSkeletonData(bytes, 1.0f);
    const auto fromText = SkeletonDataParser::loadSkeletonDataFromJSON(text, 1.0f);
    // Stored text serves as the common form here, so whole skeletons can be compared without
    // walking through their structures.
    EXPECT_EQ(SkeletonDataAsset::read(*fromBytes).toStoredText(), SkeletonDataAsset::read(*fromText).toStoredText());
    // The byte entry point also takes plain JSON text, seen here as bytes without copying it.
    const std::span<const std::uint8_t> text_bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    EXPECT_EQ(SkeletonDataAsset::read(*SkeletonDataParser::parseSkeletonData(text_bytes, 1.0f)).toStoredText(),
              SkeletonDataAsset::read(*fromText).toStoredText());
}

TEST(SkeletonDataAssetTest, BrokenInputFailsWithAMessage) {
    struct Case {
        const char* name;
        std::string text;
    };
    // Each text has one fault. The first is not valid JSON, while the others parse and fail on
    // their content: an unknown parent, a triangle index of 3 in a mesh with a single vertex, or
    // key frame 2 placed before 1.
    const Case cases[] = {
        {"not json", "{"},
        {"bone before parent", R"({"armature": [{"name": "a", "bone": [{"name": "b", "parent": "x"}]}]})"},
        {"slot without bone", R"({"armature": [{"name": "a", "slot": [{"name": "s", "parent": "x"}]}]})"},
        {"bad mesh index",
         R"({"armature": [{"name": "a", "bone": [{"name": "r"}], "slot": [{"name": "s", "parent": "r"}],
           "skin": [{"slot": [{"name": "s", "display": [{"type": "mesh", "vertices": [0, 0], "uvs": [0, 0],
           "triangles": [0, 0, 3]}]}]}]}]})"},
        {"keys out of order", R"({"armature": [{"name": "a", "bone": [{"name": "r"}], "animation": [{"name": "x",
           "duration": 4, "bone": [{"name": "r", "rotate": [{"frame": 2}, {"frame": 1}]}]}]}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(SkeletonDataAsset::readFromJson(c.text), std::runtime_error);
    }
    // Valid JSON, but an array where stored data is expected to be an object.
    EXPECT_THROW(SkeletonDataAsset::fromStoredText("[1]"), std::runtime_error);
    const std::uint8_t truncated[] = {'B', 'W', 'S', 'K', 1, 6, 9, 0, 0, 0};
    EXPECT_THROW(rt::decodeByteForm(truncated), std::runtime_error);
}

}  // namespace
}  // namespace bw::anim
