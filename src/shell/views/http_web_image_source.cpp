#include "shell/views/http_web_image_source.h"

#include "platform/engine/log.h"
#include "platform/render/decode_picture.h"

#include <fmt/format.h>

#include <utility>

namespace bw {

HttpWebImageSource::HttpWebImageSource(std::shared_ptr<net::HttpClient> http, std::size_t maxPictureBytes)
    : http_(std::move(http)), maxPictureBytes_(maxPictureBytes) {}

async::Task<std::optional<render::Image>> HttpWebImageSource::download(std::string url) {
    net::HttpGet request;
    request.url = url;
    request.maxBodyBytes = maxPictureBytes_;
    // A server that never answers must not leave the picture loading for good.
    request.timeout = kDownloadTimeout;
    auto fetching = http_->get(std::move(request));
    // Nothing of the source is used past this point: a client destroyed meanwhile ends the transfer as
    // canceled.
    const net::HttpResult result = co_await fetching;
    if (!result.isCompleted()) {
        engine::Log::error(fmt::format("[WebSprite] Could not download {}: {} ({})", url,
                                       net::httpOutcomeName(result.outcome), result.errorText));
        co_return std::nullopt;
    }
    render::DecodedPicture picture = render::decodePicture(result.body);
    if (!picture.image) {
        engine::Log::error(fmt::format("[WebSprite] {} is not a picture: {}", url, picture.errorText));
        co_return std::nullopt;
    }
    co_return std::move(picture.image);
}

}  // namespace bw
