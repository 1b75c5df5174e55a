#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "board_scene/rendering/i_rendering_api.h"
#include "board_scene/rendering/table_renderer.h"
#include "board_scene/scene/inventory_button_shine.h"
#include "board_scene/scene/merge_info_panel_view.h"
#include "board_scene/scene/pending_content_view.h"
#include "board_scene/scene/table_content_view.h"
#include "core/subjects/root_subject_context.h"
#include "core/utils/size.h"
#include "game/board/game/board_view_api.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/panel.h"
#include "screens/shared/tutorial_arrow_widget.h"
#include "shell/tween/u_tween_manager.h"

namespace bw {

class MergeLevelScene;

// The board view: lays the board out in its zones, gives every board item its depth and zone, makes item
// renderers, and runs the hint and idle loops on its own tween manager, so they end with it. The running
// board game and every renderer reach the screen through it.
class MergeBasicAnimation : public engine::Component, public IBasicAnimationApi, public IScreenRenderingApi {
public:
    static constexpr float FIRST_HINT = 2.0f;
    static constexpr float HINT_INTERVAL = 2.0f;
    static constexpr float IDLE_ANIMATIONS_DELAY = 2.5f;
    static constexpr float kFrequentIdleDelay = 1.5f;
    static constexpr float kNormalIdleStart = 0.75f;
    static constexpr float kFrequentIdleStart = 0.5f;

    // Parts set by the scene's layout.
    engine::Ref<ui::Widget> tableWrap;
    engine::Ref<TableRenderer> tableRenderer;
    engine::Ref<engine::GameObject> itemsZone;
    engine::Ref<engine::GameObject> scoreZone;
    engine::Ref<engine::GameObject> underZone;
    engine::Ref<ui::Panel> itemsPanel;
    engine::Ref<ui::Panel> scorePanel;
    engine::Ref<UTweenManager> tweenManager;
    engine::Ref<RootSubjectContext> context;
    engine::Ref<MergeInfoPanelView> mergeInfoPanel;
    engine::Ref<TutorialArrowWidget> defaultTutorialArrow;
    engine::Ref<PendingContentView> pendingContent;
    engine::Ref<InventoryButtonShine> buttonInventoryAnimations;
    BasicAnimationAssets basicAnimationAssets;

    // Makes the view with its zones, panels, background and hand under `parent`.
    static MergeBasicAnimation& create(engine::GameObject& parent);

    void setRenderingZoneSize(Size size) { renderingZoneSize_ = size; }
    Size renderingZoneSize() const { return renderingZoneSize_; }
    void setParentScene(MergeLevelScene* scene) { parentScene_ = scene; }
    // None once the scene has let the game go.
    void clearGameRunner() { gameRunner_ = nullptr; }
    MergeGameRunner* gameRunner() const { return gameRunner_; }
    std::int32_t moveId() const { return moveId_; }
    TableContentView* tableContentView() const { return contentRenderer_.get(); }
    void initTableRenderer(const MergeTable& board);

    // IBasicAnimationApi.
    TableContentRenderer& contentRenderer() override;
    void init(MergeGameRunner& gameRunner) override;
    void applyTheme(const MergeSceneTheme* theme) override;

    // IRenderingApi.
    Vector2 pointToPoint(Point point) const override;
    void playSound(BoardSound sound) override;
    using IScreenRenderingApi::playSound;
    ISubjectContext& subjectContext() override;
    MergeInfoPanel& infoPanel() override;
    PendingContentWidget& pendingContentWidget() override;
    TutorialArrow& tutorialArrow() override;
    TutorialArrow& pendingContentTutorialArrow() override;
    ButtonInventoryAnimations& inventoryAnimations() override;
    void showMessage(std::string_view message) override;
    void onMoveStart() override { ++moveId_; }
    void onMoveEnd() override { showHint(false); }
    void showHintImmediately() override { showHint(true); }

    // IScreenRenderingApi.
    AllMergeItemsRendering& itemsRendering() override;
    const TableRenderingInfo& tableRenderingInfo() const override;
    const BasicAnimationAssets& animationAssets() const override { return basicAnimationAssets; }
    MergeRules* mergeRules() override;
    MergeLevelScene* parentScene() override { return parentScene_; }
    MergeItemRendererPtr createItemRenderer(const MergeItemPtr& mergeItem) override;
    engine::Transform* pendingContentPlace() override;
    std::int32_t getBaseDepth(ZDepth depth, Point point) const override;
    engine::GameObject* getPanel(ZDepth depth) override;
    UTweenManager& tween() override;
    engine::GameObject* placeTemplate(const std::string& templateName, RenderingZone zone) override;

private:
    void showHint(bool accelerate);
    void showHintStep(std::int32_t number);
    // One idle pass of that type, then the next after `delayBetween`; ends for good without a running game.
    void playIdleAnimations(IdleAnimationType type, float delayBetween);
    bool isGameRunning() const;

    Size renderingZoneSize_;
    Size tableSize_;
    MergeGameRunner* gameRunner_ = nullptr;
    MergeLevelScene* parentScene_ = nullptr;
    std::optional<TableRenderingInfo> tableRenderingInfo_;
    std::shared_ptr<AllMergeItemsRendering> itemsRendering_;
    ItemRendererFactories itemRenderFactories_;
    std::unique_ptr<TableContentView> contentRenderer_;
    std::int32_t moveId_ = 0;
};

}  // namespace bw
