#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "shell/fly/consumable_auto_update.h"

namespace bw {

// One freeze request that a flight holds on a counter (and, for a top-panel counter, the panel's raise request).
// It is released once: by release(), or when the flight's state goes with its host (a pop-up closed, a scene
// switched), so a flight that never lands leaves no counter frozen. A counter destroyed first is left alone.
class FlightFreeze {
public:
    FlightFreeze() = default;
    // Freezes `counter` (none: holds nothing).
    explicit FlightFreeze(IConsumableAutoUpdate* counter);
    ~FlightFreeze() { release(); }
    FlightFreeze(const FlightFreeze&) = delete;
    FlightFreeze& operator=(const FlightFreeze&) = delete;
    FlightFreeze(FlightFreeze&& other) noexcept;
    FlightFreeze& operator=(FlightFreeze&& other) noexcept;

    // The frozen counter while it lives and the freeze is held; none otherwise.
    IConsumableAutoUpdate* counter() const;
    void release();

private:
    IConsumableAutoUpdate* counter_ = nullptr;
    // Set when the counter is a component, to see whether it still lives.
    engine::Ref<engine::Component> host_;
    bool componentCounter_ = false;
};

}  // namespace bw
