#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board_scene/rendering/all_merge_items_rendering.h"
#include "board_scene/rendering/base_depth.h"
#include "board_scene/rendering/basic_animation_assets.h"
#include "board_scene/rendering/i_rendering_api.h"
#include "board_scene/rendering/table_rendering_info.h"
#include "platform/engine/game_object.h"
#include "shell/tween/u_tween_manager.h"

namespace bw::test {

// A board view as the renderers see it: a board of a given size, an items zone, the registered templates;
// it records the sounds and messages asked for.
class FakeRenderingApi : public IScreenRenderingApi {
public:
    FakeRenderingApi(std::int32_t cellSize, std::int32_t boardWidth, std::int32_t boardHeight,
                     engine::GameObject& itemsZone);

    AllMergeItemsRendering pictures;
    BasicAnimationAssets assets;
    std::vector<audio::AudioClipPtr> soundsPlayed;
    std::vector<std::string> messages;

    AllMergeItemsRendering& itemsRendering() override { return pictures; }
    const TableRenderingInfo& tableRenderingInfo() const override { return info_; }
    const BasicAnimationAssets& animationAssets() const override { return assets; }
    MergeRules* mergeRules() override { return nullptr; }
    MergeLevelScene* parentScene() override { return nullptr; }
    MergeItemRendererPtr createItemRenderer(const MergeItemPtr& mergeItem) override;
    engine::Transform* pendingContentPlace() override { return nullptr; }
    std::int32_t getBaseDepth(ZDepth depth, Point point) const override {
        return baseDepth(depth, point, boardHeight_);
    }
    engine::GameObject* getPanel(ZDepth /*depth*/) override { return itemsZone_; }
    UTweenManager& tween() override { return *tween_; }
    engine::GameObject* placeTemplate(const std::string& templateName, RenderingZone zone) override;
    void playSound(const audio::AudioClipPtr& clip) override { soundsPlayed.push_back(clip); }

    Vector2 pointToPoint(Point point) const override { return info_.pointToPoint(point); }
    void playSound(BoardSound /*sound*/) override {}
    ISubjectContext& subjectContext() override;
    MergeInfoPanel& infoPanel() override;
    PendingContentWidget& pendingContentWidget() override;
    TutorialArrow& tutorialArrow() override;
    TutorialArrow& pendingContentTutorialArrow() override;
    ButtonInventoryAnimations& inventoryAnimations() override;
    void showMessage(std::string_view message) override { messages.emplace_back(message); }
    void onMoveStart() override {}
    void onMoveEnd() override {}
    void showHintImmediately() override {}

private:
    TableRenderingInfo info_;
    std::int32_t boardHeight_;
    engine::GameObject* itemsZone_;
    UTweenManager* tween_;
};

// Makes a renderer's template under the node it is given, as a content renderer does.
class TemplateHost : public IContentTemplateHost {
public:
    engine::GameObject* attachTemplate(const std::string& templateName, engine::GameObject& parent) override;
};

// An item of a group and level, outside the catalogue.
MergeItemPtr testItem(const std::string& groupId, std::int32_t level);

}  // namespace bw::test
