#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bw::render {

// An atlas is a PNG with a manifest beside it: "<atlas>.png" and "<atlas>.atlas". The manifest is text, one
// sprite per line as "name x y width height" (pixels, x and y the frame's top-left corner in the PNG,
// separated by spaces or tabs). Blank lines and lines starting with '#' are ignored. Names hold no spaces.
struct AtlasFrame {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const AtlasFrame&, const AtlasFrame&) = default;
};

struct AtlasManifest {
    std::vector<AtlasFrame> frames;
    // One message per line that was skipped, as "line N: ...".
    std::vector<std::string> problems;
};

AtlasManifest parseAtlasManifest(std::string_view text);

}  // namespace bw::render
