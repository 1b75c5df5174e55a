#pragma once

#include <cstdint>
#include <string_view>

#include "core/callbacks/callback_types.h"
#include "shell/popups/message_pop_up.h"

namespace bw {

class GameScene;

// What the rate prompt remembers (the launch count of its last showing, whether the player rated) and its
// message window "RateGamePopUp".
class RateGamePopUp {
public:
    static constexpr std::string_view kShownKey = "rate.shown";
    static constexpr std::string_view kRatedKey = "rate.liked";
    static constexpr const char* kDesign = "RateGamePopUp";

    // A launch count of 0 is stored as 1, so that 0 keeps meaning never shown.
    static void markShown(std::int32_t launch);
    // 0 when never shown.
    static std::int32_t getLastShownLaunch();
    // The settings' rate button calls it too.
    static void markRated();
    static bool isRated();

    // The window that cannot open counts as closed at once.
    static void create(GameScene* parent, CallbackVoid onClose, CallbackVoid onRateClick,
                       PopUp::Callback<MessagePopUp> callback = nullptr);
};

// What the like prompt remembers (shown once, whether the player liked the page) and its message window
// "LikeGamePopUp", whose no button closes it.
class LikeGamePopUp {
public:
    static constexpr std::string_view kShownKey = "like.shown";
    static constexpr std::string_view kLikedKey = "like.liked";
    static constexpr const char* kDesign = "LikeGamePopUp";

    static void markShown();
    static bool isShown();
    static void markLiked();
    static bool isLiked();

    static void create(GameScene* parent, CallbackVoid onClose, CallbackVoid onLikeClick,
                       PopUp::Callback<MessagePopUp> callback = nullptr);
};

}  // namespace bw
