#pragma once

#include <string>

#include "platform/async/completion_source.h"
#include "platform/async/task.h"
#include "platform/engine/component.h"

namespace bw {

// The network-error prompt "NoInternetPopUp": a card with a Retry button above the screen shown. Over the
// loading scene it lets the scene's panel drop back, so the prompt is drawn on top.
class NoInternetPopUp : public engine::Component {
public:
    static constexpr const char* kSceneName = "NoInternetPopUp";
    static constexpr int kDepth = 100;

    // Shows the prompt; completes when the player taps Retry (the prompt then closes).
    static async::Task<> showAndWaitForRetry();
    // The open prompt, or none.
    static NoInternetPopUp* current();

    // What a tap on Retry does.
    void retry();

protected:
    void onDestroy() override;

private:
    async::CompletionSource<> retried_;
};

}  // namespace bw
