#pragma once

#include "platform/async/task.h"
#include "platform/render/image.h"

#include <memory>
#include <optional>
#include <string>

namespace bw {

// Where web pictures come from: fetches the address and decodes the picture, or answers none (having logged
// why). Implementations keep to the network rules: https only (http only to a loopback address), a cap on the
// size of what they read, the transfer off the main thread and the answer back on it.
class WebImageSource {
public:
    virtual ~WebImageSource() = default;
    virtual async::Task<std::optional<render::Image>> download(std::string url) = 0;
};

}  // namespace bw
