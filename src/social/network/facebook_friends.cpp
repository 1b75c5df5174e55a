/*
 * Fetches the player's friends from the network's graph and keeps them in two lists. Both public
 * loaders go through load and differ in path, photo size, limit and the list they fill. The
 * answer's entries become records first, then the list is replaced, and the callback runs last, so
 * it can already read the new list through the getters.
 */
#include "social/network/facebook_friends.h"

#include "services/native/native_plugins.h"
#include "social/network/facebook_graph.h"

#include <fmt/format.h>

#include <memory>
#include <utility>

namespace bw {

namespace {

// Fields that are missing or not text become empty strings, and without a picture or its data
// object the photo stays as constructed. An incomplete entry is therefore kept rather than
// dropped.
SocialFriend readFriend(const JSONObject& entry) {
    SocialFriend person;
    person.name = facebook_graph::textOf(entry, "name");
    person.firstName = facebook_graph::textOf(entry, "first_name");
    person.id = facebook_graph::textOf(entry, "id");
    if (const auto picture = entry.getObject("picture")) {
        if (const auto data = picture->getObject("data")) person.photo = facebook_graph::textOf(*data, "url");
    }
    return person;
}

}  // namespace

void FacebookFriends::initFriends(CallbackSuccess callback) {
    if (NativePlugins::isInstalled()) NativePlugins::current().anr.setMessage("FB.loadFr");
    load("/me/friends", params_.friendPhotoSize, params_.friendsMax, &FacebookFriends::gameFriends_,
         std::move(callback));
}

void FacebookFriends::initInvitableFriends(CallbackSuccess callback) {
    load("/me/invitable_friends", params_.invitablePhotoSize, params_.invitableFriendsMax,
         &FacebookFriends::invitableFriends_, std::move(callback));
}

void FacebookFriends::load(const std::string& path, const std::string& photoSize, const std::string& limit, List into,
                           CallbackSuccess callback) {
    // The one size is used for both sides: "100" asks for picture.width(100).height(100).
    const std::map<std::string, std::string> fields{
        {"fields", fmt::format("name,first_name,picture.width({0}).height({0})", photoSize)}, {"limit", limit}};
    // The lambda holds a weak pointer, so a waiting request does not keep the object alive. The
    // list is named by a member pointer, which is applied only once the object is known to exist.
    facebook_graph::request(
        devices::SocialGraphMethod::Get, path, fields,
        [self = weak_from_this(), into, callback = std::move(callback)](const devices::SocialGraphAnswer& answer) {
            const std::optional<JSONArray> data = facebook_graph::dataOf(answer);
            std::vector<SocialFriend> loaded;
            if (data) {
                for (int i = 0; i < data->Count(); ++i) {
                    if (const auto entry = data->getObject(i)) loaded.push_back(readFriend(*entry));
                }
            }
            const auto alive = self.lock();
            // The callback is dropped as well, not called with false.
            if (!alive) return;
            (*alive).*into = std::move(loaded);
            // An empty data array still counts as success; an error or an answer without the array
            // gives false.
            if (callback) callback(data.has_value());
        });
}

}  // namespace bw
