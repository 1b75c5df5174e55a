#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/callbacks/callback_types.h"

namespace bw {

// A task of the callback-driven loading model: prepared once, then either run to its end by startSync or started
// with a percent callback (0..100) and a completion callback, which may come in a later frame. The kinds that
// call back later keep themselves alive until they have; make them with std::make_shared.
class LoadingTask {
public:
    virtual ~LoadingTask() = default;

    virtual void prepare() = 0;
    // True when the task must be run with start.
    virtual bool isAsync() = 0;
    virtual void start(CallbackPercents newPercents, CallbackVoid newCallback) = 0;
    virtual void startSync() = 0;
};

using LoadingTaskPtr = std::shared_ptr<LoadingTask>;

// Bodies of simple tasks: with a percent and a completion callback, or with a completion callback only.
using TaskDelegate = std::function<void(CallbackPercents, CallbackVoid)>;
using TaskSimpleDelegate = std::function<void(CallbackVoid)>;

// A percent report to a callback that may be absent.
inline void reportPercents(const CallbackPercents& percents, std::int32_t value) {
    if (percents) percents(value);
}

inline void callBack(const CallbackVoid& callback) {
    if (callback) callback();
}

}  // namespace bw
