#pragma once

#include <functional>

#include "core/subjects/subject_context.h"

namespace bw {

// Keeps nothing: subscriptions made through it last as long as their subjects.
class GlobalSubjectContext : public ISubjectContext {
public:
    bool isRoot() const override { return true; }
    void registerSubscription(std::function<void()> /*callback*/) override {}
    void unsubscribeAll() override {}
};

}  // namespace bw
