#pragma once

#include <optional>

#include "core/subjects/behavior_subject_repeat.h"

namespace bw {

// A current-value subject that starts empty and accepts only set values; a new subscriber gets the value once
// there is one.
template <typename T>
class SetValueSubject : public BehaviorSubjectRepeat<std::optional<T>> {
protected:
    bool canDeliverCurrentValue() const override { return this->value().has_value(); }
    bool shouldUpdate(const std::optional<T>& newValue) const override { return newValue.has_value(); }
};

// The same, accepting only a value that differs from the current one.
template <typename T>
class ChangedValueSubject : public SetValueSubject<T> {
protected:
    bool shouldUpdate(const std::optional<T>& newValue) const override {
        return newValue.has_value() && newValue != this->value();
    }
};

}  // namespace bw
