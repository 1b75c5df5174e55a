#pragma once

#include <optional>

#include "core/callbacks/signals.h"
#include "core/ticker/each_second.h"
#include "core/time/backend_time.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "shell/widgets/candy_label.h"

namespace bw {

// A countdown label: ticks once a second while enabled and raises its time-up signal once per end time.
class BackwardTimer : public engine::Component {
public:
    engine::Ref<CandyLabel> timerLabel;
    SignalVoid signalOnTimeUp;
    SignalVoid signalOnTimerUpdate;

    // The same end time again does nothing; a new one re-arms the time-up and updates at once.
    void startTimer(BackendTime endTime);
    // Clears the end time; no time-up follows and the label keeps its text.
    void stopTimer();
    bool isSet() const { return endTime_.isTimeSet(); }
    const BackendTime& endTime() const { return endTime_; }
    void updateTimer();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    BackendTime endTime_;
    bool isTimeUpCalled_ = false;
    // The ticker listened to, so that a ticker gone with the engine is never rebuilt to unsubscribe.
    engine::Ref<EachSecond> ticker_;
    std::optional<SignalVoid::ListenerId> tick_;
};

}  // namespace bw
