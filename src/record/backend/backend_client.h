#pragma once

#include "platform/async/task.h"
#include "platform/engine/log.h"
#include "platform/net/http_client.h"
#include "platform/net/steady_clock.h"
#include "record/backend/backend_config.h"
#include "record/backend/backend_response.h"

#include <fmt/format.h>

#include <chrono>
#include <cstddef>
#include <exception>
#include <optional>
#include <string>

namespace bw {

// Sends one enciphered request to the game server and decodes its answer into a response with a
// RequestResultStatus. It never fails to its caller and never repeats an exchange itself.
class BackendClient {
public:
    static constexpr int SHORT_TIMEOUT = 8;
    static constexpr int LONG_TIMEOUT = 12;
    // Deciphered answers beyond this size are refused.
    static constexpr std::size_t kMaxAnswerSize = 64 * 1024 * 1024;

    // What one exchange brought: an envelope to read, or the failure status with the transport's text.
    struct Exchange {
        RequestResultStatus status = RequestResultStatus::Unknown;
        std::optional<std::string> errorMessage;
        std::optional<JSONObject> envelope;
    };

    BackendClient(BackendConfig config, net::HttpClient& http, net::SteadyClock& clock = net::SteadyClock::system());

    const BackendConfig& config() const { return config_; }
    const std::optional<std::string>& accessToken() const { return accessToken_; }
    void setAccessToken(std::optional<std::string> token) { accessToken_ = std::move(token); }

    // One exchange of the envelope {"data": ...} with the endpoint; every failure becomes a status.
    template <JsonReadableRecord TResponse>
    async::Task<BackendPlayerResponse<TResponse>> sendRequest(std::string endpoint, BackendRequestConfig config,
                                                              JSONObject body);

    // One exchange; may fail with an unexpected failure.
    async::Task<Exchange> sendRequestUnchecked(std::string endpoint, BackendRequestConfig config, JSONObject body);

    std::optional<std::string> encodeRequest(std::string_view body, std::string_view requestId) const;
    std::optional<std::string> decodeRequest(std::string_view base64, std::string_view requestId) const;
    std::string getEncodeKey(std::string_view requestId) const;
    // "{0}b" below 1024, else "{0}kb" with the count divided by 1024.
    static std::string displaySize(std::size_t count);

private:
    template <JsonReadableRecord TResponse>
    static BackendPlayerResponse<TResponse> readExchange(const Exchange& exchange);
    void logOutcome(const std::string& endpoint, std::chrono::steady_clock::time_point::duration elapsed,
                    RequestResultStatus status, const std::optional<ResponseErrorData>& error) const;

    BackendConfig config_;
    net::HttpClient& http_;
    net::SteadyClock& clock_;
    std::optional<std::string> accessToken_;
};

template <JsonReadableRecord TResponse>
BackendPlayerResponse<TResponse> BackendClient::readExchange(const Exchange& exchange) {
    if (!exchange.envelope) return BackendResponse<TResponse>::failed(exchange.status, exchange.errorMessage);
    BackendPlayerResponse<TResponse> response;
    response.fromJSON(*exchange.envelope);
    response.requestStatus = response.success ? RequestResultStatus::Success : RequestResultStatus::BackendFailed;
    return response;
}

template <JsonReadableRecord TResponse>
async::Task<BackendPlayerResponse<TResponse>> BackendClient::sendRequest(std::string endpoint,
                                                                         BackendRequestConfig config, JSONObject body) {
    const auto started = clock_.now();
    BackendPlayerResponse<TResponse> response;
    std::exception_ptr failure;
    try {
        auto exchanging = sendRequestUnchecked(endpoint, config, std::move(body));
        const Exchange exchange = co_await exchanging;
        response = readExchange<TResponse>(exchange);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        const std::string message = async::describeException(failure);
        engine::Log::exception(fmt::format("[BackendClient] {} failed: {}", endpoint, message));
        response = BackendResponse<TResponse>::failed(RequestResultStatus::Exception, message);
        response.error->exception = failure;
    }
    logOutcome(endpoint, clock_.now() - started, response.requestStatus, response.error);
    co_return response;
}

}  // namespace bw
