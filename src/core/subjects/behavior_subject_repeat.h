#pragma once

#include <utility>

#include "core/subjects/subject_base.h"

namespace bw {

// A current-value subject: hands its value to each new subscriber and notifies on every accepted
// setValue. This kind accepts every value, also one equal to the current value; the variants narrow
// the change test.
template <typename T>
class BehaviorSubjectRepeat : public SubjectBase<T>, public IBehaviorSubject<T> {
public:
    explicit BehaviorSubjectRepeat(T initialValue = T{}) : lastValue_(std::move(initialValue)) {}

    // The value is stored before the handlers run, so they read the new value.
    bool setValue(T newValue) override {
        if (!shouldUpdate(newValue)) return false;
        lastValue_ = newValue;
        this->invoke(newValue);
        return true;
    }

    const T& value() const override { return lastValue_; }

    IBehaviorSubject<T>& getReadonly() { return *this; }

protected:
    virtual bool canDeliverCurrentValue() const { return true; }
    virtual bool shouldUpdate(const T& /*newValue*/) const { return true; }

    void onSubscribe(const SubjectHandler<T>& handler) override {
        if (!canDeliverCurrentValue()) return;
        // A copy, so a handler that sets a new value keeps seeing the one it was given.
        const T current = lastValue_;
        handler(current);
    }

private:
    T lastValue_;
};

}  // namespace bw
