#include "core/subjects/child_subject_context.h"

#include <stdexcept>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"

namespace bw {

void ChildSubjectContext::setParent(ChildSubjectContext* parent) {
    parent_ = engine::Ref<ChildSubjectContext>(parent);
    topContext_ = {};
}

void ChildSubjectContext::registerSubscription(std::function<void()> callback) {
    // Without a root there is nowhere to keep the action: it is dropped (the lookup has logged why).
    if (auto* top = getTopMostContext()) top->registerSubscription(std::move(callback));
}

void ChildSubjectContext::unsubscribeAll() {
    if (auto* top = getTopMostContext()) top->unsubscribeAll();
}

ChildSubjectContext* ChildSubjectContext::getTopMostContext() {
    if (auto* cached = topContext_.get()) return cached;
    std::set<const ChildSubjectContext*> visited;
    return findTopMostContext(visited);
}

ChildSubjectContext* ChildSubjectContext::findTopMostContext(std::set<const ChildSubjectContext*>& visited) {
    if (!visited.insert(this).second) {
        engine::Log::error("ChildSubjectContext circular found");
        throw std::runtime_error("ChildSubjectContext circular dependency");
    }
    ChildSubjectContext* result = nullptr;
    if (auto* next = parent_.get()) {
        result = next->findTopMostContext(visited);
    } else if (isRoot()) {
        result = this;
    } else {
        engine::Log::error("ChildSubjectContext parent context missing " + gameObject().name());
    }
    topContext_ = engine::Ref<ChildSubjectContext>(result);
    return result;
}

}  // namespace bw
