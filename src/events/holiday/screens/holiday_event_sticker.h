#pragma once

#include "core/callbacks/callback_types.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace bw {

class GGButton;

// The holiday's sticker in the town: while a holiday runs, its tap opens the holiday's decorations.
class HolidayEventSticker : public engine::Component {
public:
    engine::Ref<GGButton> button;
    CallbackVoid onClick;

    void refresh();

protected:
    void start() override { refresh(); }

private:
    bool buttonBound_ = false;
};

}  // namespace bw
