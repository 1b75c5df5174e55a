#pragma once

#include <memory>

#include "core/callbacks/signals.h"
#include "core/subjects/root_subject_context.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "screens/economy/sales/backward_timer.h"
#include "screens/economy/sales/sale.h"
#include "shell/widgets/candy_label.h"
#include "shell/widgets/gg_button.h"

namespace bw {

// The town's icon of one active offer: its countdown to the offer's end; a click opens the offer, the end of
// the countdown hides the icon and plans the offer's own route.
class SaleIcon : public engine::Component {
public:
    engine::Ref<GGButton> button;
    engine::Ref<CandyLabel> titleLabel;
    engine::Ref<BackwardTimer> timerScript;
    std::shared_ptr<ISaleInfo> saleInfo;
    SignalVoid signalOnClick;

    virtual void init(const SalePtr& sale);
    virtual void onTimeUp();
    void hide();

protected:
    void start() override;
};

// The icon of an offer tied to a board event: it stays until the event finishes and follows its extensions.
class EventSaleIcon : public SaleIcon {
public:
    engine::Ref<RootSubjectContext> context;

    void init(const SalePtr& sale) override;
    void onTimeUp() override {}
};

}  // namespace bw
