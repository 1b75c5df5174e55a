#include "screens/store/store_parts.h"

namespace bw::store_parts {

namespace {

constexpr int kTextDepth = 6;

}  // namespace

ui::Sprite& addSprite(engine::GameObject& object, std::string_view sprite, int width, int height, render::Color color,
                      int depth) {
    ui::Sprite& picture = addBlock(object, width, height, color, depth);
    if (!sprite.empty()) {
        // A new sprite may fit the size to its aspect; the block keeps the size it was given.
        picture.setSprite(sprite);
        picture.setSize(width, height);
    }
    return picture;
}

ui::Label& addBoldLabel(engine::GameObject& object, std::string_view text, int width, int fontSize,
                        render::Color color) {
    ui::Label& label = addLabel(object, text, fontSize, color, kTextDepth);
    label.setSize(width, fontSize + fontSize / 2);
    label.setFont(render::FontFace::Bold);
    return label;
}

}  // namespace bw::store_parts
