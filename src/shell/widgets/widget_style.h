#pragma once

#include <span>
#include <string_view>

#include "platform/engine/game_object.h"
#include "platform/render/color.h"
#include "platform/ui/frame_sprite.h"

// The faces of the game's own widgets and the text drawn on them.
namespace bw::widget_style {

// The paper of the pop-ups' frames.
inline constexpr render::Color kPopUpPaper = render::Color::fromBytes(255, 253, 247);
// Faces of buttons with white text: actions and purchases, crystals and refreshes, videos, and what waits or is
// sold out.
inline constexpr render::Color kGreenButton = render::Color::fromBytes(46, 128, 52);
inline constexpr render::Color kBlueButton = render::Color::fromBytes(40, 104, 196);
inline constexpr render::Color kPurpleButton = render::Color::fromBytes(124, 70, 176);
inline constexpr render::Color kGreyButton = render::Color::fromBytes(112, 104, 96);
// The store's sections and the plates of their rows, the ink of their text and the red of their countdowns.
inline constexpr render::Color kStoreSection = render::Color::fromBytes(250, 236, 208);
inline constexpr render::Color kStorePlate = render::Color::fromBytes(255, 244, 222);
inline constexpr render::Color kStoreInk = render::Color::fromBytes(110, 70, 40);
inline constexpr render::Color kCountdownInk = render::Color::fromBytes(176, 64, 44);
// The badge over a store row that names its offer ("Most Popular"), in white.
inline constexpr render::Color kOfferBadge = render::Color::fromBytes(196, 52, 72);

// Text colours and the faces they are drawn on, named for the widgets that draw them.
struct TextOnFace {
    std::string_view widgets;
    render::Color text;
    render::Color face;
};
std::span<const TextOnFace> textOnFaces();

// The contrast ratio of two colours by their relative luminance, from 1 (equal) to 21 (black on white); alpha is
// ignored.
float contrastRatio(render::Color first, render::Color second);
// The least contrast of text on its face.
inline constexpr float kMinimumTextContrast = 4.5f;

// A frame picture of the style (sprite_names::kButtonFrame, kPanelFrame) on `object`, tinted with `face`.
ui::FrameSprite& addFrame(engine::GameObject& object, std::string_view picture, int width, int height,
                          render::Color face, int depth);

}  // namespace bw::widget_style
