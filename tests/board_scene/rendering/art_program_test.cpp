/*
 * Runs the art program twice into a temporary directory and checks that its output is repeatable
 * and matches data/art. Text files are compared byte for byte; the pictures are rasterised from
 * the first run and compared by pixel, which needs rsvg-convert on the path.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <fmt/format.h>

#include "platform/render/image.h"

namespace bw {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string,
// so a file missing from the second run fails the comparison with any file that has content.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ArtProgramTest : public ::testing::Test {
protected:
    ArtProgramTest() {
        std::random_device seed;
        // The random suffix keeps runs at the same time out of each other's directory.
        root_ = fs::temp_directory_path() / fmt::format("bw_art_test_{:08x}", seed());
    }
    ~ArtProgramTest() override {
        std::error_code error;
        // The overload with an error code does not throw, which matters in a destructor.
        fs::remove_all(root_, error);
    }
    fs::path draw(const std::string& name) {
        const fs::path out = root_ / name;
        // The quotes keep paths with spaces whole.
        EXPECT_EQ(std::system(fmt::format("\"{}\" \"{}\"", BW_ART_PROGRAM, out.string()).c_str()), 0);
        return out;
    }
    fs::path root_;
};

// The SVG and manifests of two runs are the same bytes; rasterised (when rsvg-convert is installed) they give
// the checked-in atlases pixel for pixel, so data/art is what art/ draws.
TEST_F(ArtProgramTest, TwoRunsDrawTheSameAndMatchTheCheckedInAtlases) {
    const fs::path first = draw("first");
    const fs::path second = draw("second");
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(first)) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), first);
        EXPECT_EQ(readAll(entry.path()), readAll(second / relative)) << relative;
        if (relative.extension() == ".atlas") {
            EXPECT_EQ(readAll(entry.path()), readAll(fs::path(BW_SOURCE_DIR "/data/art") / relative)) << relative;
        }
        ++files;
    }
    // Without the count, a run that drew nothing would pass the loop above.
    EXPECT_EQ(files, 32);

    // Comes after the byte comparisons, so those are made even without the tool.
    if (std::system("command -v rsvg-convert >/dev/null 2>&1") != 0) GTEST_SKIP() << "rsvg-convert is not installed";
    for (const char* picture :
         {"items", "overlays", "effects", "board/tiles", "board/tiles_paris", "board/mask", "board/background_main",
          "map", "task_icons", "portraits", "panel_icons", "daily_rewards", "achievement_icons", "sale_pictures",
          "widgets", "battle_pass", "event_pictures"}) {
        const fs::path png = root_ / (std::string(picture) + ".png");
        // Names such as "board/tiles" need their directory before the tool can write there.
        fs::create_directories(png.parent_path());
        ASSERT_EQ(std::system(fmt::format("rsvg-convert --format=png --output=\"{}\" \"{}\"", png.string(),
                                          (first / (std::string(picture) + ".svg")).string())
                                  .c_str()),
                  0);
        const auto drawn = render::Image::loadPng(png);
        const auto checkedIn =
            render::Image::loadPng(fs::path(BW_SOURCE_DIR "/data/art") / (std::string(picture) + ".png"));
        ASSERT_TRUE(drawn && checkedIn) << picture;
        // The loop below uses the drawn size for both images, so the sizes have to agree first.
        ASSERT_EQ(drawn->width(), checkedIn->width()) << picture;
        ASSERT_EQ(drawn->height(), checkedIn->height()) << picture;
        // Counts the pixels to report one number per picture instead of a failure for each pixel.
        int differing = 0;
        for (int y = 0; y < drawn->height(); ++y)
            for (int x = 0; x < drawn->width(); ++x)
                if (!(drawn->at(x, y) == checkedIn->at(x, y))) ++differing;
        EXPECT_EQ(differing, 0) << picture;
    }
}

}  // namespace
}  // namespace bw
