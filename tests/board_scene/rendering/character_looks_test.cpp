#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "platform/render/atlas_manifest.h"
#include "platform/render/image.h"

namespace bw {
namespace {

namespace fs = std::filesystem;

const fs::path kData = BW_SOURCE_DATA_DIR;

struct Frame {
    render::Image image;
    render::AtlasFrame frame;
};

// The frame `name` of the atlas `atlas` (a path under the data folder without its extension) with its page.
std::optional<Frame> atlasFrame(const std::string& atlas, const std::string& name) {
    std::ifstream in(kData / (atlas + ".atlas"), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    auto image = render::Image::loadPng(kData / (atlas + ".png"));
    if (!image) return std::nullopt;
    for (const render::AtlasFrame& frame : render::parseAtlasManifest(text.str()).frames)
        if (frame.name == name) return Frame{std::move(*image), frame};
    return std::nullopt;
}

bool near(render::Rgba8 a, render::Rgba8 b) {
    return std::abs(a.r - b.r) <= 6 && std::abs(a.g - b.g) <= 6 && std::abs(a.b - b.b) <= 6;
}

// The portrait's hair (its crown, a quarter of the way down) is the hair of the head her figure on the map wears;
// the board lessons' guide shows the same portrait.
TEST(CharacterLooksTest, AlicesPortraitWearsTheHairOfHerMapFigure) {
    struct Case {
        const char* portrait;
        const char* head;
    };
    for (const Case& c : {Case{"portraits/hero_default", "alice/head"}, Case{"portraits/hero_happy", "alice/head"},
                          Case{"portraits/task_main", "alice/head"}}) {
        SCOPED_TRACE(c.portrait);
        const auto portrait = atlasFrame("art/portraits", c.portrait);
        const auto head = atlasFrame("skeletons/alice_atlas", c.head);
        ASSERT_TRUE(portrait && head);
        const render::Rgba8 hair = portrait->image.at(portrait->frame.x + portrait->frame.width / 2,
                                                      portrait->frame.y + portrait->frame.height / 4);
        int matching = 0;
        for (int y = head->frame.y; y < head->frame.y + head->frame.height; ++y)
            for (int x = head->frame.x; x < head->frame.x + head->frame.width; ++x)
                if (head->image.at(x, y).a == 255 && near(head->image.at(x, y), hair)) ++matching;
        EXPECT_GE(matching, 40) << "hair " << int(hair.r) << "," << int(hair.g) << "," << int(hair.b);
    }
}

}  // namespace
}  // namespace bw
