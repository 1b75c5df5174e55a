#pragma once

#include "board/game/board_view_api.h"
#include "board_screen/scene/fade_in_out_label.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace bw {

// The strip under the board that names the selected item and says what it does, or how to play when nothing
// is selected.
class MergeInfoPanelView : public engine::Component, public MergeInfoPanel {
public:
    static constexpr const char* HOW_TO_PLAY_TITLE = "Merge";
    static constexpr const char* HOW_TO_PLAY = "Drag two equal items together to make a better one";
    static constexpr const char* UNDO = "Moved to the inventory";

    engine::Ref<FadeInOutLabel> title;
    engine::Ref<FadeInOutLabel> description;

    void init(MergeInputHandler& inputHandler) override;
    void setDescriptionHowToPlay() override;
    void setDescriptionUndo() override;
    void setItemDescription(const MergeItem& item, const MergeItemInfo& itemInfo) override;
    void updateAvailableActions(const MergeCellContent& content, const MergeItemInfo& itemInfo) override;

private:
    void show(const std::string& titleText, const std::string& descriptionText);
};

}  // namespace bw
