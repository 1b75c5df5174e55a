#pragma once

#include <functional>
#include <set>

#include "core/subjects/subject_context.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace bw {

class RootSubjectContext;

// A scene component without subscriptions of its own: registrations and releases go to the topmost context
// reached through `parent` links, so releasing a child releases its whole root.
class ChildSubjectContext : public engine::Component, public ISubjectContext {
public:
    bool isRoot() const override { return false; }
    void registerSubscription(std::function<void()> callback) override;
    void unsubscribeAll() override;

    // The scene data's link to the next context up (a child or a root).
    void setParent(ChildSubjectContext* parent);
    ChildSubjectContext* parent() const { return parent_.get(); }

    // The topmost context, cached until its object is destroyed; nullptr (logged) when the chain ends in a
    // context that is not a root. Throws std::runtime_error on a cycle of parent links.
    ChildSubjectContext* getTopMostContext();

private:
    ChildSubjectContext* findTopMostContext(std::set<const ChildSubjectContext*>& visited);

    engine::Ref<ChildSubjectContext> parent_;
    engine::Ref<ChildSubjectContext> topContext_;
};

}  // namespace bw
