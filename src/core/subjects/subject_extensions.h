/*
 * Gives a subject back through its read-only interface, as the same object.
 */
#pragma once

#include "core/subjects/subject_interfaces.h"

namespace bw::SubjectExtensions {

template <typename T>
IBehaviorSubjectReadonly<T>& getReadonly(IBehaviorSubjectReadonly<T>& subject) {
    return subject;
}

}  // namespace bw::SubjectExtensions
