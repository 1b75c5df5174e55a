#pragma once

#include "platform/net/http_client.h"
#include "shell/views/web_image_source.h"

#include <chrono>
#include <cstddef>
#include <memory>

namespace bw {

// Web pictures over HTTP: a GET through the shared client (its worker thread does the transfer, the answer
// comes back on the main thread), then a PNG or JPEG decode. Bodies over the cap are not read.
class HttpWebImageSource : public WebImageSource {
public:
    static constexpr std::size_t kMaxPictureBytes = 8 * 1024 * 1024;
    static constexpr std::chrono::milliseconds kDownloadTimeout{30000};

    explicit HttpWebImageSource(std::shared_ptr<net::HttpClient> http, std::size_t maxPictureBytes = kMaxPictureBytes);

    async::Task<std::optional<render::Image>> download(std::string url) override;

private:
    std::shared_ptr<net::HttpClient> http_;
    std::size_t maxPictureBytes_;
};

}  // namespace bw
