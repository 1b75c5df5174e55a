#include "app/composition/no_internet_pop_up_prompt.h"

#include "platform/async/fire_and_forget.h"
#include "shell/loading_scene/no_internet_pop_up.h"

namespace bw {

namespace {

// A pop-up destroyed without a Retry (the engine shutting down) starts nothing.
async::Task<> retryAfterThePopUp(CallbackVoid retry) {
    auto retried = NoInternetPopUp::showAndWaitForRetry();
    co_await retried;
    retry();
}

}  // namespace

void NoInternetPopUpPrompt::showNoInternetPopUp(CallbackVoid retry) {
    async::fireAndForget(retryAfterThePopUp(std::move(retry)));
}

}  // namespace bw
