#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "svg.h"

namespace bw::art {

// Pictures of one size packed into a grid, written as one SVG and the atlas manifest the sprite library
// reads ("name x y width height", x and y the frame's top-left corner).
class AtlasSheet {
public:
    using Drawing = std::function<void(Svg&)>;

    AtlasSheet(std::string name, int cellSize, int columns);
    // `draw` paints in the cell's own coordinates, 0..cellSize, y down.
    void add(std::string spriteName, Drawing draw);
    // `draw` paints in a 100 × 100 cell, scaled to the sheet's cell size.
    void addScaled(std::string spriteName, void (*draw)(Svg&));
    // Writes "<name>.svg" and "<name>.atlas" into `folder`.
    void write(const std::filesystem::path& folder) const;

private:
    struct Entry {
        std::string spriteName;
        Drawing draw;
    };
    static constexpr int kPadding = 2;

    std::string name_;
    int cellSize_;
    int columns_;
    std::vector<Entry> entries_;
};

// Writes `text` to `path`, creating the folders above it; throws std::runtime_error when it cannot.
void writeText(const std::filesystem::path& path, const std::string& text);

}  // namespace bw::art
