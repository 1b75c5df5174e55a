#pragma once

#include <cmath>
#include <concepts>
#include <type_traits>

#include "core/subjects/behavior_subject_repeat.h"

namespace bw {

// Equality as the change test of a value subject sees it: floats count two NaNs as equal (and +0
// as equal to -0); every other type uses its own equality.
template <typename T>
bool subjectValuesEqual(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
        return a == b || (std::isnan(a) && std::isnan(b));
    } else {
        return a == b;
    }
}

// A current-value subject that notifies only when the value changes.
template <std::equality_comparable T>
class BehaviorSubject : public BehaviorSubjectRepeat<T> {
public:
    using BehaviorSubjectRepeat<T>::BehaviorSubjectRepeat;

protected:
    bool shouldUpdate(const T& newValue) const override { return !subjectValuesEqual(this->value(), newValue); }
};

}  // namespace bw
