#pragma once

#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/net/http_types.h"
#include "platform/net/steady_clock.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace bw::net {

namespace detail {
struct Transfer;
}

// HTTP over libcurl. Every transfer runs on the client's one worker thread (many at once); the task
// completes there and its awaiter resumes on the main thread through the async scheduler. Certificates are
// always checked, redirects are not followed, and plain HTTP is only sent to a loopback address. Outcomes are
// values: a task of this client never fails.
class HttpClient {
public:
    explicit HttpClient(SteadyClock& clock = SteadyClock::system());
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // POSTs the raw body with the request's headers and content type. The time-out is counted on the
    // client's steady clock from this call; a cancellation of the token ends the transfer as Canceled.
    async::Task<HttpResult> post(HttpPost request,
                                 const async::CancellationToken& token = async::CancellationToken::none());

    // GETs the address with the request's headers; time-out and cancellation as for post.
    async::Task<HttpResult> get(HttpGet request,
                                const async::CancellationToken& token = async::CancellationToken::none());

    std::size_t activeTransfers() const;

private:
    async::Task<HttpResult> start(std::shared_ptr<detail::Transfer> transfer, std::chrono::milliseconds timeout,
                                  const async::CancellationToken& token);
    void run();
    void takeIncoming(std::vector<std::shared_ptr<detail::Transfer>>& active, bool& stopping);
    void wakeUp();

    SteadyClock& clock_;
    void* multi_ = nullptr;
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<detail::Transfer>> incoming_;
    std::size_t activeCount_ = 0;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace bw::net
