/*
 * Stands in for the board's view with objects that draw nothing and append text to one shared
 * journal. RecordingBoardView implements the table, panel, pending widget and inventory interfaces
 * itself and returns itself from their accessors, so calls on these parts land in a single list
 * that shows how they interleave. Item renderers, clouds and arrows are separate objects that
 * write to the same journal under their own name or id. They hold it by reference, so the journal
 * must be declared before the view and outlive it.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/subjects/manual_subject_context.h"
#include "game/board/game/board_view_api.h"

namespace bw::test {

// Every call the game makes on the view, as one line each, in order.
using Journal = std::vector<std::string>;

// An item's renderer, which starts its lines with the name given at construction; the board view
// passes the item's serialized id. Two contents with the same item therefore write identical
// prefixes and can't be told apart in the journal.
class RecordingRenderer : public CellContentRenderer {
public:
    RecordingRenderer(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

    void flyAndAttach(Point point) override { write("flyAndAttach " + point.ToString()); }
    async::Task<> destroyAnimated(Vector2 position, bool overUi) override;
    void showAppearAnimation(Point point) override { write("appear " + point.ToString()); }
    async::Task<> showProductionAnimation(Vector2 targetPoint, Vector2 appearPoint, ProductionArrival animationOnEnd,
                                          FlyCurve flyAnimationCurve, float flyAnimationSpeed) override;
    void showGeneratorAnimation() override { write("generator"); }
    void playOutOfStorageAnimation() override { write("outOfStorage"); }
    void playDustAnimation() override { write("dust"); }
    void setIsMergeable(bool isMergeable) override { write(isMergeable ? "mergeable on" : "mergeable off"); }
    void showHintAnimation() override { write("hint"); }
    void showSelectedAnimation() override { write("selected"); }
    void playIdleAnimation(IdleAnimationType type) override;
    void startItemDrag() override { write("startDrag"); }
    void setDragPosition(Vector2 position) override;
    // The same point for every item, wherever it lies on the board, so a position that the game
    // derives from it is predictable but says nothing about the cell.
    engine::Vector3 worldPosition() const override { return {1.0f, 2.0f, 0.0f}; }
    void setTimeConstraint(const std::optional<TimeConstraintInfo>& info) override;
    bool hasClosedChestDisplay() const override { return false; }
    // This call and the next leave no line, so a test can't see through the journal whether they
    // were made.
    void toggleClosedChestPin(bool) override {}
    void stopEnergyOverlayAnimations() override {}

private:
    // Puts the name in front, so "hint" on a renderer named X becomes "X hint". Searching the
    // journal for the name finds what happened to that item.
    void write(const std::string& line) { journal_.push_back(name_ + " " + line); }

    Journal& journal_;
    std::string name_;
};

// A cloud that keeps the unlock handler the game gives it, so that a test can play the player's
// tap on it.
class RecordingCloud : public CloudRenderer {
public:
    RecordingCloud(Journal& journal, std::string id) : journal_(journal), id_(std::move(id)) {}
    void setUnlockHandler(std::function<void()> onUnlock) override { onUnlock_ = std::move(onUnlock); }
    void showCanUnlockAnimation() override { journal_.push_back("cloud.canUnlock " + id_); }
    // Runs the handler at once, within the caller's stack. Without a handler it does nothing, and
    // the tap itself writes no line.
    void tap() const {
        if (onUnlock_) onUnlock_();
    }

private:
    Journal& journal_;
    std::string id_;
    std::function<void()> onUnlock_;
};

// A tutorial arrow whose name keeps the board's arrow and the pending content's apart in the
// journal. Changes of type and position leave no line.
class RecordingArrow : public TutorialArrow {
public:
    RecordingArrow(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void setVisible(bool visible) override { write(visible ? "shown" : "hidden"); }
    void stopAlphaTweens() override {}
    // Sorts the target alpha into two words at 0.5: an alpha of 1 gives "fadeIn", while 0.5 and 0
    // both give "fadeOut". The second argument isn't recorded.
    void fadeTo(float alpha, float) override { write(alpha > 0.5f ? "fadeIn" : "fadeOut"); }
    void setType(TutorialArrowType) override {}
    void setPosition(Vector2) override {}
    void showPressAndMove(Vector2, Vector2) override { write("pressAndMove"); }

private:
    void write(const std::string& line) { journal_.push_back(name_ + " " + line); }

    Journal& journal_;
    std::string name_;
};

// The board view without pictures: renderers per content, clouds per id, and a line in the journal for each
// call.
class RecordingBoardView : public IBasicAnimationApi,
                           public TableContentRenderer,
                           public MergeInfoPanel,
                           public PendingContentWidget,
                           public ButtonInventoryAnimations {
public:
    explicit RecordingBoardView(Journal& journal) : journal_(journal) {}
    // Ends the subscriptions made through the context before the members are destroyed, while the
    // renderers and clouds that a handler might use still exist.
    ~RecordingBoardView() override { context_.unsubscribeAll(); }

    // IBasicAnimationApi and IRenderingApi.
    TableContentRenderer& contentRenderer() override { return *this; }
    // Two interfaces declare an init; the parameter type separates them, and the journal shows
    // them as "view.init" and "panel.init".
    void init(MergeGameRunner&) override { write("view.init"); }
    void applyTheme(const MergeSceneTheme*) override { write("view.applyTheme"); }
    // Cells are 100 units apart, with no half-cell offset: cell (3, 4) gives (300, 400). Touch
    // positions in the harness use another scale, one unit per cell with the centre at 0.5, so the
    // two can't be compared directly.
    Vector2 pointToPoint(Point point) const override {
        return {static_cast<float>(point.x) * 100.0f, static_cast<float>(point.y) * 100.0f};
    }
    void playSound(BoardSound sound) override;
    ISubjectContext& subjectContext() override { return context_; }
    MergeInfoPanel& infoPanel() override { return *this; }
    PendingContentWidget& pendingContentWidget() override { return *this; }
    TutorialArrow& tutorialArrow() override { return tutorialArrow_; }
    TutorialArrow& pendingContentTutorialArrow() override { return pendingArrow_; }
    ButtonInventoryAnimations& inventoryAnimations() override { return *this; }
    void showMessage(std::string_view message) override { write("view.showMessage " + std::string(message)); }
    void onMoveStart() override { write("view.onMoveStart"); }
    void onMoveEnd() override { write("view.onMoveEnd"); }
    void showHintImmediately() override { write("view.showHintImmediately"); }

    // TableContentRenderer.
    void renderInitialTable(const MergeTable& table) override;
    CellContentRenderer* getContentRenderer(const MergeCellContent& content) override;
    void releaseContentRenderer(const MergeCellContent& content) override;
    CellContentRenderer& createCellContentRenderer(const MergeCell& cell, Point targetPoint) override;
    CloudRenderer& createCloudRenderer(const TableCloudInfo& cloud) override;
    CloudRenderer* getCloudRenderer(const TableCloudInfo& cloud) override;
    void destroyCloudRenderer(const TableCloudInfo& cloud) override;
    void updateTaskOverlay(const MergeCell&, Point point) override { write("table.taskOverlay " + point.ToString()); }
    void showActiveCellSprite(Vector2 position) override;
    void hideActiveCellSprite() override { write("table.hideSelection"); }

    // MergeInfoPanel.
    void init(MergeInputHandler&) override { write("panel.init"); }
    void setDescriptionHowToPlay() override { write("panel.howToPlay"); }
    void setDescriptionUndo() override { write("panel.undo"); }
    void setItemDescription(const MergeItem& item, const MergeItemInfo&) override {
        write("panel.item " + item.serializeId());
    }
    void updateAvailableActions(const MergeCellContent&, const MergeItemInfo&) override { write("panel.actions"); }

    // PendingContentWidget.
    void setContentRenderer(CellContentRenderer* renderer) override;
    // Concerns the pending widget only, and its line begins with "pending.idle". The same
    // animation on an item's renderer begins with the item's name instead.
    void playIdleAnimation(IdleAnimationType type) override;

    // ButtonInventoryAnimations.
    void playOutOfStorageShine(ShineColor, std::int32_t times, float, float) override;
    // Only the number of times reaches the journal; the colour and both floats are dropped.
    void playPutInStorageShine(ShineColor, std::int32_t times, float, float) override;

    // The renderer of the item at the content's place; none once released.
    bool hasRenderer(const MergeCellContent& content) const { return renderers_.contains(content.id()); }
    // Taps the cloud of that id.
    void tapCloud(const std::string& cloudId);
    // The view keeps ownership. A cloud taken from here is gone once the game destroys it or
    // renders one with the same id.
    const std::map<std::string, std::unique_ptr<RecordingCloud>>& clouds() const { return clouds_; }

    // Adds the line as it is, unlike the renderers and arrows, which put a name in front. The
    // callers write the area themselves, such as "table." or "panel.".
    void write(std::string line) { journal_.push_back(std::move(line)); }

    // Makes every renderer lookup fail, as a broken view would.
    bool failRendererLookups = false;

private:
    Journal& journal_;
    ManualSubjectContext context_;
    // The key is the content's id, not the item's, so two equal items on the board have a renderer
    // each.
    std::map<std::int32_t, std::unique_ptr<RecordingRenderer>> renderers_;
    std::map<std::string, std::unique_ptr<RecordingCloud>> clouds_;
    // The arrows take the journal while the members are being initialised, in order of
    // declaration, so journal_ must stay declared above them.
    RecordingArrow tutorialArrow_{journal_, "arrow"};
    RecordingArrow pendingArrow_{journal_, "pendingArrow"};
};

}  // namespace bw::test
