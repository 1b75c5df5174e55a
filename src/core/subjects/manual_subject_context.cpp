#include "core/subjects/manual_subject_context.h"

#include <fmt/format.h>

#include <utility>

#include "core/utils/exception_message.h"
#include "platform/engine/log.h"

namespace bw {

void ManualSubjectContext::registerSubscription(std::function<void()> callback) {
    cb_.push_back(std::move(callback));
}

void ManualSubjectContext::unsubscribeAll() {
    std::vector<std::function<void()>> taken;
    taken.swap(cb_);
    for (auto& action : taken) {
        try {
            action();
        } catch (...) {
            engine::Log::exception(
                fmt::format("[SubjectContext] Unsubscribe action failed: {}", currentExceptionMessage()));
        }
    }
}

}  // namespace bw
