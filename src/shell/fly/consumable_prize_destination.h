#pragma once

#include "platform/engine/ref.h"
#include "platform/engine/transform.h"
#include "shell/fly/consumable_auto_update.h"
#include "shell/widgets/gg_button.h"

namespace bw {

// Where a consumable flight lands: the target, the counter it moves and the counter's button.
class IConsumablePrizeDestination {
public:
    virtual ~IConsumablePrizeDestination() = default;
    virtual engine::Transform* destination() = 0;
    virtual IConsumableAutoUpdate* autoUpdate() = 0;
    virtual GGButton* button() = 0;
};

// A destination set up with a screen.
class ConsumablePrizeDestination : public IConsumablePrizeDestination {
public:
    engine::Ref<engine::GameObject> _destination;
    engine::Ref<ConsumableAutoUpdate> _autoUpdate;
    engine::Ref<GGButton> _button;

    engine::Transform* destination() override {
        engine::GameObject* object = _destination.get();
        return object != nullptr ? &object->transform() : nullptr;
    }
    IConsumableAutoUpdate* autoUpdate() override { return _autoUpdate.get(); }
    GGButton* button() override { return _button.get(); }
};

}  // namespace bw
