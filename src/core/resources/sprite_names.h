#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include <fmt/format.h>

// Names of the pictures the art program draws (art/) and the game shows. Atlas frames are named here; whole
// textures are files under the data folder, named by their path without ".png".
namespace bw::sprite_names {

// The picture of one item: "items/<group>/<level>", the level from 0.
inline std::string item(std::string_view groupId, std::int32_t level) {
    return fmt::format("items/{}/{}", groupId, level);
}
// Drawn in place of an item whose group or level has no picture.
inline constexpr std::string_view kMissingItem = "items/missing";

// Board textures: whole 500 x 500 atlases of 5 x 5 cells of 100 pixels.
inline constexpr std::string_view kBoardTiles = "art/board/tiles";
inline constexpr std::string_view kBoardMask = "art/board/mask";
// The main theme: its board atlas and the picture behind the board.
inline constexpr std::string_view kMainThemeBoard = "art/board/tiles";
inline constexpr std::string_view kMainThemeBackground = "art/board/background_main";

// The top panel's counters.
inline constexpr std::string_view kPanelCoins = "panel_icons/coins";
inline constexpr std::string_view kPanelEnergy = "panel_icons/energy";
inline constexpr std::string_view kPanelExperience = "panel_icons/experience";
inline constexpr std::string_view kPanelCrystals = "panel_icons/crystals";
// The boosters' icons: this folder and the booster's enumeration name.
inline constexpr std::string_view kBoosterIconsFolder = "panel_icons/";
inline constexpr std::string_view kBoosterBreakdown = "panel_icons/Breakdown";
inline constexpr std::string_view kBoosterSupercharger = "panel_icons/Supercharger";
inline constexpr std::string_view kBoosterDuplicate = "panel_icons/Duplicate";
// A purchase's outcome.
inline constexpr std::string_view kPurchaseSuccess = "panel_icons/purchase_success";
inline constexpr std::string_view kPurchaseFailure = "panel_icons/purchase_failure";
inline constexpr std::string_view kTutorialHand = "panel_icons/tutorial_hand";
// The store's coin pack and unlimited energy.
inline constexpr std::string_view kCoinsPack = "panel_icons/coins_pack";
inline constexpr std::string_view kUnlimitedEnergy = "panel_icons/unlimited_energy";

// The widgets' own style. Frames are white faces with their rims, tinted with the widget's colour and drawn as
// nine pieces whose corners keep kFrameBorder pixels.
inline constexpr std::string_view kButtonFrame = "widgets/button_frame";
inline constexpr std::string_view kPanelFrame = "widgets/panel_frame";
inline constexpr float kFrameBorder = 32.0f;
inline constexpr std::string_view kCloseButton = "widgets/close";
// Icons of the scenes' buttons.
inline constexpr std::string_view kInventoryIcon = "widgets/inventory";
inline constexpr std::string_view kTownIcon = "widgets/town";
inline constexpr std::string_view kVisitIcon = "widgets/visit";
inline constexpr std::string_view kSettingsIcon = "widgets/settings";
// The players' avatars by avatar id: 0 stands under a social photo, 1 to 8 are chosen in the avatar pop-up.
inline constexpr std::array<std::string_view, 9> kAvatars{"avatars/avatar_0", "avatars/avatar_1", "avatars/avatar_2",
                                                          "avatars/avatar_3", "avatars/avatar_4", "avatars/avatar_5",
                                                          "avatars/avatar_6", "avatars/avatar_7", "avatars/avatar_8"};
// The marker on the avatar of a player seen lately.
inline constexpr std::string_view kOnlineSticker = "avatars/online";
// The badge under a player's level.
inline constexpr std::string_view kLevelBadge = "avatars/level_badge";

// Overlays on board contents.
inline constexpr std::string_view kWebLayer0 = "overlays/web_0";
inline constexpr std::string_view kWebLayer1 = "overlays/web_1";
inline constexpr std::string_view kBubble = "overlays/bubble";
inline constexpr std::string_view kVideoIcon = "overlays/video";
inline constexpr std::string_view kEnergySign = "overlays/energy";
inline constexpr std::string_view kTaskMark = "overlays/task_mark";
inline constexpr std::string_view kTaskMarkBackground = "overlays/task_mark_background";
inline constexpr std::string_view kTimerBackground = "overlays/timer_background";
inline constexpr std::string_view kTimerFill = "overlays/timer_fill";
inline constexpr std::string_view kTimerOverlay = "overlays/timer_overlay";
inline constexpr std::string_view kChestPin = "overlays/pin";
inline constexpr std::string_view kCloud = "overlays/cloud";
inline constexpr std::string_view kCloudLock = "overlays/cloud_lock";
inline constexpr std::string_view kSelectedCell = "overlays/selected_cell";

// Flipbooks: "fx/<clip>/<frame>", played at 24 frames a second.
struct Flipbook {
    std::string_view clip;
    int frames;
};
inline constexpr Flipbook kShine{"shine", 12};
inline constexpr Flipbook kStorage{"storage", 12};
inline constexpr Flipbook kDust{"dust", 10};
inline constexpr Flipbook kEnergy{"energy", 12};
inline constexpr Flipbook kGiftBoxOpening{"gift_box", 16};
inline constexpr std::array<Flipbook, 5> kFlipbooks{kShine, kStorage, kDust, kEnergy, kGiftBoxOpening};
inline constexpr int kFlipbookFps = 24;

inline std::string flipbookFrame(std::string_view clip, int frame) {
    return fmt::format("fx/{}/{}", clip, frame);
}
// Frames of a clip by name; 0 for a clip that is not drawn.
inline constexpr int flipbookFrames(std::string_view clip) {
    for (const Flipbook& book : kFlipbooks)
        if (book.clip == clip) return book.frames;
    return 0;
}

}  // namespace bw::sprite_names
