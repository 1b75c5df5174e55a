/*
 * Makes sure a consent is stored before its callback runs. startRoute calls back at once when
 * there is one; otherwise askConsent opens the window, trying again each frame until it opens, and
 * waits for it to hide. After Accept the consent is written, signalOnTermsApproved is raised and
 * the callback is scheduled. Wrapped as a loading task, this keeps the task unfinished until the
 * player accepts.
 */
#include "settings/terms_of_service_route.h"

#include <array>
#include <memory>

#include "core/storage/key_value.h"
#include "core/ticker/each_second.h"
#include "platform/engine/log.h"
#include "settings/terms_of_service_pop_up.h"
#include "shell/loading/loading_task_v2.h"
#include "shell/scenes/game_scene.h"

namespace bw {

bool EnsureTermsOfServiceRoute::hasConsent() {
    return !KeyValue::readString(TERMS_KEY, "").empty();
}

std::string EnsureTermsOfServiceRoute::consentText(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    std::array<char, 32> text{};
    // A four-digit year gives 19 characters, such as "03/09/2024 14:05:07", which fits the 32
    // bytes with its terminator. If the text did not fit, strftime would return 0 and the result
    // would be empty, which hasConsent() reads as no consent.
    const std::size_t length = std::strftime(text.data(), text.size(), "%m/%d/%Y %H:%M:%S", &local);
    return std::string(text.data(), length);
}

void EnsureTermsOfServiceRoute::saveConsent() {
    // Written before the signal, so listeners already find the consent stored.
    KeyValue::writeString(TERMS_KEY, consentText(std::time(nullptr)));
    signalOnTermsApproved().invoke();
}

void EnsureTermsOfServiceRoute::askConsent(CallbackVoid callback) {
    TermsOfServicePopUp::createPopUp(GameScene::activeScene(), [callback = std::move(callback)](
                                                                   TermsOfServicePopUp* popUp) mutable {
        if (!popUp) {
            engine::Log::warning("[EnsureTermsOfServiceRoute] the terms window did not open; trying again");
            // Waiting a frame keeps repeated failures from recursing. The callback is moved along
            // to the next attempt, which is why both lambdas are mutable.
            EachSecond::onNextFrame([callback = std::move(callback)]() mutable { askConsent(std::move(callback)); });
            return;
        }
        popUp->signalOnHide().addListener(
            [self = engine::Ref<TermsOfServicePopUp>(popUp), callback = std::move(callback)] {
                const TermsOfServicePopUp* alive = self.get();
                // A window that is gone or was hidden without Accept saves nothing and does not
                // call back.
                if (!alive || !alive->accepted()) return;
                saveConsent();
                EachSecond::onNextFrame(callback);
            });
    });
}

void EnsureTermsOfServiceRoute::startRoute(CallbackVoid callback) {
    if (hasConsent()) {
        if (callback) callback();
        return;
    }
    askConsent(std::move(callback));
}

ILoadingTaskV2Ptr EnsureTermsOfServiceRoute::showConsentLoadingTask() {
    return LoadingTaskV2::create("EnsureTermsRoute", [](CallbackVoid done) { startRoute(std::move(done)); });
}

SignalVoid& EnsureTermsOfServiceRoute::signalOnTermsApproved() {
    static SignalVoid approved;  // Instance storage: the hook raised after every save of the consent.
    return approved;
}

}  // namespace bw
