/*
 * Checks how a clip, which is a file name, an animation name and optional pauses, resolves against
 * the registered skeleton files. Ids, durations and validity are looked up through the shared file
 * registry, which is cleared after each test. The later tests look at the file objects directly,
 * including one whose stored records cannot be turned into runtime data.
 */
#include "platform/anim/skeleton_clip.h"
#include "support/anim/anim_test_files.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

namespace bw::anim {
namespace {

class SkeletonClipTest : public test::EngineFixture {
protected:
    ~SkeletonClipTest() override { SkeletonFiles::instance().clear(); }
};

TEST_F(SkeletonClipTest, NamesAreNoneWhenEmptyAndEmptyNamesAreIgnored) {
    SkeletonClip clip;
    EXPECT_EQ(clip.name(), std::nullopt);
    clip.setClipName("appear");
    // Neither an empty string nor nullopt erases a name that is already set.
    clip.setClipName("");
    clip.setClipName(std::nullopt);
    EXPECT_EQ(clip.name(), "appear");
}

TEST_F(SkeletonClipTest, IdsDurationsAndValidityComeFromTheFile) {
    const SkeletonClip appear{"sample", "appear"};
    EXPECT_EQ(SkeletonClip::getAnimationId(appear), "sample::appear");
    // The two pause values take no part in the id, so clips that differ just in their pauses share
    // one.
    EXPECT_EQ(SkeletonClip::getAnimationId(SkeletonClip{"sample", "appear", 1.0f, 2.0f}),
              SkeletonClip::getAnimationId(appear));
    EXPECT_FLOAT_EQ(appear.getDuration(), 1.0f);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_FLOAT_EQ((SkeletonClip{"sample", "idle"}.getDuration()), 2.0f);
    struct Case {
        const char* name;
        std::optional<SkeletonClip> clip;
    };
    const Case invalid[] = {
        {"none", std::nullopt},
        {"no name", SkeletonClip{"sample", ""}},
        {"no file", SkeletonClip{"nowhere", "appear"}},
    };
    for (const Case& c : invalid) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(SkeletonClip::isValid(c.clip));
        EXPECT_EQ(SkeletonClip::getAnimationId(c.clip), std::nullopt);
    }
    // -1 marks an unknown duration, whether the animation or the whole file is missing.
    EXPECT_FLOAT_EQ((SkeletonClip{"sample", "missing"}.getDuration()), -1.0f);
    EXPECT_FLOAT_EQ((SkeletonClip{"nowhere", "appear"}.getDuration()), -1.0f);
    EXPECT_TRUE(logContains("no skeleton files for nowhere"));
}

TEST_F(SkeletonClipTest, AFileKnowsItsAnimationsAndTexture) {
    std::shared_ptr<SkeletonFile> sample = SkeletonFiles::instance().find("sample");
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->getAnimationsIds(), (std::vector<std::string>{"appear", "idle"}));
    EXPECT_EQ(sample->texture(), "skeletons/sample_atlas");
    EXPECT_EQ(sample->sprites.at("arrow").width, 64);
    // A file without any data answers with empty values instead of failing.
    SkeletonFile empty;
    EXPECT_TRUE(empty.getAnimationsIds().empty());
    EXPECT_EQ(empty.texture(), "");
}

TEST_F(SkeletonClipTest, UnreadableStoredDataIsLoggedOnceAndLeavesNoData) {
    SkeletonFile file;
    file.name = "bad";
    file.armatureId = "bad";
    file.skeletonData = std::make_shared<SkeletonDataAsset>();
    ArmatureDataAsset armature;
    armature.name = "bad";
    // The last value is the parent index: 7 points at no bone in an armature that has just this
    // one, so the conversion fails.
    armature.sortedBones.push_back({"orphan", {true, true, true, true}, 0.0f, {0, 0, 0, 0, 1, 1}, 7});
    file.skeletonData->armatures.push_back(armature);
    EXPECT_EQ(file.runtimeData(), nullptr);
    EXPECT_EQ(file.armatureData(), nullptr);
    EXPECT_TRUE(logContains("[SkeletonFile] bad", engine::LogLevel::Error));
}

}  // namespace
}  // namespace bw::anim
