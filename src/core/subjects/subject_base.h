#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>

#include "core/subjects/subject_interfaces.h"
#include "core/subjects/subject_listeners.h"

namespace bw {

// Delivery is synchronous and walks the handler list as it was when the delivery began: a handler
// added meanwhile is first called by the next delivery, a handler removed meanwhile is still called,
// a nested delivery runs to its end before the outer one goes on, and a throwing handler ends the
// delivery and reaches the caller.
template <typename T>
class SubjectBase : public virtual ISubject<T> {
public:
    SubjectBase(const SubjectBase&) = delete;
    SubjectBase& operator=(const SubjectBase&) = delete;

    void subscribe(ISubjectContext* context, SubjectHandler<T> handler, bool skipInitial) override {
        if (context == nullptr) throw std::invalid_argument("SubjectBase: no context provided");
        auto stored = std::make_shared<const SubjectHandler<T>>(std::move(handler));
        const std::uint64_t id = listeners_->add(stored);
        try {
            // The action only holds the list weakly, so it stays harmless once the subject is gone.
            context->registerSubscription([weakListeners = std::weak_ptr(listeners_), id] {
                if (auto alive = weakListeners.lock()) alive->remove(id);
            });
        } catch (...) {
            // A subscription that no context can release must not stay behind.
            listeners_->remove(id);
            throw;
        }
        if (!skipInitial) onSubscribe(*stored);
    }

    // Every call subscribes a new wrapper, so the same handler subscribed twice is two subscriptions.
    void subscribe(ISubjectContext* context, SubjectHandler<> handler, bool skipInitial) override {
        subscribe(context, ignoringValue<T>(std::move(handler)), skipInitial);
    }

protected:
    SubjectBase() = default;

    virtual void onSubscribe(const SubjectHandler<T>& handler) = 0;

    void invoke(const T& value) const {
        const auto sequence = listeners_->snapshot();
        for (const auto& entry : *sequence)
            if (entry.handler) (*entry.handler)(value);
    }

private:
    std::shared_ptr<SubjectListeners<T>> listeners_ = std::make_shared<SubjectListeners<T>>();
};

}  // namespace bw
