/*
 * Posts a JSON body in enciphered form and turns the answer into an envelope or a failure status.
 * Each exchange makes a new GUID as its request id, sends it in a header and uses it in the pass
 * of both bodies, so an answer opens only with the id of its own request. Transport failures come
 * back as statuses, while a body that cannot be encoded throws, and sendRequest turns that into
 * the Exception status.
 */
#include "record/backend/backend_client.h"

#include "platform/async/scheduler.h"
#include "platform/crypto/guid.h"
#include "record/backend/body_codec.h"

#include <stdexcept>

namespace bw {

BackendClient::BackendClient(BackendConfig config, net::HttpClient& http, net::SteadyClock& clock)
    : config_(std::move(config)), http_(http), clock_(clock) {}

std::string BackendClient::getEncodeKey(std::string_view requestId) const {
    return backend_body::getEncodeKey(requestId, config_.encryptionKey);
}

std::optional<std::string> BackendClient::encodeRequest(std::string_view body, std::string_view requestId) const {
    return backend_body::encodeRequest(body, requestId, config_.encryptionKey);
}

std::optional<std::string> BackendClient::decodeRequest(std::string_view base64, std::string_view requestId) const {
    // The limit applies to the unzipped text, so a small compressed answer cannot grow past it in
    // memory.
    return backend_body::decodeRequest(base64, requestId, config_.encryptionKey, kMaxAnswerSize);
}

std::string BackendClient::displaySize(std::size_t count) {
    if (count < 1024) return fmt::format("{}b", count);
    // Whole division drops the rest: 1023 gives "1023b", 1024 and 2047 both give "1kb".
    return fmt::format("{}kb", count / 1024);
}

async::Task<BackendClient::Exchange> BackendClient::sendRequestUnchecked(std::string endpoint,
                                                                         BackendRequestConfig config, JSONObject body) {
    const std::string url = config_.apiBaseUrl + endpoint;
    const std::string requestId = crypto::Guid::newGuid().toString();
    net::HttpPost post;
    post.url = url;
    // Without a token the request carries no Authorization header at all.
    if (accessToken_) post.headers.emplace_back("Authorization", "Bearer " + *accessToken_);
    post.headers.emplace_back("RequestId", requestId);
    post.timeout = std::chrono::seconds(config.timeoutSeconds);
    const std::string plain = body.ToString();
    auto encoded = encodeRequest(plain, requestId);
    if (!encoded) throw std::runtime_error("the request body could not be encoded");
    post.body = std::move(*encoded);
    // Logs sizes only, plain then encoded, and does so before the post is moved into the
    // transport.
    engine::Log::log(fmt::format("[BackendClient] {} Request ({}/{})", url, displaySize(plain.size()),
                                 displaySize(post.body.size())));

    auto transfer = http_.post(std::move(post));
    const net::HttpResult result = co_await transfer;
    Exchange exchange;
    switch (result.outcome) {
        case net::HttpOutcome::Completed:
            break;
        // A canceled request is reported in the same way as one that timed out.
        case net::HttpOutcome::TimedOut:
        case net::HttpOutcome::Canceled:
            exchange.status = RequestResultStatus::ConnectionTimeout;
            co_return exchange;
        case net::HttpOutcome::ConnectionError:
        case net::HttpOutcome::HttpError:
            exchange.status = RequestResultStatus::NetworkFailed;
            // Only these two outcomes pass on the transport's text; for the others the response
            // has no error record.
            exchange.errorMessage = result.errorText;
            co_return exchange;
        case net::HttpOutcome::DataProcessingError:
            exchange.status = RequestResultStatus::WrongResponse;
            co_return exchange;
    }
    // Set ahead of the checks, so that an empty body and one that fails to decode both leave with
    // WrongResponse.
    exchange.status = RequestResultStatus::WrongResponse;
    if (result.body.empty()) co_return exchange;
    const auto decoded = decodeRequest(result.body, requestId);
    if (!decoded) co_return exchange;
    engine::Log::log(fmt::format("[BackendClient] {} Response ({}/{})", url, displaySize(decoded->size()),
                                 displaySize(result.body.size())));
    JSONObject envelope = JSONObject::createFromString(*decoded);
    // Puts the parsing above and the reading of the record by the caller into different frames.
    co_await async::nextFrame();
    // Not final: readExchange replaces it with Success or BackendFailed according to the
    // envelope's "success".
    exchange.status = RequestResultStatus::Unknown;
    exchange.envelope = std::move(envelope);
    co_return exchange;
}

void BackendClient::logOutcome(const std::string& endpoint, std::chrono::steady_clock::time_point::duration elapsed,
                               RequestResultStatus status, const std::optional<ResponseErrorData>& error) const {
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
    if (status == RequestResultStatus::Success) {
        engine::Log::log(
            fmt::format("[BackendClient] {}ms {} ({})", milliseconds, requestResultStatusName(status), endpoint));
        return;
    }
    // Every status but Success is a warning; a failure without an error record prints an empty
    // message.
    engine::Log::warning(fmt::format("[BackendClient] Failed {}ms {} Error: {} ({})", milliseconds,
                                     requestResultStatusName(status), error ? error->message : "", endpoint));
}

}  // namespace bw
