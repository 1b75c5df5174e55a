#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "core/translation/translation.h"
#include "game/economy/analytics/economy_analytics.h"
#include "game/economy/wallet/referer_category.h"
#include "platform/device_ui/fake_rewarded_video.h"
#include "platform/engine/log.h"
#include "services/ads/rewarded_video_manager.h"
#include "shell/scenes/game_scene.h"

namespace bw {

// The game's rewarded videos: the analytics parameters of a video and its viewer. So far the device stand-in
// plays every video, and its next fill is ready as soon as one ends.
class GameRewardedVideo {
public:
    struct Referer {
        RefererCategory placement = RefererCategory::Unknown;
        std::string productId;
        std::int32_t amount = 0;
        std::optional<InGameEventInfo> currentEvent;
    };

    static Referer createReferer(RefererCategory placement, std::string productId, std::int32_t amount,
                                 std::optional<InGameEventInfo> currentEvent) {
        return {placement, std::move(productId), amount, std::move(currentEvent)};
    }

    class Viewer {
    public:
        // Shows a video and calls back once with whether it was watched to the end; without an available one
        // the active scene shows a toast and the answer is false at once.
        static void showVideoRoute(const Referer& referer, std::function<void(bool)> callback) {
            if (!RewardedVideoManager::isReadyToShow()) {
                engine::Log::log("[GameRewardedVideo] No video to show for " + referer.productId);
                if (GameScene* scene = GameScene::activeScene()) {
                    scene->showToast(Translation::_("The video is not available now. Please try again later"));
                }
                if (callback) callback(false);
                return;
            }
            devices::FakeRewardedVideo::show(std::move(callback));
        }
        // Shows a video and calls back once with whether it was watched to the end, after the next video is
        // filled; at once with false when none is available.
        static void showVideoAndLoadNextRoute(const Referer& referer, std::function<void(bool)> callback) {
            if (!RewardedVideoManager::isReadyToShow()) {
                engine::Log::log("[GameRewardedVideo] No video to show for " + referer.productId);
                if (callback) callback(false);
                return;
            }
            devices::FakeRewardedVideo::show(std::move(callback));
        }
    };
};

}  // namespace bw
