#pragma once

#include "core/callbacks/callback_types.h"
#include "platform/engine/routine.h"

#include <exception>
#include <functional>

namespace bw {

// Runs work on a thread-pool thread and reports back on the main thread, through UIThread.
class SeparateThread {
public:
    // Receives the failure of the task, or none.
    using Callback = std::function<void(std::exception_ptr)>;

    // Start the task on the thread pool without waiting.
    static void executeInSeparateThread(CallbackVoid task, Callback callback);
    static void createNewThreadForTask(CallbackVoid task, Callback callback);
    // Calls the task, catching its failure, then queues the callback for the main thread.
    static void performTask(const CallbackVoid& task, Callback callback);

    // A routine that runs the task on the thread pool and waits frame by frame until its callback has run.
    static engine::Routine executeInSeparateThreadAndWait(CallbackVoid task, Callback callback);
    // The same, writing a failure to the log as an exception.
    static engine::Routine executeInSeparateThreadAndWait(CallbackVoid task);
};

}  // namespace bw
