#pragma once

#include <cstdint>
#include <functional>

namespace bw {

// Game-server time in milliseconds as the board reads it; 0 is the unknown time. The core's server clock
// is installed as the source at start-up; until then, and when reset, the device time answers (the engine's
// device clock).
class BoardClock {
public:
    using Source = std::function<std::int64_t()>;

    static std::int64_t backendNow();
    // An empty source restores the device time.
    static void setSource(Source source);

    // A time plus milliseconds; a result below 0 becomes 0.
    static std::int64_t plus(std::int64_t time, std::int64_t milliseconds);
};

}  // namespace bw
