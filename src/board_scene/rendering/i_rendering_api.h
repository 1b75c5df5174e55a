#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board_scene/rendering/all_merge_items_rendering.h"
#include "board_scene/rendering/basic_animation_assets.h"
#include "board_scene/rendering/i_merge_item_renderer.h"
#include "board_scene/rendering/rendering_enums.h"
#include "board_scene/rendering/table_rendering_info.h"
#include "core/utils/point.h"
#include "game/board/game/board_view_api.h"
#include "platform/audio/audio_clip.h"

namespace bw {

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class MergeLevelScene;
class MergeRules;
class UTweenManager;

// The board view's services to the content renderers, the board logic, the tutorials and the panels: the
// game's view of the board (board_view_api.h) and what the screen's own parts need besides. Services of
// parts not shown yet answer none.
class IScreenRenderingApi : public IRenderingApi {
public:
    using IRenderingApi::playSound;

    virtual AllMergeItemsRendering& itemsRendering() = 0;
    virtual const TableRenderingInfo& tableRenderingInfo() const = 0;
    virtual const BasicAnimationAssets& animationAssets() const = 0;
    virtual MergeRules* mergeRules() = 0;
    virtual MergeLevelScene* parentScene() = 0;
    // Asks the registered factories in registration order; none when no factory draws the item.
    virtual MergeItemRendererPtr createItemRenderer(const MergeItemPtr& mergeItem) = 0;
    virtual engine::Transform* pendingContentPlace() = 0;
    // (board height - point.y) x 10 plus the layer's offset; see baseDepth.
    virtual std::int32_t getBaseDepth(ZDepth depth, Point point) const = 0;
    // The zone holding a content widget of that layer: flying and dragging ones above the panels.
    virtual engine::GameObject* getPanel(ZDepth depth) = 0;
    virtual UTweenManager& tween() = 0;
    // Makes the template under the items zone; none for any other zone.
    virtual engine::GameObject* placeTemplate(const std::string& templateName, RenderingZone zone) = 0;
    // Plays a sound clip of the view's assets; nothing without one.
    virtual void playSound(const audio::AudioClipPtr& clip);
};

// Every item renderer factory of a view, asked in registration order.
class ItemRendererFactories {
public:
    void add(std::unique_ptr<IMergeItemRendererFactory> factory) { factories_.push_back(std::move(factory)); }
    MergeItemRendererPtr create(const MergeItemPtr& mergeItem) const;

private:
    std::vector<std::unique_ptr<IMergeItemRendererFactory>> factories_;
};

}  // namespace bw
