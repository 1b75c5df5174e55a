/*
 * Declares a pop-up that lists paid holiday decorations, and the component that stands for one
 * entry in it. A caller fills Params and hands it to createPopUp; the pop-up keeps its data in
 * params_, which init takes by value and params() exposes. Each entry holds its own decoration and
 * a plain click signal, while the pop-up's onDecorClick carries the TaskPaidDecorItem itself.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/callbacks/engine_event.h"
#include "core/callbacks/signals.h"
#include "core/time/backend_time.h"
#include "events/holiday/holiday_event_info.h"
#include "game/content/tasks/task_paid_decor_item.h"
#include "game/economy/wallet/bonus_gift.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/sprite.h"
#include "screens/economy/currency_views/sale_items_view.h"
#include "screens/economy/sales/backward_timer.h"
#include "shell/popups/pop_up.h"
#include "shell/ui_kit/child_template.h"
#include "shell/widgets/state_layout.h"

namespace bw {

namespace engine {
class ObjectTemplates;
class SceneManager;
}  // namespace engine

// Declared by name for the Ref members and init's neighbours; code that calls into these classes
// needs their own headers.
class GGButton;
class HolidayCurrencyUpdate;

using SignalTaskPaidDecorItem = EngineEvent<TaskPaidDecorItem>;

// One holiday decoration of the list: its picture and its price.
class HolidayDecorOneItem : public engine::Component {
public:
    engine::Ref<StateLayout> stateLayout;
    engine::Ref<ui::Label> priceText;
    engine::Ref<ui::Sprite> decorImage;
    engine::Ref<GGButton> button;
    // Held by value, so the entry does not depend on the vector in Params staying in place.
    TaskPaidDecorItem decor;
    SignalVoid signalOnClick;

    void init(HolidayType type, TaskPaidDecorItem item, const std::string& sprite, std::int32_t price);
};

// The holiday's paid decorations, the time left and the decoration progress; picking one hides the pop-up and
// passes the decoration on.
class HolidayDecorPopUp : public PopUp {
public:
    static constexpr const char* kScene = "HolidayDecorPopUp";
    static constexpr const char* kItemTemplate = "HolidayDecorOneItem";

    // Taken by value by createPopUp and init, so a caller can move the two vectors in. Fields left
    // unset mean no holiday type and zero progress.
    struct Params {
        HolidayType holidayType = HolidayType::None;
        BackendTime holidayEnd;
        float decorProgressValue = 0.0f;
        std::vector<BonusGift> gifts;
        std::vector<TaskPaidDecorItem> paidDecorItems;
    };

    ChildTemplate currencyPlace;
    engine::Ref<HolidayCurrencyUpdate> currencyGUI;
    engine::Ref<StateLayout> stateLayout;
    engine::Ref<ui::Grid> decorGrid;
    engine::Ref<BackwardTimer> timer;
    engine::Ref<ui::ProgressBar> decorProgress;
    SignalTaskPaidDecorItem onDecorClick;

    // The player's close calls `callback`; a pick hides the pop-up without it and calls `onDecorPicked`.
    static void createPopUp(GameScene* parent, Params params, CallbackVoid callback,
                            std::function<void(const TaskPaidDecorItem&)> onDecorPicked);
    static void registerScene(engine::SceneManager& scenes, engine::ObjectTemplates& templates);

    void init(Params params);
    void initDecor();
    // Refers to the pop-up's own member, so code that may outlive the pop-up must take a copy.
    const Params& params() const { return params_; }

private:
    void clearDecors();
    void showDecors();
    void onDecorItemClick(const HolidayDecorOneItem& item);

    Params params_;
};

}  // namespace bw
