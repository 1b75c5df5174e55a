/*
 * Stores what the rate and like prompts remember as integers and fills the parameters of their
 * message windows. Flags are written as 1 and read as greater than 0, so a missing key reads as
 * no. The rate prompt keeps a launch count, which the due test subtracts from the current one.
 * Opening a window writes none of these keys; that is left to the caller.
 */
#include "social/prompts/rate_game_pop_up.h"

#include "core/storage/key_value.h"
#include "core/translation/translation.h"

#include <algorithm>
#include <utility>

namespace bw {

void RateGamePopUp::markShown(std::int32_t launch) {
    KeyValue::writeInt(kShownKey, std::max(launch, 1));
}

std::int32_t RateGamePopUp::getLastShownLaunch() {
    return KeyValue::readInt(kShownKey, 0);
}

void RateGamePopUp::markRated() {
    KeyValue::writeInt(kRatedKey, 1);
}

bool RateGamePopUp::isRated() {
    return KeyValue::readInt(kRatedKey, 0) > 0;
}

void LikeGamePopUp::markShown() {
    KeyValue::writeInt(kShownKey, 1);
}

bool LikeGamePopUp::isShown() {
    return KeyValue::readInt(kShownKey, 0) > 0;
}

void LikeGamePopUp::markLiked() {
    KeyValue::writeInt(kLikedKey, 1);
}

bool LikeGamePopUp::isLiked() {
    return KeyValue::readInt(kLikedKey, 0) > 0;
}

void RateGamePopUp::create(GameScene* parent, CallbackVoid onClose, CallbackVoid onRateClick,
                           PopUp::Callback<MessagePopUp> callback) {
    MessagePopUp::Params params;
    params.title = Translation::_("Rate the game");
    params.buttonTitle = Translation::_("Rate");
    params.onClose = std::move(onClose);
    params.onButtonClick = std::move(onRateClick);
    MessagePopUp::createPopUp(parent, kDesign, std::move(params), std::move(callback), false);
}

void LikeGamePopUp::create(GameScene* parent, CallbackVoid onClose, CallbackVoid onLikeClick,
                           PopUp::Callback<MessagePopUp> callback) {
    MessagePopUp::Params params;
    params.title = Translation::_("Rate the game");
    // Copied here because onNo needs the same callback; the move must stay with the later use, or
    // the first would leave the second empty.
    params.onClose = onClose;
    params.onButtonClick = std::move(onLikeClick);
    params.onNo = std::move(onClose);
    MessagePopUp::createPopUp(parent, kDesign, std::move(params), std::move(callback));
}

}  // namespace bw
