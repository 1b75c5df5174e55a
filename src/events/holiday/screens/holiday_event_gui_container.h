#pragma once

#include "core/time/backend_time.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/label.h"
#include "screens/economy/sales/backward_timer.h"
#include "shell/ui_kit/child_template.h"

namespace bw {

class HolidayCurrencyUpdate;
class HolidayEventSticker;

// The town's holiday corner: the holiday's sticker with its countdown and the holiday currency, while a holiday
// runs; hidden otherwise.
class HolidayEventGuiContainer : public engine::Component {
public:
    engine::Ref<HolidayCurrencyUpdate> guiHolidayCurrency;
    engine::Ref<HolidayEventSticker> holidaySticker;
    engine::Ref<BackwardTimer> timer;
    ChildTemplate stickerPlace;
    ChildTemplate currencyPlace;
    engine::Ref<ui::Label> stickerTimerLabel;

    void refresh();
    void hide();

protected:
    void start() override { refresh(); }

private:
    void setGui();
    void initTimer(BackendTime end);

    bool timerSet_ = false;
};

}  // namespace bw
