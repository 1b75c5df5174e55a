#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board_scene/rendering/cloud_renderer.h"
#include "board_scene/rendering/i_rendering_api.h"
#include "board_scene/scene/cell_content_view.h"
#include "game/board/game/board_view_api.h"
#include "platform/engine/ref.h"
#include "platform/ui/sprite.h"

namespace bw {

// The renderers of one board's contents by content id, its clouds by cloud id and the selected-cell marker:
// the object through which the board game draws every change of the board.
class TableContentView : public TableContentRenderer {
public:
    explicit TableContentView(IScreenRenderingApi& renderingApi) : api_(renderingApi) {}

    void renderInitialTable(const MergeTable& table) override;
    CellContentRenderer* getContentRenderer(const MergeCellContent& content) override;
    void releaseContentRenderer(const MergeCellContent& content) override;
    // A renderer already stored for the content's id is destroyed with its widget.
    CellContentRenderer& createCellContentRenderer(const MergeCell& cell, Point targetPoint) override;
    CloudRenderer& createCloudRenderer(const TableCloudInfo& cloud) override;
    CloudRenderer* getCloudRenderer(const TableCloudInfo& cloud) override;
    void destroyCloudRenderer(const TableCloudInfo& cloud) override;
    void updateTaskOverlay(const MergeCell& cell, Point point) override;
    void showActiveCellSprite(Vector2 position) override;
    void hideActiveCellSprite() override;

    std::vector<BoardCloudRenderer*> getCloudRenderers() const;
    CellContentView* viewOf(const MergeCellContent& content) const;
    // Every idle clip of that type; the pass takes no time.
    float playIdleAnimations(const MergeTable& table, IdleAnimationType type);
    ui::Sprite* activeCellSprite() const { return activeCellSprite_.get(); }
    std::size_t rendererCount() const { return contentRenderers_.size(); }

private:
    IScreenRenderingApi& api_;
    engine::Ref<ui::Sprite> activeCellSprite_;
    std::map<std::int32_t, std::unique_ptr<CellContentView>> contentRenderers_;
    std::map<std::string, std::unique_ptr<BoardCloudRenderer>> cloudRenderers_;
};

}  // namespace bw
