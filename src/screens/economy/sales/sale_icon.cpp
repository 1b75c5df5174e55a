/*
 * Drives the icon of an active offer from click to countdown end. The init call ties a sale to the
 * icon: a click on the button is passed on through the icon's signal to the offer's pop-up, and
 * the timer's end plans the offer's route and hides the icon. The event variant replaces that
 * ending and follows board event notices instead.
 */
#include "screens/economy/sales/sale_icon.h"

#include <optional>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "screens/economy/sales/sale_services.h"
#include "shell/routes/mini_route_params.h"
#include "shell/scenes/game_scene.h"

namespace bw {

void SaleIcon::start() {
    if (!button) button = gameObject().getComponent<GGButton>();
    if (!button) {
        engine::Log::error("button is null");
        return;
    }
    // The reference is tested at click time, as the icon may be gone while the button still
    // signals.
    button->signalOnClick().addListener([self = engine::Ref<SaleIcon>(this)] {
        if (self) self->signalOnClick.invoke();
    });
}

// Call it once per icon: each call adds listeners, so a second would open the pop-up twice on one
// click.
void SaleIcon::init(const SalePtr& sale) {
    saleInfo = sale ? sale->info : nullptr;
    if (!saleInfo) {
        engine::Log::error("saleInfo is null");
        return;
    }
    signalOnClick.addListener([info = saleInfo, sale] { info->createPopUp(sale, [] {}); });
    if (CandyLabel* title = titleLabel.get()) {
        if (const std::optional<std::string> text = saleInfo->getSaleIconTitle()) title->setText(*text);
    }
    if (BackwardTimer* timer = timerScript.get()) {
        // Listen before starting the timer, so that an end time already reached is not missed.
        timer->signalOnTimeUp.addListener([self = engine::Ref<SaleIcon>(this)] {
            if (self) self->onTimeUp();
        });
        timer->startTimer(sale->endTime);
    }
}

void SaleIcon::onTimeUp() {
    if (saleInfo) {
        if (GameScene* scene = GameScene::activeScene()) {
            // The route may run later, so it holds the definition rather than the icon and asks
            // for the active scene again.
            scene->planInGameRoute([info = saleInfo] {
                const std::optional<MiniRoute> route = info->getCustomRoute();
                // Both an absent route and an empty function are skipped.
                if (!route || !*route) return;
                MiniRouteParams noParams;
                (*route)(GameScene::activeScene(), noParams, [] {});
            });
        }
    }
    hide();
}

void SaleIcon::hide() {
    gameObject().setActive(false);
}

void EventSaleIcon::init(const SalePtr& sale) {
    SaleIcon::init(sale);
    if (!saleInfo) return;
    ISaleServices& services = SaleServices::current();
    const std::vector<SaleBoardEvent> events = services.activeBoardEvents();
    if (events.empty() || !context) return;
    // The first active event is the one followed; its id is kept so that extensions of other
    // events leave this countdown alone.
    const std::string eventId = events.front().eventId;
    const engine::Ref<EventSaleIcon> self(this);
    services.subscribeBoardEvents(
        *context.get(),
        [self](const std::vector<std::string>&) {
            if (self) self->gameObject().setActive(false);
        },
        [self, eventId](const std::vector<std::string>&) {
            if (!self || !self->timerScript) return;
            for (const SaleBoardEvent& event : SaleServices::current().activeBoardEvents()) {
                if (event.eventId == eventId) self->timerScript->startTimer(event.endTime);
            }
        });
}

}  // namespace bw
