/*
 * Tests how sprites are found by name: first among the frames listed in .atlas manifests, then as
 * .png files below the sprite root. The manifest parser is tested alone on strings; the other
 * tests look names up through the renderer's library and compare pixels of a drawn frame or lines
 * of the log. A broken image or an unknown name still yields a handle, just one without an image.
 * Tests that need files write them before they first ask the library for a name.
 */
#include "platform/render/atlas_manifest.h"
#include "render_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace bw::test {

using namespace render;

namespace {

constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};

TEST(AtlasManifest, ReadsFramesAndSkipsCommentsAndBlankLines) {
    // Covers a comment, an empty line, a carriage return before the newline, leading and trailing
    // spaces, a tab between fields and a last line with no newline.
    const AtlasManifest manifest = parseAtlasManifest("# frames\n\ncoin 0 0 16 16\r\n  gem\t16 0 8 4  \nlast 1 2 3 4");
    EXPECT_TRUE(manifest.problems.empty());
    const std::vector<AtlasFrame> expected{{"coin", 0, 0, 16, 16}, {"gem", 16, 0, 8, 4}, {"last", 1, 2, 3, 4}};
    EXPECT_EQ(manifest.frames, expected);
}

TEST(AtlasManifest, ReportsBrokenLinesByNumberAndKeepsTheRest) {
    const AtlasManifest manifest = parseAtlasManifest(
        "good 0 0 4 4\n"
        "short 0 0 4\n"
        "word 0 x 4 4\n"
        "extra 0 0 4 4 9\n"
        "empty 0 0 0 4\n"
        "negative -1 0 4 4\n"
        "fraction 0 0 4.5 4\n"
        "fine 4 0 4 4\n");
    EXPECT_EQ(manifest.frames, (std::vector<AtlasFrame>{{"good", 0, 0, 4, 4}, {"fine", 4, 0, 4, 4}}));
    ASSERT_EQ(manifest.problems.size(), 6u);
    EXPECT_EQ(manifest.problems[0], "line 2: expected \"name x y width height\"");
    EXPECT_EQ(manifest.problems[3], "line 5: frame of \"empty\" is empty or negative");
    EXPECT_EQ(manifest.problems[5], "line 7: expected \"name x y width height\"");
}

class SpriteLibraryTest : public RenderTest {
protected:
    void writeText(const std::string& file, const std::string& text) const {
        std::filesystem::create_directories((spriteRoot() / file).parent_path());
        // The temporary stream closes at the end of the statement, so the text is written out
        // before the library reads it.
        std::ofstream(spriteRoot() / file) << text;
    }
    // A 32 x 16 atlas: red, green, blue, blue squares of 8 pixels on the top row.
    void writeAtlas(const std::string& atlas, const std::string& manifest) const {
        // The lower half stays white, so sampling below a frame's rows gives a colour that matches
        // no square.
        Image image(32, 16, Rgba8{255, 255, 255, 255});
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 32; ++x) image.set(x, y, x < 8 ? kRed : x < 16 ? kGreen : kBlue);
        }
        writeSprite(atlas, image);
        writeText(atlas + ".atlas", manifest);
    }
    // Queues the sprite, then renders a frame and reads the pixel at the sprite's position. An 8
    // pixel frame is enlarged five times to 40, and the callers' tolerance of 0 demands the exact
    // frame colour.
    Rgba8 drawnCentre(SpriteHandle sprite) {
        SpriteDraw item;
        item.sprite = sprite;
        item.position = {100, 80};
        item.size = {40, 40};
        renderer().drawSprite(item);
        return drawFrame().at(100, 80);
    }
};

TEST_F(SpriteLibraryTest, LoadsAPngByItsNameBelowTheRoot) {
    writeSprite("ui/icons/star", solidImage(12, 10, kGreen));
    const SpriteHandle star = renderer().sprites().sprite("ui/icons/star");
    ASSERT_TRUE(star->hasImage());
    EXPECT_EQ(star->width(), 12);
    EXPECT_EQ(star->height(), 10);
    EXPECT_TRUE(nearColor(drawnCentre(star), kGreen, 0));
    EXPECT_TRUE(loggedLines("[Render]").empty());
}

TEST_F(SpriteLibraryTest, AtlasFramesAreSpritesFoundBeforeFiles) {
    writeAtlas("atlases/board", "red 0 0 8 8\ngreen 8 0 8 8\nblue 16 0 8 8\n");
    writeSprite("green", solidImage(4, 4, kBlue));  // shadowed by the atlas frame of the same name
    const SpriteHandle green = renderer().sprites().sprite("green");
    ASSERT_TRUE(green->hasImage());
    // The atlas frame is 8 wide and the file 4, so the width tells which one was found.
    EXPECT_EQ(green->width(), 8);
    EXPECT_TRUE(nearColor(drawnCentre(green), kGreen, 0));
    EXPECT_TRUE(nearColor(drawnCentre(renderer().sprites().sprite("red")), kRed, 0));
    EXPECT_TRUE(nearColor(drawnCentre(renderer().sprites().sprite("blue")), kBlue, 0));
    EXPECT_EQ(renderer().sprites().sprite("red")->texture(), green->texture());
}

TEST_F(SpriteLibraryTest, BadAtlasLinesAndFramesAreLoggedAndSkipped) {
    // The frame huge would reach x 40 and y 24 on a 32 by 16 page. The second red points at the
    // green square, so drawing red below shows that the first entry is kept.
    writeAtlas("ui", "red 0 0 8 8\nbroken line\nhuge 24 8 16 16\nred 8 0 8 8\n");
    EXPECT_TRUE(renderer().sprites().sprite("red")->hasImage());
    EXPECT_TRUE(nearColor(drawnCentre(renderer().sprites().sprite("red")), kRed, 0));
    EXPECT_FALSE(renderer().sprites().sprite("huge")->hasImage());
    EXPECT_FALSE(renderer().sprites().sprite("broken")->hasImage());
    EXPECT_EQ(loggedLines("[Render] Atlas \"ui\" line 2: expected \"name x y width height\"; line skipped").size(), 1u);
    EXPECT_EQ(loggedLines("Sprite \"huge\" lies outside atlas \"ui\" (32x16)").size(), 1u);
    EXPECT_EQ(loggedLines("Sprite \"red\" of atlas \"ui\" is already in atlas \"ui\"").size(), 1u);
}

TEST_F(SpriteLibraryTest, UnreadableImageIsLoggedOnceAndDrawsAPlaceholder) {
    writeText("broken.png", "not a png at all");
    const SpriteHandle broken = renderer().sprites().sprite("broken");
    EXPECT_FALSE(broken->hasImage());
    // The failed sprite is kept and handed out again, so a second lookup adds no log line.
    EXPECT_EQ(renderer().sprites().sprite("broken"), broken);
    EXPECT_EQ(loggedLines("Could not load image").size(), 1u);
    EXPECT_EQ(loggedLines("No image for sprite \"broken\"").size(), 1u);
}

// Waits for a prefetch the way a loading step does: one poll a frame.
bool prefetchWithin(SpriteLibrary& sprites, std::string_view name, int polls) {
    // A result of true means there is nothing left to wait for, not that the image is good. With
    // 400 polls at least 5 milliseconds apart, a caller allows two seconds or more.
    for (int poll = 0; poll < polls; ++poll) {
        if (sprites.prefetch(name)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

TEST_F(SpriteLibraryTest, PrefetchedAtlasPageDrawsAsALoadedOne) {
    writeAtlas("atlases/board", "red 0 0 8 8\ngreen 8 0 8 8\n");
    writeSprite("loose", solidImage(4, 4, kBlue));
    SpriteLibrary& sprites = renderer().sprites();
    EXPECT_FALSE(sprites.prefetch("red"));               // the decode has only started
    ASSERT_TRUE(prefetchWithin(sprites, "green", 400));  // one page: the same decode
    EXPECT_TRUE(nearColor(drawnCentre(sprites.sprite("green")), kGreen, 0));
    EXPECT_TRUE(nearColor(drawnCentre(sprites.sprite("red")), kRed, 0));
    EXPECT_TRUE(sprites.prefetch("red"));
    // Names without an atlas page have nothing to wait for.
    EXPECT_TRUE(sprites.prefetch("loose"));
    // True here is no promise of an image: a loading step that polls for a missing name would
    // otherwise never end.
    EXPECT_TRUE(sprites.prefetch("missing"));
    EXPECT_TRUE(sprites.prefetch("../outside"));
    EXPECT_TRUE(loggedLines("[Render]").empty());
}

TEST_F(SpriteLibraryTest, UnreadablePrefetchedPageIsLoggedOnceWithTheDecodersReason) {
    writeText("ui.atlas", "red 0 0 8 8\ngreen 8 0 8 8\n");
    writeText("ui.png", "not a png at all");
    SpriteLibrary& sprites = renderer().sprites();
    ASSERT_TRUE(prefetchWithin(sprites, "red", 400));
    EXPECT_FALSE(sprites.sprite("red")->hasImage());
    EXPECT_FALSE(sprites.sprite("green")->hasImage());
    const std::vector<std::string> failures = loggedLines("Could not load image");
    ASSERT_EQ(failures.size(), 1u);
    // The reason follows a colon and a space; an empty one would leave the line ending in that
    // space.
    EXPECT_EQ(failures[0].find(": \n"), std::string::npos) << failures[0];
    EXPECT_NE(failures[0].back(), ' ') << failures[0];
}

TEST_F(SpriteLibraryTest, MissingRootOnlyGivesPlaceholders) {
    RendererOptions options;
    options.spriteRoot = spriteRoot() / "does" / "not" / "exist";
    recreateRenderer(options);
    EXPECT_FALSE(renderer().sprites().sprite("anything")->hasImage());
}

TEST_F(SpriteLibraryTest, MeshSamplesTheSpritesAtlasFrame) {
    writeAtlas("atlas", "blue 16 0 8 8\n");
    const std::array vertices{
        MeshVertex{{60, 40}, {0, 0}, Color::white()},
        MeshVertex{{140, 40}, {1, 0}, Color::white()},
        MeshVertex{{140, 120}, {1, 1}, Color::white()},
        MeshVertex{{60, 120}, {0, 1}, Color::white()},
    };
    const std::array indices{0, 1, 2, 0, 2, 3};
    MeshDraw mesh;
    mesh.sprite = renderer().sprites().sprite("blue");
    mesh.vertices = vertices;
    mesh.indices = indices;
    renderer().drawMesh(mesh);
    const Image frame = drawFrame();
    // Mesh coordinates run from 0 to 1 over the sprite's frame, not the page. At (65, 45) u is
    // 5/80, which is x 16.5 within the blue frame; taken over the whole page it would be x 2, in
    // the red square.
    EXPECT_TRUE(nearColor(frame.at(65, 45), kBlue, 0));
    EXPECT_TRUE(nearColor(frame.at(135, 115), kBlue, 0));
}

}  // namespace
}  // namespace bw::test
