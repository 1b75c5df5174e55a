/*
 * Calls the endpoint dispatcher directly, without a socket, to check which paths it knows. Each
 * request carries a properly encoded empty body but no credentials, so a known path answers with
 * its own refusal while an unknown one gives status 404.
 */
#include "support/scratch_folder.h"

#include "gameserver/game_endpoints.h"
#include "record/backend/body_codec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bw {
namespace {

constexpr std::string_view kRequestId = "0f8fad5b-d9cb-469f-a165-70867728950e";
constexpr std::string_view kPassPhrase = "endpoint paths";

gameserver::EndpointSettings settings() {
    gameserver::EndpointSettings settings;
    settings.passPhrase = std::string(kPassPhrase);
    // A fixed clock keeps the answers independent of the real time.
    settings.clock = [] { return std::int64_t{1}; };
    return settings;
}

class EndpointPathsTest : public ::testing::Test {
protected:
    gameserver::HttpReply post(std::string_view path) {
        return endpoints.handle(path, kRequestId, "", *backend_body::encodeRequest("{}", kRequestId, kPassPhrase));
    }
    // The error message answered to an empty request without credentials.
    std::optional<std::string> refusalAt(std::string_view path) {
        const gameserver::HttpReply reply = post(path);
        // An unknown path ends here with no message, so it cannot be taken for a refusal by an
        // endpoint.
        if (reply.status != 200) return std::nullopt;
        // The answer is encoded with the same request id and pass phrase as the request, so both
        // are needed to read it.
        const auto answer =
            JSONObject::createFromString(*backend_body::decodeRequest(reply.body, kRequestId, kPassPhrase, 1 << 20));
        return answer.getObject("error").value_or(JSONObject()).getString("message");
    }

    test::ScratchFolder folder;
    // The order of the members matters: the database file lies in the folder and the endpoints use
    // the database, so they are built in this order and destroyed in reverse.
    gameserver::PlayerDatabase database{folder / "players.sqlite"};
    gameserver::GameEndpoints endpoints{database, settings()};
};

TEST_F(EndpointPathsTest, EachPathOfTheProtocolIsAnsweredByItsOwnEndpoint) {
    // Authentication is the one path here that works without a token, hence its different message.
    EXPECT_EQ(refusalAt("/api/authenticate/"), "authentication failed");
    for (const std::string_view path :
         {"/api/update-me/", "/api/reset-progress/", "/api/merge-profile/", "/api/apple-token/",
          "/api/friends/get-friends/", "/api/friends/get-requests/", "/api/friends/send-request/",
          "/api/friends/delete-friend/", "/api/friends/confirm-requests/", "/api/friends/confirm-friend-request/"})
        EXPECT_EQ(refusalAt(path), "unauthorized") << path;
}

TEST_F(EndpointPathsTest, OtherPathsAreUnknown) {
    // Near misses: the final slash is missing, something follows it, or the case differs. Paths
    // must match exactly.
    for (const std::string_view path : {"", "/", "/api/", "/api/update-me", "/api/update-me/x", "/API/update-me/"})
        EXPECT_EQ(post(path).status, 404) << path;
}

}  // namespace
}  // namespace bw
