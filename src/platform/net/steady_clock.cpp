#include "platform/net/steady_clock.h"

namespace bw::net {

namespace {
class SystemSteadyClock : public SteadyClock {
public:
    TimePoint now() const override { return std::chrono::steady_clock::now(); }
};
}  // namespace

SteadyClock& SteadyClock::system() {
    static SystemSteadyClock clock;  // Stateless: reads the system clock.
    return clock;
}

}  // namespace bw::net
