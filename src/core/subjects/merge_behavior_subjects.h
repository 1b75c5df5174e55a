#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/subjects/subject_interfaces.h"

namespace bw {

// A read-only current-value subject combined from two sources. It keeps no subscriptions of its own:
// each subscription becomes one subscription to each source under the subscriber's context, and every
// delivery of either source recomputes the value and delivers it (there is no change test). The
// sources must outlive the subscriptions made through this subject.
template <typename A, typename B, typename C>
class MergeBehaviorSubjectsImplementation : public IBehaviorSubjectReadonly<C> {
public:
    using Merger = std::function<C(const A&, const B&)>;

    MergeBehaviorSubjectsImplementation(IBehaviorSubjectReadonly<A>& a, IBehaviorSubjectReadonly<B>& b, Merger merger)
        : state_(std::make_shared<State>(a, b, std::move(merger))) {}

    // Recomputed only by deliveries to this subject's subscriptions.
    const C& value() const override { return state_->value; }

    void subscribe(ISubjectContext* context, SubjectHandler<C> handler, bool skipInitial) override {
        auto target = std::make_shared<const SubjectHandler<C>>(std::move(handler));
        state_->a.subscribe(context, SubjectHandler<A>([merged = state_, target](const A& x) {
                                merged->value = merged->merger(x, merged->b.value());
                                deliver(*merged, *target);
                            }),
                            skipInitial);
        state_->b.subscribe(context, SubjectHandler<B>([merged = state_, target](const B& y) {
                                merged->value = merged->merger(merged->a.value(), y);
                                deliver(*merged, *target);
                            }),
                            skipInitial);
    }

    void subscribe(ISubjectContext* context, SubjectHandler<> handler, bool skipInitial) override {
        subscribe(context, ignoringValue<C>(std::move(handler)), skipInitial);
    }

private:
    // Shared with the source handlers, so a subscription stays sound after this object is gone.
    struct State {
        State(IBehaviorSubjectReadonly<A>& a, IBehaviorSubjectReadonly<B>& b, Merger merger)
            : a(a), b(b), merger(std::move(merger)), value(this->merger(a.value(), b.value())) {}
        IBehaviorSubjectReadonly<A>& a;
        IBehaviorSubjectReadonly<B>& b;
        Merger merger;
        C value;
    };

    static void deliver(const State& state, const SubjectHandler<C>& handler) {
        const C current = state.value;
        handler(current);
    }

    std::shared_ptr<State> state_;
};

// A value-less subject whose subscription subscribes the handler to each source in turn.
class MergeSubjectsImplementation : public ISubject<> {
public:
    explicit MergeSubjectsImplementation(std::vector<ISubject<>*> subjects) : subjects_(std::move(subjects)) {}

    // A failing subscription stops the loop; the ones made before it stay.
    void subscribe(ISubjectContext* context, SubjectHandler<> handler, bool skipInitial) override;

private:
    std::vector<ISubject<>*> subjects_;
};

namespace MergeBehaviorSubjects {

template <typename A, typename B, typename C>
using Merger = typename MergeBehaviorSubjectsImplementation<A, B, C>::Merger;

template <typename A, typename B, typename F>
auto merge(IBehaviorSubjectReadonly<A>& a, IBehaviorSubjectReadonly<B>& b, F merger) {
    using C = std::decay_t<std::invoke_result_t<F&, const A&, const B&>>;
    return std::unique_ptr<IBehaviorSubjectReadonly<C>>(
        std::make_unique<MergeBehaviorSubjectsImplementation<A, B, C>>(a, b, Merger<A, B, C>(std::move(merger))));
}

std::unique_ptr<ISubject<>> mergeToSubject(std::vector<ISubject<>*> subjects);

}  // namespace MergeBehaviorSubjects

}  // namespace bw
