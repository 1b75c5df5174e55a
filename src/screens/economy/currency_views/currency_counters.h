#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/callbacks/engine_event.h"
#include "platform/engine/ref.h"
#include "platform/ui/label.h"
#include "shell/fly/top_panel_consumable_auto_update.h"

namespace bw {

class RootSubjectContext;

// A top-panel counter whose label shows the count with space group separators and whose flying pieces come from
// one template.
class CurrencyCounter : public TopPanelConsumableAutoUpdate {
public:
    std::string pieceTemplate;

    std::optional<std::string> flyingPrizeTemplate() const override;
    void updateDisplay(std::int32_t newCount) override;

protected:
    virtual ui::Label* countLabel() const = 0;
};

// The coins counter: follows CoinsManager's coins from its start, within a context of its own object.
class CoinsQuantityAutoupdate : public CurrencyCounter {
public:
    engine::Ref<ui::Label> coinsLabel;

    std::int32_t getCurrentCount() const override;

protected:
    void start() override;
    ui::Label* countLabel() const override { return coinsLabel.get(); }
};

// The crystals counter: follows CrystalsManager's updates while it is enabled.
class CrystalsQuantityAutoUpdate : public CurrencyCounter {
public:
    engine::Ref<ui::Label> crystalsLabel;

    std::int32_t getCurrentCount() const override;

protected:
    void onEnable() override;
    void onDisable() override;
    ui::Label* countLabel() const override { return crystalsLabel.get(); }

private:
    std::optional<EngineEvent<std::int32_t>::ListenerId> listener_;
};

}  // namespace bw
