#pragma once

#include "platform/render/image.h"

#include <optional>
#include <string>
#include <string_view>

namespace bw::render {

// The pixels of a PNG or JPEG file held in memory, or the decoder's reason for refusing it.
struct DecodedPicture {
    std::optional<Image> image;
    std::string errorText;
};

DecodedPicture decodePicture(std::string_view bytes);

}  // namespace bw::render
