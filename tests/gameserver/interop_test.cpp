/*
 * Logs in to a live game server through a shell pipeline, without the project's own client. The
 * test writes a JSON body and a pass phrase into the server's folder, and the script sends the
 * body and prints the decoded answer for the test to parse. The harness must outlive the script,
 * since it provides both the address and the folder.
 */
#include "support/log_capture.h"
#include "support/server/game_server_harness.h"

#include "platform/engine/settings.h"
#include "record/api/device_token.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace bw {
namespace {

// Returns standard output only. The exit status is dropped, so a failing script shows up as an
// empty or partial string.
std::string runShell(const std::string& script) {
    std::string output;
    FILE* pipe = popen(script.c_str(), "r");
    if (!pipe) return output;
    char buffer[4096];
    while (const std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    pclose(pipe);
    return output;
}

// The request is built and the answer read with the openssl, gzip and curl tools only, so the bytes on the
// wire follow the protocol's format and not merely our own round trip.
TEST(InteropTest, CommandLineToolsLogInAndReadTheAnswer) {
    test::LogCapture log;
    test::ServerHarness server;
    const std::string requestId = "0f8fad5b-d9cb-469f-a165-70867728950e";
    // The phrase is the request id followed by the shared phrase, so it differs per request. The
    // RequestId header must carry the same id, or the server derives another key.
    const std::string pass = requestId + *engine::Settings::get("server.passPhrase");
    const std::string deviceId = "mb-11111111-1";
    const std::string token = deviceToken(deviceId, *engine::Settings::get("device.salt"));
    const std::string body =
        R"({"data":{"pendingActions":[],"authenticationInformation":{"providers":[{"id":"device","user":")" + deviceId +
        R"(","token":")" + token + R"(","data":{}}],"platform":"Linux","version":"1"}}})";
    const auto folder = server.folder.path();
    std::ofstream(folder / "request.json") << body;
    std::ofstream(folder / "pass") << pass;

    // Packing comes before encryption, so the answer is decrypted first and unpacked last.
    const std::string script =
        "cd '" + folder.string() +
        "' && "
        "gzip -c request.json | openssl enc -aes-256-cbc -md md5 -salt -a -A -pass file:pass > body && "
        "curl -s --data-binary @body -H 'Content-Type: text/json' -H 'RequestId: " +
        requestId + "' " + server.baseUrl() +
        "/api/authenticate/ | openssl enc -d -aes-256-cbc -md md5 -a -A -pass file:pass | gzip -dc";
    const std::string answerText = runShell(script);
    const JSONObject answer = JSONObject::createFromString(answerText);
    ASSERT_TRUE(answer.getBool("success")) << answerText;
    EXPECT_GT(answer.getLong("backendTime"), 0);
    const auto data = answer.getObject("data");
    ASSERT_TRUE(data);
    EXPECT_FALSE(data->getString("accessToken").value_or("").empty());
    EXPECT_FALSE(data->getBool("forceUpdate"));
    EXPECT_TRUE(data->getObject("priceList"));
    EXPECT_TRUE(data->getObject("remoteConfig"));
    EXPECT_TRUE(data->getObject("player")->getString("id"));
}

}  // namespace
}  // namespace bw
