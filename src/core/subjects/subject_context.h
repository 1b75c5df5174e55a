#pragma once

#include <functional>

namespace bw {

// The owner of subscriptions: every subscription registers its unsubscribe action here, and
// unsubscribeAll releases them all at once.
class ISubjectContext {
public:
    virtual ~ISubjectContext() = default;

    virtual bool isRoot() const = 0;
    virtual void registerSubscription(std::function<void()> callback) = 0;
    virtual void unsubscribeAll() = 0;
};

}  // namespace bw
