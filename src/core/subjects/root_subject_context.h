#pragma once

#include "core/subjects/child_subject_context.h"
#include "core/subjects/manual_subject_context.h"

namespace bw {

// The subscription context of a scene or screen object: it owns its subscriptions and releases them when
// its object is destroyed.
class RootSubjectContext : public ChildSubjectContext {
public:
    bool isRoot() const override { return true; }
    void registerSubscription(std::function<void()> callback) override {
        context_.registerSubscription(std::move(callback));
    }
    void unsubscribeAll() override { context_.unsubscribeAll(); }

    void onDestroy() override { unsubscribeAll(); }

private:
    ManualSubjectContext context_;
};

}  // namespace bw
