#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/callbacks/callback_types.h"
#include "core/utils/vector2.h"
#include "platform/audio/audio_clip.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "shell/fly/consumable_auto_update.h"
#include "shell/fly/flight_freeze.h"
#include "shell/tween/u_tween_manager.h"

namespace bw {

// Coins that fly into the coins counter and count it up as they land: five coins, each landing in two parts,
// each part a tenth of what is left and the last one the rest.
class CoinsFlyAnimation : public engine::Component {
public:
    using CallbackCoins = std::function<void(std::int32_t added)>;

    static constexpr int kCoins = 5;
    static constexpr float kFlySeconds = 0.7f;
    static constexpr float kLaunchPauseSeconds = 0.06f;
    static constexpr int kDepth = 100;
    static constexpr float kRotationDegrees = -35.0f;
    static constexpr float kPartPauseSeconds = 0.01f;
    static constexpr float kReleaseSeconds = 1.0f;

    struct Params {
        std::int32_t scoreToAddDuringAnimation = 100;
        // The Bezier control point, in the zone's coordinates.
        Vector2 maxPos;
        bool shouldSubstractCount = true;
        std::optional<std::string> customSprite;
        CallbackVoid onAnimationEnd;
        CallbackCoins onCoinsAdded;
        int startSize = 89;
    };

    // Parts set with the scene.
    engine::Ref<engine::GameObject> animationZone;
    std::string coinsClip;
    audio::AudioClipPtr soundCollectCoins;
    engine::Ref<ConsumableAutoUpdate> coinsQuantity;
    engine::Ref<engine::GameObject> coinsFlyFrom;
    engine::Ref<engine::GameObject> coinsFlyTo;

    void startFly(Params params);

    // The part added when `remainder` is left: the rest for the last part, else a tenth.
    static std::int32_t nextPart(std::int32_t remainder, bool lastPart);

private:
    struct Flight {
        Params params;
        std::int32_t remainder = 0;
        float scale = 1.0f;
        FlightFreeze freeze;
    };

    engine::Routine launch(std::shared_ptr<Flight> flight);
    void launchCoin(const std::shared_ptr<Flight>& flight, int index);
    engine::Routine land(std::shared_ptr<Flight> flight, int index);
    void addPart(Flight& flight, bool lastPart);
    engine::Routine finish(std::shared_ptr<Flight> flight);
    UTweenManager& tween();

    engine::Ref<UTweenManager> tween_;
};

}  // namespace bw
