#pragma once

#include "core/callbacks/callback_types.h"

#include <thread>

namespace bw {

class EachSecond;

// The hand-off from any thread to the main thread. Queued callbacks run on the main thread in the order
// queued, one per frame, driven by the ticker's per-frame signal; a failing callback is logged and the
// others still run.
class UIThread {
public:
    // Records the calling thread as the main thread and lets the ticker drive the queue.
    static void init(EachSecond& newExecutor);
    // Any thread.
    static void switchToUiThread(CallbackVoid callback);
    // The per-frame check: starts draining on the ticker when callbacks wait and no draining runs.
    static void processActionsInQueue();

    // Any thread.
    static bool isUiThread();
    static std::thread::id uiThreadId();
    static void setUiThreadId(std::thread::id id);
};

}  // namespace bw
