#include "core/secure/crypto.h"
#include "platform/crypto/base64.h"
#include "platform/devices/social/social_network_stand_in.h"
#include "platform/engine/settings.h"
#include "record/player/social_friend.h"
#include "social/network/facebook_friends.h"
#include "social/network/facebook_request_payload.h"
#include "social/network/facebook_requests.h"
#include "social/network/facebook_share.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bw {
namespace {

using devices::SocialGraphAppRequest;
using devices::SocialGraphMethod;
using devices::SocialGraphPerson;
using devices::SocialNetworkStandIn;
using Mode = SocialRequests::RequestMode;

// The one object id that the fixture's `requests` accepts as known; an object request naming
// another id is dropped on reading.
constexpr const char* kKnownItem = "wood_1";

// The text with each %XX replaced by its byte.
std::string unescaped(const std::string& text) {
    // For "a%2Fb" the loop copies 'a', reads "2F" as 47, which is '/', and goes on at 'b', giving
    // "a/b". A '%' with fewer than two characters after it is copied as it stands. Two characters
    // that do not start with a hex digit make std::stoi throw.
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            plain += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            // Together with the loop's own ++i this passes the '%' and both digits.
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

class FacebookSourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The app id and the key suffix together make the application key, so both must be set
        // before a test calls key() or sends an object request.
        engine::Settings::set("social.facebookAppId", "100000000000002");
        engine::Settings::set("social.requestKeySuffix", "Qmvtrbhale");
        SocialNetworkStandIn::Script script;
        // Tests start logged in; those about a missing log-in reset this field themselves.
        script.loggedIn = devices::SocialAccessToken{"token", "me"};
        SocialNetworkStandIn::reset(std::move(script));
    }
    // These three outlive the fixture object, so what one test leaves in them would reach the
    // next.
    void TearDown() override {
        engine::Settings::clear();
        SocialNetworkStandIn::reset();
        FacebookShare::BackendShareUrl.reset();
    }

    static SocialNetworkStandIn& sdk() { return SocialNetworkStandIn::current(); }
    // Dereferences the optional key, so call it only while the settings from SetUp are in place.
    static std::string key() { return *FacebookRequestPayload::applicationKey(); }
    // The sender gets an id and a full name, but an empty first name and picture. The reading code
    // therefore has to derive both, which the pending-requests test relies on.
    static SocialGraphAppRequest incoming(std::string id, std::string data, bool withSender = true) {
        SocialGraphAppRequest request{std::move(id), std::nullopt, std::move(data), "hello"};
        if (withSender) request.from = SocialGraphPerson{"friend-1", "Mara Lind Quill", "", ""};
        return request;
    }

    // The predicate tells `requests` which objects exist, so the tests need no real item
    // catalogue.
    FacebookRequests requests{[](std::string_view objectId) { return objectId == kKnownItem; }};
};

TEST(SocialFriendIdsTest, SplitsPrefixedIdsAndFirstNames) {
    EXPECT_EQ(SocialFriend::getSocialPrefix("fb:123"), "fb");
    EXPECT_EQ(SocialFriend::getSocialId("fb:123"), "123");
    // Three ways to lack a prefix: no colon, nothing before the colon, and no text at all. The id
    // is empty too, so "123" is not taken as an id by itself.
    for (const char* unprefixed : {"123", ":123", ""}) {
        EXPECT_EQ(SocialFriend::getSocialPrefix(unprefixed), "") << unprefixed;
        EXPECT_EQ(SocialFriend::getSocialId(unprefixed), "") << unprefixed;
    }
    // The first name ends at the first space. A space at index 0 does not count as an end, so "
    // Ann Lind" comes back whole instead of as an empty name.
    const struct {
        const char* name;
        const char* first;
    } names[] = {{"Ann Mara Lind", "Ann"}, {"Ann", "Ann"}, {" Ann Lind", " Ann Lind"}, {"", ""}};
    for (const auto& [name, first] : names) {
        SocialFriend person;
        person.name = name;
        EXPECT_EQ(person.firstNameFromName(), first) << name;
    }
}

TEST(SocialFriendIdsTest, ThePrefixOfTheInstalledNetworkMakesExternalIds) {
    // The prefix is static and shared by all SocialFriend objects, so the test puts it back to
    // empty at its end.
    SocialFriend::setSocialIdPrefix("fb");
    SocialFriend person;
    person.id = "42";
    EXPECT_EQ(person.externalId(), "fb:42");
    EXPECT_TRUE(SocialFriend::hasRightSocialPrefix("fb:42"));
    EXPECT_FALSE(SocialFriend::hasRightSocialPrefix("ap:42"));
    EXPECT_TRUE(SocialFriends().isExternalSocialId("fb:7"));
    person.name = "Łódź Mara";
    // Transliteration also lowers the case: "Łódź Mara" becomes "lodz mara".
    EXPECT_EQ(person.transliterateName(), "lodz mara");
    SocialFriend::setSocialIdPrefix("");
}

TEST_F(FacebookSourcesTest, FriendsLoadReadsTheGraphAndAFailureEmptiesTheList) {
    sdk().script.graph.friends = {{"1", "Ann Lind", "Ann", "https://pictures.example/1.png"},
                                  {"2", "Bo Quill", "Bo", "https://pictures.example/2.png"}};
    FacebookParams params;
    params.friendPhotoSize = "250";
    // Two friends are scripted but one is asked for. One coming back shows that the limit reached
    // the graph request.
    params.friendsMax = "1";
    auto source = std::make_shared<FacebookFriends>(params);
    std::optional<bool> loaded;
    source->initFriends([&](bool success) { loaded = success; });
    EXPECT_EQ(loaded, true);
    ASSERT_EQ(source->gameFriends().size(), 1u) << "the limit travels with the request";
    // Copied, because the failing load further down empties the list this friend came from.
    const SocialFriend first = source->gameFriends().front();
    EXPECT_EQ(first.id, "1");
    EXPECT_EQ(first.name, "Ann Lind");
    EXPECT_EQ(first.firstName, "Ann");
    EXPECT_EQ(first.photo, "https://pictures.example/1.png");
    const devices::SocialGraphCall& call = sdk().graphCalls().back();
    EXPECT_EQ(call.path, "/me/friends");
    // The single photo size fills both width and height: "250" gives width(250).height(250).
    EXPECT_EQ(call.fields.at("fields"), "name,first_name,picture.width(250).height(250)");
    EXPECT_EQ(call.fields.at("limit"), "1");

    sdk().script.graph.error = "network down";
    // The same source loads again, so the friend from the first load has to disappear when the
    // second one fails.
    source->initFriends([&](bool success) { loaded = success; });
    EXPECT_EQ(loaded, false);
    EXPECT_TRUE(source->gameFriends().empty());
}

TEST_F(FacebookSourcesTest, InvitableFriendsComeFromTheirOwnPath) {
    sdk().script.graph.invitableFriends = {{"9", "Cy Moor", "Cy", ""}};
    auto source = std::make_shared<FacebookFriends>(FacebookParams{});
    std::optional<bool> loaded;
    source->initInvitableFriends([&](bool success) { loaded = success; });
    EXPECT_EQ(loaded, true);
    ASSERT_EQ(source->invitableFriends().size(), 1u);
    // The two kinds of friends are kept in separate lists; loading one must not fill the other.
    EXPECT_TRUE(source->gameFriends().empty());
    EXPECT_EQ(sdk().graphCalls().back().path, "/me/invitable_friends");
    // Default parameters ask for 500 friends.
    EXPECT_EQ(sdk().graphCalls().back().fields.at("limit"), "500");
}

TEST_F(FacebookSourcesTest, ObjectRequestsGoToTheFirstFiftyWithAReadablePayload) {
    std::vector<std::string> ids;
    // Seventy ids are 20 more than one dialog takes. The first fifty are kept in order, id-0 to
    // id-49, and the rest are left out without failing the request.
    for (int i = 0; i < 70; ++i) ids.push_back("id-" + std::to_string(i));
    std::optional<bool> sent;
    requests.askForObject("Help me", ids, kKnownItem, [&](bool success) { sent = success; });
    EXPECT_EQ(sent, true);
    ASSERT_EQ(sdk().appRequestDialogs().size(), 1u);
    const devices::SocialAppRequestContent& dialog = sdk().appRequestDialogs().front();
    ASSERT_EQ(dialog.recipients.size(), 50u);
    EXPECT_EQ(dialog.recipients.back(), "id-49");
    EXPECT_EQ(dialog.maxRecipients, 50);
    EXPECT_EQ(dialog.message, "Help me");
    // Reading the dialog's data back with the same key proves that the receiver can recover both
    // mode and object.
    const auto content = FacebookRequestPayload::read(dialog.data, key());
    ASSERT_TRUE(content);
    EXPECT_EQ(content->mode, Mode::Ask);
    EXPECT_EQ(content->objectId, kKnownItem);

    // A null callback is accepted here; the sent mode is the difference from the request for help
    // above.
    requests.sendObject("Take it", {"id-1"}, kKnownItem, nullptr);
    const auto sentContent = FacebookRequestPayload::read(sdk().appRequestDialogs().back().data, key());
    ASSERT_TRUE(sentContent);
    EXPECT_EQ(sentContent->mode, Mode::Send);
}

TEST_F(FacebookSourcesTest, ACancelledDialogReportsFailureForEveryKindOfRequest) {
    sdk().script.graph.dialogCancels = true;
    std::vector<bool> answers;
    const auto record = [&](bool success) { answers.push_back(success); };
    requests.sendTurnRequest("Your turn", {"a"}, "ref", record);
    requests.askForObject("Help", {"a"}, kKnownItem, record);
    requests.sendObject("Gift", {"a"}, kKnownItem, record);
    requests.inviteFriends("Join", {"a"}, record);
    // Comparing the whole vector checks the number of answers as well as their value: one false
    // for each of the four calls.
    EXPECT_EQ(answers, std::vector<bool>(4, false));
    // The dialogs are recorded in call order, so front() is the turn request and back() is the
    // invitation.
    EXPECT_EQ(sdk().appRequestDialogs().front().actionType, "turn");
    EXPECT_TRUE(sdk().appRequestDialogs().back().data.empty()) << "an invitation carries no data";
}

TEST_F(FacebookSourcesTest, ObjectRequestsWithoutTheKeySettingsAreNotSent) {
    // Without the settings there is no application key, so the request has to fail before a dialog
    // opens.
    engine::Settings::clear();
    std::optional<bool> sent;
    requests.askForObject("Help", {"a"}, kKnownItem, [&](bool success) { sent = success; });
    EXPECT_EQ(sent, false);
    EXPECT_TRUE(sdk().appRequestDialogs().empty());
}

TEST_F(FacebookSourcesTest, PendingRequestsNeedALogInAndASender) {
    // "plain" is not a readable payload, yet r1 is kept: this reading passes the data on untouched
    // and asks only for a sender.
    sdk().script.graph.appRequests = {incoming("r1", "plain"), incoming("r2", "none", false)};
    std::vector<SocialRequests::Request> read;
    requests.getPendingRequests([&](std::vector<SocialRequests::Request> all) { read = std::move(all); });
    ASSERT_EQ(read.size(), 1u) << "a request without a sender is left out";
    EXPECT_EQ(read[0].id, "r1");
    EXPECT_EQ(read[0].payload, "plain");
    // The scripted sender had no first name, so "Mara" is cut from "Mara Lind Quill"; the picture
    // address below is likewise built from the id friend-1.
    EXPECT_EQ(read[0].friendInfo.firstName, "Mara");
    EXPECT_EQ(read[0].friendInfo.photo,
              std::string(devices::kSocialGraphHost) + "/friend-1/picture?type=large&width=150&height=150");
    EXPECT_EQ(sdk().graphCalls().back().fields.at("limit"), "50");

    sdk().script.loggedIn.reset();
    // The calls so far are counted first, so that the check below sees just what happens after the
    // log-out.
    const std::size_t calls = sdk().graphCalls().size();
    // An empty list inside the callback proves nothing if the callback never runs, hence the
    // separate flag.
    bool answered = false;
    requests.getPendingRequests([&](std::vector<SocialRequests::Request> all) {
        answered = true;
        EXPECT_TRUE(all.empty());
    });
    EXPECT_TRUE(answered);
    EXPECT_EQ(sdk().graphCalls().size(), calls) << "no network call without a log-in";
}

TEST_F(FacebookSourcesTest, OnlyReadablePayloadsOfKnownObjectsBecomeObjectRequests) {
    // Same suffix but another app id: the resulting key differs from the one `requests` reads
    // with.
    const std::string other = FacebookRequestPayload::applicationKey("someone-else", "Qmvtrbhale");
    // Encodes hand-written JSON under the prefix, so that a payload can have the right key and
    // still carry a wrong type or no object.
    const auto payload = [](const std::string& json, const std::string& withKey) {
        return "PL:" + Crypto::encode(json, withKey);
    };
    // The first and last rows are good; each row between them fails for its own reason: key, type,
    // object missing, object unknown, text too short, prefix absent, or length. The long one has
    // kMaxPayloadBytes characters after the three of "PL:", so its total is three over that
    // number. The good row at the end shows that the bad ones do not stop the reading.
    sdk().script.graph.appRequests = {
        incoming("ask", FacebookRequestPayload::write({Mode::Ask, kKnownItem}, key())),
        incoming("foreign-key", FacebookRequestPayload::write({Mode::Ask, kKnownItem}, other)),
        incoming("bad-type", payload(R"({"type":"steal","object":"wood_1"})", key())),
        incoming("no-object", payload(R"({"type":"send"})", key())),
        incoming("unknown-object", FacebookRequestPayload::write({Mode::Send, "../../etc"}, key())),
        incoming("short", "PL:x"),
        incoming("not-ours", "hello there"),
        incoming("too-long", "PL:" + std::string(FacebookRequestPayload::kMaxPayloadBytes, 'A')),
        incoming("send", FacebookRequestPayload::write({Mode::Send, kKnownItem}, key())),
    };
    std::vector<SocialRequests::ObjectRequest> read;
    requests.getPendingRequestsWithPayload(
        [&](std::vector<SocialRequests::ObjectRequest> all) { read = std::move(all); });
    // The two survivors keep the order in which they arrived.
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].id(), "ask");
    EXPECT_EQ(read[0].mode, Mode::Ask);
    EXPECT_EQ(read[0].objectId, kKnownItem);
    EXPECT_EQ(read[1].id(), "send");
    EXPECT_EQ(read[1].mode, Mode::Send);
    EXPECT_EQ(read[1].friendInfo().id, "friend-1");
}

TEST_F(FacebookSourcesTest, DeletingRequestsGoesOneByOneAndReportsWhetherAllWent) {
    // Starts as false, so it can turn true only through a successful answer.
    bool emptyAnswer = false;
    requests.deleteRequests({}, [&](bool success) { emptyAnswer = success; });
    EXPECT_TRUE(emptyAnswer);
    // Nothing to delete counts as success and costs no network call.
    EXPECT_TRUE(sdk().graphCalls().empty());

    sdk().script.graph.appRequests = {incoming("r1", ""), incoming("r2", "")};
    std::vector<SocialRequests::Request> toDelete(3);
    toDelete[0].id = "r1";
    // This id is not among the scripted requests, so its deletion fails. It stands in the middle
    // to show that r2 is still tried after a failure.
    toDelete[1].id = "gone";
    toDelete[2].id = "r2";
    std::optional<bool> deleted;
    requests.deleteRequests(toDelete, [&](bool success) { deleted = success; });
    EXPECT_EQ(deleted, false) << "one of them was unknown";
    // One graph call per request, the failed one included; the overall answer is true only if all
    // went.
    ASSERT_EQ(sdk().graphCalls().size(), 3u);
    EXPECT_EQ(sdk().graphCalls()[0].path, "/r1");
    EXPECT_EQ(sdk().graphCalls()[0].method, SocialGraphMethod::Delete);
    EXPECT_EQ(sdk().graphCalls()[2].path, "/r2");
    EXPECT_TRUE(sdk().script.graph.appRequests.empty());

    sdk().script.loggedIn.reset();
    // Logged out, the deletion fails at once and the count of graph calls stays at 3.
    requests.deleteRequests({toDelete[0]}, [&](bool success) { deleted = success; });
    EXPECT_EQ(deleted, false);
    EXPECT_EQ(sdk().graphCalls().size(), 3u) << "no deletion without a log-in";
}

TEST_F(FacebookSourcesTest, ShareGoesToTheFeedWithTheLinkOrTheSharingPage) {
    FacebookShare share;
    // The checks below show where each text goes: the first becomes the name, the second the
    // description, the third the caption, then come the picture and the link.
    SocialShare::Share post{"Bellwick",
                            "A town to grow",
                            "Come along",
                            "https://pictures.example/town.png",
                            "https://bellwick.example/invite",
                            ""};
    std::optional<bool> shared;
    share.share(post, [&](bool success) { shared = success; });
    EXPECT_EQ(shared, true);
    ASSERT_EQ(sdk().feedPosts().size(), 1u);
    const auto& fields = sdk().feedPosts().front();
    EXPECT_EQ(fields.at("link"), "https://bellwick.example/invite");
    EXPECT_EQ(fields.at("picture"), post.image);
    EXPECT_EQ(fields.at("name"), "Bellwick");
    EXPECT_EQ(fields.at("caption"), "Come along");
    EXPECT_EQ(fields.at("description"), "A town to grow");

    // With this address set, the link no longer is the post's own: it becomes this address
    // followed by the picture, name and description as JSON, in Base64 and then URL-escaped.
    FacebookShare::BackendShareUrl = "https://bellwick.example/share?d=";
    const std::string link = FacebookShare::linkOf(post);
    // rfind with position 0 can match only at the start, so this is a starts-with check.
    ASSERT_EQ(link.rfind(*FacebookShare::BackendShareUrl, 0), 0u);
    const std::string escaped = link.substr(FacebookShare::BackendShareUrl->size());
    // Base64 uses '+', '/' and '=', which have meanings of their own in a query string; they have
    // to travel as %XX.
    EXPECT_EQ(escaped.find_first_of("+/="), std::string::npos) << "the Base64 text is URL-escaped";
    // Undoes the two layers in reverse order, first the URL escapes and then Base64.
    const std::optional<crypto::Bytes> page = crypto::base64Decode(unescaped(escaped));
    ASSERT_TRUE(page);
    EXPECT_EQ(std::string(page->begin(), page->end()),
              R"({"picture":"https://pictures.example/town.png","name":"Bellwick","description":"A town to grow"})");

    sdk().script.graph.error = "offline";
    share.share(post, [&](bool success) { shared = success; });
    EXPECT_EQ(shared, false);
}

TEST_F(FacebookSourcesTest, AFailingSdkIsAFailedAnswer) {
    // This failure is set on the script itself and not on its graph part as in the tests above.
    // Friends, requests and sharing must each turn it into one false answer and let nothing escape
    // to the caller.
    sdk().script.failure = "SDK crashed";
    auto friends = std::make_shared<FacebookFriends>(FacebookParams{});
    std::vector<bool> answers;
    friends->initFriends([&](bool success) { answers.push_back(success); });
    requests.inviteFriends("Join", {"a"}, [&](bool success) { answers.push_back(success); });
    FacebookShare().share({}, [&](bool success) { answers.push_back(success); });
    EXPECT_EQ(answers, std::vector<bool>(3, false));
}

}  // namespace
}  // namespace bw
