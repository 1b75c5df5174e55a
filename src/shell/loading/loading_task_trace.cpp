/*
 * Builds a tree of timing nodes and prints it depth first into one string. A node takes its frame
 * numbers from the engine itself, while the caller supplies stopwatch times and percents.
 */
#include "shell/loading/loading_task_trace.h"

#include <fmt/format.h>

#include "platform/engine/engine.h"

namespace bw {

namespace {

std::int32_t currentFrame() {
    return static_cast<std::int32_t>(engine::Engine::current().time().frameCount());
}

}  // namespace

LoadingTaskTrace::LoadingTaskTrace(std::string id, std::int32_t percents)
    : taskId(std::move(id)), frameStart(currentFrame()), percentsStart(percents) {}

// The returned reference stays valid when more children are appended, since the vector moves only
// the owning pointers.
LoadingTaskTrace& LoadingTaskTrace::Append(std::unique_ptr<LoadingTaskTrace> child) {
    childTasks.push_back(std::move(child));
    return *childTasks.back();
}

void LoadingTaskTrace::finish(std::int64_t finishTime, std::int32_t percents) {
    finished = finishTime;
    frameEnd = currentFrame();
    percentsEnd = percents;
}

std::string LoadingTaskTrace::toStringTrace(const std::string& indent) const {
    std::string text;
    appendTrace(text, indent);
    return text;
}

// Milliseconds 120 to 200, frames 3 to 5 and percents 10 to 25 print as "(120ms-200ms/F3-F5) <id>
// [F2/80ms/10%-25%]".
void LoadingTaskTrace::appendTrace(std::string& text, const std::string& indent) const {
    fmt::format_to(std::back_inserter(text), "{} ({}ms-{}ms/F{}-F{}) {} [F{}/{}ms/{}%-{}%]\n", indent, started,
                   finished, frameStart, frameEnd, taskId, frameEnd - frameStart, finished - started, percentsStart,
                   percentsEnd);
    const std::string childIndent = indent + "  |-";
    for (const auto& child : childTasks) child->appendTrace(text, childIndent);
}

}  // namespace bw
