/*
 * Adds two named steps to the start-up table, one that sets up the social network and one that
 * waits for its SDK. Each entry is a factory, so a task is created only when its step is asked
 * for.
 */
#include "session/social/social_start_up.h"

#include "session/social/facebook_params.h"
#include "session/social/social.h"
#include "shell/entry/start_up_services.h"
#include "shell/loading/loading_task_v2.h"

namespace bw {

namespace {

void configureSocial() {
    FacebookParams params;
    params.permissions = FacebookParams::GamingPermissions;
    params.friendPhotoSize = "250";
    FacebookSocial network(std::move(params));
    Social::init(network);
}

void initSocialSdk(CallbackVoid done) {
    const std::shared_ptr<SocialAuthenticate> provider = SocialAuthenticate::Instance();
    // Each path has to call done, also the one without a provider, because the step is told of its
    // end through it.
    if (!provider) {
        done();
        return;
    }
    provider->initSDK([done](bool /*initialized*/) { done(); });
}

}  // namespace

void SocialStartUp::install() {
    StartUpServices& startUp = StartUpServices::current();
    startUp.steps["configureSocial"] = [] { return LoadingTaskV2::create("configureSocial", &configureSocial); };
    startUp.steps["initSocialSdk"] = [] { return LoadingTaskV2::create("initSocialSdk", &initSocialSdk); };
}

}  // namespace bw
