/*
 * Writes small pictures into the fixture's sprite directory, reads them back as raw bytes and
 * decodes them from memory. A decoded picture carries either an image or an error text, so the
 * tests check the image before reading pixels and print the error text when it is absent.
 */
#include "platform/render/decode_picture.h"
#include "render_fixture.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace bw::test {

using namespace render;

namespace {

// Binary mode keeps the bytes unchanged on platforms that translate line ends. A file that can't
// be opened gives an empty string, so the callers first assert that saving succeeded.
std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

using DecodePictureTest = RenderTest;

TEST_F(DecodePictureTest, APngKeepsItsPixelsAndTransparency) {
    Image source(6, 3, {220, 30, 30, 255});
    for (int y = 0; y < 3; ++y)
        for (int x = 3; x < 6; ++x) source.set(x, y, {20, 40, 230, 128});
    const std::filesystem::path path = spriteRoot() / "two_halves.png";
    ASSERT_TRUE(source.savePng(path));
    const DecodedPicture picture = decodePicture(fileBytes(path));
    ASSERT_TRUE(picture.image.has_value()) << picture.errorText;
    EXPECT_EQ(picture.image->width(), 6);
    EXPECT_EQ(picture.image->height(), 3);
    // One pixel from the opaque left half and one from the translucent right half; PNG is
    // lossless, so both must match exactly.
    EXPECT_EQ(picture.image->at(1, 2), (Rgba8{220, 30, 30, 255}));
    EXPECT_EQ(picture.image->at(4, 0), (Rgba8{20, 40, 230, 128}));
}

TEST_F(DecodePictureTest, AJpegIsDecodedToo) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 200, 40, 40, 255));
    const std::filesystem::path path = spriteRoot() / "served.jpg";
    ASSERT_EQ(IMG_SaveJPG(surface.get(), path.c_str(), 90), 0) << IMG_GetError();
    const DecodedPicture picture = decodePicture(fileBytes(path));
    ASSERT_TRUE(picture.image.has_value()) << picture.errorText;
    EXPECT_EQ(picture.image->width(), 16);
    EXPECT_EQ(picture.image->height(), 8);
    const Rgba8 centre = picture.image->at(8, 4);
    // JPEG is lossy, hence the tolerance. It stores no transparency, so alpha must come out as
    // fully opaque.
    EXPECT_NEAR(centre.r, 200, 8);
    EXPECT_NEAR(centre.g, 40, 8);
    EXPECT_EQ(centre.a, 255);
}

TEST_F(DecodePictureTest, EmptyOrTruncatedBytesAreNotAPicture) {
    EXPECT_EQ(decodePicture("").image, std::nullopt);
    EXPECT_EQ(decodePicture("").errorText, "no bytes");
    const std::filesystem::path path = spriteRoot() / "truncated.png";
    ASSERT_TRUE(Image(6, 3, {220, 30, 30, 255}).savePng(path));
    const std::string png = fileBytes(path);
    // Half the file still starts like a PNG, so decoding begins and fails on the missing rest.
    const DecodedPicture truncated = decodePicture(std::string_view(png).substr(0, png.size() / 2));
    EXPECT_EQ(truncated.image, std::nullopt);
    EXPECT_FALSE(truncated.errorText.empty());
}

}  // namespace
}  // namespace bw::test
