#include "screens/sales/sale_screen_widgets.h"

#include <array>

#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/widgets/candy_label.h"

namespace bw::sale_widgets {

BackwardTimer& addTimer(engine::GameObject& parent, float x, float y, int width) {
    engine::GameObject& object = placeObject("Timer", parent, x, y);
    addBlock(object, width, 70, kTimerPlate, 3);
    ui::Label& label = addLabel(placeObject("Label", object, 0.0f, 0.0f), "", 44, render::Color::white(), 4);
    label.setSize(width - 20, 64);
    label.setFont(render::FontFace::Bold);
    auto* candy = label.gameObject().addComponent<CandyLabel>();
    candy->setLabel(&label);
    auto* timer = object.addComponent<BackwardTimer>();
    timer->timerLabel = candy;
    return *timer;
}

ui::Label& addText(engine::GameObject& parent, const std::string& name, float x, float y, int width, int height,
                   int fontSize) {
    ui::Label& label = addPopUpText(parent, name, x, y, width, height);
    label.setFontSize(fontSize);
    return label;
}

ui::Sprite& addPicture(engine::GameObject& parent, const std::string& name, float x, float y, int size,
                       std::string_view sprite, int depth) {
    ui::Sprite& picture = addBlock(placeObject(name, parent, x, y), size, size, render::Color::white(), depth);
    if (!sprite.empty()) picture.setSprite(sprite);
    return picture;
}

StateLayout& addStates(engine::GameObject& object,
                       const std::vector<std::pair<std::string, std::vector<engine::GameObject*>>>& states) {
    auto* layout = object.addComponent<StateLayout>();
    for (const auto& [name, shown] : states) {
        StateLayoutVariant variant;
        variant.id = name;
        for (engine::GameObject* node : shown) {
            StateLayoutNode entry;
            entry.transform = node;
            variant.visibleNodes.push_back(entry);
        }
        layout->variants.push_back(std::move(variant));
    }
    layout->rebuildCache();
    return *layout;
}

StateLayoutVariant rowState(std::string name, const std::vector<engine::GameObject*>& places, std::size_t count,
                            float spacing, float y) {
    StateLayoutVariant variant;
    variant.id = std::move(name);
    for (std::size_t i = 0; i < count && i < places.size(); ++i) {
        StateLayoutNode node;
        node.transform = places[i];
        node.changePosition = true;
        node.localPosition = {(static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f) * spacing, y, 0.0f};
        variant.visibleNodes.push_back(node);
    }
    return variant;
}

std::string_view countName(std::size_t count) {
    static constexpr std::array<std::string_view, 6> kNames{"", "One", "Two", "Three", "Four", "Five"};
    return count < kNames.size() ? kNames[count] : std::string_view();
}

}  // namespace bw::sale_widgets
