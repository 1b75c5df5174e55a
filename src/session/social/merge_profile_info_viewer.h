#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "record/api/endpoint_records.h"
#include "shell/widgets/signal.h"

namespace bw {

class CandyButton;
class CandyLabel;

// One account of the profile conflict: its level, coins and crystals and the button that loads it.
class MergeProfileInfoViewer : public engine::Component {
public:
    // Keeps `profile`, writes the labels and binds the load button.
    void init(const MergeProfileDiff& profile);
    // Raises signalOnLoadClick with the account.
    void onClick();

    MergeProfileDiff diff;
    engine::Ref<CandyLabel> labelLevels;
    engine::Ref<CandyLabel> labelCoins;
    engine::Ref<CandyLabel> labelCrystals;
    engine::Ref<CandyButton> buttonLoad;
    Signal<MergeProfileDiff> signalOnLoadClick;

private:
    bool bound_ = false;
};

}  // namespace bw
