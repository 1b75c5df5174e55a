/*
 * Steps coroutine routines once per pass and tears them down when they finish, fail or are
 * stopped. start() and startAwaited() run the first step at once; after that run() asks advance()
 * whether the current wait is over. All ways of ending meet in end(), which destroys the coroutine
 * and then reports to the handler or the log. An entry whose handle is empty has ended, and it
 * stays in entries_ until a later sweep erases it.
 */
#include "platform/engine/routine_runner.h"

#include "platform/async/fire_and_forget.h"
#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

#include <algorithm>

namespace bw::engine {
namespace {

using Kind = detail::RoutineWait::Kind;

// Resumes the innermost routine of `handle` when its wait is over; true when `handle` has finished.
bool advance(Routine::Handle handle, const Time& time) {
    const std::int64_t frame = time.frameCount();
    auto& wait = handle.promise().wait;
    switch (wait.kind) {
        case Kind::None:
            break;
        case Kind::Frame:
            if (frame <= wait.frame) return false;
            break;
        case Kind::Seconds:
            if (frame <= wait.frame || !time.hasReached(wait.dueTime)) return false;
            break;
        case Kind::Task:
            if (frame <= wait.frame || !wait.isReady()) return false;
            break;
        // A waiting parent delegates to its child, so the deepest routine is stepped. When the
        // child finishes, the parent resumes in the same pass.
        case Kind::Child:
            if (!advance(Routine::Handle::from_address(wait.child.address()), time)) return false;
            break;
    }
    // The old wait is cleared before resuming because the routine stores its next wait while it
    // runs; clearing afterwards would erase that one.
    wait = {};
    handle.resume();
    return handle.done();
}

}  // namespace

RoutineRunner::~RoutineRunner() {
    stopEverything();
}

RoutineRunner::Entry& RoutineRunner::add(Routine routine, Component* host, EndHandler onEnd) {
    // Each entry has its own allocation, so an Entry& stays valid when a running routine starts
    // others and entries_ grows.
    auto entry = std::make_unique<Entry>();
    entry->id = RoutineId{nextId_++};
    entry->handle = routine.release();
    entry->host = host;
    entry->onEnd = std::move(onEnd);
    if (host) ++host->routineCount_;
    entries_.push_back(std::move(entry));
    return *entries_.back();
}

RoutineId RoutineRunner::start(Routine routine, Component& host) {
    if (!routine.isValid()) return {};
    Entry& entry = add(std::move(routine), &host, nullptr);
    RoutineId id = entry.id;
    resume(entry, true);
    return id;
}

RoutineRunner::StartOutcome RoutineRunner::startAwaited(Routine routine, EndHandler onEnd) {
    StartOutcome outcome;
    if (!routine.isValid()) {
        outcome.finished = true;
        return outcome;
    }
    // The handler is left out until the first step is over; an end within that step is told
    // through the outcome alone.
    Entry& entry = add(std::move(routine), nullptr, nullptr);
    outcome.id = entry.id;
    entry.running = true;
    entry.handle.resume();
    entry.running = false;
    if (entry.handle.done() || entry.stopRequested) {
        outcome.finished = true;
        // A routine that asked to be stopped but still ran to its end counts as finished, not
        // stopped.
        outcome.stopped = !entry.handle.done();
        // The failure lives in the promise, so it is copied before end() destroys the coroutine.
        outcome.failure = entry.handle.promise().failure;
        end(entry, nullptr, false);
        return outcome;
    }
    entry.onEnd = std::move(onEnd);
    return outcome;
}

bool RoutineRunner::resume(Entry& entry, bool firstStep) {
    entry.running = true;
    bool finished;
    if (firstStep) {
        entry.handle.resume();
        finished = entry.handle.done();
    } else {
        finished = advance(entry.handle, Engine::current().time());
    }
    entry.running = false;
    if (finished) {
        end(entry, entry.handle.promise().failure, false);
    } else if (entry.stopRequested) {
        end(entry, nullptr, true);
    }
    return finished;
}

void RoutineRunner::end(Entry& entry, std::exception_ptr failure, bool stopped) {
    // Makes a second end harmless: the handle is emptied below, before any handler can call back
    // in.
    if (!entry.handle) return;
    if (entry.host) --entry.host->routineCount_;
    entry.host = nullptr;
    entry.handle.destroy();
    entry.handle = {};
    // The handler is moved out and called last, when the entry is already torn down, so it may
    // start or stop routines itself.
    EndHandler onEnd = std::move(entry.onEnd);
    entry.onEnd = nullptr;
    if (onEnd) {
        onEnd(failure, stopped);
    } else if (failure) {
        Log::exception(async::describeException(failure));
    }
}

void RoutineRunner::stopEntry(Entry& entry) {
    if (!entry.handle) return;
    // A coroutine must be suspended to be destroyed. One that is stopped during its own step is
    // only marked, and resume() or startAwaited() ends it once it suspends.
    if (entry.running) {
        entry.stopRequested = true;
    } else {
        end(entry, nullptr, true);
    }
}

void RoutineRunner::stop(RoutineId id) {
    if (!id) return;
    // Indexes are used rather than iterators because an end handler may start routines and
    // reallocate entries_.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i]->id == id) {
            stopEntry(*entries_[i]);
            return;
        }
    }
}

void RoutineRunner::stopAll(Component& host) {
    if (host.routineCount_ == 0) return;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i]->host == &host) stopEntry(*entries_[i]);
    }
}

void RoutineRunner::stopEverything() {
    for (std::size_t i = 0; i < entries_.size(); ++i) stopEntry(*entries_[i]);
    std::erase_if(entries_, [](const auto& entry) { return !entry->handle; });
}

void RoutineRunner::run() {
    // The count is taken up front, so entries appended during the pass are left for the next one.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry* entry = entries_[i].get();
        // The handle is empty if an earlier routine of this pass stopped this one.
        if (entry->handle) resume(*entry, false);
    }
    std::erase_if(entries_, [](const auto& entry) { return !entry->handle && !entry->running; });
}

std::size_t RoutineRunner::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& entry) { return entry->handle; }));
}

}  // namespace bw::engine
