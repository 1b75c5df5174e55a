/*
 * Builds the loading step that merges the held credentials. The choice between an empty task and a
 * real one sits in the lambda given to createDelayed, so it rests on the credentials held when
 * that lambda runs.
 */
#include "session/social/social_ensure_profiles_merged_route.h"
#include "session/social/social_route_services.h"
#include "shell/loading/loading_task_v2.h"

namespace bw {

ILoadingTaskV2Ptr SocialEnsureProfilesMergedRoute::getSocialEnsureProfileMergedLoadingTask() {
    return LoadingTaskV2::createDelayed(DelayedTaskSimple([] { return createLoadingTask(); }));
}

ILoadingTaskV2Ptr SocialEnsureProfilesMergedRoute::createLoadingTask() {
    // Holding no credentials counts as merged.
    if (isProfileMerged(SocialRouteServices::checked().credentials->facebookData())) return LoadingTaskV2::empty();
    return LoadingTaskV2::create("SocialEnsureProfilesMerged", AsyncTask([] { return ensureHeldCredentialsMerged(); }));
}

}  // namespace bw
