/*
 * Runs the skeleton art writer in a temporary folder and compares its output with the files stored
 * in the source tree. Text files must match byte for byte, while images are decoded first and
 * compared by pixels, so a different PNG compression does not matter. After an intended change to
 * the writer, the stored files have to be regenerated.
 */
#include "platform/render/image.h"
#include "tools/skeleton_art/sample_skeleton.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

namespace bw::skeleton_art {
namespace {

std::string readFile(const std::filesystem::path& path) {
    // Binary mode keeps line endings untranslated, so the comparison sees the real bytes.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The checked-in skeleton files are what the program writes today.
TEST(SkeletonFilesTest, TheProgramRebuildsTheCheckedInFiles) {
    const std::filesystem::path source = std::filesystem::path(BW_SOURCE_DIR) / "data";
    // The random suffix keeps test runs on the same machine out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("bw_skeletons_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder / "art");
    // The copied effects files must be in place before the writer is called on this folder.
    std::filesystem::copy_file(source / "art" / "effects.png", folder / "art" / "effects.png");
    std::filesystem::copy_file(source / "art" / "effects.atlas", folder / "art" / "effects.atlas");
    std::string error;
    ASSERT_TRUE(writeSkeletonFiles(folder, error)) << error;
    for (const char* name :
         {"sample_data.json", "sample_atlas.atlas", "fx_data.json", "fx_atlas.atlas", "props_atlas.atlas"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(readFile(folder / "skeletons" / name), readFile(source / "skeletons" / name));
    }
    for (const char* name : {"sample_atlas.png", "fx_atlas.png", "props_atlas.png"}) {
        SCOPED_TRACE(name);
        const auto made = render::Image::loadPng(folder / "skeletons" / name);
        const auto stored = render::Image::loadPng(source / "skeletons" / name);
        ASSERT_TRUE(made && stored);
        // Equal sizes must be established first, because the pixel comparison reads as many pixels
        // from the stored image as the made one has.
        ASSERT_EQ(made->width(), stored->width());
        ASSERT_EQ(made->height(), stored->height());
        EXPECT_TRUE(std::equal(made->data(), made->data() + made->width() * made->height(), stored->data()));
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace bw::skeleton_art
