#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/subjects/behavior_subject_repeat.h"
#include "core/subjects/subjects_linq_extensions.h"

namespace bw {

// A current-value subject whose value is a shared list; it notifies when the contents differ by
// SubjectsLinqExtensions::isSameLists. A null initial list becomes an empty one; a null list set later
// is kept.
template <typename T>
class BehaviorSubjectList : public BehaviorSubjectRepeat<std::shared_ptr<std::vector<T>>> {
public:
    using List = std::shared_ptr<std::vector<T>>;

    explicit BehaviorSubjectList(List initialValue = nullptr)
        : BehaviorSubjectRepeat<List>(initialValue != nullptr ? std::move(initialValue)
                                                              : std::make_shared<std::vector<T>>()) {}

protected:
    bool shouldUpdate(const List& newValue) const override {
        return !SubjectsLinqExtensions::isSameLists(this->value(), newValue);
    }
};

}  // namespace bw
