/*
 * Fills one request's row and passes clicks on its accept and decline buttons on as events that
 * carry the row. The request's type is turned into a design by getDesign, and that one value picks
 * both the description text and the layout state, so the two always agree.
 */
#include "social/friends/screens/one_farm_message.h"

#include <utility>

#include "core/translation/translation.h"
#include "platform/ui/markup.h"
#include "record/player/player_short_extensions.h"
#include "social/friends/request_type.h"
#include "social/friends/requests_manager.h"

namespace bw {

std::string_view stateName(OneFarmMessage::FarmMessageType type) {
    switch (type) {
        case OneFarmMessage::FarmMessageType::NewLife:
            return "NewLife";
        case OneFarmMessage::FarmMessageType::SendLife:
            return "SendLife";
        case OneFarmMessage::FarmMessageType::BeFriends:
            // Breaks out to the return below, which also catches a value outside the enum, so
            // every path gives a name.
            break;
    }
    return "BeFriends";
}

OneFarmMessage::FarmMessageType OneFarmMessage::getDesign(std::string_view requestType) {
    if (requestType == RequestType::ASK_ENERGY) return FarmMessageType::SendLife;
    if (requestType == RequestType::SEND_ENERGY) return FarmMessageType::NewLife;
    return FarmMessageType::BeFriends;
}

void OneFarmMessage::createRow(Params params) {
    myParms_ = std::move(params);
    const RequestInfo& info = myParms_.request;
    if (PlayerAvatarViewer* avatar = avatarViewer.get()) avatar->changeAvatar(*info.senderProfile);
    const engine::Ref<OneFarmMessage> self(this);
    for (const engine::Ref<GGButton>& button : acceptButtons) {
        if (button)
            button->signalOnClick().addListener([self] {
                if (OneFarmMessage* row = self.get()) row->signalAcceptClick.invoke(*row);
            });
    }
    for (const engine::Ref<GGButton>& button : declineButtons) {
        if (button)
            button->signalOnClick().addListener([self] {
                if (OneFarmMessage* row = self.get()) row->signalCancelClick.invoke(*row);
            });
    }
    // getFriendName takes a PlayerShort, so a temporary one is filled with the only two things the
    // request tells about the sender here, the id and the profile.
    PlayerShort sender;
    sender.fullId = info.fromId;
    sender.profile = info.senderProfile;
    if (ui::Label* title = titleLabel.get())
        title->setText(ui::escapeMarkup(PlayerShortExtensions::getFriendName(sender)));
    // For example, a request of type "ask-energy" gives SendLife, so the text asks for energy and
    // the layout goes to its "SendLife" state.
    const FarmMessageType design = getDesign(info.requestType);
    if (ui::Label* description = descriptionLabel.get()) {
        description->setText(design == FarmMessageType::SendLife
                                 ? Translation::_("I am out of energy. Can you send me some?")
                             : design == FarmMessageType::NewLife ? Translation::_("I am sending you some energy!")
                                                                  : Translation::_("Let's become friends!"));
    }
    if (StateLayout* layout = farmMessageTypeLayout.get()) layout->setState(design);
    MergeItemPtr prize = RequestsManager::getRequestPrize(info);
    if (MergeItemPrizeViewer* viewer = prizeViewer.get()) {
        // A request without a prize hides the viewer, and one with a prize shows a single item of
        // it.
        viewer->gameObject().setActive(prize != nullptr);
        if (prize) viewer->init(MergeItemQuantity(prize->serializeId(), 1));
    }
}

}  // namespace bw
