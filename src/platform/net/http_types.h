#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bw::net {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpPost {
    std::string url;
    std::string body;
    HttpHeaders headers;
    std::string contentType = "text/json";
    // Zero or less: no time-out.
    std::chrono::milliseconds timeout{0};
};

struct HttpGet {
    std::string url;
    HttpHeaders headers;
    // Zero or less: no time-out.
    std::chrono::milliseconds timeout{0};
    // A longer body (announced or received) ends the transfer as DataProcessingError. Zero: no cap.
    std::size_t maxBodyBytes = 0;
};

enum class HttpOutcome {
    Completed,        // an answer with a success status (2xx)
    ConnectionError,  // no answer: refused, unreachable, TLS failure, refused address
    HttpError,        // an answer with an error status; its body is not looked at
    DataProcessingError,
    TimedOut,
    Canceled,
};

std::string_view httpOutcomeName(HttpOutcome outcome);

struct HttpResult {
    HttpOutcome outcome = HttpOutcome::ConnectionError;
    long status = 0;
    std::string body;
    std::string errorText;

    bool isCompleted() const { return outcome == HttpOutcome::Completed; }
};

}  // namespace bw::net
