#pragma once

#include <utility>

#include "core/subjects/subject_base.h"

namespace bw {

// An event subject: passes each emitted value to its handlers and keeps none. Subject<> is the
// value-less event.
template <typename T = void>
class Subject : public SubjectBase<T> {
public:
    Subject() = default;

    void emit(const T& value) { this->invoke(value); }

protected:
    void onSubscribe(const SubjectHandler<T>& /*handler*/) override {}
};

template <>
class Subject<void> : public Subject<int> {
public:
    using Subject<int>::emit;
    using Subject<int>::subscribe;

    void subscribe(ISubjectContext* context, SubjectHandler<> handler) {
        subscribe(context, std::move(handler), false);
    }
    void emit() { emit(0); }
};

}  // namespace bw
