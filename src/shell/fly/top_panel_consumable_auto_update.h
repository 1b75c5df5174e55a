#pragma once

#include "shell/fly/consumable_auto_update.h"

namespace bw {

// A top panel that rises above every scene while a reason to stay raised is active.
class ITopPanelRaising {
public:
    virtual ~ITopPanelRaising() = default;
    virtual void addRaiseRequest() = 0;
    // Never below none.
    virtual void removeRaiseRequest() = 0;
};

// A balance counter of a top panel: while it animates, it keeps its panel raised.
class TopPanelConsumableAutoUpdate : public ConsumableAutoUpdate {
public:
    // The panel the counter belongs to, or none; the panel clears it when it goes.
    ITopPanelRaising* topPanel = nullptr;

    void enableAnimationMode() override;
    // Ignored without a freeze to release.
    void disableAnimationMode() override;
};

}  // namespace bw
