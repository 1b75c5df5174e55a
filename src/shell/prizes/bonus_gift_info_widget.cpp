/*
 * Fills a pop-over with new picture-only cells: init turns the gift into a prize list, picks the
 * row state by its length and instantiates a cell under each holder widget. hide destroys the
 * whole object, and onDestroy tells the listeners.
 */
#include "shell/prizes/bonus_gift_info_widget.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "shell/prizes/bonus_gift_one_prize.h"

namespace bw {

void BonusGiftInfoWidget::init(const BonusGiftAmounts& gift) {
    const std::vector<BonusGiftPrize> prizes = bonusGiftPrizeList(gift);
    // An empty list would cast to 0, which is no PrizeHolderLayout value, so the state is left
    // alone.
    if (StateLayout* rows = layout.get(); rows != nullptr && !prizes.empty()) {
        rows->setState(static_cast<PrizeHolderLayout>(prizes.size()));
    }
    for (std::size_t i = 0; i < prizes.size() && i < cells.size(); ++i) {
        ui::Widget* holder = cells[i].get();
        if (holder == nullptr) continue;
        const auto made = engine::Engine::current().templates().instantiate(onePrizeTemplate, &holder->gameObject());
        BonusGiftOnePrize* cell = made ? made->root->getComponent<BonusGiftOnePrize>() : nullptr;
        if (cell == nullptr) continue;
        cell->init(prizes[i].type, prizes[i].quantity, DisplayLayout::OnlySprite);
        // BonusGiftOnePrize::setSize takes the height first.
        cell->setSize(holder->height(), holder->width());
    }
}

void BonusGiftInfoWidget::hide() {
    engine::destroy(&gameObject());
}

void BonusGiftInfoWidget::onDestroy() {
    signalOnDestroy_.invoke();
}

}  // namespace bw
