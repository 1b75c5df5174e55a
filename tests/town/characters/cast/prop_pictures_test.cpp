#include "platform/render/headless_backend.h"
#include "platform/render/renderer.h"
#include "town/characters/cast/character_templates.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace bw {
namespace {

// Every prop a character can hold has a picture of its own among the game's pictures.
TEST(PropPictures, EveryPropHasItsPicture) {
    render::RendererOptions options;
    options.spriteRoot = std::filesystem::path(BW_SOURCE_DIR) / "data";
    render::Renderer renderer(std::make_unique<render::HeadlessBackend>(1, 1), options);
    ASSERT_FALSE(CharacterTemplates::propFields().empty());
    for (const std::string& field : CharacterTemplates::propFields()) {
        const render::SpriteHandle picture = renderer.sprites().sprite("props/" + field);
        ASSERT_NE(picture, nullptr) << field;
        EXPECT_TRUE(picture->hasImage()) << field;
        EXPECT_GT(picture->width(), 16) << field;
    }
}

}  // namespace
}  // namespace bw
