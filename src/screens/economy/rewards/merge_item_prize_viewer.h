#pragma once

#include <string>
#include <vector>

#include "core/callbacks/callback_types.h"
#include "game/board/model/merge_item_quantity.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace bw {

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace ui {
class Label;
class Sprite;
}  // namespace ui

class GGButton;
class SceneFlyAnimationViewer;

// A prize viewer showing one item quantity: the item's picture, named by its serialize id, and its amount;
// with an info button, a tap on it opens the item's info pop-up.
class MergeItemPrizeViewer : public engine::Component {
public:
    static constexpr int kPictureSize = 220;
    // The flying pictures' size and their scale at the start and the end of the flight.
    static constexpr int kFlightSize = 200;
    static constexpr float kFlightScale = 0.5f;

    void init(const MergeItemQuantity& quantity);
    // The picture of the item of that serialize id; the missing-item picture when the catalogue lacks it.
    static std::string pictureOf(const std::string& serializeId);
    void setVisible(bool visible);
    const MergeItemQuantity& quantity() const { return quantity_; }

    // Builds a viewer object under `parent` at (x, y).
    static MergeItemPrizeViewer& create(engine::GameObject& parent, float x, float y);
    // Adds the info button at the picture's corner.
    void addInfoButton();
    // Opens the info pop-up of the shown item; nothing without a catalogued item.
    void onInfoClick() const;
    // Flies the items out of their viewers to `destination` (the bottom of the screen when none), inside
    // `animationZone`; `onEnd` runs once the last has landed (at once without any).
    static void showItemsFlyAnimation(SceneFlyAnimationViewer& animationZone,
                                      const std::vector<engine::Ref<MergeItemPrizeViewer>>& viewers,
                                      const std::vector<MergeItemQuantity>& quantities, CallbackVoid onEnd,
                                      engine::Transform* destination = nullptr);

    engine::Ref<ui::Sprite> picture;
    engine::Ref<ui::Label> amount;
    // Optional.
    engine::Ref<GGButton> infoButton;

private:
    MergeItemQuantity quantity_;
};

// Fills the viewers with the items, one each, and hides the spare viewers.
struct MergeItemViewerController {
    static void initMergeItemViewer(const std::vector<engine::Ref<MergeItemPrizeViewer>>& viewers,
                                    const std::vector<MergeItemQuantity>& items);
};

}  // namespace bw
