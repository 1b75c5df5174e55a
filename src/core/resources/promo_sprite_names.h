#pragma once

#include <array>
#include <string_view>

// Names of the cross-promotion's pictures (art/promo_art), in the "promo" sheet.
namespace bw::sprite_names {

// The town's promo button: the maker's games, and the one-time promotion of Quillfen.
inline constexpr std::string_view kPromoButtonStandard = "promo/button_standard";
inline constexpr std::string_view kPromoButtonQuillfen = "promo/button_quillfen";
// What a game of the game list shows until its own pictures arrive.
inline constexpr std::string_view kPromoGameCard = "promo/game_card";
// The three views of the Quillfen promotion.
inline constexpr std::array<std::string_view, 3> kQuillfenViews{"promo/quillfen_view1", "promo/quillfen_view2",
                                                                "promo/quillfen_view3"};

}  // namespace bw::sprite_names
