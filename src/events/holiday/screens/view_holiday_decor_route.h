#pragma once

#include <cstdint>
#include <memory>

#include "core/callbacks/callback_types.h"
#include "game/content/tasks/task_paid_decor_item.h"

namespace bw {

class GameScene;
class HolidayEventSticker;

// The browser of the current holiday's decorations: a picked one plays its task's script on the map. The
// continuation runs once: at the player's close, or when the picked decoration's script reports back.
class ViewHolidayDecorRoute : public std::enable_shared_from_this<ViewHolidayDecorRoute> {
public:
    ViewHolidayDecorRoute(GameScene* scene, CallbackVoid callback);

    static void startRoute(GameScene* scene, CallbackVoid callback);
    // The sticker's tap starts the route on the active scene.
    static void registerSticker(HolidayEventSticker& sticker);
    // The last decoration viewed, for the rest of the process; 0 before any.
    static std::int32_t getViewedDecorServerId();

private:
    void openPopUp();
    void onDecorPicked(const TaskPaidDecorItem& item);
    void callCallback();

    GameScene* scene_;
    CallbackVoid lastCallback_;
};

}  // namespace bw
