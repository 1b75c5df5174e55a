#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/label.h"

namespace bw {

// The unread-requests badge: hidden without unread requests, else showing their number.
class CounterRequests : public engine::Component {
public:
    engine::Ref<ui::Label> counterLabel;

    void start() override;

private:
    void show(int unread);
};

}  // namespace bw
