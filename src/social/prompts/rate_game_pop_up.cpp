#include "social/prompts/rate_game_pop_up.h"

#include "core/storage/key_value.h"

#include <algorithm>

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

}  // namespace bw
