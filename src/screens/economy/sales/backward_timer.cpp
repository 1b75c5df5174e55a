/*
 * Shows the time left until an end time, listening to the shared one-second ticker only while
 * enabled. Ticks, enabling and a new end time all go through updateTimer, which does nothing until
 * the label, the end time and valid game time are present.
 */
#include "screens/economy/sales/backward_timer.h"

#include "core/time/time_format_ms.h"

namespace bw {

void BackwardTimer::onEnable() {
    if (!tick_) {
        ticker_ = &EachSecond::Instance();
        tick_ = ticker_->signalEachSecond.addListener([ref = engine::Ref<BackwardTimer>(this)] {
            if (ref) ref->updateTimer();
        });
    }
    updateTimer();
}

void BackwardTimer::onDisable() {
    if (EachSecond* ticker = ticker_.get(); ticker && tick_) ticker->signalEachSecond.removeListener(*tick_);
    ticker_.reset();
    tick_.reset();
}

void BackwardTimer::startTimer(BackendTime endTime) {
    if (endTime.asBackendTime() == endTime_.asBackendTime()) return;
    endTime_ = endTime;
    isTimeUpCalled_ = false;
    updateTimer();
}

void BackwardTimer::stopTimer() {
    endTime_ = BackendTime::Unknown();
    isTimeUpCalled_ = true;
}

void BackwardTimer::updateTimer() {
    if (!timerLabel || !endTime_.isTimeSet() || !BackendTime::isTimeValid()) return;
    std::int64_t remaining = endTime_.timeSince(BackendTime::Now());
    if (remaining <= 0) {
        remaining = 0;
        if (!isTimeUpCalled_) {
            // Set before the signal, so a listener that causes another update cannot raise it
            // twice.
            isTimeUpCalled_ = true;
            signalOnTimeUp.invoke();
        }
    }
    // Checked again because a time-up listener may have removed the label.
    if (!timerLabel) return;
    timerLabel->setText(TimeFormatMS::formatTime(remaining));
    signalOnTimerUpdate.invoke();
}

}  // namespace bw
