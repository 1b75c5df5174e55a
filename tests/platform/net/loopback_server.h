/*
 * Runs a small HTTP server on its own thread, with handlers that echo, fail, stall, or send bodies
 * of a chosen size. The constructor returns only once the server is running, so a test can send
 * requests at once. Stalled handlers block on a condition variable until the destructor sets the
 * shared release flag, which is what lets the server thread be joined. Helpers build URLs and POST
 * requests for the bound port.
 */
#pragma once

#include "platform/net/http_types.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace bw::test {

// An HTTP server on a free loopback port for the duration of a test.
class LoopbackServer {
public:
    LoopbackServer() {
        // Joins content type, X-Test header and body with bars, so one string shows what arrived.
        // A missing header leaves its place empty, as in "text/json||3".
        http.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.get_header_value("Content-Type") + "|" + request.get_header_value("X-Test") +
                                     "|" + request.body,
                                 "text/plain");
        });
        http.Post("/fail", [](const httplib::Request&, httplib::Response& response) {
            response.status = 503;
            response.set_content("ignored", "text/plain");
        });
        http.Post("/stall", [this](const httplib::Request&, httplib::Response&) {
            // Counted before blocking, so a test that sees the number knows the request has
            // reached the server.
            ++stalled;
            std::unique_lock lock(mutex);
            // The predicate covers spurious wake-ups and also a release set before the wait began.
            released.wait(lock, [this] { return release; });
        });
        http.Get("/bytes", [](const httplib::Request& request, httplib::Response& response) {
            const std::size_t count = std::stoul(request.get_param_value("count"));
            response.set_content(std::string(count, 'x') + request.get_header_value("X-Test"),
                                 "application/octet-stream");
        });
        // Sends chunks without announcing a length, so only the received bytes can be counted.
        http.Get("/chunked", [](const httplib::Request& request, httplib::Response& response) {
            const std::size_t count = std::stoul(request.get_param_value("count"));
            response.set_chunked_content_provider(
                "application/octet-stream", [count](std::size_t offset, httplib::DataSink& sink) {
                    // The offset is the number of bytes sent so far, so the answer ends once it
                    // reaches the count.
                    if (offset >= count) {
                        sink.done();
                        return true;
                    }
                    // Pieces of 1000 bytes, the last one cut to what is left: for 5001 the final
                    // piece is 1 byte.
                    const std::string chunk(std::min<std::size_t>(1000, count - offset), 'y');
                    return sink.write(chunk.data(), chunk.size());
                });
        });
        http.Get("/missing", [](const httplib::Request&, httplib::Response& response) { response.status = 404; });
        http.Get("/stall", [this](const httplib::Request&, httplib::Response&) {
            ++stalled;
            std::unique_lock lock(mutex);
            released.wait(lock, [this] { return release; });
        });
        // A stalled request occupies its worker until release, so the pool has room for many
        // requests at once. The server takes ownership of the returned queue.
        http.new_task_queue = [] { return new httplib::ThreadPool(32); };
        // Binding happens before the thread starts, so the port is already known when the
        // constructor returns.
        port = http.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { http.listen_after_bind(); });
        while (!http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        {
            std::lock_guard lock(mutex);
            // Set under the lock, so a handler between testing the flag and going to sleep cannot
            // miss the notification.
            release = true;
        }
        // Waking the stalled handlers has to come before the join. The server thread finishes only
        // when its workers do, so a handler still waiting would block the destructor forever.
        released.notify_all();
        http.stop();
        thread.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    net::HttpPost post(const std::string& path, std::string body = {}) const {
        net::HttpPost request;
        request.url = url(path);
        request.body = std::move(body);
        return request;
    }

    httplib::Server http;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable released;
    // Guarded by the mutex. It is never reset, so a stall request that arrives late passes
    // straight through.
    bool release = false;
    // Atomic because server workers increment it while the test's thread polls it without the
    // lock.
    std::atomic<int> stalled{0};
};

}  // namespace bw::test
