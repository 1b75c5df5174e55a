#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/content/tasks/ser_task.h"
#include "platform/engine/ref.h"
#include "platform/render/color.h"
#include "town/task_popup/task_one_row.h"

namespace bw {

class CandyButton;
class MergeItemPrizeViewer;
class StateLayout;

namespace ui {
class Label;
class Sprite;
}  // namespace ui

// The row of one task: its coin price, title, prizes and the Do button, and for a story task its order number
// and icon.
class TaskPopUpOneRow : public TaskOneRow {
public:
    enum class ButtonMode : std::int32_t { DoIt = 2, Done = 4 };
    enum class PrizesLayout : std::int32_t { OnePrize = 1, TwoPrizes = 2 };

    static constexpr render::Color kCanFinishOutline{0.0f, 150.0f / 255.0f, 0.0f, 1.0f};
    static constexpr render::Color kCannotFinishOutline{80.0f / 255.0f, 80.0f / 255.0f, 80.0f / 255.0f, 1.0f};
    static constexpr render::Color kActiveTint{212.0f / 255.0f, 228.0f / 255.0f, 248.0f / 255.0f, 1.0f};
    // A row's size and depths in the pop-up's panel (above its frame, 2, below its close button's text), which the
    // other rows of the list share.
    static constexpr int kRowWidth = 940;
    static constexpr int kRowHeight = 270;
    static constexpr int kRowDepth = 3;
    static constexpr int kRowTextDepth = 4;

    // The OnePrize and TwoPrizes states over the first one or two viewers, centred on (x, y) `spacing` apart.
    static StateLayout& addPrizesLayout(engine::GameObject& row,
                                        const std::vector<engine::Ref<MergeItemPrizeViewer>>& viewers, float x, float y,
                                        float spacing);
    // The same states over the first one or two objects.
    static StateLayout& addPrizesLayout(engine::GameObject& row, const std::vector<engine::GameObject*>& nodes, float x,
                                        float y, float spacing);

    // The task's prizes in the first viewers (experience as the experience star), and the layout of one prize or
    // of two for more.
    static void showPrizes(const ITask& task, const std::vector<engine::Ref<MergeItemPrizeViewer>>& viewers,
                           StateLayout* layout);
    // The Do button's look: its sprite when given, its face colour and its label's outline.
    static void styleDoButton(CandyButton* button, const std::string& sprite, render::Color face,
                              render::Color outline);

    void onInit() override;
    void setIsActiveTask(bool active) override;
    void prepareToRemove(const ITaskPtr& task) override;
    void createRow(IMergeTableController* board, ITaskController& controller, const ITaskPtr& task) override;

    const ITask* task() const { return task_.get(); }

    // The map configuration's sprite for a task icon name; the map installs it. Without it no icon shows.
    static void setTaskSprites(std::function<std::string(const std::string& icon)> lookup);

    engine::Ref<CandyButton> doItButton;
    engine::Ref<ui::Label> taskShortTitle;
    engine::Ref<ui::Label> taskSequenceId;
    engine::Ref<ui::Label> coinsPriceLabel;
    engine::Ref<StateLayout> buttonsLayout;
    engine::Ref<StateLayout> prizesLayout;
    engine::Ref<ui::Sprite> taskIcon;
    engine::Ref<ui::Sprite> background;
    engine::Ref<engine::GameObject> canFinishTaskPin;
    // The button's sprites by whether the task can be finished; empty keeps the template's.
    std::string primarySprite;
    std::string disabledSprite;

private:
    void showCanFinish(bool canFinish);

    ITaskPtr task_;
    IMergeTableController* tableController_ = nullptr;
    ITaskController* taskController_ = nullptr;
};

std::string_view stateName(TaskPopUpOneRow::ButtonMode mode);
std::string_view stateName(TaskPopUpOneRow::PrizesLayout layout);

}  // namespace bw
