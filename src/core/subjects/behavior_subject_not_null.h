#pragma once

#include <memory>

#include "core/subjects/behavior_subject_repeat.h"

namespace bw {

// A current-value subject over a shared object, compared by identity: it accepts a new object that is
// not null and not the very object it holds, and delivers its value on subscribe only while it holds
// one.
template <typename T>
class BehaviorSubjectNotNull : public BehaviorSubjectRepeat<std::shared_ptr<T>> {
public:
    using BehaviorSubjectRepeat<std::shared_ptr<T>>::BehaviorSubjectRepeat;

protected:
    bool canDeliverCurrentValue() const override { return this->value() != nullptr; }
    bool shouldUpdate(const std::shared_ptr<T>& newValue) const override {
        return newValue != nullptr && newValue != this->value();
    }
};

}  // namespace bw
