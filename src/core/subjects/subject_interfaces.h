#pragma once

#include "core/subjects/subject_context.h"
#include "core/subjects/subject_handler.h"

namespace bw {

// ISubject<> subscribes value-less handlers; ISubject<T> adds typed ones.
template <typename T = void>
class ISubject;

template <>
class ISubject<void> {
public:
    virtual ~ISubject() = default;

    // Fails with std::invalid_argument when context is null.
    virtual void subscribe(ISubjectContext* context, SubjectHandler<> handler, bool skipInitial) = 0;
};

template <typename T>
class ISubject : public virtual ISubject<void> {
public:
    using ISubject<void>::subscribe;
    virtual void subscribe(ISubjectContext* context, SubjectHandler<T> handler, bool skipInitial) = 0;
};

template <typename T>
class IBehaviorSubjectReadonly : public virtual ISubject<T> {
public:
    virtual const T& value() const = 0;
};

template <typename T>
class IBehaviorSubject : public virtual IBehaviorSubjectReadonly<T> {
public:
    // True when the value was accepted and the handlers were notified.
    virtual bool setValue(T newValue) = 0;
};

}  // namespace bw
