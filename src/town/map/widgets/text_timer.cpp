/*
 * Works out the remaining time afresh from the end time and the server clock at each refresh, so a
 * missed tick causes no drift. Refreshes come from setting the end time, from starting and from
 * the each-second signal, which is listened to between onEnable and onDisable.
 */
#include "town/map/widgets/text_timer.h"

#include "core/ticker/each_second.h"
#include "core/time/time_format_ms.h"
#include "shell/widgets/candy_label.h"

namespace bw {

void TextTimer::setTimeEnd(BackendTime endTime) {
    endTime_ = endTime;
    refresh();
}

void TextTimer::start() {
    refresh();
}

void TextTimer::onEnable() {
    if (listening_) return;
    engine::Ref<TextTimer> self = this;
    secondListener_ = EachSecond::Instance().signalEachSecond.addListener([self] {
        if (self) self->refresh();
    });
    listening_ = true;
}

void TextTimer::onDisable() {
    if (!listening_) return;
    EachSecond::Instance().signalEachSecond.removeListener(secondListener_);
    listening_ = false;
}

void TextTimer::refresh() {
    CandyLabel* label = targetLabel.get();
    if (!endTime_.isTimeSet() || !BackendTime::isTimeValid()) {
        if (label) label->setText("");
        return;
    }
    const std::int64_t remaining = endTime_.timeSince(BackendTime::BackendNow());
    if (label) label->setText(TimeFormatMS::formatTime(remaining));
    if (remaining <= 0 && autoFinish) {
        // Forgotten before the signal goes out, so a listener may set a new end time from inside
        // it without having it wiped.
        endTime_ = BackendTime::Unknown();
        signalTimeIsUp.invoke();
    }
}

}  // namespace bw
