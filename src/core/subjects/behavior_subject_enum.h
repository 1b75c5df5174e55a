#pragma once

#include <type_traits>

#include "core/subjects/behavior_subject_repeat.h"

namespace bw {

// A current-value subject over an enumeration; notifies when the enumerator changes.
template <typename T>
requires std::is_enum_v<T>
class BehaviorSubjectEnum : public BehaviorSubjectRepeat<T> {
public:
    using BehaviorSubjectRepeat<T>::BehaviorSubjectRepeat;

protected:
    bool shouldUpdate(const T& newValue) const override { return this->value() != newValue; }
};

}  // namespace bw
