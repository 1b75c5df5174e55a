/*
 * Supplies the fallback behaviour of the social sources and installs a network's parts as the
 * shared ones. The fallbacks answer inside the call itself, with false or an empty list, and skip
 * an empty callback. Social::init asks a factory for its parts and replaces those installed
 * before. FacebookSocial builds its log-in directly and takes the rest from the registered
 * factories.
 */
#include "session/social/social.h"

#include "platform/async/completion_source.h"
#include "session/social/facebook_authenticate.h"

namespace bw {

namespace {
// An empty factory yields a null part, which Social::init installs as it is, so users of the
// shared parts have to check for null.
template <typename T>
std::shared_ptr<T> made(const std::function<std::shared_ptr<T>(const FacebookParams&)>& factory,
                        const FacebookParams& params) {
    return factory ? factory(params) : nullptr;
}
}  // namespace

void SocialFriends::initFriends(CallbackSuccess callback) {
    if (callback) callback(false);
}

void SocialFriends::initInvitableFriends(CallbackSuccess callback) {
    if (callback) callback(false);
}

async::Task<bool> SocialFriends::initFriendsAsync() {
    async::CompletionSource<bool> loaded;
    // The lambda's copy of the source completes the task returned below, whether the callback runs
    // during initFriends, as in the base, or later.
    initFriends([loaded](bool success) mutable { loaded.trySetResult(success); });
    return loaded.task();
}

void SocialRequests::sendTurnRequest(const std::string&, const std::vector<std::string>&, const std::string&,
                                     CallbackSuccess callback) {
    if (callback) callback(false);
}

void SocialRequests::askForObject(const std::string&, const std::vector<std::string>&, const std::string&,
                                  CallbackSuccess callback) {
    if (callback) callback(false);
}

void SocialRequests::sendObject(const std::string&, const std::vector<std::string>&, const std::string&,
                                CallbackSuccess callback) {
    if (callback) callback(false);
}

void SocialRequests::inviteFriends(const std::string&, const std::vector<std::string>&, CallbackSuccess callback) {
    if (callback) callback(false);
}

void SocialRequests::getPendingRequestsWithPayload(GenericCallback<std::vector<ObjectRequest>> callback) {
    if (callback) callback({});
}

void SocialRequests::getPendingRequests(GenericCallback<std::vector<Request>> callback) {
    if (callback) callback({});
}

void SocialRequests::deleteRequests(const std::vector<Request>&, CallbackSuccess callback) {
    if (callback) callback(false);
}

void SocialShare::share(const Share&, CallbackSuccess callback) {
    if (callback) callback(false);
}

void Social::init(Social& factory) {
    // A null part also overwrites the previous one, so switching networks leaves no source of the
    // old network installed.
    SocialAuthenticate::setInstance(factory.getAuthenticate());
    friends_ = factory.getFriends();
    requests_ = factory.getRequests();
    share_ = factory.getShare();
    // isExternalSocialId judges ids by this prefix, so it has to change together with the sources.
    SocialFriend::setSocialIdPrefix(factory.getSocialIdPrefix());
}

std::shared_ptr<SocialAuthenticate> FacebookSocial::getAuthenticate() {
    return std::make_shared<FacebookAuthenticate>(params_);
}
std::shared_ptr<SocialFriends> FacebookSocial::getFriends() {
    // The factory is read at this call, so it must be registered before Social::init; registering
    // it later does not change the installed source.
    return made(sourceFactories.friends, params_);
}
std::shared_ptr<SocialRequests> FacebookSocial::getRequests() {
    return made(sourceFactories.requests, params_);
}
std::shared_ptr<SocialShare> FacebookSocial::getShare() {
    return made(sourceFactories.share, params_);
}

}  // namespace bw
