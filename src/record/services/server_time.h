#pragma once

#include <cstdint>
#include <functional>

namespace bw {

// What this subsystem needs of the server-time manager: game-server "now", the validity of game time and
// the two ways a log-in answer changes it. Times are milliseconds since 1970 (0 is unknown).
class IServerTime {
public:
    virtual ~IServerTime() = default;
    virtual std::int64_t backendNow() const = 0;
    virtual std::int64_t deviceNow() const = 0;
    virtual bool isTimeValid() const = 0;
    virtual void setBackendTime(std::int64_t backendTimeMs) = 0;
    virtual void markTimeAsInvalid() = 0;
};

// Keeps the offset between a device clock and the server clock; game time is valid from the first
// setBackendTime until markTimeAsInvalid. The device clock is injectable (by default the game's device time,
// read from the engine's device clock).
class OffsetServerTime : public IServerTime {
public:
    using DeviceClock = std::function<std::int64_t()>;

    explicit OffsetServerTime(DeviceClock deviceClock = gameDeviceClock());

    std::int64_t backendNow() const override { return deviceNow() - deviceMinusBackend_; }
    std::int64_t deviceNow() const override { return deviceClock_(); }
    bool isTimeValid() const override { return valid_; }
    void setBackendTime(std::int64_t backendTimeMs) override;
    void markTimeAsInvalid() override { valid_ = false; }

    static DeviceClock gameDeviceClock();

private:
    DeviceClock deviceClock_;
    std::int64_t deviceMinusBackend_ = 0;
    bool valid_ = false;
};

}  // namespace bw
