#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/callbacks/callback_types.h"
#include "platform/async/task.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"

namespace bw {

class IConsumablePrizeDestination;

struct SceneAnimationViewerParams {
    using OnePortionCallback = std::function<void(std::int32_t portion)>;

    engine::Vector3 originPosition;
    OnePortionCallback onOnePortionAdded;
    bool doNotSubtract = false;
    CallbackVoid onAnimationFinished;
    // How many pieces fly; 0 leaves it to the viewer. Never more than the amount.
    std::int32_t pieces = 0;
};

struct ItemsFlyViewerParams {
    ItemsFlyViewerParams();

    std::vector<engine::Vector3> originPosition;
    engine::Vector3 destinationPosition;
    int size = 100;
    CallbackVoid onAnimationFinished;
    float startScale = 1.0f;
    float endScale = 1.0f;
    // The active scene's root object unless set.
    engine::Ref<engine::GameObject> parent;
};

class ISceneFlyAnimationViewer {
public:
    virtual ~ISceneFlyAnimationViewer() = default;
    virtual async::Task<> startAnimation(std::int32_t amount, IConsumablePrizeDestination& prizeDestination,
                                         SceneAnimationViewerParams args) = 0;
    virtual async::Task<> startReverseAnimation(std::int32_t amount, IConsumablePrizeDestination& prizeDestination,
                                                SceneAnimationViewerParams args) = 0;
    virtual void setParentDepth(int depth) = 0;
    // Sprites are named; an empty name is a missing sprite.
    virtual void startItemsAnimation(const std::vector<std::string>& sprite, ItemsFlyViewerParams flyParams) = 0;
};

}  // namespace bw
