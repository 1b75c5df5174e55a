/*
 * Builds the object trees of the three profile windows in code and registers each builder under
 * its scene name. A builder adds the pop-up component first, since the frame is built around it,
 * then places the widgets and stores references to them in the component's public fields. The
 * pop-up's own init and update methods later work through those fields, so a widget that is not
 * stored there stays out of their reach.
 */
#include "social/profile/register_profile_screens.h"

#include <string>

#include "core/resources/sprite_names.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/render/font_library.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "screens/shared/avatars/player_avatar_viewer.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/widgets/gg_button.h"
#include "shell/widgets/state_layout.h"
#include "social/profile/change_player_name_pop_up.h"
#include "social/profile/edit_profile_pop_up.h"
#include "social/profile/player_avatar_auto_update.h"
#include "social/profile/player_avatar_pop_up.h"
#include "social/social_widgets.h"

namespace bw {
namespace {

using Size = PopUpHolder::Size;

// Backgrounds and pictures use this depth, labels one more and check marks two more, so that they
// are drawn over what they lie on.
constexpr int kContentDepth = 4;
constexpr int kNameWidth = 440;
constexpr int kEditWidth = 240;
const render::Color kFieldColor = render::Color::fromBytes(244, 236, 222);

// A name on a light field with its edit button beside it.
GGButton& addNameRow(engine::GameObject& parent, const std::string& name, float y, engine::Ref<ui::Label>& label) {
    // Measured from the centres, the field is 480 wide around -130 and covers -370 to 110, while
    // the button is 240 wide around 250 and covers 130 to 370. The row is thus symmetric with a
    // gap of 20; changing one width means moving both parts.
    engine::GameObject& row = placeObject(name, parent, 0.0f, y);
    engine::GameObject& field = placeObject("Field", row, -130.0f, 0.0f);
    addBlock(field, kNameWidth + 40, 120, kFieldColor, kContentDepth);
    ui::Label& text = addLabel(placeObject("Name", field, 0.0f, 0.0f), "", 52, kPlainInk, kContentDepth + 1);
    text.setSize(kNameWidth, 90);
    text.setFont(render::FontFace::Bold);
    // The label goes back through the reference parameter, as the return value is taken by the
    // button.
    label = &text;
    return addSocialButton(row, "Edit", 250.0f, 0.0f, "Edit", kEditWidth, widget_style::kBlueButton);
}

void buildEditProfile(engine::GameObject& root) {
    auto* popUp = root.addComponent<EditProfilePopUp>();
    engine::GameObject& content = *buildPopUpFrame(root, *popUp, Size::Small).content;
    constexpr int kAvatarSide = 260;
    engine::GameObject& avatar = placeObject("Avatar", content, 0.0f, 200.0f);
    PlayerAvatarViewer& viewer = addPlayerAvatarViewer(avatar, kAvatarSide, kContentDepth);
    // The updater looks for the viewer on its own object, so it must be added to the viewer's
    // object and not to another one.
    viewer.gameObject().addComponent<PlayerAvatarAutoUpdate>();
    avatar.addComponent<ui::Button>();
    popUp->avatarButton = avatar.addComponent<GGButton>();
    popUp->playerNameButton = &addNameRow(content, "PlayerName", -90.0f, popUp->playerName);
    popUp->dogNameButton = &addNameRow(content, "DogName", -250.0f, popUp->dogName);
}

void buildChangeName(engine::GameObject& root) {
    auto* popUp = root.addComponent<ChangePlayerNamePopUp>();
    engine::GameObject& content = *buildPopUpFrame(root, *popUp, Size::MiddleRectangle).content;
    ui::Label& help = addPopUpText(content, "Help", 0.0f, 110.0f, 800, 80);
    popUp->helpTitle = &help;
    engine::GameObject& field = placeObject("Input", content, 0.0f, 0.0f);
    addBlock(field, 760, 120, kFieldColor, kContentDepth);
    ui::Label& text = addLabel(placeObject("Text", field, 0.0f, 0.0f), "", 56, kPlainInk, kContentDepth + 1);
    // The text is 40 narrower than its 760 wide block, which leaves a margin of 20 on either side.
    text.setSize(720, 90);
    text.setSupportEncoding(false);
    auto* input = field.addComponent<ui::InputField>();
    input->setLabel(&text);
    popUp->searchInput = input;
    popUp->okButton = &addSocialButton(content, "OK", 0.0f, -170.0f, "OK", 360);
}

// The photo slot alone on the first row, the drawn avatars four to a row below it.
void buildAvatars(engine::GameObject& root) {
    auto* popUp = root.addComponent<PlayerAvatarPopUp>();
    engine::GameObject& content = *buildPopUpFrame(root, *popUp, Size::Small).content;
    constexpr int kSide = 170;
    constexpr float kStep = 190.0f;
    engine::GameObject& photoRow = placeObject("PhotoRow", content, 0.0f, 250.0f);
    engine::GameObject& grid = placeObject("Avatars", content, 0.0f, 0.0f);
    // The bound is inclusive: slot 0 for the photo plus TOTAL_AVATARS drawn ones make nine. Slots
    // must be appended in id order, because PlayerAvatarPopUp::init numbers them by position.
    for (std::int32_t id = 0; id <= PlayerAvatarPopUp::TOTAL_AVATARS; ++id) {
        // Columns are centred around zero: id 1 gives (0 - 1.5) * 190 = -285 and id 4 gives 285,
        // then id 5 starts again at -285. Ids 1 to 4 sit at y 60 and ids 5 to 8 at 60 - 190 - 20 =
        // -150.
        const float x = id == 0 ? 0.0f : (static_cast<float>((id - 1) % 4) - 1.5f) * kStep;
        const float y = id == 0 ? 0.0f : (id <= 4 ? 60.0f : 60.0f - kStep - 20.0f);
        engine::GameObject& slot = placeObject("Avatar" + std::to_string(id), id == 0 ? photoRow : grid, x, y);
        ui::Sprite& picture = addBlock(slot, kSide, kSide, render::Color::white(), kContentDepth);
        picture.setSprite(std::string(sprite_names::kAvatars[static_cast<std::size_t>(id)]));
        slot.addComponent<ui::Button>();
        auto* button = slot.addComponent<OneAvatarButton>();
        button->avatar = slot.addComponent<GGButton>();
        // With a side of 170 the mark lands at 55, -55, in the lower right corner of the picture.
        engine::GameObject& mark = placeObject("CheckMark", slot, kSide / 2.0f - 30.0f, -kSide / 2.0f + 30.0f);
        addBlock(mark, 64, 64, render::Color::white(), kContentDepth + 2).setSprite(sprite_names::kPurchaseSuccess);
        mark.setActive(false);
        button->checkMark = &mark;
        popUp->allButtons.emplace_back(button);
        if (id == 0) {
            auto* photo = slot.addComponent<WebSprite>();
            // The downloaded photo is drawn into the slot's existing sprite, so it replaces the
            // picture set above.
            photo->showSpriteAt = &picture;
            popUp->facebookPhoto = photo;
        }
    }
    popUp->avatarConnectToFacebook = std::string(sprite_names::kAvatars[0]);
    // State names come from stateName here and in updateFacebookPhotoMode, which keeps both sides
    // matching. The second state leaves out the photo row.
    popUp->facebookLayout = &addStateLayout(
        content, {showingState(stateName(PlayerAvatarPopUp::FacebookLayout::WithFacebook), {&photoRow, &grid}),
                  showingState(stateName(PlayerAvatarPopUp::FacebookLayout::NoFacebook), {&grid})});
}

}  // namespace

void registerProfileScreens(engine::SceneManager& scenes) {
    // The names are the constants that createPopUp opens by, so registration has to come before
    // the first opening.
    scenes.registerScene(EditProfilePopUp::kScene, buildEditProfile);
    scenes.registerScene(ChangePlayerNamePopUp::kScene, buildChangeName);
    scenes.registerScene(PlayerAvatarPopUp::kScene, buildAvatars);
}

}  // namespace bw
