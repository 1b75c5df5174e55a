/*
 * Moves the continuation out before calling it, so a nested end() does nothing.
 */
#include "social/prompts/prompt_run.h"

#include <utility>

namespace bw {

void PromptRun::end() {
    CallbackVoid continuation = std::exchange(continuation_, nullptr);
    scene_ = nullptr;
    if (continuation) continuation();
}

}  // namespace bw
