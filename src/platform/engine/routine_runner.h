#pragma once

#include "platform/engine/routine.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace bw::engine {

class Component;

// Steps every running routine in the routine phase. Owned by the Engine; components reach it through
// startRoutine / stopRoutine.
class RoutineRunner {
public:
    using EndHandler = std::function<void(std::exception_ptr failure, bool stopped)>;

    struct StartOutcome {
        RoutineId id;
        bool finished = false;  // ended within its first step
        bool stopped = false;   // ... because it was stopped there
        std::exception_ptr failure;
    };

    RoutineRunner() = default;
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Runs the first step now; a failure of a hosted routine is logged.
    RoutineId start(Routine routine, Component& host);
    // Runs the first step now. When the routine goes on, `onEnd` is called at its end (not when it ended in
    // the first step: the outcome says so instead).
    StartOutcome startAwaited(Routine routine, EndHandler onEnd);

    void stop(RoutineId id);
    void stopAll(Component& host);
    // Stops everything (engine shutdown).
    void stopEverything();

    // One routine-phase pass. Routines started during the pass take their next step in the next frame.
    void run();
    std::size_t runningCount() const;

private:
    struct Entry {
        RoutineId id;
        Routine::Handle handle;
        Component* host = nullptr;
        EndHandler onEnd;
        bool running = false;
        bool stopRequested = false;
    };

    Entry& add(Routine routine, Component* host, EndHandler onEnd);
    // Resumes the entry once (the first step, or a step that is due); false when it has not ended.
    bool resume(Entry& entry, bool firstStep);
    void end(Entry& entry, std::exception_ptr failure, bool stopped);
    void stopEntry(Entry& entry);

    std::uint64_t nextId_ = 1;
    std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace bw::engine
