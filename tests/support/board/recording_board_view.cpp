/*
 * Turns the game's calls on the view into journal lines and keeps just enough state to answer its
 * lookups. Item renderers are held by content id and clouds by cloud id: a render or create call
 * puts them in, lookups hand out plain pointers, and a release or destroy call ends them.
 * Animations that return a task return a completed one, so a test needn't let time pass for them.
 */
#include "support/board/recording_board_view.h"

#include <fmt/format.h>

#include <stdexcept>

namespace bw::test {

namespace {

std::string positionText(Vector2 position) {
    return fmt::format("({} {})", position.x, position.y);
}

const char* idleName(IdleAnimationType type) {
    return type == IdleAnimationType::Frequent ? "Frequent" : "Normal";
}

}  // namespace

async::Task<> RecordingRenderer::destroyAnimated(Vector2 position, bool overUi) {
    write("destroy " + positionText(position) + (overUi ? " overUi" : ""));
    return async::Task<>::completed();
}

async::Task<> RecordingRenderer::showProductionAnimation(Vector2 targetPoint, Vector2 appearPoint,
                                                         ProductionArrival animationOnEnd, FlyCurve, float) {
    // The arrival is written as the enum's number, so a test that matches this line depends on the
    // order of ProductionArrival. The curve and the speed are dropped.
    write(fmt::format("produced {} -> {} arrival {}", positionText(appearPoint), positionText(targetPoint),
                      static_cast<int>(animationOnEnd)));
    return async::Task<>::completed();
}

void RecordingRenderer::playIdleAnimation(IdleAnimationType type) {
    write(std::string("idle ") + idleName(type));
}

void RecordingRenderer::setDragPosition(Vector2 position) {
    write("dragTo " + positionText(position));
}

void RecordingRenderer::setTimeConstraint(const std::optional<TimeConstraintInfo>& info) {
    // Clearing the constraint writes nothing, so a removed timer can't be seen in the journal.
    if (info) write(fmt::format("timer until {}", info->timeTo));
}

void RecordingBoardView::playSound(BoardSound sound) {
    // The enum's value is the index here, so the names must stay in the order of BoardSound, and a
    // new sound needs its name added.
    static constexpr const char* kNames[] = {"merge", "blocked", "swap", "create"};
    write(std::string("sound ") + kNames[static_cast<int>(sound)]);
}

void RecordingBoardView::renderInitialTable(const MergeTable& table) {
    write("table.renderInitial");
    for (const MergeCell& cell : table) {
        if (!cell.content) continue;
        // A content that already has a renderer gets a new one, which ends the pointers handed out
        // for the old. Entries of contents that aren't on this table stay in the map.
        renderers_[cell.content->id()] =
            std::make_unique<RecordingRenderer>(journal_, cell.content->item->serializeId());
    }
}

CellContentRenderer* RecordingBoardView::getContentRenderer(const MergeCellContent& content) {
    // The switch is tested before the map, so it fails the lookup even for a content that has a
    // renderer. With it off, an unknown or released content gives nullptr.
    if (failRendererLookups) throw std::runtime_error("renderer lookup failed");
    const auto found = renderers_.find(content.id());
    return found == renderers_.end() ? nullptr : found->second.get();
}

void RecordingBoardView::releaseContentRenderer(const MergeCellContent& content) {
    renderers_.erase(content.id());
}

CellContentRenderer& RecordingBoardView::createCellContentRenderer(const MergeCell& cell, Point targetPoint) {
    write("table.newRenderer " + cell.content->item->serializeId() + " at " + targetPoint.ToString());
    // The reference is to the map's own slot, so assigning to it stores the renderer and frees any
    // earlier one for this id. What the caller gets back is valid until the content is released or
    // rendered again.
    auto& renderer = renderers_[cell.content->id()];
    renderer = std::make_unique<RecordingRenderer>(journal_, cell.content->item->serializeId());
    return *renderer;
}

CloudRenderer& RecordingBoardView::createCloudRenderer(const TableCloudInfo& cloud) {
    write("cloud.render " + cloud.cloudId);
    auto& renderer = clouds_[cloud.cloudId];
    renderer = std::make_unique<RecordingCloud>(journal_, cloud.cloudId);
    return *renderer;
}

CloudRenderer* RecordingBoardView::getCloudRenderer(const TableCloudInfo& cloud) {
    const auto found = clouds_.find(cloud.cloudId);
    return found == clouds_.end() ? nullptr : found->second.get();
}

void RecordingBoardView::destroyCloudRenderer(const TableCloudInfo& cloud) {
    // The line is written whether or not a cloud of that id is held; erasing an absent id does
    // nothing.
    write("cloud.destroy " + cloud.cloudId);
    clouds_.erase(cloud.cloudId);
}

void RecordingBoardView::showActiveCellSprite(Vector2 position) {
    write("table.selection " + positionText(position));
}

void RecordingBoardView::setContentRenderer(CellContentRenderer* renderer) {
    // Tells only whether a renderer was given, not which item it belongs to.
    write(renderer ? "pending.show" : "pending.none");
}

void RecordingBoardView::playIdleAnimation(IdleAnimationType type) {
    write(std::string("pending.idle ") + idleName(type));
}

void RecordingBoardView::playOutOfStorageShine(ShineColor, std::int32_t times, float, float) {
    write(fmt::format("inventory.outShine {}", times));
}

void RecordingBoardView::playPutInStorageShine(ShineColor, std::int32_t times, float, float) {
    write(fmt::format("inventory.inShine {}", times));
}

void RecordingBoardView::tapCloud(const std::string& cloudId) {
    // An unknown id is passed over without a line or an error, so a test should check the effect
    // of the tap, not just make it.
    const auto found = clouds_.find(cloudId);
    if (found != clouds_.end()) found->second->tap();
}

}  // namespace bw::test
