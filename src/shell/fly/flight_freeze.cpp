/*
 * Holds one freeze on a counter and gives it back exactly once, also across moves. A moved-from
 * object holds nothing, so its destructor releases nothing.
 */
#include "shell/fly/flight_freeze.h"

#include <utility>

namespace bw {

FlightFreeze::FlightFreeze(IConsumableAutoUpdate* counter) : counter_(counter) {
    if (counter_ == nullptr) return;
    if (auto* component = dynamic_cast<engine::Component*>(counter_)) {
        host_ = engine::Ref<engine::Component>(component);
        componentCounter_ = true;
    }
    counter_->enableAnimationMode();
}

FlightFreeze::FlightFreeze(FlightFreeze&& other) noexcept
    : counter_(std::exchange(other.counter_, nullptr)),
      host_(std::move(other.host_)),
      componentCounter_(std::exchange(other.componentCounter_, false)) {}

FlightFreeze& FlightFreeze::operator=(FlightFreeze&& other) noexcept {
    if (this != &other) {
        // Gives back the freeze held so far; overwriting it would leave that counter frozen.
        release();
        counter_ = std::exchange(other.counter_, nullptr);
        host_ = std::move(other.host_);
        componentCounter_ = std::exchange(other.componentCounter_, false);
    }
    return *this;
}

IConsumableAutoUpdate* FlightFreeze::counter() const {
    if (counter_ == nullptr) return nullptr;
    // The plain pointer cannot tell that its component was destroyed, but the reference can, so a
    // dead counter is reported as none.
    if (componentCounter_ && !host_) return nullptr;
    return counter_;
}

void FlightFreeze::release() {
    // Read before the fields are cleared, since counter() depends on them.
    IConsumableAutoUpdate* counter = this->counter();
    counter_ = nullptr;
    host_.reset();
    componentCounter_ = false;
    if (counter != nullptr) counter->disableAnimationMode();
}

}  // namespace bw
