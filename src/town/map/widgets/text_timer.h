#pragma once

#include "core/callbacks/signals.h"
#include "core/time/backend_time.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <cstdint>

namespace bw {

class CandyLabel;

// A countdown label on server time, refreshed every second while enabled. With `autoFinish` it forgets its end
// time once reached and raises signalTimeIsUp, once per end time.
class TextTimer : public engine::Component {
public:
    engine::Ref<CandyLabel> targetLabel;
    bool autoFinish = true;
    SignalVoid signalTimeIsUp;

    void setTimeEnd(BackendTime endTime);
    const BackendTime& endTime() const { return endTime_; }
    void refresh();

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    BackendTime endTime_ = BackendTime::Unknown();
    std::uint64_t secondListener_ = 0;
    bool listening_ = false;
};

}  // namespace bw
