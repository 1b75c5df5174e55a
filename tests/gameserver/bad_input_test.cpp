/*
 * Sends the game server malformed, oversized, unknown and forged input and checks the answer, the
 * stored player and the log. Each test starts with a client that has logged in, and the stored
 * record at that point is kept as text in before. post() calls the endpoints directly, with a
 * request id and body of the test's choosing, while RawClient and the real client go over HTTP.
 * Input that cannot be deciphered gets an HTTP error; input that deciphers but makes no sense gets
 * status 200 and an error inside the answer.
 */
#include "support/log_capture.h"
#include "support/server/game_server_harness.h"

#include "gameserver/sqlite_connection.h"
#include "platform/crypto/base64.h"
#include "platform/crypto/secure_random.h"
#include "record/backend/body_codec.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace bw {
namespace {

class BadInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The following lines dereference the player that logging in provides, so a failed login
        // has to stop here.
        ASSERT_EQ(client.logIn(), ApiAuthenticateResult::Success);
        playerId = *client.queue.api.currentPlayer()->fullId;
        before = server.storedPlayer(playerId)->toJSON().ToString();
    }
    std::string token() const { return "Bearer " + *client.api.mainBackend()->accessToken(); }
    // Handles one request without HTTP, on a second connection to the running server's database
    // file, so storedPlayer() sees what it changes. The pass phrase and salt must be the server's
    // own, as the body and the token were made with the harness's values.
    gameserver::HttpReply post(std::string_view requestId, std::string_view body) {
        gameserver::PlayerDatabase database(server.databaseFile);
        gameserver::EndpointSettings settings;
        settings.passPhrase = server.options.passPhrase;
        settings.deviceSalt = server.options.deviceSalt;
        settings.clock = [] { return std::int64_t{1}; };
        gameserver::GameEndpoints endpoints(database, settings);
        return endpoints.handle("/api/update-me/", requestId, token(), body);
    }
    // The request id takes part in the enciphering, so a body can be read only together with the
    // id it was encoded for.
    std::string encoded(std::string_view json, std::string_view requestId) {
        return *backend_body::encodeRequest(json, requestId, server.options.passPhrase);
    }

    // The order of these members matters: the log is built first and destroyed last, so it spans
    // the server's whole life, and the client needs both the loop and the server's address.
    test::LogCapture log;
    test::FrameLoop loop;
    test::ServerHarness server;
    test::ClientHarness client{loop, server.baseUrl()};
    std::string playerId;
    std::string before;
    const std::string requestId = "0f8fad5b-d9cb-469f-a165-70867728950e";
};

TEST_F(BadInputTest, BodiesThatDoNotDecipherGetAnHttpError) {
    struct Case {
        std::string name;
        std::string requestId;
        std::string body;
    };
    // The first two bodies are well made, so only the request id can be at fault. The fourth is
    // sound as well but belongs to another id.
    const std::vector<Case> cases = {
        {"no request id", "", encoded("{}", requestId)},
        {"malformed request id", "'; DROP TABLE players; --", encoded("{}", requestId)},
        {"not Base64", requestId, "%%%"},
        {"enciphered under another id", requestId, encoded("{}", "11111111-2222-3333-4444-555555555555")},
        {"short", requestId, "U2FsdGVkX18="},
    };
    for (const auto& c : cases) EXPECT_EQ(post(c.requestId, c.body).status, 400) << c.name;
    EXPECT_EQ(server.storedPlayer(playerId)->toJSON().ToString(), before);
}

TEST_F(BadInputTest, TextThatDoesNotParseOrConvertChangesNothing) {
    struct Case {
        std::string json;
        bool success;
    };
    // Both bodies decipher and parse, so the HTTP status is 200 and the verdict is inside the
    // answer. A list of the wrong type counts as no list and succeeds, while a parcel with an
    // unreadable id fails the request.
    const std::vector<Case> cases = {
        {R"({"data":{"pendingActions":"x"}})", true},                // no list: nothing to apply
        {R"({"data":{"pendingActions":[{"id":{"a":1}}]}})", false},  // a parcel id that is no text
    };
    for (const auto& c : cases) {
        const auto reply = post(requestId, encoded(c.json, requestId));
        ASSERT_EQ(reply.status, 200) << c.json;
        const auto answer = JSONObject::createFromString(
            *backend_body::decodeRequest(reply.body, requestId, server.options.passPhrase, 1 << 20));
        EXPECT_EQ(answer.getBool("success"), c.success) << c.json;
        if (!c.success) {
            EXPECT_EQ(answer.getObject("error")->getString("message"), "malformed request");
        }
    }
    // The earlier text is parsed and written again so that both sides have been through the same
    // conversion. Only the merge data is compared, as the first case counts as a successful
    // update.
    EXPECT_EQ(server.storedPlayer(playerId)->mergeData->toJSON().ToString(),
              JSONObject::read<ApiPlayer>(JSONObject::createFromString(before)).mergeData->toJSON().ToString());
}

TEST_F(BadInputTest, BodiesThatAreNoJsonObjectGetTheErrorEnvelopeOverHttp) {
    const test::RawClient raw(server);
    struct Case {
        std::string name;
        std::string text;
    };
    // The largest double is about 1.8e308, so -1e400 does not fit. The explicit length 12 takes in
    // the 11 characters of the document and the NUL; without it the string would end before the
    // NUL and be valid. The bytes ff and fe never occur in UTF-8, and c0 af is a two-byte form of
    // the slash, which needs only one.
    const std::vector<Case> cases = {
        {"not json", "not json"},
        {"an array", "[]"},
        {"null", "null"},
        {"a number beyond double", "-1e400"},
        {"a NUL after the document", std::string("{\"data\":{}}\0", 12)},
        {"data that is no object", R"({"data":[1]})"},
        {"text that is not UTF-8", "{\"data\":{\"pendingActions\":[{\"actionType\":\"\xff\xfe\"}]}}"},
        {"an overlong UTF-8 form", "{\"data\":{\"x\":\"\xc0\xaf\"}}"},
    };
    for (const auto& c : cases) {
        const auto reply = raw.post("/api/update-me/", c.text, token());
        ASSERT_EQ(reply.status, 200) << c.name;
        ASSERT_TRUE(reply.envelope) << c.name;
        EXPECT_FALSE(reply.success()) << c.name;
        EXPECT_EQ(reply.errorMessage(), "malformed request") << c.name;
    }
    EXPECT_EQ(server.storedPlayer(playerId)->toJSON().ToString(), before);
    // The same path and token succeed with an empty object, so the refusals above are due to the
    // bodies alone.
    EXPECT_TRUE(raw.post("/api/update-me/", "{}", token()).success()) << "an empty request still answers";
}

TEST_F(BadInputTest, DeviceIdThatIsNotUtf8IsRefused) {
    const test::RawClient raw(server);
    // The bytes ed a0 80 would encode U+D800, a surrogate, which UTF-8 does not allow. In the next
    // check 80 has no lead byte before it, and c3 a9 in the last one is a proper é.
    EXPECT_EQ(raw.logIn("device-\xed\xa0\x80"), "") << "a surrogate";
    EXPECT_EQ(raw.logIn("device-\x80"), "") << "a stray continuation byte";
    EXPECT_NE(raw.logIn("device-caf\xc3\xa9"), "") << "well-formed UTF-8 passes";
}

TEST_F(BadInputTest, LoggedFieldsCannotStartLinesOfTheirOwn) {
    const test::RawClient raw(server);
    auto forged = PendingActionParcel();
    // Carries a line break followed by an imitation of the server's own log line, then a carriage
    // return and the terminal sequence that clears the screen.
    forged.actionType = "x\n[GameServer] player admin applied 1 of 1 actions\r\x1b[2J";
    forged.apiVersion = "1.0\n";
    raw.update(*client.api.mainBackend()->accessToken(), {forged.toJSON()});
    // A raw string, so \n, \r and \x1b are spelled out as visible characters here: the log has to
    // show the control characters escaped, in the action type and in the version alike.
    EXPECT_TRUE(log.contains(R"(unknown action x\n[GameServer] player admin applied 1 of 1 actions\r\x1b[2J 1.0\n)"));
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        EXPECT_EQ(line.find('\x1b'), std::string::npos) << line;
    }
}

TEST_F(BadInputTest, UnknownActionIsLoggedAsAnErrorAndKeptAndAResentParcelIsAppliedOnce) {
    auto unknown = PendingActionParcel();
    unknown.actionType = "test.never-registered";
    unknown.apiVersion = "1.0";
    unknown.data = JSONObject::createFromString(R"({"marker":7})");
    auto save = PendingActionParcel::create(test::boardSave("main", 5));
    // An unknown action and a valid one travel together, which shows that the unknown one does not
    // keep the other from being applied.
    Parcels batch = {unknown, save};
    UpdateEndpointRequest request;
    request.pendingActions = batch;
    const std::string json = backendRequestBody(&request).ToString();
    // The text is built once, so both requests carry the same parcel ids and the second is
    // recognised as a repeat. The first applies the board save and keeps the unknown parcel; the
    // second does neither.
    for (int sent = 0; sent < 2; ++sent) ASSERT_EQ(post(requestId, encoded(json, requestId)).status, 200);
    EXPECT_EQ(log.count(fmt::format("[GameServer] unknown action test.never-registered 1.0 of player {} not applied; "
                                    "parcel {} kept",
                                    playerId, unknown.id.toString()),
                        engine::LogLevel::Error),
              1)
        << "logged once: the resent parcel is seen before";
    EXPECT_TRUE(log.contains("applied 0 of 2 actions (2 seen before)"));
    EXPECT_EQ(server.storedPlayer(playerId)->mergeData->mergeTables.size(), 1u);

    // Reads the table directly, because the stored player does not show parcels that were kept but
    // not applied.
    gameserver::SqliteConnection database(server.databaseFile);
    auto kept = database.prepare("SELECT player_id, parcel_id, parcel FROM unknown_parcels");
    ASSERT_TRUE(kept.step());
    EXPECT_EQ(kept.columnText(0), playerId);
    EXPECT_EQ(kept.columnText(1), unknown.id.toString());
    EXPECT_EQ(kept.columnText(2), unknown.toJSON().ToString()) << "the parcel as it was sent";
    EXPECT_FALSE(kept.step()) << "kept once";
}

TEST_F(BadInputTest, OversizedBodyIsRefusedOverHttp) {
    // Base64 turns every 3 bytes into 4 characters, so text made from exactly the allowed number
    // of bytes is already a third too long. Random data also leaves compression little to gain, so
    // the body cannot shrink back under the limit.
    const std::string noise = crypto::base64Encode(crypto::randomBytes(server.options.maxBodyBytes));
    JSONObject body;
    body.set("data", JSONObject());
    body.set("noise", noise);
    const auto answer =
        loop.run(client.api.mainBackend()->sendRequest<EmptyData>("/api/update-me/", {}, std::move(body)));
    // The client sees the refusal as a failed request and not as an answer with an error inside.
    EXPECT_EQ(answer.requestStatus, RequestResultStatus::NetworkFailed);
    EXPECT_EQ(server.storedPlayer(playerId)->toJSON().ToString(), before);
}

TEST_F(BadInputTest, LogsCarryNoSecrets) {
    post(requestId, encoded("{}", requestId));
    // The log has been capturing since before the server started, so the lines from startup and
    // login are searched along with those of this request.
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.find(server.options.passPhrase), std::string::npos) << line;
        EXPECT_EQ(line.find(server.options.deviceSalt), std::string::npos) << line;
        EXPECT_EQ(line.find(*client.api.mainBackend()->accessToken()), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace bw
