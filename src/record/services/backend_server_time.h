#pragma once

#include "record/services/server_time.h"

namespace bw {

// The game's server time: the server-time manager (started here when nothing has started it yet) and the
// device clock of the time utilities.
class BackendServerTime : public IServerTime {
public:
    // The one the game's holders, queue and endpoints use.
    static BackendServerTime& game();

    std::int64_t backendNow() const override;
    std::int64_t deviceNow() const override;
    bool isTimeValid() const override;
    void setBackendTime(std::int64_t backendTimeMs) override;
    void markTimeAsInvalid() override;
};

}  // namespace bw
