#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "svg.h"

namespace bw::art {

// Pictures of their own sizes packed on shelves, left to right, top to bottom, in the order added; written
// as one SVG and the atlas manifest ("name x y width height").
class MapAtlas {
public:
    using Drawing = std::function<void(Svg&)>;

    MapAtlas(std::string name, int sheetWidth);
    // `draw` paints in the frame's own coordinates, 0..width and 0..height, y down.
    void add(std::string spriteName, int width, int height, Drawing draw);
    void write(const std::filesystem::path& folder) const;

private:
    struct Entry {
        std::string spriteName;
        int x, y, width, height;
        Drawing draw;
    };
    static constexpr int kPadding = 2;

    std::string name_;
    int sheetWidth_;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
    std::vector<Entry> entries_;
};

}  // namespace bw::art
