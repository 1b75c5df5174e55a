/*
 * Measures what subjects cost: delivering a value to a number of subscribers, and adding and
 * releasing one subscriber. The subscribers are set up before the timed loop. The handlers add to
 * a counter that is passed to DoNotOptimize, so the compiler can't drop the work.
 */
#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/subjects/behavior_subject.h"
#include "core/subjects/manual_subject_context.h"
#include "core/subjects/subject.h"

namespace bw {
namespace {

// One emit delivered to state.range(0) subscribers.
void BM_EmitToSubscribers(benchmark::State& state) {
    Subject<int> subject;
    ManualSubjectContext context;
    std::int64_t received = 0;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        subject.subscribe(&context, SubjectHandler<int>([&received](int v) { received += v; }), true);
    }
    for (auto _ : state) subject.emit(1);
    benchmark::DoNotOptimize(received);
    // Counts deliveries and not emits: one emit to 1000 subscribers is 1000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EmitToSubscribers)->Arg(1)->Arg(10)->Arg(1000);

// One accepted setValue of a current-value subject delivered to state.range(0) subscribers.
void BM_SetValueToSubscribers(benchmark::State& state) {
    BehaviorSubject<int> subject(0);
    ManualSubjectContext context;
    std::int64_t received = 0;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        subject.subscribe(&context, SubjectHandler<int>([&received](int v) { received += v; }), true);
    }
    int next = 0;
    // Counts up from 1, so each value differs from the one before and from the initial 0, and none
    // is a repeat.
    for (auto _ : state) subject.setValue(++next);
    benchmark::DoNotOptimize(received);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SetValueToSubscribers)->Arg(1)->Arg(10)->Arg(1000);

// One subscribe plus the release of its context, next to state.range(0) subscribers that stay.
void BM_SubscribeAndRelease(benchmark::State& state) {
    BehaviorSubject<int> subject(0);
    ManualSubjectContext staying;
    // These belong to a context of their own, which the release in the loop doesn't touch.
    for (std::int64_t i = 0; i < state.range(0); ++i) subject.subscribe(&staying, SubjectHandler<>([] {}), true);
    ManualSubjectContext churn;
    std::int64_t received = 0;
    for (auto _ : state) {
        subject.subscribe(&churn, SubjectHandler<int>([&received](int v) { received += v; }), false);
        // Without the release the subject would gain a subscriber per iteration, and later
        // iterations would measure a longer list.
        churn.unsubscribeAll();
    }
    benchmark::DoNotOptimize(received);
}
BENCHMARK(BM_SubscribeAndRelease)->Arg(0)->Arg(10)->Arg(1000);

}  // namespace
}  // namespace bw
