#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bw {

// The timing of one executed loading task and of the tasks under it. Times are milliseconds of the run's
// stopwatch; frames are engine frame numbers.
class LoadingTaskTrace {
public:
    // Starts in the current frame.
    LoadingTaskTrace(std::string taskId, std::int32_t percentsStart);

    // Keeps the child and answers it.
    LoadingTaskTrace& Append(std::unique_ptr<LoadingTaskTrace> child);
    // Ends in the current frame.
    void finish(std::int64_t finishTime, std::int32_t percents);

    // One line per node, "<indent> (<started>ms-<finished>ms/F<start>-F<end>) <id> [F<frames>/<ms>ms/<p0>%-<p1>%]",
    // each child's text after it with the indent extended by "  |-".
    std::string toStringTrace(const std::string& indent = "") const;

    std::string taskId;
    std::int32_t frameStart = 0;
    std::int32_t frameEnd = 0;
    std::int32_t percentsStart = 0;
    std::int32_t percentsEnd = 0;
    std::int64_t started = 0;
    std::int64_t finished = 0;
    std::vector<std::unique_ptr<LoadingTaskTrace>> childTasks;

private:
    void appendTrace(std::string& text, const std::string& indent) const;
};

}  // namespace bw
