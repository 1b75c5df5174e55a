#pragma once

#include <functional>
#include <vector>

#include "core/subjects/subject_context.h"

namespace bw {

// Keeps its actions until it is told to release them; reusable after every release. Dropping the
// context without a release leaves its subscriptions in their subjects.
class ManualSubjectContext : public ISubjectContext {
public:
    bool isRoot() const override { return true; }
    void registerSubscription(std::function<void()> callback) override;

    // Runs the actions registered so far, in registration order. Actions registered meanwhile wait for
    // the next release. A failing action is logged and the others still run.
    void unsubscribeAll() override;

private:
    std::vector<std::function<void()>> cb_;
};

}  // namespace bw
