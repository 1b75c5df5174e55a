#include "core/ticker/subject_generators.h"

#include "core/subjects/behavior_subject.h"
#include "core/ticker/each_second.h"
#include "platform/engine/ref.h"

namespace bw {
namespace {

struct EachSecondCounter {
    BehaviorSubject<int> subject{1};
    // The ticker that drives it; a new ticker (after an engine restart) is joined on the next access.
    engine::Ref<EachSecond> ticker;
};

}  // namespace

IBehaviorSubject<int>& SubjectGenerators::eachSecond() {
    static EachSecondCounter counter;  // Instance storage (core/runtime/singleton.h).
    if (!counter.ticker) {
        EachSecond& ticker = EachSecond::Instance();
        ticker.signalEachSecond.addListener([] { counter.subject.setValue(counter.subject.value() + 1); });
        counter.ticker = &ticker;
    }
    return counter.subject;
}

}  // namespace bw
