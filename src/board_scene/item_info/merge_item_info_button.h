#pragma once

#include "game/board/model/merge_item.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "shell/widgets/gg_button.h"

namespace bw {

// An info button next to an item: a click opens the item's info pop-up, unless disabled or without an item.
class MergeItemInfoButton : public engine::Component {
public:
    engine::Ref<GGButton> button;
    MergeItemPtr item;
    bool isButtonDisabled = false;

    void setItem(MergeItemPtr shownItem) { item = std::move(shownItem); }
    void disableButton() { isButtonDisabled = true; }
    void enableButton() { isButtonDisabled = false; }
    void onClick();

protected:
    void start() override;
};

}  // namespace bw
