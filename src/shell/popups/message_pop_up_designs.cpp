/*
 * Describes the message windows as rows of a table and builds each with one layout routine.
 * registerMessagePopUpDesigns registers every row's name as a scene, the name by which
 * MessagePopUp::createPopUp opens it. When the scene is built, the routine adds the pop-up and its
 * frame, places texts and buttons by the frame's size and stores them in the pop-up's references.
 * References to buttons a design lacks stay unset, and MessagePopUp skips them.
 */
#include "shell/popups/message_pop_up_designs.h"

#include "core/translation/translation.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "shell/popups/message_pop_up.h"
#include "shell/popups/no_internet_pop_up.h"
#include "shell/popups/pop_up_background.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/widgets/candy_button.h"

namespace bw {
namespace {

using Size = PopUpHolder::Size;
using Buttons = MessagePopUpDesign::Buttons;

constexpr float kSideMargin = 80.0f;
// Room kept for the title above the message and for the buttons below it.
constexpr float kTitleRoom = 190.0f;
constexpr float kButtonsRoom = 230.0f;
// Less than kButtonsRoom, so the buttons' position lies below the text area.
constexpr float kButtonsAboveBottom = 130.0f;

}  // namespace

void buildMessagePopUpDesign(const MessagePopUpDesign& design, engine::GameObject& root) {
    auto* popUp = root.addComponent<MessagePopUp>();
    // The frame comes first because everything below is placed from its background picture's size.
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, design.size);
    const ui::Sprite* picture = frame.background->sprite();
    const float width = static_cast<float>(picture->width());
    const float height = static_cast<float>(picture->height());

    // Positions count from the picture's centre with y upwards. A picture 800 high has its text
    // area from -400 + 230 = -170 up to 400 - 190 = 210, which is 380 high; one of 420 or less
    // would leave no room for text.
    const float textTop = height / 2.0f - kTitleRoom;
    const float textBottom = -height / 2.0f + kButtonsRoom;
    const float textHeight = textTop - textBottom;
    const int textWidth = static_cast<int>(width - 2.0f * kSideMargin);
    // With that 380 the message is placed at -170 + 228 = 58 with height 228, and the secondary
    // message at -170 + 76 = -94 with height 114.
    ui::Label& message = addPopUpText(*frame.content, "Message", 0.0f, textBottom + textHeight * 0.6f, textWidth,
                                      static_cast<int>(textHeight * 0.6f));
    // Only a fallback: Init overwrites it when the caller passes a message. A design without a
    // default shows just what the caller gives.
    if (!design.defaultMessage.empty()) message.setText(Translation::_(design.defaultMessage));
    popUp->label = &message;
    popUp->secondaryLabel = &addPopUpText(*frame.content, "SecondaryMessage", 0.0f, textBottom + textHeight * 0.2f,
                                          textWidth, static_cast<int>(textHeight * 0.3f));

    const float buttonsY = -height / 2.0f + kButtonsAboveBottom;
    if (design.buttons == Buttons::Continue) {
        popUp->continueButton = &addPopUpButton(*frame.content, "continue", 0.0f, buttonsY, design.continueTitle);
    } else if (design.buttons == Buttons::ContinueNo) {
        // A pair stands a quarter of the width to each side, at -200 and 200 for a picture 800
        // wide. The agreeing button here is continueButton, so it runs onButtonClick and the
        // caller's onYes is not used.
        popUp->continueButton =
            &addPopUpButton(*frame.content, "continue", -width / 4.0f, buttonsY, design.continueTitle);
        popUp->noButton = &addPopUpButton(*frame.content, "no", width / 4.0f, buttonsY, "No");
    } else {
        popUp->yesButton = &addPopUpButton(*frame.content, "yes", -width / 4.0f, buttonsY, "Yes");
        popUp->noButton = &addPopUpButton(*frame.content, "no", width / 4.0f, buttonsY, "No");
    }
}

const std::vector<MessagePopUpDesign>& messagePopUpDesigns() {
    // Fields left out at a row's end take the struct's defaults. A new row needs no other code to
    // become a scene.
    static const std::vector<MessagePopUpDesign> designs{
        {NoInternetPopUp::kDesign, Size::MiddleRectangle, Buttons::Continue,
         "Please check your internet connection and try again."},
        {InWorkPopUp::kDesign, Size::MiddleRectangle, Buttons::Continue, "This part of the game is coming soon."},
        {"UpdateGamePopUp", Size::MiddleRectangle, Buttons::Continue,
         "A new version of the game is available. Please update it to go on playing."},
        {"TransactionProcessingPopUp", Size::SmallRectangle, Buttons::Continue, ""},
        {"RateGamePopUp", Size::MiddleRectangle, Buttons::Continue, "Do you enjoy the game? Rate it in the store!"},
        {"LikeGamePopUp", Size::MiddleRectangle, Buttons::ContinueNo,
         "Like our community page for the game's news and tips!", "Like"},
        {"ResetProgressConfirmationPopUp", Size::MiddleRectangle, Buttons::YesNo,
         "Do you really want to start the game from the beginning? All your progress will be lost."},
        {"SureOfferPopUp", Size::MiddleRectangle, Buttons::YesNo, ""},
        {"NotificationPopUp", Size::MiddleRectangle, Buttons::YesNo,
         "Shall we remind you when your energy is full and your gifts are ready?"},
        {"FreeUlivesPopUp", Size::Small, Buttons::Continue, ""},
        {"InviteForCoinsPopUp", Size::MiddleRectangle, Buttons::Continue, "", "Invite"},
    };
    return designs;
}

void registerMessagePopUpDesigns(engine::SceneManager& scenes) {
    for (const MessagePopUpDesign& design : messagePopUpDesigns()) {
        // The builder captures its own copy of the design, so it does not depend on the loop
        // variable.
        scenes.registerScene(design.name,
                             [design](engine::GameObject& root) { buildMessagePopUpDesign(design, root); });
    }
}

}  // namespace bw
