#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "support/render/drawn_pictures.h"
#include "support/source_code.h"

namespace bw {
namespace {

namespace fs = std::filesystem;

const fs::path kData = BW_SOURCE_DATA_DIR;

// Quoted texts shaped like a picture name: a lower-case folder, a slash and a name (or nothing, for a prefix).
const std::regex kQuoted(R"re("([a-z_]+/[A-Za-z0-9_./-]*)")re");

// Texts of that shape that name no picture: content types and the board task chains' internal names.
const std::set<std::string> kNotPictures{"text/json", "application/json", "start/main-hero", "start/mom"};

// A Java class of the native plug-ins or of the platform, in slash form.
bool isJavaClass(const std::string& name) {
    return name.starts_with("com/") || name.starts_with("java/") || name.starts_with("android/");
}

// A sound clip or a data file by its resource name.
bool isOtherResource(const std::string& name) {
    return fs::exists(kData / "sounds" / (name + ".wav")) || fs::exists(kData / name) ||
           fs::exists(kData / (name + ".json"));
}

bool isDrawn(const std::set<std::string>& drawn, const std::string& name) {
    if (!name.ends_with('/')) return drawn.contains(name);
    const auto next = drawn.lower_bound(name);
    return next != drawn.end() && next->starts_with(name);
}

// Each picture name the game's code or its content pack spells out, with where it stands, is drawn by the art
// programs (or a prefix of drawn names); a misspelt name or one nobody draws would show a placeholder.
TEST(PictureNamesTest, EveryPictureNamedInTheCodeAndTheContentPackIsDrawn) {
    const std::set<std::string> drawn = test::drawnPictures(kData);
    std::vector<fs::path> files = test::gameSourceFiles();
    for (const auto& entry : fs::directory_iterator(kData))
        if (entry.path().extension() == ".json") files.push_back(entry.path());

    int pictures = 0;
    for (const fs::path& file : files) {
        const std::string text = test::codeOf(file);
        for (auto match = std::sregex_iterator(text.begin(), text.end(), kQuoted); match != std::sregex_iterator();
             ++match) {
            const std::string name = (*match)[1];
            if (kNotPictures.contains(name) || isJavaClass(name) || isOtherResource(name)) continue;
            EXPECT_TRUE(isDrawn(drawn, name)) << file.lexically_relative(BW_SOURCE_DIR) << ": \"" << name << "\"";
            ++pictures;
        }
    }
    EXPECT_GT(pictures, 1000) << "the map alone names more pictures";
}

}  // namespace
}  // namespace bw
