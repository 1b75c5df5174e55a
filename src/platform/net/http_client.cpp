/*
 * Turns GET and POST requests into curl easy handles that one worker thread drives through a
 * shared multi handle. start() checks the address, sets up the handle and queues the transfer;
 * run() moves queued transfers into its own active list, pumps curl and settles each one as
 * finished, canceled or timed out. The queue, the count and the stop flag are guarded by the
 * mutex, while a cancellation reaches the worker through an atomic flag and a wake-up. The multi
 * handle has to exist before the worker starts and outlive it.
 */
#include "platform/net/http_client.h"

#include "platform/async/completion_source.h"
#include "platform/net/url_policy.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace bw::net {

namespace detail {

// One request from queuing to result. curl keeps raw pointers into it (post body, header list,
// error buffer, and the object itself as write target and private data), so it must stay at one
// address while the easy handle lives.
struct Transfer {
    std::string url;
    HttpHeaders requestHeaders;
    // Present for a POST.
    std::optional<std::string> postBody;
    std::string contentType;
    std::size_t maxBodyBytes = 0;
    std::optional<SteadyClock::TimePoint> deadline;
    std::atomic<bool> canceled{false};
    async::CompletionSource<HttpResult> done;
    async::CancellationRegistration registration;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string responseBody;
    bool overCap = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // The easy handle goes first because it still refers to the header list; both go before the
    // error buffer and the post body are destroyed.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

}  // namespace detail

namespace {

using detail::Transfer;
// Longest wait for socket activity in one pass of run(). Deadlines are compared with the clock
// once a pass, so this bounds how late an idle transfer times out.
constexpr int kPollMilliseconds = 10;

void initCurlOnce() {
    static std::once_flag once;  // curl_global_init runs once per process.
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("curl_global_init failed");
    });
}

// curl calls this on the worker for each received chunk. Returning fewer bytes than offered makes
// curl abort with a write error; overCap records the cause. With a cap of 100 and 90 bytes held, a
// chunk of 10 is kept and one of 11 aborts.
std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* target) {
    auto& transfer = *static_cast<Transfer*>(target);
    const std::size_t bytes = size * count;
    if (transfer.maxBodyBytes > 0 && transfer.responseBody.size() + bytes > transfer.maxBodyBytes) {
        transfer.overCap = true;
        return 0;
    }
    transfer.responseBody.append(data, bytes);
    return bytes;
}

HttpResult failure(HttpOutcome outcome, std::string errorText) {
    HttpResult result;
    result.outcome = outcome;
    result.errorText = std::move(errorText);
    return result;
}

// Prepares the easy handle; false when libcurl refuses an option.
bool configure(Transfer& transfer) {
    transfer.easy = curl_easy_init();
    if (!transfer.easy) return false;
    CURL* easy = transfer.easy;
    if (transfer.postBody)
        transfer.headers = curl_slist_append(transfer.headers, ("Content-Type: " + transfer.contentType).c_str());
    // A header without a value is removed: curl could otherwise send "Expect: 100-continue" with
    // larger bodies and wait for the server's go-ahead.
    transfer.headers = curl_slist_append(transfer.headers, "Expect:");
    for (const auto& [name, value] : transfer.requestHeaders)
        transfer.headers = curl_slist_append(transfer.headers, (name + ": " + value).c_str());
    bool ok = curl_easy_setopt(easy, CURLOPT_URL, transfer.url.c_str()) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
    // A 3xx answer is thus handed back as it is, and no request goes to a Location that start()
    // has not checked.
    ok = ok && curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    if (transfer.postBody) {
        const std::string& body = *transfer.postBody;
        ok = ok && curl_easy_setopt(easy, CURLOPT_POST, 1L) == CURLE_OK;
        // curl does not copy these bytes but reads them from postBody while sending; the explicit
        // size lets the body hold zero bytes.
        ok = ok && curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.data()) == CURLE_OK;
        ok =
            ok && curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size())) == CURLE_OK;
    } else {
        ok = ok && curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L) == CURLE_OK;
    }
    // Ends a transfer whose announced length is over the cap before the body is downloaded;
    // appendBody catches a body that comes without an announced length.
    if (transfer.maxBodyBytes > 0) {
        ok = ok && curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer.maxBodyBytes)) ==
                       CURLE_OK;
    }
    ok = ok && curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer) == CURLE_OK;
    return ok;
}

// Runs on the worker while the easy handle is still alive. The cap is tested first since an abort
// by appendBody arrives as CURLE_WRITE_ERROR, whose text would not mention the limit.
HttpResult resultOf(Transfer& transfer, CURLcode code) {
    if (transfer.overCap || code == CURLE_FILESIZE_EXCEEDED)
        return failure(HttpOutcome::DataProcessingError, fmt::format("body over {} bytes", transfer.maxBodyBytes));
    const std::string errorText = transfer.errorBuffer[0] ? transfer.errorBuffer : curl_easy_strerror(code);
    switch (code) {
        case CURLE_OK:
            break;
        case CURLE_OPERATION_TIMEDOUT:
            return failure(HttpOutcome::TimedOut, errorText);
        case CURLE_WRITE_ERROR:
        case CURLE_BAD_CONTENT_ENCODING:
            return failure(HttpOutcome::DataProcessingError, errorText);
        default:
            return failure(HttpOutcome::ConnectionError, errorText);
    }
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    HttpResult result;
    result.status = status;
    // 204 passes with an empty body; 304 and 404 become HttpError with the status kept and the
    // received body dropped.
    if (status < 200 || status > 299) {
        result.outcome = HttpOutcome::HttpError;
        result.errorText = fmt::format("HTTP/1.1 {}", status);
        return result;
    }
    result.outcome = HttpOutcome::Completed;
    result.body = std::move(transfer.responseBody);
    return result;
}

}  // namespace

HttpClient::HttpClient(SteadyClock& clock) : clock_(clock) {
    initCurlOnce();
    multi_ = curl_multi_init();
    if (!multi_) throw std::runtime_error("curl_multi_init failed");
    worker_ = std::thread([this] { run(); });
}

// The flag is set under the mutex, then the poll is woken. The worker settles what is left as
// Canceled before join() returns, and only then is the multi handle freed.
HttpClient::~HttpClient() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wakeUp();
    worker_.join();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

std::size_t HttpClient::activeTransfers() const {
    std::lock_guard lock(mutex_);
    return activeCount_ + incoming_.size();
}

async::Task<HttpResult> HttpClient::post(HttpPost request, const async::CancellationToken& token) {
    auto transfer = std::make_shared<Transfer>();
    transfer->url = std::move(request.url);
    transfer->requestHeaders = std::move(request.headers);
    transfer->postBody = std::move(request.body);
    transfer->contentType = std::move(request.contentType);
    return start(std::move(transfer), request.timeout, token);
}

async::Task<HttpResult> HttpClient::get(HttpGet request, const async::CancellationToken& token) {
    auto transfer = std::make_shared<Transfer>();
    transfer->url = std::move(request.url);
    transfer->requestHeaders = std::move(request.headers);
    transfer->maxBodyBytes = request.maxBodyBytes;
    return start(std::move(transfer), request.timeout, token);
}

async::Task<HttpResult> HttpClient::start(std::shared_ptr<Transfer> transfer, std::chrono::milliseconds timeout,
                                          const async::CancellationToken& token) {
    if (auto refused = refusedUrlReason(transfer->url))
        return async::Task<HttpResult>::fromResult(failure(HttpOutcome::ConnectionError, *refused));
    // Time spent in the queue is included: 5000 ms asked for at clock 20000 ms ends at 25000 ms.
    if (timeout.count() > 0) transfer->deadline = clock_.now() + timeout;
    if (!configure(*transfer))
        return async::Task<HttpResult>::fromResult(
            failure(HttpOutcome::ConnectionError, "libcurl refused the request"));
    auto task = transfer->done.task();
    {
        // The stop flag is tested under the same lock that queues, so nothing enters the queue
        // after the worker's last look at it.
        std::lock_guard lock(mutex_);
        if (stopping_) return async::Task<HttpResult>::fromResult(failure(HttpOutcome::Canceled, "client stopped"));
        incoming_.push_back(transfer);
    }
    // Registered after queuing: a token canceled already marks the transfer at once.
    transfer->registration = token.registerCallback([this, weak = std::weak_ptr<Transfer>(transfer)] {
        if (auto alive = weak.lock()) {
            alive->canceled = true;
            wakeUp();
        }
    });
    wakeUp();
    return task;
}

// May be called from any thread. A wake-up sent while the worker is not polling makes its next
// poll return at once, so it is not lost.
void HttpClient::wakeUp() {
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

// Queued transfers are taken over even when stopping, so that run() can settle them as Canceled
// instead of leaving their tasks open.
void HttpClient::takeIncoming(std::vector<std::shared_ptr<Transfer>>& active, bool& stopping) {
    std::lock_guard lock(mutex_);
    for (auto& transfer : incoming_) {
        curl_multi_add_handle(static_cast<CURLM*>(multi_), transfer->easy);
        active.push_back(std::move(transfer));
    }
    incoming_.clear();
    activeCount_ = active.size();
    stopping = stopping_;
}

void HttpClient::run() {
    auto* multi = static_cast<CURLM*>(multi_);
    std::vector<std::shared_ptr<Transfer>> active;
    // Settles a transfer once: a pointer no longer in the list is ignored. The shared pointer is
    // held aside so that the easy handle leaves the multi handle before the transfer can be
    // destroyed.
    auto finish = [&](Transfer* transfer, HttpResult result) {
        auto found = std::find_if(active.begin(), active.end(), [&](const auto& t) { return t.get() == transfer; });
        if (found == active.end()) return;
        std::shared_ptr<Transfer> owned = std::move(*found);
        active.erase(found);
        curl_multi_remove_handle(multi, owned->easy);
        owned->done.trySetResult(std::move(result));
    };
    bool stopping = false;
    while (true) {
        takeIncoming(active, stopping);
        if (stopping) break;
        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&transfer));
            // The result is built before finish() removes the easy handle, after which the message
            // may not be read.
            finish(transfer, resultOf(*transfer, message->data.result));
        }
        const auto now = clock_.now();
        // Collected first because finish() erases from the list being walked.
        std::vector<std::pair<Transfer*, HttpOutcome>> ended;
        for (const auto& transfer : active) {
            if (transfer->canceled)
                ended.emplace_back(transfer.get(), HttpOutcome::Canceled);
            else if (transfer->deadline && now >= *transfer->deadline)
                ended.emplace_back(transfer.get(), HttpOutcome::TimedOut);
        }
        for (auto [transfer, outcome] : ended)
            finish(transfer, failure(outcome, outcome == HttpOutcome::Canceled ? "canceled" : "time-out"));
        curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
    while (!active.empty()) finish(active.front().get(), failure(HttpOutcome::Canceled, "client stopped"));
}

}  // namespace bw::net
