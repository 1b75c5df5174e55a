/*
 * Carries callbacks from other threads to the main thread. switchToUiThread appends to a locked
 * queue, and the ticker's frame signal calls processActionsInQueue, which starts a draining
 * routine on that ticker when work is waiting and none is running. The routine takes the whole
 * queue as a batch and spreads it over frames. Callbacks queued before init stay in the queue
 * until the signal is connected.
 */
#include "core/ticker/ui_thread.h"

#include "core/ticker/each_second.h"
#include "core/ticker/logged_call.h"
#include "platform/engine/log.h"
#include "platform/engine/ref.h"

#include <atomic>
#include <cstddef>
#include <mutex>
#include <utility>
#include <vector>

namespace bw {
namespace {

struct QueueState {
    std::mutex lock;
    std::vector<CallbackVoid> actionQueued;
    // Changed under the lock but read without it, so a frame with no work costs one atomic load
    // and no locking.
    std::atomic<bool> hasActionInQueue{false};
    std::atomic<std::thread::id> uiThreadId{};
    // Main thread only.
    engine::Ref<EachSecond> executor;
    bool draining = false;
};

QueueState& state() {
    static QueueState instance;  // Instance storage (core/runtime/singleton.h).
    return instance;
}

std::vector<CallbackVoid> takeBatch() {
    QueueState& queue = state();
    std::vector<CallbackVoid> batch;
    std::lock_guard guard(queue.lock);
    // The swap and the flag reset share one lock, so a callback pushed at the same moment either
    // joins this batch or raises the flag again afterwards.
    batch.swap(queue.actionQueued);
    queue.hasActionInQueue = false;
    return batch;
}

// Marks the one draining routine for its whole life, also when it is stopped early.
class DrainingMark {
public:
    DrainingMark() { state().draining = true; }
    ~DrainingMark() { state().draining = false; }
    DrainingMark(const DrainingMark&) = delete;
    DrainingMark& operator=(const DrainingMark&) = delete;
};

// Batch after batch, one callback per frame. A single routine drains, so callbacks queued while a batch
// runs wait behind it and keep their order.
engine::Routine drain() {
    const DrainingMark mark;
    co_await engine::WaitFrame{};
    for (std::vector<CallbackVoid> batch = takeBatch(); !batch.empty(); batch = takeBatch()) {
        for (std::size_t index = 0; index < batch.size(); ++index) {
            if (index > 0) co_await engine::WaitFrame{};
            callLogged(batch[index]);
        }
        // Keeps the pace between batches: the first callback of a batch runs without a wait of its
        // own and would otherwise share a frame with the last one of this batch.
        co_await engine::WaitFrame{};
    }
}

}  // namespace

void UIThread::init(EachSecond& newExecutor) {
    QueueState& queue = state();
    queue.uiThreadId = std::this_thread::get_id();
    queue.executor = &newExecutor;
    newExecutor.signalEachFrame.addListener(&UIThread::processActionsInQueue);
}

void UIThread::switchToUiThread(CallbackVoid callback) {
    QueueState& queue = state();
    std::lock_guard guard(queue.lock);
    queue.actionQueued.push_back(std::move(callback));
    queue.hasActionInQueue = true;
}

void UIThread::processActionsInQueue() {
    QueueState& queue = state();
    if (!queue.hasActionInQueue) return;
    EachSecond* executor = queue.executor.get();
    if (!executor) {
        engine::Log::exception("[UIThread] Executor missing");
        return;
    }
    // Work queued during a drain raises the flag again, but the running routine picks it up with
    // its next batch.
    if (queue.draining) return;
    executor->Component::startRoutine(drain());
}

bool UIThread::isUiThread() {
    // Until an id is stored, the default id stands here, which matches no running thread, so the
    // answer is false.
    return std::this_thread::get_id() == state().uiThreadId.load();
}

std::thread::id UIThread::uiThreadId() {
    return state().uiThreadId.load();
}

void UIThread::setUiThreadId(std::thread::id id) {
    state().uiThreadId = id;
}

}  // namespace bw
